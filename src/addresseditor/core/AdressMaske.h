// The values of the address management window's controls, without widgets.
//
// One field per control that the window shows or takes back: the input
// boxes of the tabs by their index (Im(0) is Im[0]), the list indexes of the
// combo boxes, the check-box values, the labels and the warning panel. The
// window copies these into its widgets after an address was shown and back
// before it is saved; ADRBearbeitenLogik fills and reads them, the boxes
// bound to record fields through the table of ADRBearbeitenFelder.h.
#pragma once

#include <array>

#include <QString>

struct AdressMaske {
    // Tab 0: address.
    QString LMatch;
    std::array<QString, 16> Im;
    QString L11;  // country name beside Im(15)
    int CmbAdrArt = 0;
    std::array<int, 2> Chk1{};
    // The strip above tabs 1 to 5.
    QString LD0;
    QString LD1;
    // Tab 1: bank, payment terms, further numbers, note.
    std::array<QString, 17> Im1;
    QString TX;
    // Tab 2: quality features.
    std::array<QString, 11> Im2;
    // Tab 3: the contact person of the active row.
    std::array<QString, 13> Im3;
    // Tab 5: the contact of the active row.
    std::array<QString, 8> Im5;
    std::array<int, 3> Cmb5{};
    // The warning panel: its caption, red when it holds a warning.
    QString Warnung;
    bool WarnungRot = false;
};

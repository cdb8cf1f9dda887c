// The controls of the options dialog as values: what the settings store
// fills and reads back, without any widget.
//
// The dialog window shows a model and copies its controls back into it; the
// store (Optionen5Logik) reads the settings into a model and writes a model
// into the settings. Indexes follow the dialog's control arrays (E1(0) is
// E1[0]); list selections are row indexes from 0, -1 for none.
#pragma once

#include <array>

#include <QList>
#include <QString>
#include <QStringList>

namespace zk {

struct OptionenModell {
    // Page 1, folders: rows 1..14 (row 0 unused).
    static constexpr int kOrdnerZeilen = 14;
    struct OrdnerZeile {
        QString caption;
        QString pfad;
        bool grau = false;  // cannot be changed with the folder chooser
    };
    std::array<OrdnerZeile, kOrdnerZeilen + 1> ordner{};
    int ordnerAuswahl = 0;        // selected row, 0 none
    bool profilSichtbar = false;  // the profile frame Frame1(0)

    // Page 2, user: E1(0)..E1(10) and the country name L2(5).
    std::array<QString, 11> E1{};
    QString L2_5;
    bool bdbSichtbar = false;  // cmdBDBZugangsDaten

    // Page 3, general.
    int bildOpt = -1;  // BildOpt(0..2) selected, -1 none
    int slider = 10;   // Slider1: the fixed zoom factor in tenths
    QString L3_10;     // the factor as shown
    QStringList screenFonts;
    int screenFontIndex = -1;
    QStringList sprachenDialog;  // captions of cmbSpracheDialog
    QStringList aSpracheDialog;  // country name of each row
    int spracheDialogIndex = -1;
    QStringList sprachenDruck;
    QStringList aSpracheDruck;
    int spracheDruckIndex = -1;
    QStringList hilfe;  // cmbHilfe
    int hilfeIndex = -1;
    bool sprachRahmenSichtbar = true;  // Frame3(3)
    int spinMenEntries = 4;
    bool spinSichtbar = true;  // L3(9) and SpinMenEntries
    bool chkBeep = false;

    // Page 4, printing.
    std::array<bool, 4> FZChk{};
    bool ChkDoppel = false;
    QStringList druckFonts;                     // the entries of both print-font lists
    std::array<int, 2> druckFontIndex{-1, -1};  // cmbDruckFont(0), cmbDruckFont(1)
    std::array<QString, 2> druckFontMarke{};    // L4(3), L4(5): "ü" accepted, empty rejected
    bool druckFontWarnung = false;              // L4(6) shown
    QStringList layouts;                        // CmbLayout
    int layoutIndex = -1;
    std::array<QString, 3> E3{};

    // Page 5, editing.
    std::array<bool, 3> Chk5{};
    int pasteMode = 0;  // optInputOverwritePasteMode(0) or (1)

    // Page 6, view.
    QStringList fenster;        // List6
    bool alleFenster = true;    // Option1(0); false: Option1(1)
    QList<int> fensterAuswahl;  // selected rows of List6

    // Page 7, online services.
    QString rssUrl;          // LinkLabelCtl1(0)
    bool linkAktiv = false;  // the link is an http address
    int intervall = 5;       // UpDown1, 0..30; TqLabel1(2) shows it
    bool news = true;        // Check1(0)
    bool webSeite = true;    // Check1(1)
    std::array<QString, 7> TqTextBox51{};

    // The page shown (SSTab.Tab).
    int seite = 0;
};

}  // namespace zk

// The logic of the version-4 message box Tq4MsgBoxV4Frm: the standard style
// word (button set, icon, default button) with five further button sets, and
// the do-not-show-again memory in the registry.
//
// Style word: bits 0-3 the button set, 4-7 the icon, 8-11 the default button;
// higher bits are ignored. Answers 1..7 are the standard ones, 8..12 belong
// to the further sets.
#pragma once

#include <vector>

#include <QString>

struct V4Button {
    int answer = 0;  // answer code
    QString caption;
    bool visible = true;
};

class Tq4MsgBoxV4Logik {
public:
    static constexpr int ButtonWidth = 1095, ButtonHeight = 315;
    static constexpr int MaxButtons = 4;

    // The buttons of the style's set, left to right (sets 11..15: none).
    static std::vector<V4Button> Buttons(int style);
    // The picture key of the style's icon ("ID_CRITICAL", "ID_QUESTION",
    // "ID_EXCLAMATION", "ID_INFORMATION"); empty for none and for other values.
    static QString IconKey(int style);
    // True when the style has any icon bit, also one without a picture.
    static bool HasIcon(int style) { return (style & 0xF0) != 0; }
    // The button (1..count) that gets the focus; button 1 when the style names
    // one that the set does not have.
    static int DefaultButton(int style, int count);

    // The window's title: the given one, or the program's name when it is empty.
    static QString Title(const QString& title);

    // Designed measures in twips: the icon's box and its gap to the message,
    // the message's left edge without an icon, the gap above the buttons.
    static constexpr int IconBox = 855, IconLeft = 120, IconGap = 420, LabelLeftWithoutIcon = 240;
    static constexpr int ButtonGap = 60, RowGap = 300;

    // ---- Do-not-show-again memory ----
    // The program key joined with "DontShowAgain".
    static QString SuppressionKey();
    // True when the dialog id is set and its value is not "1".
    static bool Anzeigen(const QString& dialogId);
    // Writes "1" for the dialog id.
    static void Unterdruecken(const QString& dialogId);
};

// The logic of the framework message box Tq4MsgBoxFrm: a caption, a message
// and up to three freely captioned buttons, answered by the button's index.
//
// The box takes its values from places 1..9 of gParameter while it loads
// (1 caption, 2 message, 3..5 the captions of buttons 0..2 (empty hides the
// button), 6 the message's font name, 7 its alignment, 8 and 9 unused) and
// then empties the list. The designed sizes are the least room the window's
// layout gives the message and the buttons.
#pragma once

#include <array>

#include <QString>

class Tq4MsgBoxLogik {
public:
    static constexpr int ButtonCount = 3;
    // Designed sizes in twips.
    static constexpr int LabelWidth = 4215, LabelHeight = 1035;
    static constexpr std::array<int, ButtonCount> ButtonWidth{1335, 1395, 1335};
    static constexpr int ButtonHeight = 315;

    // Reads the places, empties gParameter and writes the detail trace line.
    void laden();

    // The message as the box shows it: blanks at both ends removed and a
    // carriage return and line feed appended unless it ends with them.
    static QString MeldungAnzeigen(const QString& message);

    const QString& caption() const { return caption_; }
    const QString& message() const { return message_; }
    const QString& buttonCaption(int i) const { return buttons_.at(i); }
    bool buttonVisible(int i) const { return !buttons_.at(i).isEmpty(); }
    int visibleCount() const;
    const QString& fontName() const { return fontName_; }  // empty: the designed font
    int alignment() const { return alignment_; }           // 0 left, 1 right, 2 centred

    // The answer: 0..2 for a button, -1 for Escape (and before any answer).
    void klick(int index) { pressed_ = static_cast<qint16>(index); }
    void escape() { pressed_ = -1; }
    qint16 pButton() const { return pressed_; }

private:
    QString caption_;
    QString message_;
    std::array<QString, ButtonCount> buttons_{};
    QString fontName_;
    int alignment_ = 2;
    qint16 pressed_ = -1;
};

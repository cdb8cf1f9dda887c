// The logic of the framework message box Tq4MsgBoxFrm: a caption, a message
// and up to three freely captioned buttons, answered by the button's index.
//
// The box takes its values from places 1..9 of gParameter while it loads
// (1 caption, 2 message, 3..5 the captions of buttons 0..2 (empty hides the
// button), 6 the message's font name, 7 its alignment, 8 and 9 unused) and
// then empties the list. The layout is computed in twips from the designed
// sizes; the window applies it.
#pragma once

#include <array>

#include <QRect>
#include <QString>

#include "ui/core/DialogFrameMetrics.h"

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

    struct Layout {
        int formWidth = 0, formHeight = 0;    // outer size
        int innerWidth = 0, innerHeight = 0;  // client area
        QRect label;
        std::array<QRect, ButtonCount> buttons{};  // hidden buttons keep an empty rectangle
        int separatorTop = 0;                      // the etched line above the buttons
    };
    // The layout for the visible buttons with the label of `labelWidth` x `labelHeight`.
    Layout anordnen(const zk::DialogFrameMetrics& m, int labelWidth = LabelWidth,
                    int labelHeight = LabelHeight) const;

private:
    QString caption_;
    QString message_;
    std::array<QString, ButtonCount> buttons_{};
    QString fontName_;
    int alignment_ = 2;
    qint16 pressed_ = -1;
};

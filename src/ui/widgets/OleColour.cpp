/*
 * Turns a stored colour value into a QColor, through the palette for system colours and by
 * splitting its bytes otherwise.
 */
#include "ui/widgets/OleColour.h"

namespace zk {

QColor OleFarbe(quint32 wert, const QPalette& palette) {
    // The low byte alone picks the system colour, and an index without a case gets the window
    // background.
    if (wert & 0x80000000u) {
        switch (wert & 0xFFu) {
            case 5: return palette.color(QPalette::Active, QPalette::Base);
            case 8: return palette.color(QPalette::Active, QPalette::Text);
            case 13: return palette.color(QPalette::Active, QPalette::Highlight);
            case 14: return palette.color(QPalette::Active, QPalette::HighlightedText);
            case 15: return palette.color(QPalette::Active, QPalette::Button);
            case 18: return palette.color(QPalette::Active, QPalette::ButtonText);
            case 17: return palette.color(QPalette::Disabled, QPalette::Text);
            case 24: return palette.color(QPalette::Active, QPalette::ToolTipText);
            default: return palette.color(QPalette::Active, QPalette::Window);
        }
    }
    // Red sits in the lowest byte: 0x000080FF gives red 255, green 128, blue 0.
    return QColor(int(wert & 0xFFu), int((wert >> 8) & 0xFFu), int((wert >> 16) & 0xFFu));
}

}  // namespace zk

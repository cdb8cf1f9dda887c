/*
 * Decodes a stored colour number: with the top bit clear its three low bytes are the colour
 * itself, otherwise the lowest byte picks a colour of the palette.
 */
#include "grid/core/GridTypes.h"

#include <QGuiApplication>
#include <QPalette>

namespace zk::grid {

QColor FromOleColour(quint32 ole) {
    // Red sits in the lowest byte, so 0x000000FF gives pure red.
    if ((ole & 0x80000000u) == 0) return QColor(ole & 0xFF, (ole >> 8) & 0xFF, (ole >> 16) & 0xFF);
    // Without an application object a default palette stands in.
    const QPalette pal = qGuiApp ? QGuiApplication::palette() : QPalette();
    switch (ole & 0xFF) {
        case 5:  // window background
            return pal.color(QPalette::Base);
        case 8:   // window text
        case 18:  // button text
            return pal.color(QPalette::Text);
        case 13:  // highlight
            return pal.color(QPalette::Highlight);
        case 14:  // highlight text
            return pal.color(QPalette::HighlightedText);
        case 15:  // button face
            return pal.color(QPalette::Button);
        case 17:  // grey text
            return pal.color(QPalette::Disabled, QPalette::Text);
        default: return pal.color(QPalette::Window);
    }
}

}  // namespace zk::grid

// Colours as the settings store them: OLE colour values.
//
// A value with the high bit set names a system colour by its index (5 window
// background, 8 window text, ...), taken from the widget's palette; any other
// value is 0x00BBGGRR.
#pragma once

#include <QColor>
#include <QPalette>

namespace zk {

inline constexpr quint32 kFensterHintergrund = 0x80000005u;  // system colour: window background
inline constexpr quint32 kFensterText = 0x80000008u;         // system colour: window text

QColor OleFarbe(quint32 wert, const QPalette& palette);

}  // namespace zk

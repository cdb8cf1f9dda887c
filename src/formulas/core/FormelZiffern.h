// The digits and the powers of ten the number texts of the formula service
// are read, written and rounded with.
#pragma once

#include <QChar>

namespace FreieFormel {

// The powers of ten that are exact doubles, 10^0 to 10^22.
inline constexpr double kZehner[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                     1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// "0" to "9".
inline bool IstZiffer(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace FreieFormel

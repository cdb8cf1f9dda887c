// The desktop's fonts for the options dialog: installed families and
// measured widths.
#pragma once

#include "options/core/Optionen5Logik.h"

namespace zk {

class QtOptionenSchriften : public OptionenSchriften {
public:
    QStringList installierte() const override;
    double breite(const QString& familie, bool fett, const QString& text) const override;
};

}  // namespace zk

// Number texts read in the program's locale.
#include "office/core/ExImZahlen.h"

#include <cmath>

#include "base/core/NumberSettings.h"

namespace zk::office {

std::optional<double> ZahlAusText(const QString& text) {
    QString t = text.trimmed();
    const auto& n = numberSettings();
    if (!n.gTausenderTrenner.isEmpty()) t.remove(n.gTausenderTrenner);
    t.replace(n.gDezimalTrenner, QStringLiteral("."));
    if (t.isEmpty()) return std::nullopt;
    for (const QChar c : t)
        if (!c.isDigit() && c != u'.' && c != u'+' && c != u'-') return std::nullopt;
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok || !std::isfinite(d)) return std::nullopt;
    return d;
}

}  // namespace zk::office

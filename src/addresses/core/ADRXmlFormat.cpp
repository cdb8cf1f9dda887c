/*
 * Converts element text to numbers, match codes and flags, and decimals back to text; only the
 * match code depends on the input settings.
 */
#include "addresses/core/ADRXmlFormat.h"

#include "base/core/InputSettings.h"

namespace ADRXml {

// Fifteen digits drop binary noise: 0.1 + 0.2 is written as 0.3.
QString DezimalText(double value) { return QString::number(value, 'g', 15); }

double DezimalWert(const QString& text, bool* ok) {
    QString t = text.trimmed();
    if (t.contains(QLatin1Char(','))) {
        // Grouping dots go first, or the new decimal point would vanish too: "1.234,50" gives
        // 1234.5, but "1.234" stays 1.234.
        t.remove(QLatin1Char('.'));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    bool good = false;
    const double v = t.toDouble(&good);
    if (ok) *ok = good;
    return good ? v : 0.0;
}

qint32 GanzzahlWert(const QString& text, bool* ok) {
    bool good = false;
    const qint32 v = text.trimmed().toInt(&good);
    if (ok) *ok = good;
    return good ? v : 0;
}

QString MatchAusText(const QString& text) {
    // Length counts before trimming: ten characters plus a blank are refused.
    if (text.isEmpty() || text.size() > kMaxMatchLen) return {};
    // Checked before upper-casing, so that no character turns into allowed ones ("ß" into "SS").
    const QString match = text.trimmed();
    const QString& allowed = zk::inputSettings().gZeichenMatch;
    for (const QChar c : match)
        if (!allowed.contains(c)) return {};
    return match.toUpper();
}

qint16 FlagWert(const QString& text) {
    // Blanks alone count as empty, giving 0.
    const QString t = text.trimmed().toUpper();
    return (t.isEmpty() || t == QLatin1String("0") || t == QLatin1String("FALSE")) ? 0 : 1;
}

}  // namespace ADRXml

// Bill-of-quantities text routines.
#include "a2063/core/LVHilfsroutinen.h"

#include <charconv>
#include <cmath>
#include <optional>

#include <QStringList>

namespace BIBModul01 {

namespace LVHilfsroutinenDetail {

// The whole trimmed text must be one finite number: the pointer test turns away "12a", of which
// from_chars reads only the 12, and isfinite drops "inf" and "nan", which from_chars accepts. A
// leading "+" is refused as well.
std::optional<double> CZahl(const QString& text) {
    const QByteArray t = text.trimmed().toUtf8();
    if (t.isEmpty()) return std::nullopt;
    double wert = 0;
    const char* ende = t.constData() + t.size();
    const auto r = std::from_chars(t.constData(), ende, wert);
    if (r.ec != std::errc() || r.ptr != ende || !std::isfinite(wert)) return std::nullopt;
    return wert;
}

}  // namespace LVHilfsroutinenDetail

bool ZahlInListe(const QString& wert, const QString& liste) {
    using LVHilfsroutinenDetail::CZahl;
    if (wert.isEmpty() || liste.isEmpty()) return false;
    const std::optional<double> gesucht = CZahl(wert);
    if (!gesucht) return false;
    for (const QString& teil : liste.split(u'|')) {
        if (teil.isEmpty()) continue;
        const std::optional<double> zahl = CZahl(teil);
        // Exact equality is enough, since both sides went through the same conversion: "1.50"
        // finds "1.5".
        if (zahl && *zahl == *gesucht) return true;
    }
    return false;
}

// Changes the caller's string in place; the returned value is the same text for use in an
// expression.
QString SonderzeichenErsetzen(QString& text) {
    text.replace(QChar(0x201E), u'"');
    text.replace(QChar(0x201C), u'"');
    text.replace(QChar(0x2013), u'-');
    return text;
}

}  // namespace BIBModul01

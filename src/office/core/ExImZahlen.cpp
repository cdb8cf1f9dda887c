// Number texts read in the program's locale.
#include "office/core/ExImZahlen.h"

#include <charconv>
#include <cmath>

#include "base/core/NumberSettings.h"

namespace zk::office {

namespace ExImZahlenDetail {

constexpr qsizetype kKurz = 64;  // longer texts take the general way

// The common number of a cell or a field ("-12,5", "1.234", "7"): an
// optional minus, ASCII digits, the separators of one character each, a
// decimal separator followed by a digit. Read without a copy of the text;
// nothing where the text is of another form, which the general way reads.
// Both ways round alike: to the nearest double.
std::optional<double> Schlicht(const QString& text, QChar dezimal, QChar tausender, bool mitTausender) {
    const qsizetype n = text.size();
    if (n == 0 || n > kKurz) return std::nullopt;
    char puffer[kKurz + 1];
    qsizetype laenge = 0;
    bool punkt = false;
    bool ziffer = false;  // a digit since the start or the point
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9') {
            puffer[laenge++] = char(u);
            ziffer = true;
        } else if (mitTausender && c == tausender) {
            // dropped wherever it stands, as the general way drops it
        } else if (c == dezimal) {
            if (punkt || !ziffer) return std::nullopt;
            punkt = true;
            ziffer = false;
            puffer[laenge++] = '.';
        } else if (u == u'-' && laenge == 0) {
            puffer[laenge++] = '-';
        } else {
            return std::nullopt;
        }
    }
    if (!ziffer) return std::nullopt;
    double d = 0;
    const auto [ende, fehler] = std::from_chars(puffer, puffer + laenge, d, std::chars_format::fixed);
    if (fehler != std::errc() || ende != puffer + laenge || !std::isfinite(d)) return std::nullopt;
    return d;
}

}  // namespace ExImZahlenDetail

std::optional<double> ZahlAusText(const QString& text) {
    const auto& n = numberSettings();
    // The separators of one character each, neither a digit nor a sign: the
    // common number needs neither the trimmed copy nor the replacements.
    const bool tausenderEinzeln = n.gTausenderTrenner.size() == 1;
    if (n.gDezimalTrenner.size() == 1 && (n.gTausenderTrenner.isEmpty() || tausenderEinzeln)) {
        const QChar dezimal = n.gDezimalTrenner.front();
        const QChar tausender = tausenderEinzeln ? n.gTausenderTrenner.front() : QChar();
        const auto zeichenFrei = [](QChar c) {
            return !c.isDigit() && c != u'+' && c != u'-' && !c.isSpace();
        };
        if (zeichenFrei(dezimal) && (!tausenderEinzeln || (zeichenFrei(tausender) && tausender != dezimal)))
            if (const std::optional<double> d =
                    ExImZahlenDetail::Schlicht(text, dezimal, tausender, tausenderEinzeln))
                return d;
    }
    QString t = text.trimmed();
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

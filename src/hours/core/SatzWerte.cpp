// The values of the further exchange kinds' cells.
#include "hours/core/SatzWerte.h"

#include <cmath>

#include "base/core/AnsiCodec.h"
#include "base/core/QuickPak.h"
#include "office/core/ExImZahlen.h"

namespace zk::hours {

Umwandlung Umwandlung::Fehler(const QString& feld, const QString& wert) {
    // Only the cell is cut, to 40 characters; the caption goes into the failure whole.
    return Umwandlung{false, feld + QStringLiteral(": ") + wert.left(40)};
}

double Nullregel(QString& wert) {
    // The cell is read once: a text that is no number becomes "0", whose
    // value is 0.
    const std::optional<double> zahl = office::ZahlAusText(wert);
    if (zahl) return *zahl;
    wert = QStringLiteral("0");
    return 0.0;
}

std::optional<qint16> IntegerAusZahl(double zahl) {
    // Both range tests below are false for NaN, which would then reach the cast, so it is turned
    // away here.
    if (!std::isfinite(zahl)) return std::nullopt;
    // Rounding comes before the range test: 2.5 gives 2, 3.5 gives 4, 32767.4 is kept as 32767,
    // and 32767.5 becomes 32768 and is refused.
    const double g = std::nearbyint(zahl);
    if (g < -32768.0 || g > 32767.0) return std::nullopt;
    return static_cast<qint16>(g);
}

std::optional<qint16> TagAusDatum(const QString& wert) {
    const int tag = EDate2Num(wert);
    // Tested before the range, so that a text without a date gives today whatever number the
    // marker has.
    if (tag == kNotADate) return static_cast<qint16>(Date2Num());
    if (tag < -32768 || tag > 32767) return std::nullopt;
    return static_cast<qint16>(tag);
}

QString DatumText(qint32 tag) { return tag > 0 ? ENum2Date(tag) : QString(); }

qint16 JaNeinCode(const QString& wert) {
    const QString g = SatzGross(wert);
    if (g == QLatin1String("N")) return 0;
    if (g == QLatin1String("J")) return 1;
    return 2;
}

QString SatzGross(const QString& text) { return FromAnsi(AnsiUpper(ToAnsi(text))); }

QString AufBreite(const QString& text, int breite) {
    // The last argument cuts longer texts, which would otherwise pass whole: at width 2, "ABC"
    // gives "AB" and "A" gives "A ".
    return text.leftJustified(breite, QLatin1Char(' '), true);
}

bool SatzBit(const QByteArray& feld, int n) { return GetBit(feld, n); }
bool SatzBit(const QString& feld, int n) { return GetBit(feld, n); }
void SatzBitSetzen(QByteArray& feld, int n, bool an) { SetBit(feld, n, an); }
void SatzBitSetzen(QString& feld, int n, bool an) { SetBit(feld, n, an); }

}  // namespace zk::hours

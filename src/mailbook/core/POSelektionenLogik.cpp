/*
 * Brings the raw texts of the selection fields into fixed-width values of eight characters,
 * falling back to blanks or an empty string where a field holds nothing usable.
 */
#include "mailbook/core/POSelektionenLogik.h"

#include "base/core/QuickPak.h"
#include "mailbook/core/POCls.h"

QString POSelektionenLogik::VonDatum(const QString& feld) {
    if (feld.contains(QLatin1Char('_'))) return QString();
    return POCls::SchluesselDatum(feld.trimmed());
}

QString POSelektionenLogik::BisDatum(const QString& feld) {
    const QString d = VonDatum(feld);
    return d.isEmpty() ? QString(8, QLatin1Char(' ')) : d;
}

QString POSelektionenLogik::Nummer(const QString& feld) {
    const QString n = zk::QPRTrim(feld).trimmed();
    if (n.isEmpty()) return QString(8, QLatin1Char(' '));
    bool ok = false;
    // "42" becomes "00000042"; a text such as "4a" fails the conversion and gives the same blanks
    // as an empty field.
    const qulonglong wert = n.toULongLong(&ok);
    if (!ok) return QString(8, QLatin1Char(' '));
    return QString::number(wert).rightJustified(8, QLatin1Char('0'));
}

QStringList POSelektionenLogik::Arten(const POCls& po) {
    QStringList arten;
    for (int i = 0; i < kAlleArten; ++i) arten << po.ArtText(i);
    arten << QStringLiteral("Alle");
    return arten;
}

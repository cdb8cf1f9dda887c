// Values typed by the user: a number from a text field, a from/to filter pair
// and a default for a missing value.
//
// These rules depend on the type of the value (16-bit and 32-bit integers,
// doubles, texts), so each comes as a QVariant form and, where a caller holds
// a typed value, as typed overloads with the same rule.
#pragma once

#include <QChar>
#include <QString>
#include <QVariant>

namespace BIBModul01 {

// Removes every blank from the value's text and writes that text back into
// `wert` (a number's text uses the session's decimal separator). When the
// text is a number by the session's separators (thousands separators allowed,
// "1.234,50"), it is converted by `typ`: 'I' 16-bit integer, 'L' 32-bit
// integer (both rounding halves to even), 'S' single, 'D' double; a text that
// is no number gives 0 of that type. Another letter gives an empty value. A
// number too large for the type gives an empty value and sets *ok to false.
[[nodiscard]] QVariant FeldKompakt(QChar typ, QVariant& wert, bool* ok = nullptr);
[[nodiscard]] QVariant FeldKompakt(QChar typ, QString& wert, bool* ok = nullptr);

// Prepares a from/to filter pair by the type of the lower value: a 16-bit
// integer upper value below 1 becomes 9999, a 32-bit one 999999999, a double
// 1E16; a text upper value that sorts at or before as many blanks as it has
// characters becomes as many characters "ÿ" (code 255; an empty text stays
// empty); other types keep the upper value. Then a lower value above the
// upper value swaps the two. Texts compare by their Windows-1252 codes.
void BisWertVorbelegen(QVariant& von, QVariant& bis);
void BisWertVorbelegen(qint16& von, qint16& bis);
void BisWertVorbelegen(qint32& von, qint32& bis);
void BisWertVorbelegen(double& von, double& bis);
void BisWertVorbelegen(QString& von, QString& bis);

// The value, replaced by the default when the default is a 16-bit or 32-bit
// integer and the value is 0 or below, or the default is a text and the value
// is empty after cutting trailing blanks; for other defaults (double, date,
// empty) the value stays. Returns the value.
QVariant WertOderVorgabe(const QVariant& vorgabe, QVariant& wert);
qint16 WertOderVorgabe(qint16 vorgabe, qint16& wert);
qint32 WertOderVorgabe(qint32 vorgabe, qint32& wert);
QString WertOderVorgabe(const QString& vorgabe, QString& wert);

}  // namespace BIBModul01

// Small text routines for record keys and fields: padding, old DOS texts,
// control characters, a contains-test, bit strings and the take-over of an
// old one-character code.
//
// Texts are QStrings whose characters stand for their Windows-1252 codes, as
// record fields are read.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace BIBModul01 {

// The text with blanks behind up to `laenge`, or its first `laenge`
// characters when it is longer; every record key passes through it.
QString PadRight(const QString& wert, int laenge);
QString PadRight(qint64 wert, int laenge);
// The text with blanks in front up to `laenge`, or its first `laenge` characters.
QString PadLeft(const QString& wert, int laenge);
QString PadLeft(qint64 wert, int laenge);

// Converts between the OEM code page 850 of old DOS files and Windows-1252.
// First trims the caller's text: modus "L" leading blanks, "R" trailing
// blanks, "LR" both, any other none. Richtung 1: the text's codes read as OEM,
// then every "Ý" becomes "ø" (old files carry the diameter sign ø as that
// code). Richtung 2: first every "ø" in the caller's text becomes "Ý", then the
// text is given in OEM codes. Any other direction gives the trimmed text.
QString OemAnsi(int richtung, QString& text, const QString& modus = QStringLiteral("LR"));

// Replaces every character of code 0..31 and the character of code 255 by the
// character of the Windows-1252 code `ersatz`.
void SteuerzeichenErsetzen(QString& text, int ersatz = 32);

// False for an empty search text. Otherwise both texts lose their trailing
// blanks and are upper-cased (zk::UpperTbl) in the caller's variables; a
// search text holding "?" is found with zk::QInstr2 ("?" any one character),
// any other by a plain substring search.
bool TextEnthaelt(QString& suchText, QString& text);

// True when bit n of the bit string is set (bit 0 is the highest bit of the
// first character, see zk::GetBit); false for a bit beyond the text.
bool BitGesetzt(const QString& bits, int n);
bool BitGesetzt(const QByteArray& bits, int n);

// Takes over an old one-character code: when the two-character code field
// holds "00", the one-character field moves into it (left-aligned) and is
// blanked. Returns the two-character field without trailing blanks.
QString KennungKonvertieren(QString& kennung2, QString& kennung1);

// Does nothing; the dunning print calls it as a step that has no work here.
void LeerProzedur(const QVariantList& werte, const QString& waehrung, const QVariant& wert,
                  const QString& text);

}  // namespace BIBModul01

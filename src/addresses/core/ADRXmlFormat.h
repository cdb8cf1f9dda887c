// The exchange format of addresses as XML: the value forms shared by the
// export and the import.
//
// Document: a root with the one attribute Version ("3.00" or "4.00"); each
// child of the root is one address ("Adresse") with the groups
// "Adressdaten", "Anmerkungen" (with "Text", "Bankverbindung",
// "Zahlungsbedingungen"), "Branchen" (with "Branche" and
// "Qualitaetsmerkmale"), "Ansprechpersonen", "weiterenAdressen" and
// "Kontakte". All data sit in element text.
//
// Numbers are written with "." as decimal point and without grouping, the
// same on every machine; a reader accepts "," as decimal point too, so files
// written under German settings read back.
#pragma once

#include <QString>

namespace ADRXml {

inline constexpr const char* kVersion3 = "3.00";
inline constexpr const char* kVersion4 = "4.00";
inline constexpr int kMaxMatchLen = 10;
// Branch slots of an address that the format carries (the block of chain "b").
inline constexpr int kBranchenSlots = 60;

// A decimal in the exchange form: at most 15 significant digits, "." as
// decimal point, no trailing zeros, no decimal part for whole values.
QString DezimalText(double value);
// A decimal of the exchange form, "," also accepted as decimal point (and
// then "." as grouping); 0 with *ok false for a text that is no number.
double DezimalWert(const QString& text, bool* ok = nullptr);
// A whole number (blanks around it ignored); 0 with *ok false otherwise.
qint32 GanzzahlWert(const QString& text, bool* ok = nullptr);

// The match code of an element's text: trimmed and upper-cased; empty when
// the text is empty, longer than 10 characters, or holds a character outside
// the match-code characters of the input masks (the same set the editor
// accepts, "_" included).
QString MatchAusText(const QString& text);

// The flag of "OutlookExp"/"OutlookSync": empty, "0" and "FALSE" (any case) give 0, anything else 1.
qint16 FlagWert(const QString& text);

}  // namespace ADRXml

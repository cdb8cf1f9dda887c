// The mark of an input field that shows a field of a record.
//
// A window that binds a line edit to a record field limits it here to the
// characters the field holds, as the record's field table gives them, so
// that no input is longer than what is saved. The field stays named on the
// control ("ADRSatz.Nam2"; a value kept in two fields in a row names both,
// "ADRSatz.UIDNr+UIDNrTeil2"), which lets a check over all windows compare
// every bound field's limit with the field table. A field of a short code
// (a match code, a currency) is no wider than the characters it takes, so
// that it shows at a glance how much it holds.
#pragma once

#include <QLineEdit>
#include <QString>
#include <QVariant>

namespace zk {

// The property of a bound field that names its record fields.
inline constexpr char kFeldBindung[] = "zkFeldBindung";

// The most characters of a field that is kept as narrow as what it takes.
inline constexpr int kKurzesFeld = 10;

// The width of `box` that shows `zeichen` of its widest characters, frame and
// margins included, in the box's present font.
int FeldBreiteFuer(const QLineEdit& box, int zeichen);

// Keeps `box` as wide as `zeichen` characters, also when its font changes
// (the form adaptation and the zoom set it later).
void SoBreitWieInhalt(QLineEdit& box, int zeichen);

// Limits `box` to `breite` characters and names `felder` on it; a field of
// at most kKurzesFeld characters is kept as wide as what it takes.
inline void FeldBinden(QLineEdit& box, const QString& felder, int breite) {
    box.setMaxLength(breite);
    box.setProperty(kFeldBindung, felder);
    if (breite > 0 && breite <= kKurzesFeld) SoBreitWieInhalt(box, breite);
}

}  // namespace zk

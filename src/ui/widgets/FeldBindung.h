// The mark of an input field that shows a field of a record.
//
// A window that binds a line edit to a record field limits it here to the
// characters the field holds, as the record's field table gives them, so
// that no input is longer than what is saved. The field stays named on the
// control ("ADRSatz.Nam2"; a value kept in two fields in a row names both,
// "ADRSatz.UIDNr+UIDNrTeil2"), which lets a check over all windows compare
// every bound field's limit with the field table.
#pragma once

#include <QLineEdit>
#include <QString>
#include <QVariant>

namespace zk {

// The property of a bound field that names its record fields.
inline constexpr char kFeldBindung[] = "zkFeldBindung";

// Limits `box` to `breite` characters and names `felder` on it.
inline void FeldBinden(QLineEdit& box, const QString& felder, int breite) {
    box.setMaxLength(breite);
    box.setProperty(kFeldBindung, felder);
}

}  // namespace zk

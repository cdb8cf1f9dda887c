// The list box that offers the contact persons of an address in the
// document headers and the mail book.
#pragma once

#include <QString>

class ADRV3Cls;
class QListWidget;
class QWidget;

namespace AdTx01 {

// Fills `liste` with the contact persons of the address `match` (salutation,
// first name and surname, trimmed), shows it with its first line selected, in
// front and focused. Without address or contact person the list stays as it
// was, the user is told why (no address chosen yet, the address is not in
// the register, or it has no contact person) and `feld` (the caller's
// contact-person field) gets the focus.
// The contact persons are read through a read-only store of its own; the
// caller's `store` is left as it is, open or not.
void AnspPersListe(ADRV3Cls& store, const QString& match, QListWidget& liste, QWidget* feld);

}  // namespace AdTx01

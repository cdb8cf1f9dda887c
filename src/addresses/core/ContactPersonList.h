// The contact persons of an address as lines for a pick list: the header
// windows and the mail book offer them behind their search buttons.
#pragma once

#include <QString>
#include <QStringList>

namespace AdTx01 {

// One line per contact person of the address `match` (exact match code):
// salutation, first name and surname joined by blanks, trimmed at both ends.
// Empty when the address does not exist or has no contact person (the caller
// then puts the focus into its contact-person field); `gefunden`, when given,
// tells whether the address exists. Reads through a store of its own, opened
// read-only and closed again.
QStringList AnspPersZeilen(const QString& match, bool* gefunden = nullptr);

}  // namespace AdTx01

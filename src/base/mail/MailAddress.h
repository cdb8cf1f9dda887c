// The checks for what a mail's headers take from typed text and from files of
// others: one plain address, and header texts without line breaks.
//
// Subjects, display names and addresses come from the user and from control
// files built out of imported addresses; a line break in any of them would
// add a header or a recipient of its own, so every header source passes here.
#pragma once

#include <QString>

namespace zk::mail {

// True for exactly one plain address "local@domain": printable ASCII, no
// blank, no line break, none of , ; < > " ( ) [ ] \ : and one "@" between a
// non-empty local part and a domain of non-empty labels.
bool IsPlainAddress(const QString& address);

// The text with CR, LF and NUL removed (subjects and display names).
QString HeaderText(const QString& text);

}  // namespace zk::mail

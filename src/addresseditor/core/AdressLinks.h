// The link labels of the address editor: what a homepage field or an e-mail
// field may hand to the desktop. Their texts come from imports and other
// users, so only a plain web address and a plain e-mail address are opened.
#pragma once

#include <QString>
#include <QUrl>

namespace AdressLinks {

// The http or https address of a homepage field ("www.firma.at" becomes
// "https://www.firma.at"); an empty address for a local path, a "file:"
// address, any other scheme or a text that is no web address.
QUrl Homepage(const QString& feld);

// True for one plain e-mail address: one "@" with text on both sides, no
// blank, control character, "?", "&", "%", ",", ";".
bool EinfacheEmail(const QString& feld);

}  // namespace AdressLinks

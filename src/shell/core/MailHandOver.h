// Handing one mail to the desktop's mail program.
//
// The mail goes to the mail program through the desktop's mail command with an
// argument list (recipient, subject, body, attachments); whether attachments
// arrive depends on the mail program. The bulk mail has sending engines of
// its own.
#pragma once

#include <QString>
#include <QStringList>

namespace BIBModul01 {

// The program's name with its version, ending in a blank.
QString ProgrammVersionText();

// The signature used when the user has none: texts 19035 and 19040 with the
// version and the maker's web site.
QString StandardSignatur();

// The arguments of the mail command for one mail. The body's lines end in a
// line feed alone there (the program builds them with CR LF).
QStringList EMailArgumente(const QStringList& anhaenge, const QString& empfaenger, const QString& betreff,
                           const QString& text);

// Hands the mail over; with `mitSignatur` the signature is appended to `text`
// (in the caller's variable). True only when the mail was handed over.
bool EMailVersand(const QStringList& anhaenge, const QString& empfaenger, const QString& betreff,
                  QString& text, bool mitSignatur);

}  // namespace BIBModul01

/*
 * Maps the option numbers of the mail window to format codes and file extensions, with unknown
 * numbers treated as plain text.
 */
#include "mail/core/MailFormate.h"

namespace zk::mail {

int BodyFormatCode(int mailFormat) {
    switch (mailFormat) {
        case 1: return 5;
        case 2: return 4;
        default: return 1;
    }
}

int DocFormatCode(int docFormat) {
    switch (docFormat) {
        case 1: return 5;
        case 2: return 4;
        case 3: return 12;
        default: return 1;
    }
}

// The cases must stay in step with DocFormatCode, or a letter gets an extension that does not
// match its content.
QString DocExtension(int docFormat) {
    switch (docFormat) {
        case 1: return QStringLiteral(".rtf");
        case 2: return QStringLiteral(".html");
        case 3: return QStringLiteral(".pdf");
        default: return QStringLiteral(".txt");
    }
}

}  // namespace zk::mail

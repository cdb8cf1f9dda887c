// The format codes of the serial e-mail window's option groups: the body
// format (optMailFormat) and the attached letter's format (optSBDocFormat),
// by the numbers under which the text server and the rich-text control name
// document formats.
#pragma once

#include <QString>

namespace zk::mail {

// optMailFormat 0 plain text, 1 RTF, 2 HTML: codes 1, 5, 4.
int BodyFormatCode(int mailFormat);
// optSBDocFormat 0 plain text, 1 RTF, 2 HTML, 3 PDF: codes 1, 5, 4, 12.
int DocFormatCode(int docFormat);
// The extension of the attached letter: ".txt", ".rtf", ".html", ".pdf".
QString DocExtension(int docFormat);

}  // namespace zk::mail

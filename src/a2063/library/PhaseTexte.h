// The library's text services for phase texts (XHTML): preparing and
// adapting leave a text as it is; a plain text becomes one XHTML paragraph.
#pragma once

#include <QString>

namespace zk::a2063 {

QString TextAufbereiten(const QString& text);
QString TextAnpassen(const QString& text);

// One paragraph "<p>…</p>" of the plain `text`: "&", "<", ">" and '"'
// escaped, each line break (CR LF, CR or LF) as "<br />".
QString TextToXhtml(const QString& text);
QString Konvertieren(const QString& text);

}  // namespace zk::a2063

// Loading an XML file with the user told why it could not be read.
#pragma once

#include <QString>

#include <pugixml.hpp>

namespace BIBModul01 {

// Loads `pfad` into `doc` through the XML layer. When the file cannot be
// read or is refused, shows a plain message box with the error's number and
// reason, its line, its position in the line and in the file, the text of
// that line around the error (at most 40 characters either side, a cut end
// marked with "…", so a long one-line file gives a short message) and the
// file's address (a line each), and returns false; `doc` is then as the layer
// left it (empty).
bool XMLLaden(pugi::xml_document& doc, const QString& pfad);

// The report XMLLaden shows, made from the layer's result and the file's bytes.
QString XmlFehlerBericht(int nummer, const QString& grund, qint64 offset, const QByteArray& text,
                         const QString& pfad);

}  // namespace BIBModul01

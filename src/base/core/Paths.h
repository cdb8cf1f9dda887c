// Joining and splitting of file paths, the project's document folders and new GUIDs.
//
// Pure text routines: none of them touches the file system. Paths use "/" as
// the separator.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

namespace BIBModul01 {

// The folder, a "/" unless it ends with one, and the name. An empty folder
// gives the name alone (never a path at the file-system root).
QString PfadVerbinden(const QString& ordner, const QString& name);

// The path with a "/" appended unless it ends with one; an empty path stays empty.
QString MitSlash(const QString& pfad);

// MitSlash of PfadVerbinden(ordner, name).
QString PfadMitSlash(const QString& ordner, const QString& name);

// The base joined with each part in turn by PfadVerbinden; with a trailing "/"
// when `mitSlash` is set (an empty result stays empty).
QString PathAppend(const QVariant& basis, bool mitSlash, const QStringList& teile = {});

// The document folder of a project: the project path prefix followed by
// ".tqdocs"; an empty argument means the current project gProjekt; empty text
// when there is none.
QString DokuOrdnerName(const QString& projektPfad = {});

// "_LVImages", the picture subfolder of a document folder.
QString LVImagesOrdner();

// The picture subfolder of the current project's document folder.
QString LVImagesPfad();

// A new GUID as 32 upper-case hexadecimal digits; empty text when none could be created.
QString NeueGuid();

// A new GUID in lower case, 8-4-4-4-12 digits joined with "-"; empty text when
// none could be created.
QString NeueGuidText();

// The text after the last "/"; without one, the text before the last point;
// without either, the path itself.
QString DateiNameAusPfad(const QString& pfad);

// The path up to and including its last "/"; empty text when it has none or
// when nothing follows it.
QString PfadOhneDateiName(const QString& pfad);

}  // namespace BIBModul01

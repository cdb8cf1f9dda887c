// The desktop's program for a file type, started alone: the quick menu's
// items for the external word processor and spreadsheet. The desktop names
// its default application per MIME type in the mimeapps.list files (and the
// mimeinfo.cache of the installed applications); the program's command line
// comes from that application's desktop entry, without its file arguments.
#pragma once

#include <QString>
#include <QStringList>

namespace zk::DateitypAnwendung {

// The command line (program, then arguments) of the default application for
// files of `mimeType`, searched in the given folders in order: the
// mimeapps.list of each configuration folder, then mimeapps.list,
// defaults.list and mimeinfo.cache of each application folder; the first
// listed application whose desktop entry is found wins. Empty when none.
QStringList Befehl(const QString& mimeType, const QStringList& configOrdner,
                   const QStringList& anwendungsOrdner);

// The same for a file extension such as ".rtf" (its MIME type and the
// type's other names), in the desktop's folders.
QStringList BefehlFuerEndung(const QString& extension);

}  // namespace zk::DateitypAnwendung

// The project backup command: packs a project's files into <target><name>.Zk4PRJ.
#pragma once

#include <QString>
#include <QStringList>

namespace modZk4_01 {

// Packs the files <ordner><name><extension> that exist (for each of
// `endungen`) into <target><name>.Zk4PRJ. With `zielFragen` the target folder
// is asked for ("Projekt sichern auf..."), else it is `ordner`. An existing
// backup is replaced only after the user agreed, and only once the new one is
// complete. True after the success message, which names what the backup
// does not hold (the price list, the address folder, the text modules) and
// where those files are.
bool ProjektSichern(const QString& ordner, const QString& name, const QStringList& endungen, bool zielFragen);

}  // namespace modZk4_01

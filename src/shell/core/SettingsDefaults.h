// The installation's default settings when the machine hive holds none.
//
// An installation normally leaves its defaults in the machine hive (the system
// scope of the registry layer). A machine without them (a plain build, a first
// `make run`) gets the program's own: the data folders below the user's data
// folder. The program folder is not written: it stays the one the program
// was started from.
#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace SettingsDefaults {

// The user's data folder, ending in "/" (the per-user application data folder).
QString DatenOrdner();

// The built-in defaults of `key` (gCommonKey or gProgramKey), as name and value.
QList<QPair<QString, QString>> EingebauteWerte(const QString& key);

}  // namespace SettingsDefaults

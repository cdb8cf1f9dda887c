// Creating a project's document folder as a copy of a template folder.
#pragma once

#include <QString>

namespace BIBModul01 {

// Creates the document folder `ordner`. An existing one is replaced after the
// user agreed (No: false, the folder stays). Kind 0 copies the files of the
// template `vorlage` + ".tqdocs" of the master-data folder (an empty template
// name becomes "STAMM___"), kind 1 those of "Qn_Default.qndocs"; a missing
// template copies nothing. False when the folder cannot be created (the
// system's reason is shown).
bool DokuOrdnerAnlegen(QString& ordner, qint16 art, QString& vorlage);

}  // namespace BIBModul01

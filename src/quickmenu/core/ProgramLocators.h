// Finding the maker's other programs and the time-recording tool.
//
// The quick menu offers an item for another program only when its program
// file exists on this computer. The maker's programs name their folder in
// their own settings key; the time-recording tool is found through a
// configured folder in the machine hive or, failing that, in the executable
// search path.
#pragma once

#include <QString>

namespace BIBModul01 {

// Program 1..4 of the maker (1 "Tq4_7.EXE", 2 "Zk4_7.EXE" this program,
// 3 "Qn4_7.EXE", 4 "Lmr4_7.EXE"): the value "glExePf" of the program's
// previous-version key followed by the file name. True, with `pfad` set, when
// that file exists; `pfad` stays as it was otherwise.
bool ProgrammPfadSuchen(qint16 nummer, QString& pfad);

// Program 1..3 of the time-recording tool. True, with `pfad` set, when the
// program file exists.
bool ZeiterfassungSuchen(qint16 nummer, QString& pfad);

}  // namespace BIBModul01

namespace ProgramLocatorsDetail {

// The file name of program 1..4 of the maker, or empty text.
QString ProgrammDatei(qint16 nummer);
// The folder name of its settings key ("Velmar Tavolin", ...), or empty text.
QString ProgrammOrdnerName(qint16 nummer);
// The file name of program 1..3 of the time-recording tool, or empty text.
QString ZeiterfassungDatei(qint16 nummer);
// The machine-hive key of the tool's configured folder (value "Path").
QString ZeiterfassungSchluessel(const QString& datei);

}  // namespace ProgramLocatorsDetail

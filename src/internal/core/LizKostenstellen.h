// The cost-centre list of the maker-internal mode: the first sheet of the
// workbook glAdrPf + "Kostenstellen_Dravik.xls" (.xls or .xlsx, told by its
// content). Rows 1 and 2 are skipped, row 3 gives the captions (C3 for the
// code, B3 for the name), every further row with a code in column C is one
// cost centre with its name in column B. A file that is no workbook beeps
// and gives an empty list; one that cannot be read gives an empty list.
#pragma once

#include <QList>
#include <QString>

namespace modZk4_01 {

inline constexpr const char* kKostenstellenDatei = "Kostenstellen_Dravik.xls";

struct Kostenstelle {
    QString code, name;
};

struct KostenstellenListe {
    QString pfad;
    QString titelCode, titelName;
    QList<Kostenstelle> zeilen;
};

KostenstellenListe KostenstellenLesen();
KostenstellenListe KostenstellenLesen(const QString& pfad);

}  // namespace modZk4_01

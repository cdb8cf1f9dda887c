// The address data of a report run from the address print wizard: the data
// source "Adressen" with one "A" row per marked address and, after it, the
// rows of its branches ("B1", "B"), contact persons ("P1", "P") and further
// addresses ("W1", "W").
#pragma once

#include <QList>
#include <QString>

#include "addressprint/core/AdressAuswahl.h"

class ADRV3Cls;

namespace zk::reporting {
struct ReportDataSource;
}

namespace zk::adressdruck {

// Declares the 43 fields of "Adressen" and adds the rows of the marked rows
// whose address is still in the file.
void AdressenFuellen(ADRV3Cls& adr, const QList<AuswahlZeile>& zeilen, reporting::ReportDataSource& quelle);

// The whole run: ReportingInit (which stops it, with its message, without
// a back end), "App_Daten", "Adressen", the report, ReportingExit.
bool ReportDatenUebergeben(ADRV3Cls& adr, const QList<AuswahlZeile>& zeilen, const QString& datei);

}  // namespace zk::adressdruck

// Making a project current and writing its header.
//
// A project is a path prefix; its quote file <prefix>.Z5A carries the project
// header (ProjektKopf.h). Opening reads the header into the current-project
// values of the session (gProjNk, gRabBerArt, gProjWaehrung, the amount
// formats and the customer-documents values); no file stays open.
#pragma once

#include <QString>

namespace modZk4_01 {

// Sets gProjekt to `pfad`; when it is not empty opens <pfad>.Z5A read-only
// and reads its header into the session. A quote file that cannot be opened
// leaves every value but gProjekt as it was (the storage layer reports it).
void ProjektOeffnen(const QString& pfad);

// Sets gProjekt to `pfad` and writes gProjNk, gRabBerArt and gProjWaehrung
// into record 2 of <pfad>.Z5A. Nothing is written when the file cannot be
// opened. True when all three fields were written.
bool ProjektKopfSchreiben(const QString& pfad);

// Writes the customer-documents switch (record 2), the structure-definition
// file (record 3) and the target folder (record 4) into <pfad>.Z5A. True when
// all three were written.
bool ProjektKopfDokuSysSchreiben(const QString& pfad, bool aktiv, const QString& strukturDatei,
                                 const QString& zielordner);

// Whether the customer-documents client can be used in this run: always,
// since the client is the program's own folder store (DokuSysClient.h), so
// the project's link setting is read.
bool KundendokumenteVerfuegbar();

}  // namespace modZk4_01

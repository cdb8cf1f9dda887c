// The project list of the customer relationship overview: the projects whose
// documents the overview collects in list mode, shared by every user of one
// projects folder.
//
// The list is the file "Zk4CRMProjListe.Z4P" in the projects folder: one
// project path prefix per line (as gProjekt holds it), Windows-1252, lines
// ended by CR LF, empty lines kept. A file that was never saved reads as an
// empty list. Writing goes through a temporary file that replaces the list
// only once it is complete, so a failed save leaves the old list as it was.
#pragma once

#include <QString>
#include <QStringList>

namespace modZk4_01 {

// The path of the list file: the projects folder joined with its name. It
// does not test whether the file exists.
QString CRMProjListePfad();

}  // namespace modZk4_01

namespace zk::crm {

// The file name of the list in the projects folder.
inline constexpr const char* kProjListeName = "Zk4CRMProjListe.Z4P";
// Rows the dialog shows at least.
inline constexpr int kProjListeMindestZeilen = 10;

// The rows of the list file `pfad`, in order; empty when the file is missing
// or cannot be read.
QStringList ProjListeLesen(const QString& pfad);

// Writes `zeilen` as the list file `pfad`. False (traced) when the file could
// not be written; the file then stays as it was.
bool ProjListeSchreiben(const QString& pfad, const QStringList& zeilen);

// The list entry of a project's file chosen in the file dialog: its folder and
// its name without the extension ".Z5F" in either case ("/p/Bau17.z5f" ->
// "/p/Bau17"); empty for
// an empty choice.
QString ProjektAusDatei(const QString& datei);

}  // namespace zk::crm

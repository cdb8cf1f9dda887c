// The files of a project and the claims that keep other desks out while
// they are deleted, renamed or replaced.
//
// A project is the path prefix <folder><name>; its files are the prefix with
// the seven extensions below. Before a project's files are deleted, renamed or
// replaced, every one of them that exists is claimed (the storage layer's
// "in use" lock); a claim fails while any copy of the program has the file
// open, and keeps new opens out while it is held.
#pragma once

#include <memory>
#include <vector>

#include <QString>
#include <QStringList>

#include "base/storage/FileClaim.h"

namespace ProjektDateien {

// ".Z5A", ".Z5G", ".Z5R", ".Z5B", ".Z5L", ".Z5T", ".Z5F": quotes, orders,
// invoices, purchase orders, delivery notes, appointments, continuation chains.
const QStringList& Endungen();
// The six document header extensions (without ".Z5F").
const QStringList& KopfEndungen();

// The files of `prefix` with `endungen` that exist, in that order.
QStringList Vorhandene(const QString& prefix, const QStringList& endungen = Endungen());

// The program's own extensions of a project's files and folders: those
// above, the document files of the generation before (".Z3A" ...), the
// packed project (".Zk4PRJ") and the document folder (".tqdocs").
const QStringList& EigeneEndungen();
// The project of a file: its path without one of the program's own
// extensions at its end (letter case ignored). Every other point belongs to
// the name: "/p/Whg. 3 Graz.Z5A" and "/p/Whg. 3 Graz" both give "/p/Whg. 3 Graz".
QString PrefixVon(const QString& datei);

// True when `name` can be a project name: not blank, no folder separator,
// no NUL; points and blanks are characters of the name like any other.
bool IstProjektName(const QString& name);

// Claims on a set of files, held until the object ends.
class Claims {
public:
    // Claims every file of `dateien`; stops at the first refusal.
    explicit Claims(const QStringList& dateien);
    bool ok() const { return blockiert_.isEmpty(); }
    // The file that could not be claimed, and whether another desk holds it
    // (else it could not be opened for writing).
    const QString& blockiert() const { return blockiert_; }
    bool inBenutzung() const { return inBenutzung_; }
    // Releases every claim early.
    void freigeben() {
        claims_.clear();
        dateien_.clear();
    }
    // Deletes every claimed file; the files that could not be deleted.
    QStringList entfernen();

private:
    std::vector<std::unique_ptr<zk::storage::FileClaim>> claims_;
    QStringList dateien_;  // the claimed files, in the order of claims_
    QString blockiert_;
    bool inBenutzung_ = false;
};

// Tells the user why the files of `projekt` were left as they were: a file
// in use by another desk, or one that cannot be opened for writing.
void MeldeVerweigert(const QString& projekt, const Claims& claims);

}  // namespace ProjektDateien

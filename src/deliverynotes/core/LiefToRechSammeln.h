// The take-over file of the delivery-note lines that become invoices.
//
// The lines of every marked, not yet invoiced note of the list (hidden rows
// count) become one record each (LiefToRechSatz for the detailed invoice,
// LiefToRechSummenSatz for group sums): group headings and page breaks are
// never taken, text lines only on request. The records are sorted by their
// key in byte order and stand in a file of the user's temp folder that has a
// unique name, is created exclusively, readable by its owner alone, and is
// removed when the object goes, whatever the run did.
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

#include "deliverynotes/core/LiefToRechDateien.h"

class QTemporaryFile;

namespace zk::grid {
class GridModel;
}

namespace zk::deliverynotes {

// The records of the marked rows' lines, sorted by the key of the layout
// that `optionen.detail` chooses. Once 999 records are collected further
// notes are passed over (the note that crosses it is taken whole).
std::vector<QByteArray> LieferscheinZeilenSammeln(zk::grid::GridModel& grid, RechnungsDateien& dateien,
                                                  const UebernahmeOptionen& optionen);

// Sorts records of one layout by their first `schluessel` bytes.
void UebernahmeSortieren(std::vector<QByteArray>& saetze, int schluessel);

class UebernahmeDatei {
public:
    UebernahmeDatei();
    ~UebernahmeDatei();
    UebernahmeDatei(const UebernahmeDatei&) = delete;
    UebernahmeDatei& operator=(const UebernahmeDatei&) = delete;

    // Creates the file and writes `saetze` (all of one length) in order;
    // false when it could not be created or written (traced).
    bool Schreiben(const std::vector<QByteArray>& saetze);
    // Record `nr` (1 .. Anzahl()) read back from the file; empty when it
    // cannot be read.
    QByteArray Satz(int nr) const;
    int Anzahl() const { return anzahl_; }
    // The file's path while it exists, else empty.
    QString Pfad() const;

private:
    std::unique_ptr<QTemporaryFile> datei_;
    int laenge_ = 0;
    int anzahl_ = 0;
};

}  // namespace zk::deliverynotes

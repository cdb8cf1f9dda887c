// The two runs that turn the marked delivery notes of the list into
// invoices of the project, with their printed protocol.
//
// Detailed: one invoice per recipient, each note a heading followed by its
// lines, priced from the price bases, closed by the grand-total row; the
// protocol "Übernahmeprotokoll" starts with the price bases. Group sums: one
// position per article with the summed quantity, the "Summenübersicht"
// listing every line. Each invoice is built whole (addresses, print
// options, positions) and its header inserted complete in one step under
// the project's invoice numbering, noted in the run's journal before; only
// then are its notes marked with its number (LiefToRechJournal.h). A note
// goes into an invoice whole or not at all.
#pragma once

#include <QString>
#include <QStringList>

#include "deliverynotes/core/LiefToRechDateien.h"

class ADRV3Cls;
class clsZk4PreisGrLa;

namespace modZk4_01 {
class VerrechnungsJournal;
}
namespace zk {
class Interaction;
}
namespace zk::grid {
class GridModel;
}
namespace zk::print {
class PrintEngine;
}

namespace zk::deliverynotes {

struct RechnungsLauf {
    RechnungsDateien& dateien;
    UebernahmeOptionen optionen;
    QString nummer;  // the number box; afterwards the last number used
    ADRV3Cls& adressen;
    clsZk4PreisGrLa& preise;
    zk::Interaction& fragen;
    // Where each invoice is noted before it goes in; without one none goes in.
    modZk4_01::VerrechnungsJournal* journal = nullptr;
    QString rechnungsDatei;  // the invoice file's path, for the journal
};

struct LaufErgebnis {
    bool gestartet = false;  // the protocol was started
    bool fehler = false;     // a file failed: the run stopped there
    QStringList rechnungen;  // the invoices written, in order
    QStringList offen;       // notes left open because their invoice could not hold them
    QString unmarkiert;      // the invoice (in `rechnungen`) whose notes could not be marked
};

// The price bases block at the head of the detailed protocol.
void PreisgrundlagenDrucken(zk::print::PrintEngine& pp, clsZk4PreisGrLa& preise);

// The runs; `pp` is a fresh engine that the run starts and ends (its
// output shows the protocol).
LaufErgebnis RechnungenDetailliert(zk::grid::GridModel& grid, RechnungsLauf& lauf,
                                   zk::print::PrintEngine& pp);
LaufErgebnis RechnungenMitGruppensummen(zk::grid::GridModel& grid, RechnungsLauf& lauf,
                                        zk::print::PrintEngine& pp);

}  // namespace zk::deliverynotes

// The safeguard around taking quotes over from another project: a copy of
// the project's quote header file before the take-over window runs, and the
// file put back from it when the take-over stopped half-way.
//
// Before (mode 1) the list closes its channels on the header file and the
// project's `.Z5F` and copies `<project>.Z5A` to `<project>.Z5ACopy`. When
// that copy fails the take-over must not run: the user is told, the list's
// channels are open again and Vorher gives false. After (mode 2) both files
// are opened again; when the last header record holds no number, the header
// file is put back from the copy made by this object (never from a copy an
// earlier run left behind) under the storage layer's rule for replacing a
// file (refused while another channel has it open), and the user is told
// that the quotes were not taken over and, when putting it back failed,
// why. The continuation file is not put back: chains a failed take-over
// wrote stay unreferenced. The copy stays on disk; the next take-over
// writes over it.
#pragma once

#include <QString>

#include "documents/core/ListenMenueDienste.h"

namespace ListenDruckAustausch {

using ListenMenues::ListenMenueFenster;

class UebernahmeSicherung {
public:
    enum class Ergebnis {
        Ohne,                    // not active: nothing was closed, copied or checked
        Gesichert,               // mode 1: the copy is made
        NichtGesichert,          // mode 1: the copy failed, the take-over must not run
        Uebernommen,             // mode 2: the last header record holds a number
        Wiederhergestellt,       // mode 2: the header file was put back from the copy
        NichtWiederhergestellt,  // mode 2: putting it back failed (or no copy of this run)
    };

    // `aktiv`: the safeguard works only while the list's serial-print entry
    // is shown (the maker-internal mode with the customer-documents link on).
    UebernahmeSicherung(ListenMenueFenster& fenster, bool aktiv) : fenster_(fenster), aktiv_(aktiv) {}

    // Mode 1 before and mode 2 after the take-over window; any other mode
    // does nothing (Ohne).
    Ergebnis UebernahmeSichern(qint16 modus);

    // `<project>.Z5ACopy` of the list's project.
    static QString KopieVon(const QString& projekt);

private:
    Ergebnis vorher();
    Ergebnis nachher();
    bool oeffnen();
    QString zurueckkopieren(const QString& datei, const QString& kopie);

    ListenMenueFenster& fenster_;
    bool aktiv_;
    bool gesichert_ = false;  // the copy of this run is complete
};

}  // namespace ListenDruckAustausch

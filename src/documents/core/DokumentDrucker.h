// The document printer as the list commands use it: printing or filing the
// documents a list chooses (DruckAuswahl.h), the paper tray of the first
// page, direct printing without preview, and the dunning letters of the
// invoice list's rows (ListenZeilen: the rows as data, not the grid).
//
// The print engine implements it (`zk::docprint::ListenDrucker`, over the print
// engine object `zk::docprint::Zk4DruckenCls`) and installs where it comes from
// (DokumentDruckerQuelle); until then none is there and the commands say so.
// Tests install a recording one.
#pragma once

#include <QString>

#include <memory>
#include <optional>

#include "base/core/ProcessWide.h"
#include "documents/core/DruckAuswahl.h"

namespace zk {

// An error of a print run: its number and description, as the error report shows them.
struct DruckFehler {
    long nummer = 0;
    QString beschreibung;
};

class DokumentDrucker {
public:
    virtual ~DokumentDrucker() = default;

    // Prints the documents `dokumente` of kind `art` (1 quote, 2 invoice,
    // 3 purchase order, 4 delivery note, 6 order), in their order. With
    // `druckVorschau` and the print component hidden it produces each
    // document and files it in the customer documents (DokuSysDateiName
    // names it). The printout reports each document's new total through
    // `dokumente` (its list shows it in the document's row).
    virtual std::optional<DruckFehler> Zk4DruckStart(const modZk4_01::DruckAuswahl& dokumente, qint16 art,
                                                     bool druckVorschau, bool komponenteSichtbar,
                                                     bool eRechnung) = 0;
    // The paper tray of the first page for direct printing.
    virtual void PaperBin(qint16 schacht) = 0;
    // True while documents are printed directly on the printer, without preview.
    virtual void WartungRechnungenDrucken(bool direkt) = 0;
    // Closes the print component and releases it.
    virtual void PPQuit() = 0;
    // The open-items printout (mode 1) of the invoices `zeilen`; mode 2 their dunning letters.
    virtual std::optional<DruckFehler> PrintOPListe_Mahnung(qint16 modus,
                                                            const modZk4_01::ListenZeilen& zeilen) = 0;
};

// Where a command gets a fresh document printer. The print engine installs
// its own for the life of the main window; this one has none.
class DokumentDruckerQuelle {
public:
    virtual ~DokumentDruckerQuelle() = default;
    virtual std::unique_ptr<DokumentDrucker> Erzeugen() { return nullptr; }

    static DokumentDruckerQuelle& current() { return ProcessWide<DokumentDruckerQuelle>::get(); }
};

}  // namespace zk

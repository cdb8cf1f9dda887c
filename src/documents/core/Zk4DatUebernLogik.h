// The logic of Zk4DatUebernFrm: taking quotes, invoices, orders and purchase
// orders of another project over into the current one under new numbers.
//
// The user picks the other project's header file of the kind, sees its
// documents (grid()), picks one and takes it over under a number of the
// current project: its header is copied with the new number and a few fields
// reset, and every chain it owns in the other project's `.Z5F` (header texts,
// positions with their long texts and calculations, print options, print
// form, calculation variables, customer data) is copied into the current
// project's `.Z5F`, the new header pointing to the copies. In the
// maker-internal mode all documents of the list can be taken over under
// consecutive numbers, and for invoices the maintenance of the invoiced
// modules can be marked as billed in the customer-module records.
//
// The new header goes into the current project's file whole, with its
// number, in one structural step (InsertKeyedRecord), after its chains: a
// failure or a kill leaves no document or the whole one. A source document
// whose chains the storage layer refuses as damaged is not taken over: no
// header is written for it. A user's edit lock is not carried
// over (nobody edits the copy); write protection is.
#pragma once

#include <functional>

#include <QList>
#include <QString>

#include "base/records/DocumentRecords.h"
#include "grid/core/GridModel.h"

// Marks the modules of an invoice taken over as billed in the customer-module
// records of the maker-internal mode: the invoice's customer match code, its
// positions 1 .. anzahl (quantities taken off as lines are marked) and the
// billed-up-to day. The documents know nothing of those records: the window
// passes the marking in. False when the marks could not be written.
using Verrechnung =
    std::function<bool(const QString& kdNr, QList<GLTyp::PosSatz>& positionen, qint16 anzahl, qint32 bis)>;

class Zk4DatUebernLogik {
public:
    // What became of one take-over.
    enum class Ergebnis {
        Uebernommen,      // the new document was written
        LeereNummer,      // "Eine leere Nummer ist nicht möglich!" shown
        Vorhanden,        // "Nummer bereits vorhanden" shown
        QuelleFehlt,      // the source document is gone from its file (said so)
        Abgelehnt,        // the insertion refused the number (the storage layer showed it)
        NichtFaellig,     // the invoicing law is on and the number is not the one due (said so)
        Fehler,           // a file could not be opened, a chain was damaged or a write failed
        NichtVerrechnet,  // the invoice was written, its billing marks could not be (said so)
    };

    // `pAktion`: 1 quotes, 2 invoices, 3 orders, 4 purchase orders.
    explicit Zk4DatUebernLogik(qint32 pAktion);

    qint32 pAktion() const { return aktion_; }
    void setPAktion(qint32 pAktion) { aktion_ = pAktion; }
    bool gueltig() const;       // pAktion is one of the four kinds
    QString wort() const;       // "Anbote", ...
    QString endung() const;     // ".Z5A", ...
    QString caption() const;    // "Anbote übernehmen"
    QString zielDatei() const;  // gProjekt + the extension
    static bool intern();       // the maker-internal mode (take-all offered)

    // The source: folder and file name without extension; empty until chosen.
    QString quellBasis() const { return quellBasis_; }
    void setQuellBasis(const QString& basis) { quellBasis_ = basis; }
    // Asks for the source header file (the chooser starts in the current
    // project's folder, else glPrjPf). False when cancelled; the source is
    // forgotten either way before asking.
    bool ProjektAuswaehlen();
    // Fills grid() with the documents of the source, one row per header record from 6.
    void ListeFuellen();
    // The number after the highest one of the current project's file of the kind.
    QString NummerVorschlagen() const;

    // Takes the document of grid row `zeile` over under `nummer` (trimmed, cut
    // to 10). With `alleUebern` an invoice keeps its date; with `verrechnen`
    // (maker-internal mode and a `verrechnung` given only) the invoiced
    // modules are marked as billed once the new header is written.
    Ergebnis BelegUebernehmen(int zeile, const QString& nummer, bool verrechnen, bool alleUebern,
                              const Verrechnung& verrechnung = {});
    // Takes over every row from `start` on, each under the number after the
    // previous one's (a refused row uses its number up). For invoices, when a
    // `verrechnung` is given, asks whether to mark them as billed. Stops
    // (having said so once) when an earlier take-over's journal cannot be
    // settled, since no row may come over then. Returns the number after the
    // last one used.
    QString AlleUebernehmen(const QString& start, const Verrechnung& verrechnung = {});

    zk::grid::GridModel& grid() { return grid_; }
    const zk::grid::GridModel& grid() const { return grid_; }

private:
    qint32 aktion_;
    QString quellBasis_;
    bool nachtragOffen_ = false;  // the last take-over found a journal it could not settle
    zk::grid::GridModel grid_;
};

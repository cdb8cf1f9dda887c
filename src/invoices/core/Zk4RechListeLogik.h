// What the invoice list shows and offers, without its widgets: the 23
// columns of an invoice row and their texts, its toolbar table and which
// rows of the grid are still to be filled.
//
// A row shows one invoice header of the project's `.Z5R`: number, title,
// customer, name, postcode (with the country code: "AT-1010"), town, site,
// amount, amount paid and open amount as RechnungsBetraege gives them (the
// amount computed from the positions while the header has none; number
// cells, empty at 0), the
// invoice date, the planned payment date ("storno" for a cancelled invoice)
// and the actual payment date ("dd.mm.yyyy", empty for none; date columns
// that sort by the day), the dunning level, the customer cost centre, the
// internal cost centre, category and customer-since date of the invoice's
// customer data, the sent mark as a check box, the referenced invoice, the
// BAS code, the hours figure and the record number in the hidden column 23.
#pragma once

#include <QString>

#include <array>
#include <vector>

#include "base/records/DocumentRecords.h"
#include "documents/core/DokumentListeRegeln.h"

class Zk4RechListeLogik : public DokumentListeSpalten<23> {
public:
    static constexpr int kSpalteKdNr = 3;
    static constexpr int kSpalteBetrag = 8;
    static constexpr int kSpalteBezahlt = 9;
    static constexpr int kSpalteOffen = 10;
    static constexpr int kSpalteDatum = 11;
    static constexpr int kSpaltePlanzahl = 12;
    static constexpr int kSpalteIstzahl = 13;
    static constexpr int kSpalteVersandt = 19;
    static constexpr int kSpalteStunden = 22;

    static const std::array<Spalte, kSpalten>& Spalten();

    // The three values of an invoice's customer data as the list shows them.
    struct KundenDaten {
        QString interneKostenstelle;
        QString kategorie;
        QString kundeSeit;  // "dd.mm.yyyy", empty for none
    };

    // The texts of a row for header `kopf` with its customer data at record `satzNr`.
    static Zeile ZeileVon(const GLTyp::RechnungKopf& kopf, const KundenDaten& kunde, qint32 satzNr);
    // Column 12: "storno" when bit 1 of `Bit` is set, else the planned payment date.
    static QString PlanzahlText(const GLTyp::RechnungKopf& kopf);
    static bool Storniert(const GLTyp::RechnungKopf& kopf);
    // The hours figure the header keeps at byte 860 (a Double).
    static double Stunden(const GLTyp::RechnungKopf& kopf);

    // The customer data of the chain at `start` of the open `.Z5F`; empty
    // values without a chain or when it cannot be read.
    static KundenDaten KundenDatenLesen(qint32 start, qint16 folgeKanal, qint32 hoechster);

    // Whether write protection on and off have a marked invoice to act on:
    // the quote list's rule over the invoice file (key kind 101), the header
    // taken at the row's record number when it carries the row's number.
    static Schutz SchutzDerZeilen(const zk::grid::GridModel& grid, qint16 kanal, qint32 letzter);

    // The rows of `grid` in view and so to be filled: from its top row, the
    // rows it shows fully plus one, at least `mindestens` (a screenful, also
    // before the grid knows its height); clipped to the grid's rows.
    struct Bereich {
        int erste = 1;
        int letzte = 0;
    };
    static Bereich ImBlick(const zk::grid::GridModel& grid, int mindestens = 40);
    // True when `row` of `grid` is not yet filled: column 1 and the record
    // number column are empty.
    static bool Offen(const zk::grid::GridModel& grid, int row);

    // The quote list's entries with the invoice tooltips; "ID_EMAIL" in the
    // maker-internal mode, the CRM entries with the CRM support on.
    static std::vector<Symbol> Symbole(bool intern, bool crm);
};

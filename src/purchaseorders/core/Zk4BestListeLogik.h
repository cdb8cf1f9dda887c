// What the purchase-order list shows and offers, without its widgets: the
// fourteen columns of a purchase-order row under their group captions, the
// texts of a row, the menu rules, the toolbar table and what a copy of a
// purchase order changes besides the common fields.
//
// A row shows one purchase-order header of the project's `.Z5B`: number and
// title, the ordering address (match code, name, postcode with the country
// code: "AT-1010", town), amount (0 shows an empty cell), order date as
// "dd.mm.yyyy" (empty for none; it sorts by the day), delivery date text, the delivery address
// (match code, name, postcode, town) and the record number in the hidden
// column 14. The amount, date and long-text font rules are the quote list's.
#pragma once

#include <QString>

#include <array>
#include <vector>

#include "base/records/DocumentRecords.h"
#include "documents/core/DokumentListeRegeln.h"
#include "documents/core/ListenBefehlsTypen.h"

namespace zk::grid {
class GridModel;
}

class Zk4BestListeLogik : public DokumentListeSpalten<14> {
public:
    static constexpr int kSpalteKdNr = 3;
    static constexpr int kSpalteBetrag = 7;
    // The key kind of the purchase-order numbers in `.Z5B`.
    static constexpr qint16 kSchluesselArt = 103;

    static const std::array<Spalte, kSpalten>& Spalten();

    // A group caption of the first caption row over columns `von` to `von + breite - 1`.
    struct Gruppe {
        int von;
        int breite;
        const char* titel;
    };
    static const std::array<Gruppe, 4>& Gruppen();
    // The caption row a click sorts by: the second (the column captions); a
    // click on a group caption of the first does nothing.
    static bool SortiertNachKlick(int kopfZeile) { return kopfZeile == 1; }

    // The texts of a row for header `kopf` at record `satzNr`.
    static Zeile ZeileVon(const GLTyp::BestellungKopf& kopf, qint32 satzNr);
    // "LL-Plz" with a country code that is not blank, else the postcode; trimmed.
    static QString PlzText(const QString& landId, const QString& plz);

    // Whether write protection on and off have a marked purchase order to act
    // on: the quote list's rule over the purchase-order file (key kind 103).
    static Schutz SchutzDerZeilen(const zk::grid::GridModel& grid, qint16 kanal, qint32 letzter);

    // The long-text font items (edit 8 and 9) and their caption, as in the
    // quote list; the customer-documents item (data exchange 0) and the
    // serial print (print 1) follow the print menu's table.
    struct Menueregeln {
        bool langtextSchrift = false;
        QString langtextCaption;
    };
    static Menueregeln MenueregelnVon(const QString& langtextSchrift);

    // The 17 entries of the toolbar.
    static std::vector<Symbol> Symbole();

    // What a copy of a purchase order changes besides number, date, sign and
    // lock: the delivery state stays the source's, the second town line of
    // the ordering address is blank, and no position stays an alternative.
    static zk::KopieRegeln KopieRegeln();
};

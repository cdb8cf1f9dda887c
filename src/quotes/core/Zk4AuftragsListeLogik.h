// What the order list shows and offers, without its widgets: the twelve
// columns of an order row and their texts, its menu rules and its toolbar
// table.
//
// A row shows one order header of the project's `.Z5G`: number, title,
// site, customer, name, postcode (without the country code), town, amount
// (an amount of 0 shows an empty cell), date "dd.mm.yyyy" (empty for no
// date), sign, status text and the record number in the hidden column 12.
// The amount cell and the long-text font rule are the quote list's.
#pragma once

#include <QString>

#include <array>
#include <vector>

#include "base/records/DocumentRecords.h"
#include "documents/core/DokumentListeRegeln.h"

class Zk4AuftragsListeLogik : public DokumentListeSpalten<12> {
public:
    static constexpr int kSpalteKdNr = 4;
    static constexpr int kSpalteBetrag = 8;

    static const std::array<Spalte, kSpalten>& Spalten();

    // The texts of a row for header `kopf` at record `satzNr`. A status
    // below 0 shows "Offen", one above 1 its number.
    static Zeile ZeileVon(const GLTyp::AuftragKopf& kopf, qint32 satzNr);
    static QString StatusText(qint16 status);
    // "dd.mm.yyyy" of a day number; empty for 0.
    static QString Datum(qint32 tag);

    // Whether write protection on and off have a marked order to act on:
    // the quote list's rule over the order file (key kind 106).
    static Schutz SchutzDerZeilen(const zk::grid::GridModel& grid, qint16 kanal, qint32 letzter);

    // The menu items the list shows: the long-text font items (edit 8 and 9)
    // and the serial print (print item 1), as in the quote list.
    struct Menueregeln {
        bool langtextSchrift = false;
        QString langtextCaption;
        bool seriendruck = false;
    };
    static Menueregeln MenueregelnVon(const QString& langtextSchrift, bool dokuSys, bool intern);

    // 17 entries, 19 with the CRM link on; no project change.
    static std::vector<Symbol> Symbole(bool crm);
};

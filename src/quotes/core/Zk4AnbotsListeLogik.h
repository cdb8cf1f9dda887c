// What the quote list shows and offers, without its widgets: the fifteen
// columns of a quote row and their texts, the visibility rules of its menus
// and columns and its toolbar table.
//
// A row shows one quote header of the project's `.Z5A`: number, title, site,
// customer, name, postcode (with the country code: "AT-1010"), town, amount
// (the header's total as its printout wrote it; for a document not printed
// yet its total computed from its positions; an amount of 0 shows an empty
// cell), date, sign, status text, released
// by and on, follow-up date, and the record number in the hidden column 15.
// Dates show as "dd.mm.yyyy" in date columns that sort by the day; no date
// shows an empty cell.
#pragma once

#include <QString>

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "base/records/DocumentRecords.h"
#include "documents/core/DokumentListeRegeln.h"

namespace zk::grid {
class GridModel;
}

class Zk4AnbotsListeLogik : public DokumentListeSpalten<15> {
public:
    static constexpr int kSpalteKdNr = 4;
    static constexpr int kSpalteBetrag = 8;
    static constexpr int kSpalteFreigVon = 12;
    static constexpr int kSpalteFreigAm = 13;
    static constexpr int kSpalteEriDat = 14;

    static const std::array<Spalte, kSpalten>& Spalten();

    // The texts of a row for header `kopf` at record `satzNr`. A status
    // below 0 shows "Offen", one above 11 its number.
    static Zeile ZeileVon(const GLTyp::AnbotKopf& kopf, qint32 satzNr);
    static QString StatusText(qint16 status);

    // Whether write protection on and off have a marked quote to act on:
    // the rule of the document lists over the quote file (key kind 100).
    using DokumentListeRegeln::SchutzDerZeilen;
    static Schutz SchutzDerZeilen(const zk::grid::GridModel& grid, qint16 kanal, qint32 letzter);

    // The menu items the list shows.
    struct Menueregeln {
        bool langtextSchrift = false;  // edit items 6 and 7
        QString langtextCaption;       // item 7's caption
        bool dokuSys = false;          // data-exchange items 9 and 10
        bool crmExport = false;        // data-exchange item 11
        bool seriendruck = false;      // print item 1
    };
    static Menueregeln MenueregelnVon(const QString& langtextSchrift, bool dokuSys, bool crm, bool intern);

    // Columns 12 to 14 after the saved layout was restored: in the
    // maker-internal mode each of them with width 0 gets its default width
    // and is shown; otherwise 12 and 13 are hidden (14 stays as saved).
    struct SpaltenZustand {
        double breite;
        bool versteckt;
    };
    static void FreigabeSpalten(bool intern, std::array<SpaltenZustand, 3>& spalten12bis14);

    // 19 entries, 21 with the CRM link on.
    static std::vector<Symbol> Symbole(bool crm);
};

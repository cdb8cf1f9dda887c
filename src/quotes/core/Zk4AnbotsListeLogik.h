// What the quote list shows and offers, without its widgets: the fifteen
// columns of a quote row and their texts, the visibility rules of its menus
// and columns, its toolbar table and the command each key of the grid runs.
//
// A row shows one quote header of the project's `.Z5A`: number, title, site,
// customer, name, postcode (with the country code: "AT-1010"), town, amount
// (the header's total as its printout wrote it; for a document not printed
// yet its total computed from its positions; an amount of 0 shows an empty
// cell), date, sign, status text, released
// by and on, follow-up date, and the record number in the hidden column 15.
// Dates show as "yyyy.mm.dd" so that they sort as text; no date shows the
// two points alone.
#pragma once

#include <QString>

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "base/records/DocumentRecords.h"

namespace zk::grid {
class GridModel;
}

class Zk4AnbotsListeLogik {
public:
    static constexpr int kSpalten = 15;
    static constexpr int kSpalteNr = 1;
    static constexpr int kSpalteKdNr = 4;
    static constexpr int kSpalteBetrag = 8;
    static constexpr int kSpalteFreigVon = 12;
    static constexpr int kSpalteFreigAm = 13;
    static constexpr int kSpalteEriDat = 14;
    static constexpr int kSpalteSatzNr = 15;

    // One column: caption, width in characters, whether it is a number cell
    // (amount or record number) and whether a line stands on its right edge.
    struct Spalte {
        const char* titel;
        double breite;
        bool betrag;
        bool satzNr;
        bool linie;
    };
    static const std::array<Spalte, kSpalten>& Spalten();

    using Zeile = std::array<QString, kSpalten>;  // columns 1..15 at 0..14

    // The texts of a row for header `kopf` at record `satzNr`. A status
    // below 0 shows "Offen", one above 11 its number.
    static Zeile ZeileVon(const GLTyp::AnbotKopf& kopf, qint32 satzNr);
    static QString StatusText(qint16 status);
    // The status text of `status` from `texte` (index 0 for a status below
    // 0), its number for a status past the table: the rule of the quote and
    // the order list.
    static QString StatusAusTexten(qint16 status, std::span<const char* const> texte);
    // "yyyy.mm.dd" of a day number; ".." for 0.
    static QString SortierDatum(qint32 tag);
    // The amount as a number cell's text (session separators), empty for
    // magnitudes below 1e-9 and above 1e20.
    static QString BetragText(double betrag);
    // The amount column of a quote, order or invoice (kind `art`) with the
    // header `kopf`: the header's total `betrag` as its printout wrote it;
    // while it has none and the document has positions, its total computed
    // from them (DokumentBetrag) in the current project.
    static QString DokumentBetragText(qint16 art, const QByteArray& kopf, double betrag, qint32 ptrPos);
    // The same with the header's bytes made by `kopf` only when the total is
    // computed from the positions: a list row with its total asks for none.
    static QString DokumentBetragText(qint16 art, const std::function<QByteArray()>& kopf, double betrag,
                                      qint32 ptrPos);

    // Reads header `satzNr` of the open `.Z5A` `kanal`; false when it could
    // not be read (the record is then blank).
    static bool KopfLesen(qint16 kanal, qint32 satzNr, GLTyp::AnbotKopf& kopf);

    // Whether write protection on and off have a marked quote to act on (or
    // to say why not): "on" for any marked quote, "off" for a marked quote
    // whose lock field is not blank. The marked rows of `grid` that are not
    // hidden, their headers found by the number in column 1 in the open
    // `.Z5A` `kanal` (last record `letzter`).
    struct Schutz {
        bool ein = false;
        bool aus = false;
    };
    static Schutz SchutzDerZeilen(const zk::grid::GridModel& grid, qint16 kanal, qint32 letzter);
    // The same rule over another document file: its headers found with key
    // kind `schluesselArt`, `gesperrt` telling whether header `satz` of
    // `kanal` could be read and carries a lock.
    using GesperrtLesen = std::function<bool(qint16 kanal, qint32 satz)>;
    static Schutz SchutzDerZeilen(const zk::grid::GridModel& grid, qint16 kanal, qint32 letzter,
                                  qint16 schluesselArt, const GesperrtLesen& gesperrt);
    // The same rule where column `satzSpalte` holds each row's record number:
    // the header there is taken when it carries the row's number, and only
    // otherwise searched by the number. `lesen` reads header `satz` of `kanal`.
    struct KopfZustand {
        bool gelesen = false;
        QString nummer;
        bool gesperrt = false;
    };
    using KopfZustandLesen = std::function<KopfZustand(qint16 kanal, qint32 satz)>;
    static Schutz SchutzDerZeilen(const zk::grid::GridModel& grid, qint16 kanal, qint32 letzter,
                                  qint16 schluesselArt, int satzSpalte, const KopfZustandLesen& lesen);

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

    // One toolbar entry (a separator has an empty key).
    struct Symbol {
        int nr;
        const char* key;
        int bild;
        const char* tip;
    };
    // 19 entries, 21 with the CRM link on.
    static std::vector<Symbol> Symbole(bool crm);

    // What a key of the grid runs (the key table of the list).
    enum class Befehl {
        Keiner,       // left to the grid
        Positionen,   // Enter
        Anlegen,      // Alt+Insert
        Kopieren,     // F4
        Loeschen,     // Alt+Delete
        Entladen,     // Esc
        Hilfe,        // F1
        Schlucken,    // Shift+Insert, Shift+Delete, Ctrl+F7, Ctrl+F9
        Ende,         // Alt+End: last row
        Anfang,       // Alt+Home: first row
        ExcelExport,  // F6
        Luecken,      // Ctrl+L
    };
    // The shift state is compared whole: Ctrl+Alt+Insert (6) is no Alt+Insert.
    static Befehl BefehlVon(qint16 key, qint16 shift);
    // Every key but L ends a running blank walk.
    static bool BeendetLuecken(qint16 key) { return key != 76; }
};

// What the document lists (quotes, orders, invoices, purchase orders,
// delivery notes, appointments) share without their widgets: a column and a
// toolbar entry as the list logics describe them, the texts of a date, an
// amount and a status cell, a header read by its record number, the rule
// of the write-protection items over the marked rows, the long-text font
// item and the key that ends the blank walk.
//
// Each kind's list logic derives from it and adds its columns, its row texts,
// its toolbar table and its key table.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "base/storage/ChannelIo.h"

namespace zk::grid {
class GridModel;
}

class DokumentListeRegeln {
public:
    // Column 1 holds the document number in every list.
    static constexpr int kSpalteNr = 1;

    // The rule of the lists that open the position editor (quotes, orders,
    // invoices, purchase orders): their command is enabled while the editor
    // is there (`editorDa`) and the project names a price list; it runs on a
    // row of a document (record `satzNr`, from the first document record on)
    // whose project and price list share their currency (`waehrungPasst`,
    // asked last: it tells the user when they do not).
    static bool PositionenFrei(bool editorDa, const QString& preisliste);
    static bool PositionenErlaubt(qint32 satzNr, const std::function<bool()>& waehrungPasst);

    // One column: caption, width in characters, whether it is a number cell
    // (amount or record number), whether a line stands on its right edge and
    // whether it holds dates (DatumText; it sorts by the day).
    struct Spalte {
        const char* titel;
        double breite;
        bool betrag;
        bool satzNr;
        bool linie;
        bool datum = false;
    };

    // One toolbar entry (a separator has an empty key).
    struct Symbol {
        int nr;
        const char* key;
        int bild;
        const char* tip;
    };

    // A toolbar table entry by entry, numbered from 1 on.
    class SymbolFolge {
    public:
        // Entries 1 to 9: create, copy and delete with the tips given, a
        // separator, the moves to the first row, a page up, a page down and
        // the last row, a separator.
        SymbolFolge(const char* anlegen, const char* kopieren, const char* loeschen);
        SymbolFolge& knopf(const char* key, int bild, const char* tip);
        SymbolFolge& trenner();
        // The address editor, the help.
        SymbolFolge& adressen() { return knopf("ID_ADR", 43, "Adressenverwaltung"); }
        SymbolFolge& hilfe() { return knopf("ID_Help", 34, "F1 - Hilfe"); }
        // The CRM upload and the opportunity information.
        SymbolFolge& crm();
        const std::vector<Symbol>& tabelle() const { return t_; }

    private:
        std::vector<Symbol> t_;
    };

    // "dd.mm.yyyy" of a day number, as every date of the program reads;
    // empty for 0 (no date).
    static QString DatumText(qint32 tag);
    // The amount as a number cell's text (session separators), empty for
    // magnitudes below 1e-9 and above 1e20.
    static QString BetragText(double betrag);
    // The status text of `status` from `texte` (index 0 for a status below
    // 0), its number for a status past the table.
    static QString StatusAusTexten(qint16 status, std::span<const char* const> texte);

    // Reads header `satzNr` of the open header file `kanal` into `kopf` (a
    // record type of DocumentRecords.h); false when it could not be read (the
    // record is then blank).
    template <class Kopf>
    static bool KopfLesen(qint16 kanal, qint32 satzNr, Kopf& kopf) {
        QByteArray puffer(Kopf::kSize, '\0');
        const zk::storage::IoStatus status = zk::storage::GetRecord(kanal, satzNr, puffer);
        kopf = Kopf::fromBytes(puffer);
        return status.ok();
    }

    // Whether write protection on and off have a marked document to act on
    // (or to say why not): "on" for any marked document, "off" for a marked
    // one whose lock field is not blank. The marked rows of `grid` that are
    // not hidden, their headers found by the number in column 1 in the open
    // header file `kanal` (last record `letzter`, key kind `schluesselArt`),
    // `gesperrt` telling whether header `satz` of `kanal` could be read and
    // carries a lock.
    struct Schutz {
        bool ein = false;
        bool aus = false;
    };
    using GesperrtLesen = std::function<bool(qint16 kanal, qint32 satz)>;
    static Schutz SchutzDerZeilen(const zk::grid::GridModel& grid, qint16 kanal, qint32 letzter,
                                  qint16 schluesselArt, const GesperrtLesen& gesperrt);
    // The same rule where column `satzSpalte` holds each row's record number:
    // the header there is taken when it carries the row's number, and only
    // otherwise searched by the number. `lesen` reads header `satz` of `kanal`.
    // A list that fills its rows as they come into view names, in `offen`,
    // the record of a row not filled yet (0 for a filled one): its header is
    // read there, and the row needs no filling for the rule.
    struct KopfZustand {
        bool gelesen = false;
        QString nummer;
        bool gesperrt = false;
    };
    using KopfZustandLesen = std::function<KopfZustand(qint16 kanal, qint32 satz)>;
    using OffeneZeile = std::function<qint32(int row)>;
    static Schutz SchutzDerZeilen(const zk::grid::GridModel& grid, qint16 kanal, qint32 letzter,
                                  qint16 schluesselArt, int satzSpalte, const KopfZustandLesen& lesen,
                                  const OffeneZeile& offen = {});
    // The rule over headers of type `Kopf` whose lock field is `Lock`.
    template <class Kopf>
    static Schutz SchutzNachSperre(const zk::grid::GridModel& grid, qint16 kanal, qint32 letzter,
                                   qint16 schluesselArt) {
        return SchutzDerZeilen(grid, kanal, letzter, schluesselArt, [](qint16 k, qint32 satz) {
            Kopf kopf;
            return KopfLesen(k, satz, kopf) && Gesperrt(kopf.Lock);
        });
    }
    // A lock field that is not blank.
    static bool Gesperrt(const QString& lock);

    // The long-text font items: shown while a font is set, the caption
    // naming it.
    struct LangtextRegel {
        bool langtextSchrift = false;
        QString langtextCaption;
    };
    static LangtextRegel LangtextRegelVon(const QString& langtextSchrift);
};

// The rules with a list's column count: `N` columns, the record number in the
// last, hidden one, a row's texts at 0 .. N-1 for columns 1 .. N.
template <int N>
class DokumentListeSpalten : public DokumentListeRegeln {
public:
    static constexpr int kSpalten = N;
    static constexpr int kSpalteSatzNr = N;
    using Zeile = std::array<QString, N>;
};

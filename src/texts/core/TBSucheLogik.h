// The logic of the text-module search dialog (frmTBSuche): the list of the
// modules meant for the caller, the preselected row, the search by a typed
// number, the word search over the names, and the choice at OK.
//
// Rows are counted from 0 here; the window shows them in the same order (the
// directory's order, ascending by number). A row hidden by the word search
// stays in the list: the typed-number search still passes over it, but the
// word search never makes it the active row.
#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "base/records/TextModuleRecords.h"

namespace zk::texts {
class TextbausteinDateien;
}

class TBSucheLogik {
public:
    static constexpr int kNummerLaenge = 10;  // characters of a typed number
    static constexpr int kSuchLaenge = 20;    // characters of a search text

    struct Zeile {
        QString nr;   // 10 characters as stored
        QString bez;  // 30 characters as stored
        qint32 saNr = 0;
        qint32 txPtr = 0;
        bool sichtbar = true;
    };

    // True when the module is listed under `filter`: "XXXXXXX" lists every
    // module; otherwise position i (1..7) holding "X" lists the modules whose
    // flag i is -1.
    static bool Gelistet(const QString& filter, const GLTyp::TBVSatz& satz);

    // Reads every directory record once and lists the modules of `filter`;
    // the active row is the first whose number (trailing blanks removed) is
    // not below `tbNr` in byte order, else the first row.
    void fuellen(const zk::texts::TextbausteinDateien& dateien, const QString& filter, const QString& tbNr);

    const std::vector<Zeile>& zeilen() const { return zeilen_; }
    int aktiveZeile() const { return aktiv_; }  // -1: the list is empty
    void setAktiveZeile(int zeile);

    // Typed-number search: a character from "0" to "z" is appended (upper
    // case) unless the number has 10 characters already; from the start row
    // on, the first row whose number is not below it becomes the active row.
    // False when the character does not count.
    bool zeichen(QChar c);
    // Down, Up, Page Up and Page Down: the typed number is emptied.
    void zeilenTaste() { getippt_.clear(); }
    const QString& getippt() const { return getippt_; }

    // Word search with the answer of the input box (nothing: cancelled). The
    // answer, trimmed, becomes the search text; an empty one ends the search.
    // Otherwise every row whose name lacks a word is hidden, and the first
    // visible row that has them all becomes the active row (none: the active
    // row stays). True when the search ran.
    bool wortSuche(const std::optional<QString>& antwort);
    const QString& suchtext() const { return suchtext_; }
    bool gesucht() const { return gesucht_; }  // a search ran: "Alles anzeigen" is offered
    // Shows every row again; the typed number and the search text stay.
    void allesAnzeigen();

    // The text of the module in `zeile`: empty for a TxPtr below 2; a damaged
    // chain as far as it was read.
    QString vorschau(zk::texts::TextbausteinDateien& dateien, int zeile) const;

    // The record the active row's module stands in now; 0 when it is gone
    // or the list is empty (then nothing is chosen).
    qint32 auswahl(const zk::texts::TextbausteinDateien& dateien) const;

private:
    std::vector<Zeile> zeilen_;
    int aktiv_ = -1;
    int startZeile_ = 0;
    QString getippt_;
    QString suchtext_;
    bool gesucht_ = false;
};

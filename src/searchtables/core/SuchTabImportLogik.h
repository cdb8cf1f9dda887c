// Taking search-table entries over from another project: the tree of groups
// and kinds the user ticks, the choice of the source file, and the copy of
// the ticked kinds' entries into the current project's `.PST` with a log of
// every entry written.
//
// An entry is written by its key under the record's lock, so another user's
// insert between the search and the write cannot redirect it. The run stops
// at the first failure of the storage layer (which has reported it); what
// was written up to there stays and is listed in the log, and a key inserted
// for an entry whose copy failed is removed again.
//
// The source comes from elsewhere: before anything is opened its header is
// checked against its size (whole records only, the last record counted
// within the file), and a damaged source is refused with one message naming
// it. An entry whose number or text holds a code of no character is skipped;
// the summary (Bilanz) counts what was taken, changed and skipped.
#pragma once

#include <QChar>
#include <QList>
#include <QString>

#include "base/core/ImportBilanz.h"

namespace zk::print {
class PrintEngine;
}

class SuchTabImportLogik {
public:
    // One node of the tree: a group (gruppe -1) or a kind of the group at
    // index `gruppe`.
    struct Knoten {
        QString schluessel;  // unique in the tree
        QString text;        // the displayed caption
        QChar art;           // the kind letter; null for a group
        int gruppe = -1;
        bool angehakt = false;
    };
    enum class Wahl { Uebernommen, Abgebrochen, EigenesProjekt };
    enum class Lauf { Fertig, KeineOption, Unterbrochen, Beschaedigt };

    SuchTabImportLogik();

    // ---- The tree -------------------------------------------------------
    const QList<Knoten>& Baum() const { return baum_; }
    int Index(const QString& schluessel) const;
    // Ticks or clears node `index`: a group passes its state to its kinds, a
    // kind makes its group ticked exactly when all kinds of the group are.
    void Anhaken(int index, bool wert);

    // ---- The source -----------------------------------------------------
    // Takes the chosen file: an empty name (cancelled dialog) and the current
    // project's own file (message) keep the earlier choice.
    Wahl QuelleWaehlen(const QString& pfad);
    QString Quelle() const { return quelle_; }
    bool HatQuelle() const { return !quelle_.isEmpty(); }

    // ---- The options ----------------------------------------------------
    bool Aktualisieren = false;  // update existing entries with the same number
    bool Einfuegen = true;       // insert missing entries

    // Copies the entries of the ticked kinds from the source into
    // `<gProjekt>.PST` and prints the log into `pp` (started with `modus`,
    // ended, not shown). Without an option: message, nothing opened.
    Lauf Importieren(zk::print::PrintEngine& pp, int modus = 3);

    // The log title.
    static QString Titel();
    // What the last run took, changed and skipped.
    const zk::ImportBilanz& Bilanz() const { return bilanz_; }
    // Why the record file at `pfad` cannot be taken as a source (its header
    // against its size); empty when it can, or when it is missing (the
    // storage layer reports that when it is opened).
    static QString QuellePruefen(const QString& pfad);

private:
    QList<Knoten> baum_;
    QString quelle_;
    zk::ImportBilanz bilanz_;
};

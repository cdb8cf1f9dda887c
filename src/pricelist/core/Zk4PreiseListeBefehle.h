// The article commands of the price-list editor: create, copy and delete an
// article, and store the long text or note of the current row.
//
// Every change goes through the editor's own .ZMP channel, which keeps its
// write lock throughout, so no other copy can take the list between two steps
// and a channel another window shares works as well. The grid rows and the
// undo entries change only after the file change succeeded: grid row n stays
// record n + 1.
#pragma once

#include <QByteArrayList>
#include <QString>

class AllGemCls;
class Zk4PreiseListeLogik;

class Zk4PreiseListeBefehle {
public:
    explicit Zk4PreiseListeBefehle(Zk4PreiseListeLogik& logik) : logik_(logik) {}

    // The number proposed for a new article after `aktuell`: its successor
    // (Sequence) when that sorts below `naechste`; empty otherwise, and always
    // when there is no next article.
    static QString AnlegenVorschlag(const QString& aktuell, const QString& naechste);
    // The proposal for the active row (its record and the record after it).
    QString anlegenVorschlag() const;
    // The proposal for a copy of the active row: the successor of its number.
    QString kopierenVorschlag() const;

    // Inserts a blank article `nr` (upper-cased in place) and its grid row,
    // which becomes the active row. False when nothing was inserted (an empty
    // number, a number that exists: the storage layer said so).
    bool anlegen(QString& nr);
    // Inserts `nr` as a copy of the active row's article, each of its chains
    // copied into a chain of its own. False when nothing was inserted.
    bool kopieren(QString& nr);
    // Deletes the active row's article and its grid row. False when the file
    // refused (the grid then stays as it was).
    bool loeschen();

    // Writes `text` as the chain `art` ("T" long text, "A" note) of the active
    // row and puts its start into the grid (columns 21/17 or 22/18), writing
    // the row. A text the chain layer refuses (too many lines) keeps the
    // article's text, start and indicator: false.
    bool textSpeichern(const QString& art, QString text);
    // The text of chain `art` of the active row as stored.
    QString textLesen(const QString& art) const;

    // The auxiliary calculation of the wage ("L", chain start in column 23) or
    // of the other price ("S", column 24) of the active row: its lines
    // (index 0 unused, at most 50) for the calculation sheet.
    QByteArrayList berechnungLesen(const QString& art) const;
    // Stores the edited lines as that chain, its start in column 23/24 and the
    // mark in 19/20; with `uebernehmen` the result goes into the wage or other
    // price and the sales price follows. The row is written. False when the
    // chain could not be written (the grid then keeps the old start).
    bool berechnungSpeichern(const QString& art, QByteArrayList zeilen, qint16 anzahl, bool uebernehmen,
                             double ergebnis);

    // Undo (`wiederholen` false) or redo of the newest committed cell change
    // on the undo stack: its value goes into its cell, which becomes the
    // active cell, the dependent values follow and the row is written.
    // `wert` receives the value for the inline editor. False when the stack
    // held nothing to take.
    bool zellAenderung(bool wiederholen, QString& wert);
    // The undo stack whose entries follow inserted and deleted rows.
    void setUndo(AllGemCls* undo) { undo_ = undo; }

private:
    bool einfuegen(QString& nr, qint32& satzNr);
    void zeileEinfuegen(qint32 satzNr);

    Zk4PreiseListeLogik& logik_;
    AllGemCls* undo_ = nullptr;
};

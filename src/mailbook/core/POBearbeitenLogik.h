// The logic of the mail-book window without its widgets: which entries of
// one half a view lists and in which order, and the cells of a list row.
//
// The dialogs a view asks (the date picker, the selection dialog) come in
// as functions, so the window passes its own and tests pass answers.
#pragma once

#include <functional>
#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

class POCls;

// What the selection dialog handed back for the query view.
struct POAbfrage {
    bool Abbruch = false;
    QString VonDatum{}, BisDatum = QString(8, QLatin1Char(' '));
    QString VonNummer = QString(8, QLatin1Char(' ')), BisNummer = QString(8, QLatin1Char(' '));
    QString Match{}, PLZ{}, Zeichen{};
    int Art = 11;  // 0..10 a kind, 11 "Alle"
};

class POBearbeitenLogik {
public:
    enum Ansicht : int { Heute = 0, Alle = 1, Datum = 2, Match = 3, Abfrage = 4 };
    static constexpr int kSpalten = 13;

    struct Dialoge {
        std::function<QString()> datumSuchen;                  // "dd.mm.yyyy"; empty when cancelled
        std::function<std::optional<QString>()> matchAbfrage;  // nothing when cancelled
        std::function<POAbfrage()> abfrage;
    };

    POBearbeitenLogik(POCls& po, QString typ) : po_(po), typ_(std::move(typ)) {}

    // The record numbers the view `ansicht` lists, in their order. A view
    // whose dialog was cancelled falls back to today (`ansicht` becomes 0).
    // The sort column and direction start again at 1.
    QList<qint32> SatzNrSelektieren(int& ansicht, const Dialoge& dialoge);
    // The 13 cells of the entry read last into the book object.
    QStringList Zeile() const;
    // A date of the book ("yyyy.mm.dd") as the list shows it ("dd.mm.yyyy").
    static QString AnzeigeDatum(const QString& datum);
    // Writes a row's cells back under the entry's key (PutPO shows a key no
    // longer stored); the kind text of column 5 is not written.
    bool ZeileSpeichern(const QStringList& zellen);
    // The memo of a row (date, number and chain head of its cells); empty
    // when it has none or its chain is damaged.
    QString MemoLesen(const QStringList& zellen);
    // Writes `memo` as the row's memo; the head to keep in column 13 (the
    // old one after a refusal).
    qint32 MemoSchreiben(const QStringList& zellen, const QString& memo);
    // Deletes the entry of a row for good (by its key; nothing for an empty row).
    bool DeletePermanent(const QStringList& zellen);

    // Name, first contact person and postcode of a match code from the
    // address register; all three unchanged when the code is not found or
    // the register cannot be opened.
    static void AdresseLesen(const QString& match, QString& name, QString& person, QString& plz);

    // The mail book of the user (the setting "Postbuch"), and the choosing of
    // one: a save chooser for a new or existing book, an open chooser for an
    // existing one. A cancel changes nothing. True when a path was stored.
    static QString PostbuchPfad();
    static bool PostbuchAnlegen();
    static bool PostbuchAuswaehlen();
    // The user's mark for new entries (the setting "Postbuchzeichen").
    static QString Postbuchzeichen();
    static void Postbuchzeichen(const QString& zeichen);

    const QString& typ() const { return typ_; }
    void setTyp(const QString& typ) { typ_ = typ; }
    int SortSpalte = 1;
    int SortRichtung = 1;

private:
    bool Passt(qint32 satzNr);
    void TagSammeln(const QString& tag, QList<qint32>& liste);

    POCls& po_;
    QString typ_;
};

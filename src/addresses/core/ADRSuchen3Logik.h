// The logic of the address search dialog, without widgets: the match-code
// list (filled as rows come into view), the text search with its hit list,
// sorting, type-ahead, the address sheet and the pick the callers read.
//
// The dialog window shows the two lists and the sheet and hands every user
// action to this class. Rows keep the record number found when they were
// filled; the pick is checked against the row's match code before the caller
// gets it, so a number moved by another user's insert or delete still gives
// the address the user saw (or 0 when it is gone).
#pragma once

#include <memory>

#include <QList>
#include <QString>

#include "addresses/core/ADRTextSuche.h"
#include "addresses/core/ADRV3Cls.h"

class ADRSuchen3Logik {
public:
    enum Seite : int { kListe = 1, kSuche = 2, kBlatt = 3 };
    static constexpr int kTasteF2 = 113;
    static constexpr int kTasteF3 = 114;

    // One row of either list; columns 1 to 5 of the grids.
    struct Zeile {
        QString match;      // column 1
        QString nam1;       // column 2
        QString plz;        // column 3: country code, "-" and postcode, or the postcode alone
        QString ort;        // column 4
        qint32 satzNr = 0;  // column 5
        bool gefuellt = false;
        bool sichtbar = true;  // list 2: false once a refinement hid it
    };

    // One line of the address sheet.
    struct BlattZeile {
        QString label;  // empty: no label
        QString wert;
        bool gruppenEnde = false;  // a rule below the line
    };

    ADRSuchen3Logik() = default;
    ~ADRSuchen3Logik();

    // Opens a store of its own read-only and sets the lists up; the start
    // page follows `pF2F3Key` (113 list, 114 text search). False when the
    // store cannot be opened: the dialog is not shown.
    bool Form_Open(int pF2F3Key, const QString& pStartMatch);
    // Closes the store (unloading the dialog).
    void schliessen();
    ADRV3Cls& store() { return *store_; }

    int seite() const { return seite_; }
    // The page change; on page 3 the sheet of the active row of the page left
    // (empty when that list has no active row), and OK is then disabled.
    void seiteWechseln(int seite);
    bool okAktiv() const { return okAktiv_; }
    bool suchenAktiv() const { return seite_ == kSuche; }
    const QList<BlattZeile>& blatt() const { return blatt_; }
    const QString& blattNotiz() const { return blattNotiz_; }

    // ---- Lists (1 or 2) -------------------------------------------------
    const QList<Zeile>& liste(int n) const { return n == 1 ? liste1_ : liste2_; }
    int aktiveZeile(int n) const { return n == 1 ? aktiv1_ : aktiv2_; }  // 0: none
    void setAktiveZeile(int n, int zeile);
    // Fills rows `start` to start + rowsPerPage + 2 of list 1 (scrolling).
    void sichtbarFuellen(int start, int rowsPerPage);
    // A click on the header of column `spalte` (1..4) of list `n`.
    void sortieren(int n, int spalte);
    // A key typed in list `n`: a character or Backspace (8). True when the
    // active row moved; the status text is typeAhead(n).
    bool tippen(int n, QChar c);
    // Up, Down, Page Up, Page Down and every page change.
    void tippenLeeren();
    QString typeAhead(int n) const { return n == 1 ? tippen1_ : tippen2_; }

    // ---- Text search ----------------------------------------------------
    QString suchText;
    ADRTextSuche::Bereiche bereiche = ADRTextSuche::kBereicheStart;
    bool sucheNeu() const { return sucheNeu_; }
    // The box "new search": unticked disables and unticks boxes 4 and 5.
    void setSucheNeu(bool on);
    bool bereichAktiv(int box) const { return box < 4 || sucheNeu_; }
    // Runs the search (new search or refinement by sucheNeu()).
    void textSuche();
    const QString& ergebnisZeile() const { return ergebnis_; }
    bool trefferSichtbar() const { return trefferSichtbar_; }

    // ---- Picking --------------------------------------------------------
    // OK: a pick when the page's list has a row.
    void ok();
    // Enter or a double-click in list `n`: a pick when the list has a row.
    void enter(int n);
    void abbrechen() { pOk_ = false; }
    bool pOk() const { return pOk_; }
    // The pick: the record number (checked against the row's match code),
    // the match code and the first name line of the active row of the
    // current list; 0 and empty texts on page 3 or without a row.
    qint32 pAdrSaNr();
    QString pAdrMatch() const;
    QString pAdrName() const;

private:
    void fuellen(int zeile);
    const Zeile* aktiveZeileDerSeite() const;
    void adressBlatt(qint32 satzNr, const QString& match);

    std::unique_ptr<ADRV3Cls> store_;
    QList<Zeile> liste1_;
    QList<Zeile> liste2_;
    int aktiv1_ = 0;
    int aktiv2_ = 0;
    int seite_ = 0;
    int letzteListe_ = 1;
    bool okAktiv_ = true;
    bool pOk_ = false;
    bool listeVoll_ = false;
    int sortOrder1_ = 2;
    int sortOrder2_ = 2;
    bool nachMatch1_ = true;
    bool nachMatch2_ = true;
    QString tippen1_;
    QString tippen2_;
    int tippenStart2_ = 1;
    bool sucheNeu_ = true;
    QString ergebnis_;
    bool trefferSichtbar_ = false;
    QList<BlattZeile> blatt_;
    QString blattNotiz_;
};

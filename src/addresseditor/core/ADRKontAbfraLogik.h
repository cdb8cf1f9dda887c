// The contact query without widgets: the filters of its first tab, the date
// bounds and their tests, and the run that fills the result grid with one
// row per contact of the addresses in a match-code range that passes the
// filters (18 columns under three caption rows).
//
// The query reads through an address store of its own, opened for reading
// only (mode 102): the address editor's store stays on the address it shows,
// so that a later save of the editor never writes into another address. The
// kind and status captions come from that store too.
//
// The window ADRKontAbfraFrm holds one and shows its grid.
#pragma once

#include <QString>
#include <QStringList>

#include "addresses/core/ADRV3Cls.h"
#include "grid/core/GridModel.h"

// The filters as the fields of the first tab hold them.
struct KontaktFilter {
    QString vonMatch{};     // Im1(0)
    QString bisMatch{};     // Im1(1)
    QString vonDatum{};     // Im1(2): contact date from
    QString bisDatum{};     // Im1(6): contact date to
    QString wer{};          // Im1(3): contained in who made the contact (case counts)
    QString status{};       // Cmb1(0): the caption chosen, empty for none
    QString nxtVonDatum{};  // Im1(4): next-contact date from
    QString nxtBisDatum{};  // Im1(7): next-contact date to
    QString nxtAnsp{};      // Im1(5): contained in the next contact person (case counts)
    QString nxtArt{};       // Cmb1(1): the kind caption of the next contact, empty for none
};

class ADRKontAbfraLogik {
public:
    static constexpr int kSpalten = 18;
    static constexpr int kKopfZeilen = 3;
    static constexpr int kKeinDatum = -32768;
    static constexpr int kOffen = 999999999;

    // A pair of date bounds as day numbers.
    struct Grenzen {
        qint32 von = kKeinDatum;
        qint32 bis = kOffen;
    };

    // Sets the grid up: columns, caption rows with their spans, widths, cell kinds.
    ADRKontAbfraLogik();
    ~ADRKontAbfraLogik();
    ADRKontAbfraLogik(const ADRKontAbfraLogik&) = delete;
    ADRKontAbfraLogik& operator=(const ADRKontAbfraLogik&) = delete;

    // Opens the query's own store for reading; false when there is no register.
    bool Oeffnen();
    void Schliessen();
    ADRV3Cls& adr() { return adr_; }

    // The captions for the two lists (up to the first empty one).
    QStringList KontaktArten() const;
    QStringList KontaktStatus() const;

    // The bounds of a from/to pair of date texts: an empty text or no date is
    // an open bound; an upper bound below 1 (also 01.01.1980) is open; a lower
    // bound above the upper one swaps them.
    static Grenzen Datumsgrenzen(const QString& von, const QString& bis);
    // A contact without a date (kKeinDatum) passes only fully open bounds.
    static bool DatumImBereich(qint32 tag, const Grenzen& g);

    // The run: empties the grid and fills one row per matching contact.
    // Returns the match code of row 1 (empty when nothing matched), which the
    // window raises as its row event.
    QString KontakteAbfragen(const KontaktFilter& filter);
    // The match code of `row` (column 1).
    QString MatchVon(int row) const { return SS.text(1, row); }

    zk::grid::GridModel SS;

private:
    ADRV3Cls adr_;
    bool offen_ = false;
};

// The selection run of the address print wizard: the criteria as typed on
// its criteria page, the rows of its result grid, and the walk over the
// address file that turns the one into the other, with its three tests of
// one address (contact-person name, branch numbers, contact-person
// assignment).
//
// The run works on the address the store holds (ADRV3Cls::GetADR); it has no
// messages of its own: an empty result is an empty list.
#pragma once

#include <QList>
#include <QString>

class ADRV3Cls;

namespace zk::adressdruck {

// The criteria boxes and lists of the criteria page, as typed.
struct AuswahlKriterien {
    QString matchVon{}, matchBis{};  // Im(0), Im(1)
    QString name{};                  // Im(2): name line 1
    QString anspName{};              // Im(3): first name and surname of a contact person
    QString plzVon{}, plzBis{};      // Im(4), Im(5)
    QString ort{};                   // Im(6)
    QString telefon{};               // Im(7): either phone field
    QString branchen{};              // Im(8): branch numbers separated by ","
    QString kuKa{};                  // Im(9)
    QString reMatch{};               // Im(10)
    QString bonVon{}, bonBis{};      // Im(11), Im(12)
    QString fgrVon{}, fgrBis{};      // Im(13), Im(14)
    QString qkenVon{}, qkenBis{};    // Im(15), Im(16)
    QString land{};                  // Im(17)
    int zuordAdrZeile = 0;       // list index of cmbZuOrdAdr(0); 0 = no assignment
    int zuordAdrWert = 0;        // list index of cmbZuOrdAdr(1)
    int zuordPerZeile = 0;       // list index of cmbZuOrdPer(0); 0 = no assignment
    int zuordPerWert = 0;        // list index of cmbZuOrdPer(1)
    int anzahlAnsp = 1;          // CSSpin1: contact persons per address (mode 2)
};

// One row of the result grid (columns 1 to 8).
struct AuswahlZeile {
    bool markiert = true;  // column 1 "M"
    QString match;         // column 2
    QString name1;         // column 3 (empty on a further contact-person row)
    QString plz;           // column 4: postcode, or country code "-" postcode
    QString ort;           // column 5
    QString ansp;          // column 6: contact person (mode 2)
    int anspNr = 0;        // column 7 "AnSpNr": index of that contact person, 0 = none
    qint32 satzNr = 0;     // column 8 "SaNr": record number of the address
    bool operator==(const AuswahlZeile&) const = default;
};

// The first and last record number of the match-code range: from the first
// record whose match code (padded to 10, compared by bytes) is not below the
// lower bound to the last one not above the upper bound (an empty upper
// bound: the last record). Bounds given in the wrong order are exchanged.
// erster > letzter when no record lies within.
struct SatzBereich {
    qint32 erster = 0;
    qint32 letzter = -1;
};
SatzBereich MatchBereich(ADRV3Cls& adr, const QString& von, const QString& bis);

// The walk over the range: one marked row per address that passes every
// criterion; in mode 2 also rows for up to anzahlAnsp of its contact persons.
// Progress through zk::Progress (text 85002).
QList<AuswahlZeile> AdressenSelektieren(ADRV3Cls& adr, const AuswahlKriterien& k, int aktion);

// True when a contact person of the current address has the criterion
// (upper-cased) within its first name followed directly by its surname.
bool AnspPersNameTreffer(ADRV3Cls& adr, const QString& kriterium);
// True when a branch number of the current address matches one of the
// comma-separated items: a pattern with "*" or "?" as in Like(), else equal.
// Every item is taken, however many there are.
bool BranchenTreffer(ADRV3Cls& adr, const QString& kriterium);
// True when a contact person of the current address has value w on
// assignment line p, or when p is 0 or below; anzAnsP receives their count.
bool AnspPersZuordTreffer(ADRV3Cls& adr, int p, qint16& anzAnsP, int w);

// A pattern test by character codes: "*" any run, "?" one character, "#" one
// digit, "[..]" one character of the list (ranges "a-z" allowed), "[!..]" one
// not in it.
bool Like(const QString& text, const QString& muster);

}  // namespace zk::adressdruck

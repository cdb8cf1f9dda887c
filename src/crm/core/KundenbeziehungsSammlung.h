// The document collection of the customer relationship overview: the quotes,
// orders, purchase orders, invoices and delivery notes that name one address,
// read from the current project or from every project of the overview's
// project list, as the rows of five grids with a count and a sum per kind.
//
// It only reads: the header files are opened shared and no record is locked.
// The totals are kept as numbers over all projects read and are formatted only
// for display. Nothing is collected for an empty match code: before an address
// was chosen no document matches.
#pragma once

#include <array>

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zk::grid {
class GridModel;
}

namespace zk::crm {

// The five kinds, in the order of the overview's tabs.
enum BelegArt : int { kAnbote = 0, kAuftraege, kBestellungen, kRechnungen, kLieferscheine };
inline constexpr int kBelegArten = 5;

// What the collection knows of one kind.
struct BelegArtInfo {
    const char* endung;    // extension of the header file, with the dot
    int satzLaenge;        // record length
    int matchPos;          // offset of the match field from 0
    int matchBreite;       // width of the match field
    qint16 schluesselArt;  // key kind of the storage layer
    const char* wort;      // the tab caption's kind word
    const char* summe;     // caption of the sum field, empty for none
    int spalten;           // columns of the grid; the last two: project, record number
};

const BelegArtInfo& BelegArtVon(int art);

// The status texts of quotes (0 to 11) and orders (0, 1); a negative status
// counts as 0, a status without a text shows its number.
QString AnbotStatusText(int stat);
QString AuftragStatusText(int stat);

// The right-trimmed match field of a header record of `art`.
QString KopfMatch(int art, const QByteArray& satz);
// The summed amount of a header record of the project `projekt` (path
// prefix; 0 for delivery notes): the amount its document list shows, the
// total of its positions while the header holds none (DokumentGesamt).
double KopfSumme(int art, const QByteArray& satz, const QString& projekt);
// The cells of the grid row of a header record, columns 1 to `spalten`:
// the kind's values, then the project and the record number. An invoice
// shows its amounts as RechnungsBetraege gives them.
QStringList KopfZeile(int art, const QByteArray& satz, const QString& projekt, qint32 satzNr);

// An amount as the grid's number cells take it: 2 decimals with the decimal
// separator, empty for zero.
QString BetragZelle(double betrag);
// The sum field of a total ("#,0.00;;\ \": blank for zero).
QString SummenText(double betrag);

// The collection into five grids. The grids are the caller's.
class KundenbeziehungsSammlung {
public:
    explicit KundenbeziehungsSammlung(const std::array<zk::grid::GridModel*, kBelegArten>& grids);

    // The five kinds of the project `projekt` (a path prefix), each replacing
    // its grid's rows and its total; a missing file is created by the storage
    // layer and shows no rows.
    void AktuellesProjektLesen(const QString& match, const QString& projekt);
    // The five kinds of every listed project in list order, appended, with
    // totals over all of them; a row naming no existing file adds nothing.
    void ReadDocumentsOfAddress(const QString& match, const QStringList& projekte);
    // Empties every grid and total.
    void Leeren();

    int Anzahl(int art) const { return anzahl_[art]; }
    double Summe(int art) const { return summe_[art]; }
    // "Anbote (3)".
    QString Reiter(int art) const;

private:
    // Reads one kind of `projekt` into its grid, appending to what it holds.
    void ArtLesen(int art, const QString& projekt, const QString& match);

    std::array<zk::grid::GridModel*, kBelegArten> grids_;
    std::array<int, kBelegArten> anzahl_{};
    std::array<double, kBelegArten> summe_{};
};

// The record number to open for a grid row: `satzNr` when it still holds the
// document `nummer` in the kind's file of `projekt`, else where that number
// now stands; 0 when the document is gone (the list's "´ nicht gefunden !"
// message is shown) or the file cannot be read.
qint32 ZeilenSatzPruefen(int art, const QString& projekt, qint32 satzNr, const QString& nummer);

}  // namespace zk::crm

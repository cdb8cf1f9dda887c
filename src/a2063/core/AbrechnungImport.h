// The writing side of the billing import: the carrier's service periods
// and BTC codes into the project's search tables (groups "L" and "C"), and
// every measurement sheet as a new sheet of the project (a ".PAV" record
// under the first free number at or after the carrier's, its rows as the
// line chain "F" of the ".PAF", long formulas and ÖNORM formula values as
// chains "Ö", its A 2063 number and title as additional fields) with two
// protocol lines each.
//
// One object per run; it holds the run's channels (opened by the caller)
// and the state that carries from row to row and sheet to sheet: the
// current period number. A failing storage routine throws FillFehler; the
// sheets written before stay, and `eingefuegt` names them.
#pragma once

#include <optional>

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "a2063/library/AbfComTypes.h"
#include "base/records/BillOfQuantitiesRecords.h"

namespace zk::print {
class PrintEngine;
}

namespace zk::a2063 {

struct AbrechnungImportKanaele {
    QString projekt;  // path base of the project files
    qint16 pav = 0, paf = 0, pst = 0, plt = 0;
    qint32 pavLetzter = 0, pafHoechster = 0, pstLetzter = 0, pltHoechster = 0;
};

class AbrechnungImport {
public:
    // The most rows a sheet may have, as the export writes them.
    static constexpr int kZeilen = 600;

    AbrechnungImport(AbrechnungImportKanaele& k, const AbfComPhase& phase, zk::print::PrintEngine* protokoll);

    // The period entry of `jahrMonat` in group "L": the current period
    // number becomes the entry's, a new one is added when none matches.
    // An empty text changes nothing.
    void Periode(const QString& jahrMonat);
    // The carrier's BTC codes (its BTC list, or the AKZ list the LV phase
    // fill gives) as group "C" entries with their A 2063 fields.
    void BTCCodes();
    // Writes one carrier sheet.
    void Blatt(const AbfComAufmassblatt& blatt);

    // The numbers under which this run stored its sheets, in order, and
    // the carrier's number of each.
    const QStringList& eingefuegt() const { return eingefuegt_; }
    const QStringList& original() const { return original_; }
    const QString& aktuellePeriode() const { return periode_; }

private:
    void blattStart();
    void zeile(const AbfComBerechnungszeile& z);
    void blattEnde(const AbfComAufmassblatt& blatt);
    // A new chain "Ö" of `text`; its first block.
    qint32 oeKette(const QString& text);
    void btcEintrag(const AbfComAZ& btc);

    AbrechnungImportKanaele& k_;
    const AbfComPhase& phase_;
    zk::print::PrintEngine* protokoll_;
    QHash<QString, QString> lzMonate_;  // the carrier's period numbers, their months
    QString periode_;                   // the current period number (10 characters)
    // The period numbers found or added by this run, by month, and the
    // A 2063 numbers of the BTC codes of the rows, by code: each looked up once.
    QHash<QString, QString> periodenNummern_;
    struct BTCNummer {
        QString nummer;
        QString feld;  // as a line's 4 characters store it
    };
    QHash<QString, BTCNummer> btcNummern_;
    // The service period of the last row that set it, and its number; any
    // other call of Periode forgets it.
    struct ZeilenPeriode {
        QString lz;
        bool gesetzt = false;
        qint16 zahl = 0;
    };
    std::optional<ZeilenPeriode> zeilenPeriode_;
    QList<GLTyp::FolgeZeile> zeilen_;
    int anzahl_ = 0;
    GLTyp::PAVSatz satz_;
    QString blattPeriode_, blattBTC_;
    double wert_ = 0;
    QStringList eingefuegt_, original_;
};

}  // namespace zk::a2063

// Small print blocks that the document bodies share: amounts as printed
// (or dots with prices off), the half line before a block, a position's
// discount shown folded into its price, the second-currency amount in brackets, and
// the VAT-group table of an invoice with the spreading of a surcharge onto it.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <array>

#include "base/records/DocumentRecords.h"

namespace zk::print {
class PrintEngine;
}

namespace zk::docprint {

inline const QString kBetragFormat = QStringLiteral("#,0.00;;\\ \\");

// The format of the amounts and quantities a document prints in the project
// currency: the project's decimals (at least two), zero blank. Amounts are
// computed to these decimals, so each printed line is its printed quantity
// times its printed price and the printed lines add up to the printed sums.
QString ProjektFormat();

// One VAT group of the invoice being printed: group 0 is "Standard" with
// the header's VAT rate.
struct UstGruppe {
    QString name;
    double prozent = 0, basis = 0, ust = 0, brutto = 0, anteil = 0;
};
using UstGruppenTabelle = std::array<UstGruppe, 100>;

// The currencies of a document: 0 the project currency, 1 the second
// currency, 2 both (every second-currency value then prints in brackets).
struct DokumentWaehrung {
    qint16 WaehrungsModus = 0;
    qint16 WaehrungsModusDok = 0;
    bool EndsummenZweit = false;
    QString Waehrung2;
    double Kurs = 1.0;
};

// `wert` in `format`, or `laenge` dots when the document prints no prices
// (print option 3 off).
QString FormatBetrag(const QList<QVariant>& druckOpt, double wert, int laenge, const QString& format);

// Half a line down when `flag` is 0 (the bodies pass option 3).
void HalbeZeileVor(zk::print::PrintEngine& pp, qint16 flag);

// Shows a position's discount of `rab` percent folded into its prices (print
// option 16 off): the price becomes the position's price after the discount
// (NettoEinheitspreis), and with `pa` above 0 the wage and other shares
// share that price as they shared the old one (AnteileZumPreis), so the
// printed wage and other parts add up to the printed price. Only what is shown
// changes: the amount stays the position's own, computed with its discount.
// Nothing changes for a discount of 0.0001 % or less.
void ApplyPosRabatt(qint16 pa, double rab, double& lo, double& so, double& ep);

// Adds to the base of every group in use (a base above 0.0001 in magnitude)
// its share of `betrag`.
void VerteileAufUstGruppen(UstGruppenTabelle& gruppen, double betrag);

// Whether the bracket of `betrag` in the second currency, ending at `x`,
// would run into a text of the same line ending at `textEnde` (it then
// takes a line of its own).
bool KlammerStoesst(const zk::print::PrintEngine& pp, const DokumentWaehrung& waehrung,
                    const QList<QVariant>& druckOpt, double betrag, double x, double textEnde);

// With both currencies: `betrag` underlined in brackets after the second
// currency's label, ending at `x`, with a line before and after as asked.
// Nothing in the other modes.
void PrintKlammerBetrag(zk::print::PrintEngine& pp, const DokumentWaehrung& waehrung,
                        const QList<QVariant>& druckOpt, double betrag, double x, bool zeileVor = false,
                        bool zeileNach = false);

// With `benutzt` (the invoice uses VAT groups): one line in 8 points per
// group in use (a base above 0.0001 in magnitude) with its number, name,
// percent, net base, VAT and gross, ending at `rechts`, then a rule.
void PrintUstZeilen(zk::print::PrintEngine& pp, const UstGruppenTabelle& gruppen, bool benutzt,
                    const QList<QVariant>& druckOpt, double rechts);

}  // namespace zk::docprint

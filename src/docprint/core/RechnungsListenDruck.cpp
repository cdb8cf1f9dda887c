/*
 * Prints the rows of the invoice list grid and closes with a line of totals. Lesen turns a grid
 * row into texts indexed by column, marks cancelled invoices and, for the one-line list, works out
 * the net amount with the rate from the invoice's header record. RechnungslisteDrucken sets up the
 * engine before StartDoc, prints each selected row and adds up its amounts on the way. Apart from
 * the net, the sums come from the cell texts, so they agree with what the grid shows.
 */
#include "docprint/core/RechnungsListenDruck.h"

#include <QStringList>

#include <cmath>

#include "base/core/PrintSettings.h"
#include "base/core/QuickPak.h"
#include "base/core/ValueUtil.h"
#include "base/diag/Trace.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "docprint/core/PPLegendenCls.h"
#include "grid/core/GridModel.h"
#include "printengine/core/PageHeaderFooter.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintSettingsApply.h"
#include "ui/core/InputMaskRules.h"

namespace RechnungsListenDruckDetail {

const QString kBetrag = QStringLiteral("#,0.00;;\\ \\");

// The invoice list's columns.
enum Spalte {
    // Counts from 1 like the grid's columns. The order has to match the grid, since cells are
    // fetched by these numbers.
    Nr = 1,
    Titel,
    KdNr,
    Name,
    Plz,
    Ort,
    Bauvorhaben,
    Betrag,
    Zahlung,
    Offen,
    Datum,
    PDatum,
    IDatum,
    M
};

double Zahl(QString text) { return BIBModul01::FeldKompakt(QLatin1Char('D'), text).toDouble(); }

QString BetragText(double wert, bool storno) {
    const QString t = InputMaskRules::FormatZahl(wert, kBetrag);
    return storno ? QStringLiteral("(") + t + QStringLiteral(")") : t;
}

// One row's cells, index = column.
struct Zeile {
    QStringList zelle;
    bool storno = false;
    double netto = 0;
    // A column past the end of the row gives an empty text, so a grid with fewer columns prints
    // blanks. The static string keeps the returned reference valid after the call.
    const QString& operator[](int i) const {
        static const QString leer;
        return i < zelle.size() ? zelle[i] : leer;
    }
};

Zeile Lesen(const zk::grid::GridModel& liste, int zeile, bool einzeilig, qint16 kanal) {
    Zeile z;
    // Filler for index 0, so that grid column s lands in zelle[s].
    z.zelle << QString();
    for (int s = 1; s <= liste.maxCols(); ++s) z.zelle << liste.text(s, zeile);
    // Must be known before the dates are converted: the planned-payment cell of a cancelled row
    // holds this word instead of a date and is left out of the conversion.
    z.storno = zk::QPTrim(z[PDatum]) == QLatin1String("storno");
    for (int s : {int(Datum), int(PDatum), int(IDatum)})
        if (s < z.zelle.size() && !(s == PDatum && z.storno))
            z.zelle[s] = zk::docprint::ListenDatumText(z.zelle[s]);
    if (einzeilig) {
        const double brutto = Zahl(z[Betrag]);
        // The gross serves as net until a rate is found; it stays if the header cannot be read or
        // its rate is practically 0.
        z.netto = brutto;
        QByteArray satz(GLTyp::RechnungKopf::kSize, '\0');
        // The grid's last column carries the record number of the invoice header. Text that is not
        // a number gives 0, and then no read is tried.
        const qint32 satzNr = z[liste.maxCols()].trimmed().toInt();
        qint64 gelesen = 0;
        // A record read only in part counts as unreadable too, because the rate would be taken
        // from an incomplete header.
        if (satzNr > 0 && zk::storage::GetRecord(kanal, satzNr, satz, &gelesen).ok() &&
            gelesen == satz.size()) {
            const double mwst = GLTyp::RechnungKopf::fromBytes(satz).Mwst;
            // The rate is a percentage: 120.00 gross at 20 gives 120 / 1.2 = 100.00 net.
            if (std::abs(mwst) > 0.001) z.netto = brutto / (1 + mwst / 100);
        } else {
            BIBModul01::Trace(QStringLiteral("RechnungslisteDrucken"),
                              QStringLiteral("Rechnungskopf nicht lesbar: ") + zk::QPTrim(z[Nr]), 1);
        }
    }
    return z;
}

}  // namespace RechnungsListenDruckDetail

namespace zk::docprint {

void RechnungslisteDrucken(const zk::grid::GridModel& liste, RechnungsListe art, bool bildschirm,
                           qint16 kanal) {
    namespace D = RechnungsListenDruckDetail;
    const bool einzeilig = art == RechnungsListe::Einzeilig;
    const int auswahl = liste.markedCount();
    zk::print::PrintEngine pp;
    PPLegendenCls legende;
    zk::PrintSettings& druck = zk::printSettings();
    druck.gLegende = einzeilig ? QStringLiteral("Leg_Zk4ReLi02") : QStringLiteral("Leg_Zk4ReLi01");
    pp.LeftMargin(einzeilig ? 50 : 80);
    legende.SetPPReferenz(pp);
    pp.BodyWidth(2550);
    QString vorlage = QStringLiteral("Standard_02a"), firma, kopfText, bez1, bez2;
    BIBModul01::DruckKopfVorlage(pp, QStringLiteral("Rechnungsliste"), QString(), vorlage, firma, kopfText,
                                 bez1, bez2, 1);
    BIBModul01::PPDruckEinstellungen(pp, -1, QString());
    // The first argument chooses the viewer (-1) or the printer (0). If the start fails the
    // function just returns, while a cancel noticed after it has to go through Quit.
    if (!pp.StartDoc(bildschirm ? -1 : 0, 1, QStringLiteral("Rechnungsliste"), QStringLiteral("Q"), 0))
        return;
    if (pp.Cancelled()) {
        pp.Quit();
        return;
    }
    const QString font = druck.glPPFont;
    pp.SetFont(font, 9, false, false, false);
    double brutto = 0, bezahlt = 0, offen = 0, netto = 0;
    // Right edge of the page, against which the last amount column is aligned in the rows and in
    // the totals.
    const double r = pp.GetPageWidth();
    for (int zeile = 1; zeile <= liste.maxRows(); ++zeile) {
        if (!ListenZeileDrucken(liste, zeile, auswahl)) continue;
        const D::Zeile z = D::Lesen(liste, zeile, einzeilig, kanal);
        const QString ort = zk::QPRTrim(z[D::Plz]) + QStringLiteral("  ") + z[D::Ort];
        if (einzeilig) {
            pp.NeedSpace(50);
            pp.PrintText(0, z[D::Nr]);
            pp.PrintText(250, pp.FitText(z[D::Titel], 380));
            pp.PrintText(650, z[D::KdNr]);
            pp.PrintText(900, pp.FitText(z[D::Name], 480));
            pp.PrintText(1400, pp.FitText(ort, 500));
            pp.PrintText(1900, z[D::Datum]);
            pp.PrintText(2320, D::BetragText(z.netto, z.storno), 2);
            pp.PrintText(r, D::BetragText(D::Zahl(z[D::Betrag]), z.storno), 2);
            pp.NewLine(1);
        } else {
            // Twice the space of the one-line list, asked for before the first line so that both
            // lines of an invoice stay on one page.
            pp.NeedSpace(100);
            pp.PrintText(0, z[D::Nr]);
            pp.PrintText(250, z[D::Titel]);
            pp.PrintText(1300, z[D::Datum]);
            pp.PrintText(1480, z[D::PDatum]);
            pp.PrintText(1660, z[D::IDatum]);
            pp.PrintText(2090, D::BetragText(D::Zahl(z[D::Betrag]), z.storno), 2);
            // A cancelled invoice shows only its total, in parentheses; paid and open stay blank.
            if (!z.storno) {
                pp.PrintText(2320, D::BetragText(D::Zahl(z[D::Zahlung]), false), 2);
                pp.PrintText(r, D::BetragText(D::Zahl(z[D::Offen]), false), 2);
            }
            pp.NewLine(1);
            pp.PrintText(250, z[D::KdNr]);
            pp.PrintText(500, pp.FitText(z[D::Name], 500));
            pp.PrintText(1000, pp.FitText(ort, 800));
            pp.PrintText(1800, z[D::Bauvorhaben]);
            pp.PrintText(r, z[D::M], 2);
            pp.NewLine(1.7);
        }
        // Cancelled rows are printed but not added: 100.00, 50.00 and a cancelled (30.00) give
        // 150.00.
        if (!z.storno) {
            brutto += D::Zahl(z[D::Betrag]);
            bezahlt += D::Zahl(z[D::Zahlung]);
            offen += D::Zahl(z[D::Offen]);
            netto += einzeilig ? z.netto : 0;
        }
    }
    // Space for the rule, the sums and the closing rule together, so the totals are not torn apart
    // by a page break.
    pp.NeedSpace(150);
    pp.DrawHLine(2);
    pp.MoveDown(3);
    pp.SetFont(std::nullopt, std::nullopt, true);
    pp.PrintText(250, QStringLiteral("Summen"));
    // The totals use the same x positions as the amounts in the rows above; moving a column means
    // changing both places.
    if (einzeilig) {
        pp.PrintText(2320, D::BetragText(netto, false), 2);
        pp.PrintText(r, D::BetragText(brutto, false), 2);
    } else {
        pp.PrintText(2090, D::BetragText(brutto, false), 2);
        pp.PrintText(2320, D::BetragText(bezahlt, false), 2);
        pp.PrintText(r, D::BetragText(offen, false), 2);
    }
    pp.MoveDown(3);
    pp.SetFont(std::nullopt, std::nullopt, false);
    pp.NewLine(1);
    pp.DrawHLine(4);
    pp.EndDoc();
}

}  // namespace zk::docprint

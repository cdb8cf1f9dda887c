#include "docprint/core/Zusammenstellung.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>

#include "base/core/CurrentProject.h"
#include "base/core/NumberFormats.h"
#include "base/core/QuickPak.h"
#include "base/core/Rounding.h"
#include "docprint/core/DruckBloecke.h"
#include "einvoice/core/Zahlbetrag.h"
#include "printengine/core/PrintEngine.h"
#include "ui/core/InputMaskRules.h"

namespace ZusammenstellungDetail {

using zk::docprint::DokumentStand;
using zk::docprint::UstGruppenTabelle;
using zk::docprint::ZusammenstellungsZeilen;

// Where a line's value comes from.
enum class Quelle {
    Netto,    // the net sum of the positions
    Prozent,  // a percent of the line `basis`
    Fest,     // a fixed amount of the options (project currency; negated with `minus`)
    Summe,    // the sum of the lines `summanden`
    Ust,      // the VAT of line 6 (invoices: the groups' VAT)
};

struct Regel {
    int zeile;
    char art;
    Quelle quelle;
    int textOpt;  // option holding the line's text (0: fixed text)
    int wertOpt;  // option holding its percent or amount
    const char* text;
    int basis;                     // Prozent: the line the percent is of
    std::array<int, 5> summanden;  // Summe: the lines added up (0: none)
    bool nurRechnung;              // invoices only (else 0)
    bool vorUst;                   // before the VAT: spread onto the VAT groups
    bool minus;                    // Fest: deducted
};

// The recapitulation's lines, in the order they are computed. Line 13's sum
// differs by kind (kSummeRechnung for invoices).
constexpr Regel kRegeln[] = {
    {1, 'S', Quelle::Netto, 0, 0, "LEISTUNGSSUMME", 0, {}, false, false, false},
    {2, 'P', Quelle::Prozent, 0, 7, nullptr, 1, {}, false, true, false},
    {3, 'F', Quelle::Fest, 0, 8, nullptr, 0, {}, false, true, false},
    {4, 'P', Quelle::Prozent, 9, 10, nullptr, 1, {}, false, true, false},
    {5, 'F', Quelle::Fest, 11, 12, nullptr, 0, {}, false, true, false},
    {6, 'S', Quelle::Summe, 0, 0, "NETTOSUMME", 0, {1, 2, 3, 4, 5}, false, false, false},
    {7, 'U', Quelle::Ust, 0, 0, nullptr, 0, {}, false, false, false},
    {8, 'S', Quelle::Summe, 0, 0, "BRUTTOSUMME", 0, {6, 7}, false, false, false},
    {9, 'P', Quelle::Prozent, 29, 30, nullptr, 8, {}, true, false, false},
    {10, 'F', Quelle::Fest, 25, 26, "abzüglich", 0, {}, true, false, true},
    {11, 'F', Quelle::Fest, 14, 15, nullptr, 0, {}, false, false, false},
    {12, 'S', Quelle::Summe, 0, 0, "Forderungsbetrag", 0, {8, 9, 11, 10}, true, false, false},
    {13, 'S', Quelle::Summe, 0, 0, nullptr, 0, {8, 11}, false, false, false},
};
constexpr std::array<int, 5> kSummeRechnung = {6};

// What prints where: the recapitulation of quotes, orders and purchase
// orders, of invoices (whose total is the net sum), and the VAT block.
constexpr int kDruckAnbot[] = {1, 2, 3, 4, 5, 6, 7, 11, 13};
constexpr int kDruckRechnung[] = {1, 2, 3, 4, 5, 13};
constexpr int kDruckUstBlock[] = {7, 8, 9, 11, 10, 12};
// Line 6 prints only when one of these is not 0.
constexpr int kZuAbschlaege[] = {2, 3, 4, 5};

constexpr double kFastNull = 0.0001;
const QString kFormat = QStringLiteral("#,0.00;;\\ \\");
const QString kProzentFormat = QStringLiteral("#,0.00");

QString ZahlText(double wert) { return InputMaskRules::FormatZahl(wert, kProzentFormat); }

QString Titel(const QString& titel, char art) {
    switch (art) {
        case 'A': return QStringLiteral("ANGEBOTSPREIS");
        case 'G': return QStringLiteral("AUFTRAGSSUMME");
        case 'B': return QStringLiteral("BESTELLSUMME");
        default: break;
    }
    const QString gross = titel.trimmed().toUpper();
    return gross == QStringLiteral("RECHNUNG") ? QStringLiteral("RECHNUNGSSUMME")
                                               : QStringLiteral("SUMME ") + gross;
}

// One currency column of the lines: its net sum, the factor of the fixed
// amounts, its decimals and, for invoices, its VAT groups.
struct Spalte {
    double zk::docprint::ZusammenstellungsZeile::*feld;
    double netto;
    double faktor;
    QString nk;
    UstGruppenTabelle* ust;    // nullptr: the document's rate on line 6
    bool umgerechnet = false;  // the groups' bases converted into the second currency
};

double Rund(double wert, const QString& nk) { return BIBModul01::RundenNachText(wert, nk); }

// The VAT of an invoice: the lines before the VAT spread onto the groups,
// the percent ones by the groups' shares, the fixed ones onto group 0; each
// group in use gets its VAT (its base times its rate in the column's
// decimals) and gross. A column converted into the second currency
// (`netto` given) takes its groups' bases as printed: each rounded to the
// column's decimals, the cents the rounding leaves in the largest, so that
// the bases add up to the printed net sum and each VAT is of a printed base.
double GruppenUst(UstGruppenTabelle& ust, const double (&v)[zk::docprint::kZusammenstellungsZeilen + 1],
                  const QString& nk, std::optional<double> netto) {
    double prozente = 0, feste = 0;
    for (const Regel& r : kRegeln) {
        if (!r.vorUst) continue;
        (r.quelle == Quelle::Prozent ? prozente : feste) += v[r.zeile];
    }
    if (netto) {
        double summe = 0;
        zk::docprint::UstGruppe* groesste = nullptr;
        for (zk::docprint::UstGruppe& g : ust) {
            if (std::fabs(g.basis) <= kFastNull) continue;
            g.basis = Rund(g.basis, nk);
            summe += g.basis;
            if (!groesste || std::fabs(g.basis) > std::fabs(groesste->basis)) groesste = &g;
        }
        if (groesste) groesste->basis = Rund(groesste->basis + *netto - summe, nk);
    }
    zk::docprint::VerteileAufUstGruppen(ust, prozente);
    ust[0].basis += feste;
    double summe = 0;
    for (zk::docprint::UstGruppe& g : ust) {
        if (std::fabs(g.basis) <= kFastNull) continue;
        g.ust = Rund(g.basis * g.prozent / 100.0, nk);
        g.brutto = g.basis + g.ust;
        summe += g.ust;
    }
    return summe;
}

// An invoice's lines after the VAT are money, in cents: from the printed
// gross (its groups' gross) rounded once to cents, the percent line of that
// gross, the fixed lines and the deduction, each rounded once, as Abrechnen
// computes them for the payment terms and the e-invoice.
void NachUst(double (&v)[zk::docprint::kZusammenstellungsZeilen + 1], const QList<QVariant>& opt,
             const Spalte& s, double prozent) {
    double geld = zk::einvoice::Cent(v[8]);
    if (s.ust) {
        std::vector<double> brutto;
        for (const zk::docprint::UstGruppe& g : *s.ust)
            if (std::fabs(g.basis) > kFastNull) brutto.push_back(g.brutto);
        if (!brutto.empty()) geld = zk::einvoice::Bruttobetrag(brutto);
    }
    const double anteil = zk::einvoice::EinbehaltVon(geld, prozent);
    v[9] = prozent < 0 ? -anteil : anteil;
    v[10] = -zk::einvoice::NachUstBetrag(opt, 26, s.faktor);
    v[11] = zk::einvoice::NachUstBetrag(opt, 15, s.faktor);
    v[12] = zk::einvoice::Cent(geld + v[9] + v[10] + v[11]);
}

void Rechnen(ZusammenstellungsZeilen& zeilen, const QList<QVariant>& opt, double mwst, bool rechnung,
             const Spalte& s) {
    double v[zk::docprint::kZusammenstellungsZeilen + 1] = {};
    for (const Regel& r : kRegeln) {
        double w = 0;
        if (r.nurRechnung && !rechnung) {
            v[r.zeile] = 0;
            zeilen[std::size_t(r.zeile)].*s.feld = 0;
            continue;
        }
        if (rechnung && r.zeile >= 9 && r.zeile <= 12) {  // computed with the gross (NachUst)
            zeilen[std::size_t(r.zeile)].*s.feld = v[r.zeile];
            continue;
        }
        switch (r.quelle) {
            case Quelle::Netto: w = s.netto; break;
            case Quelle::Prozent:
                w = Rund(v[r.basis] * zeilen[std::size_t(r.zeile)].prozent / 100.0, s.nk);
                break;
            case Quelle::Fest:
                w = Rund(opt.value(r.wertOpt).toDouble() * s.faktor, s.nk) * (r.minus ? -1 : 1);
                break;
            case Quelle::Summe:
                for (int z : (r.zeile == 13 && rechnung ? kSummeRechnung : r.summanden)) w += z ? v[z] : 0.0;
                w = Rund(w, s.nk);
                break;
            case Quelle::Ust:
                w = s.ust ? GruppenUst(*s.ust, v, s.nk,
                                       s.umgerechnet ? std::optional<double>(v[6]) : std::nullopt)
                          : Rund(v[6] * mwst / 100.0, s.nk);
                w = Rund(w, s.nk);
                break;
        }
        v[r.zeile] = w;
        if (rechnung && r.zeile == 8) NachUst(v, opt, s, zeilen[9].prozent);
        zeilen[std::size_t(r.zeile)].*s.feld = w;
    }
}

bool ZweitWaehrung(const DokumentStand& stand) {
    return stand.waehrung.WaehrungsModus == 2 || stand.waehrung.EndsummenZweit;
}

void Zeile(zk::print::PrintEngine& pp, const DokumentStand& stand, const QList<QVariant>& opt,
           const zk::docprint::ZusammenstellungsZeile& z, double links, double rechts, bool fett = false,
           bool null = false) {
    pp.SetFont(std::nullopt, 10.0, fett);
    QString text = z.text;
    if (z.art == 'P' || z.art == 'U') text += QLatin1Char(' ') + ZahlText(z.prozent) + QStringLiteral(" %");
    pp.PrintText(links, text, 1, false);
    if (ZweitWaehrung(stand)) {
        zk::docprint::DokumentWaehrung beide = stand.waehrung;
        beide.WaehrungsModus = 2;
        zk::docprint::PrintKlammerBetrag(pp, beide, opt, z.betragFW, pp.GetPageWidth() - 350);
    }
    // The amount to pay shows 0,00 when nothing is left to pay.
    const QString format = null ? BIBModul01::ZahlenFormat(std::max<int>(zk::currentProject().gProjNk, 2))
                                : zk::docprint::ProjektFormat();
    pp.PrintText(rechts, zk::docprint::FormatBetrag(opt, z.betrag, 24, format), 2, true);
    pp.SetFont(std::nullopt, 10.0, false);
}

bool NichtNull(const zk::docprint::ZusammenstellungsZeile& z) { return std::fabs(z.betrag) > kFastNull; }

// Under the deduction the VAT its partial payments held (option 27), as the
// invoice after partial invoices must state it: in the printed currency,
// added to nothing.
void DavonUst(zk::print::PrintEngine& pp, const DokumentStand& stand, const QList<QVariant>& opt,
              double links) {
    const bool zweite = stand.waehrung.WaehrungsModus == 1;
    const double ust = Rund(opt.value(27).toDouble() * (zweite ? stand.waehrung.Kurs : 1.0),
                            QString::number(zk::currentProject().gProjNk));
    if (std::fabs(ust) <= kFastNull) return;
    pp.SetFont(std::nullopt, 10.0, false);
    pp.PrintText(links,
                 QStringLiteral("davon USt ") + zk::docprint::FormatBetrag(opt, ust, 24, kFormat).trimmed() +
                     QLatin1Char(' ') + (zweite ? stand.waehrung.Waehrung2 : stand.waehrung1),
                 1, true);
}

}  // namespace ZusammenstellungDetail

namespace zk::docprint {

void ZusammenstellungVorbereiten(ZusammenstellungsZeilen& zeilen, const QList<QVariant>& opt, double mwst) {
    namespace D = ZusammenstellungDetail;
    zeilen = {};
    for (const D::Regel& r : D::kRegeln) {
        ZusammenstellungsZeile& z = zeilen[std::size_t(r.zeile)];
        z.art = r.art;
        const double wert = r.wertOpt ? opt.value(r.wertOpt).toDouble() : 0.0;
        if (r.quelle == D::Quelle::Prozent) z.prozent = wert;
        if (r.quelle == D::Quelle::Ust) z.prozent = mwst;
        const QString eigener = r.textOpt ? zk::QPTrim(opt.value(r.textOpt).toString()) : QString();
        if (r.text) z.text = QString::fromUtf8(r.text);
        if (!eigener.isEmpty()) z.text = z.text.isEmpty() ? eigener : z.text + QLatin1Char(' ') + eigener;
        if (!z.text.isEmpty()) continue;
        // The lines without a name of their own.
        const QString wort = wert < 0 ? QStringLiteral("Nachlass") : QStringLiteral("Zuschlag");
        if (r.quelle == D::Quelle::Ust)
            z.text = QStringLiteral("zzgl. USt");
        else if (r.quelle == D::Quelle::Prozent)
            z.text = wort;
        else if (r.quelle == D::Quelle::Fest)
            z.text = wert < 0 ? QStringLiteral("Pauschalnachlass") : QStringLiteral("Pauschalzuschlag");
    }
}

double ZusammenstellungRechnen(DokumentStand& stand, const QList<QVariant>& opt, double netto, double nettoFW,
                               double nettoHW, char art) {
    namespace D = ZusammenstellungDetail;
    const bool rechnung = art == 'R';
    const QString nk = QString::number(zk::currentProject().gProjNk);
    const double kurs = stand.waehrung.Kurs;
    stand.zusammenstellung[13].text = D::Titel(stand.titel, art);
    if (rechnung && stand.titel.trimmed().toUpper() == QStringLiteral("GUTSCHRIFT"))
        stand.zusammenstellung[12].text = QStringLiteral("Gutschriftsbetrag");
    // The second currency's VAT groups: the printed ones converted.
    UstGruppenTabelle ustFW = stand.ust;
    for (UstGruppe& g : ustFW) g.basis *= kurs;
    const bool zweite = stand.waehrung.WaehrungsModus == 1;
    D::Rechnen(
        stand.zusammenstellung, opt, stand.mwst, rechnung,
        {&ZusammenstellungsZeile::betrag, netto, zweite ? kurs : 1.0, nk, rechnung ? &stand.ust : nullptr});
    D::Rechnen(stand.zusammenstellung, opt, stand.mwst, rechnung,
               {&ZusammenstellungsZeile::betragFW, nettoFW, kurs, QStringLiteral("2"),
                rechnung ? &ustFW : nullptr, true});
    if (zweite)
        D::Rechnen(stand.zusammenstellung, opt, stand.mwst, rechnung,
                   {&ZusammenstellungsZeile::betragHW, nettoHW, 1.0, nk, rechnung ? &stand.ustHW : nullptr});
    else
        for (ZusammenstellungsZeile& z : stand.zusammenstellung) z.betragHW = z.betrag;
    return stand.zusammenstellung[13].betrag;
}

void PrintZusammenstellung(zk::print::PrintEngine& pp, const DokumentStand& stand, const QList<QVariant>& opt,
                           char art, double posRabatt, bool intern, double links, double rechts) {
    namespace D = ZusammenstellungDetail;
    const ZusammenstellungsZeilen& z = stand.zusammenstellung;
    pp.NeedSpace(600);
    pp.NewLine();
    if (stand.gruppenliste.size() > 1) {
        pp.SetFont(std::nullopt, 10.0, true);
        pp.PrintText(links, QStringLiteral("ZUSAMMENSTELLUNG"), 1, true);
        pp.SetFont(std::nullopt, 10.0, false);
        for (const GruppenSumme& g : stand.gruppenliste) {
            pp.PrintText(links, zk::QPRTrim(g.titel), 1, false);
            const QString summe = FormatBetrag(opt, g.summe, 24, ProjektFormat());
            pp.PrintText(
                g.wp == QStringLiteral("W") ? rechts - 1 : rechts,
                g.wp == QStringLiteral("W") ? QStringLiteral("(") + summe + QStringLiteral(")") : summe, 2,
                true);
        }
        pp.DrawHLine(1, 0, links, rechts, 4);
        pp.MoveDown(10);
    }
    const bool rechnung = art == 'R';
    bool zuAbschlag = false;
    for (int n : D::kZuAbschlaege) zuAbschlag = zuAbschlag || D::NichtNull(z[std::size_t(n)]);
    const auto folge =
        rechnung ? std::span<const int>(D::kDruckRechnung) : std::span<const int>(D::kDruckAnbot);
    for (int n : folge) {
        const ZusammenstellungsZeile& zeile = z[std::size_t(n)];
        if (n == 13) {
            pp.DrawHLine(1, 0, links, rechts, 4);
            pp.MoveDown(5);
            D::Zeile(pp, stand, opt, zeile, links, rechts, true);
            continue;
        }
        if (n == 6 ? !zuAbschlag : (n != 1 && !D::NichtNull(zeile))) continue;
        D::Zeile(pp, stand, opt, zeile, links, rechts);
        if (n == 1 && !intern && std::fabs(posRabatt) > D::kFastNull) {
            const QString waehrung =
                stand.waehrung.WaehrungsModus == 1 ? stand.waehrung.Waehrung2 : stand.waehrung1;
            pp.SetFont(std::nullopt, 8.0);
            pp.PrintText(links,
                         QStringLiteral("Rabatte von ") +
                             InputMaskRules::FormatZahl(posRabatt, D::kProzentFormat) + QLatin1Char(' ') +
                             waehrung + QStringLiteral(" auf die Preise sind bereits berücksichtigt."),
                         1, true);
            pp.SetFont(std::nullopt, 10.0);
        }
    }
    if (rechnung) {
        PrintUstBlock(pp, stand, opt, links, rechts);
        return;
    }
    pp.DrawHLine(4, 0, links, rechts, 4);
}

void PrintUstBlock(zk::print::PrintEngine& pp, const DokumentStand& stand, const QList<QVariant>& opt,
                   double links, double rechts) {
    namespace D = ZusammenstellungDetail;
    const ZusammenstellungsZeilen& z = stand.zusammenstellung;
    pp.MoveDown(10);
    PrintUstZeilen(pp, stand.ust, stand.ustBenutzt, opt, rechts);
    for (int n : D::kDruckUstBlock) {
        ZusammenstellungsZeile zeile = z[std::size_t(n)];
        if (n == 7 && stand.ustBenutzt) zeile.art = 'S';  // several rates: no single percent
        if (n == 12) {
            pp.DrawHLine(1, 0, links, rechts, 4);
            pp.MoveDown(5);
            D::Zeile(pp, stand, opt, zeile, links, rechts, true, true);
            continue;
        }
        if (n != 7 && n != 8 && !D::NichtNull(zeile)) continue;
        D::Zeile(pp, stand, opt, zeile, links, rechts);
        if (n == 10) D::DavonUst(pp, stand, opt, links);
    }
    pp.DrawHLine(4, 0, links, rechts, 4);
}

}  // namespace zk::docprint

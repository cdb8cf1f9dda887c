#include "einvoice/core/ERechnungAufbau.h"

#include <array>
#include <cmath>

#include <QLocale>
#include <QRegularExpression>

#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/QuickPak.h"
#include "base/core/Rounding.h"
#include "base/core/TextCatalogue.h"
#include "documents/core/UidNummer.h"
#include "einvoice/core/Einheiten.h"
#include "einvoice/core/Zahlbetrag.h"
#include "einvoice/core/ZeilenPreis.h"

namespace ERechnungAufbauDetail {

using zk::einvoice::Cent;
using zk::einvoice::Partei;

constexpr double kProzentGleich = 0.000001;
constexpr double kCentRest = 0.005;
// The most the parts' gross in cents can differ from the printed gross
// rounded to cents by rounding (a cent per group and a cent of the sum).
constexpr double kRundungGrenze = 0.035;
constexpr int kWaehrungZweit = 1;

// The payment tiers: days and discount percent.
struct Stufe {
    int tageOption, prozentOption;
};
constexpr std::array<Stufe, 3> kStufen = {{{18, 19}, {20, 21}, {22, 23}}};

// The recap lines before the VAT: option of the value, option of its label
// (0: named by its sign), texts for a charge and an allowance, and whether
// the value is a percent of the positions' sum (spread onto the VAT groups by
// their shares) or a fixed amount (all in the header's rate).
struct ZusammenstellungsZeile {
    int wertOption, textOption, zuschlagText, nachlassText;
    bool prozent;
};
constexpr std::array<ZusammenstellungsZeile, 4> kZusammenstellung = {{
    {7, 0, 96530, 96531, true},
    {8, 0, 96532, 96533, false},
    {10, 9, 96530, 96531, true},
    {12, 11, 96532, 96533, false},
}};

QString Fuellen(int nummer, const QVariantList& werte) {
    return zk::AppHelper::FillPlaceholders(zk::Txt(nummer), werte);
}

QString Zahl(double wert) {
    return QString::number(wert, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

// A VAT rate as the messages name it ("20 %", "7,5 %").
QString Satz(double prozent) { return QLocale(QLocale::German).toString(prozent) + QStringLiteral(" %"); }

QDate Tag(qint32 tagesnummer) { return QDate(1980, 1, 1).addDays(tagesnummer); }

bool IstCode(const QString& code, int laenge) {
    if (code.size() != laenge) return false;
    for (const QChar c : code)
        if (c < QLatin1Char('A') || c > QLatin1Char('Z')) return false;
    return true;
}

QString Verbunden(const QStringList& teile, const QString& trenner) {
    QStringList da;
    for (const QString& t : teile)
        if (!zk::QPTrim(t).isEmpty()) da << zk::QPTrim(t);
    return da.join(trenner);
}

Partei Kaeufer(const GLTyp::RechnungKopf& kopf, const QString& landVorgabe) {
    Partei p;
    p.name = zk::QPTrim(kopf.RAdr1);
    p.zusatz = Verbunden({kopf.RAdr2, kopf.RAdr3, kopf.RAdr4}, QStringLiteral(", "));
    p.strasse = zk::QPTrim(kopf.RStr);
    p.plz = zk::QPTrim(kopf.RPlz);
    p.ort = Verbunden({kopf.ROrt1, kopf.ROrt2}, QStringLiteral(" "));
    const QString land = zk::QPTrim(kopf.RLndCode).toUpper();
    p.land = IstCode(land, 2) ? land : landVorgabe;
    p.uid = modZk4_01::GetReUID(kopf);
    return p;
}

// The label of a recap line as the printout names it.
QString ZusammenstellungsName(const ZusammenstellungsZeile& z, const QList<QVariant>& opt, double wert) {
    const QString eigener = z.textOption ? zk::QPTrim(opt.value(z.textOption).toString()) : QString();
    return eigener.isEmpty() ? zk::Txt(wert > 0 ? z.zuschlagText : z.nachlassText) : eigener;
}

// The document charges and allowances of one VAT category: one per recap
// line in use, a percent line with its base (the category's lines) and
// percent, a fixed line in the header's rate only; what the printed base
// holds beyond them (the rounding of the spread) as a rounding line.
void Zuschlaege(zk::einvoice::ERechnung& r, const zk::einvoice::SteuerGruppe& s, double zeilen,
                const QList<QVariant>& opt, bool kopfSatz, double kurs) {
    const QString nk = QString::number(zk::currentProject().gProjNk);
    double erfasst = 0;
    const auto aufnehmen = [&](double betrag, const QString& grund, std::optional<double> prozent,
                               std::optional<double> basis) {
        if (std::fabs(betrag) < kCentRest) return;
        r.zuschlaege.push_back({betrag > 0, std::fabs(betrag), grund, s.kategorie, prozent, basis});
        (betrag > 0 ? r.summen.zuschlaege : r.summen.nachlaesse) += std::fabs(betrag);
        erfasst += betrag;
    };
    for (const ZusammenstellungsZeile& z : kZusammenstellung) {
        const double wert = opt.value(z.wertOption).toDouble();
        if (std::fabs(wert) <= kProzentGleich) continue;
        const QString grund = ZusammenstellungsName(z, opt, wert);
        if (z.prozent) {
            const double betrag = Cent(zeilen * wert / 100.0);
            if (zeilen > 0)
                aufnehmen(betrag, grund, std::fabs(wert), zeilen);
            else
                aufnehmen(betrag, grund, std::nullopt, std::nullopt);
        } else if (kopfSatz) {
            aufnehmen(Cent(BIBModul01::RundenNachText(wert * kurs, nk)), grund, std::nullopt, std::nullopt);
        }
    }
    aufnehmen(Cent(s.basis - zeilen - Cent(erfasst)), zk::Txt(96534), std::nullopt, std::nullopt);
}

// The payment terms of options 18 to 23 for what is to pay now and the due
// date of their last tier. Without tiers an amount the customer pays is
// payable without deduction by the overdue day, as its printout states; what
// the firm pays back (a credit note, deductions above the claim) is said so,
// by the overdue day, without tiers; nothing to pay states no terms. The
// retentions follow with the claim and what is to pay now.
void Zahlungsbedingungen(const QList<QVariant>& opt, qint32 datum, qint32 pDat,
                         const zk::einvoice::Abrechnung& a, const QString& waehrung, QString& text,
                         QDate& faellig) {
    QStringList teile;
    qint32 letzte = -1;
    bool ohneStufen = false;
    if (zk::einvoice::KundeZahlt(a)) {
        QStringList stufen;
        for (const Stufe& s : kStufen) {
            const int tage = opt.value(s.tageOption).toInt();
            if (tage <= 0) continue;  // a tier without days is skipped, as in the printout
            const double prozent = opt.value(s.prozentOption).toDouble();
            stufen << zk::einvoice::StufenText(tage, prozent, a.jetzt, waehrung);
            letzte = datum + tage;
            if (prozent <= 0) break;
        }
        ohneStufen = stufen.isEmpty();
        teile << (ohneStufen ? zk::Txt(96547) : stufen.join(QStringLiteral(", ")));
    } else if (const QString zurueck = zk::einvoice::RueckzahlungText(a, waehrung); !zurueck.isEmpty()) {
        teile << zurueck;
        ohneStufen = true;
    }
    const QStringList einbehalt = zk::einvoice::EinbehaltZeilen(a, waehrung);
    if (!einbehalt.isEmpty()) teile << einbehalt.join(QStringLiteral(", "));
    text = teile.join(QStringLiteral("; "));
    if (letzte > 0)
        faellig = Tag(letzte);
    else if (ohneStufen && pDat > 0)
        faellig = Tag(pDat);
}

// An amount of the options in the printed currency, as the recap rounds it.
double Optionsbetrag(const QList<QVariant>& opt, int option, double kurs) {
    return Cent(BIBModul01::RundenNachText(opt.value(option).toDouble() * kurs,
                                           QString::number(zk::currentProject().gProjNk)));
}

// The deductions after the VAT, named as the printout names them, each with
// its amount (and the VAT it holds where option 27 gives it) as a note of
// the document; their sum is the prepaid amount (Abrechnen).
void AbzugsNotizen(zk::einvoice::ERechnung& r, const QList<QVariant>& opt, double kurs) {
    const double abzug = Optionsbetrag(opt, 26, kurs);
    if (std::fabs(abzug) >= kCentRest) {
        const QString art = zk::QPTrim(opt.value(25).toString());
        QString notiz =
            Fuellen(96543, {art.isEmpty() ? QStringLiteral("abzüglich") : QStringLiteral("abzüglich ") + art,
                            zk::einvoice::BetragText(abzug), r.waehrung});
        const double ust = Optionsbetrag(opt, 27, kurs);
        if (std::fabs(ust) >= kCentRest) notiz += Fuellen(96544, {zk::einvoice::BetragText(ust), r.waehrung});
        r.notizen << notiz;
    }
    const double weiterer = -Optionsbetrag(opt, 15, kurs);
    const QString name = zk::QPTrim(opt.value(14).toString());
    if (weiterer >= kCentRest && !zk::einvoice::IstEinbehaltName(name))
        r.notizen << Fuellen(96543, {name, zk::einvoice::BetragText(weiterer), r.waehrung});
}

}  // namespace ERechnungAufbauDetail

namespace zk::einvoice {

Kategorie UstKategorie(double prozent, bool kaeuferHatUid) {
    namespace D = ERechnungAufbauDetail;
    Kategorie k;
    k.prozent = prozent;
    if (std::fabs(prozent) > D::kProzentGleich) {
        k.code = QStringLiteral("S");
    } else if (kaeuferHatUid) {
        k.code = QStringLiteral("AE");
        k.grund = zk::Txt(96540);
        k.grundCode = QStringLiteral("VATEX-EU-AE");
    } else {
        k.code = QStringLiteral("E");
        k.grund = zk::Txt(96541);
    }
    return k;
}

}  // namespace zk::einvoice

namespace ERechnungAufbauDetail {
// Two dates at the start, joined by a dash or "bis" (or, as the accounting
// export reads them, any three characters), and what follows.
QRegularExpressionMatch PeriodeLesen(const QString& text) {
    static const QRegularExpression periode(
        QStringLiteral("^([0-9]{2}\\.[0-9]{2}\\.[0-9]{4})(?:\\s*(?:-|\u2013|bis)\\s*|.{3})([0-9]{2}\\.[0-9]{"
                       "2}\\.[0-9]{4})(.*)$"));
    return periode.match(text.trimmed());
}
}  // namespace ERechnungAufbauDetail

namespace zk::einvoice {

std::optional<std::pair<QDate, QDate>> Leistungszeitraum(const QString& text) {
    const QRegularExpressionMatch m = ERechnungAufbauDetail::PeriodeLesen(text);
    if (!m.hasMatch()) return std::nullopt;
    const QString form = QStringLiteral("dd.MM.yyyy");
    const QDate von = QDate::fromString(m.captured(1), form);
    const QDate bis = QDate::fromString(m.captured(2), form);
    if (!von.isValid() || !bis.isValid() || bis < von) return std::nullopt;
    return std::pair{von, bis};
}

QString LeistungszeitraumRest(const QString& text) {
    if (!Leistungszeitraum(text)) return {};
    QString rest = ERechnungAufbauDetail::PeriodeLesen(text).captured(3).trimmed();
    while (!rest.isEmpty() && (rest.front() == QLatin1Char(',') || rest.front() == QLatin1Char(';')))
        rest = rest.mid(1).trimmed();
    return rest;
}

QString GruppenHindernis(const std::vector<ERechnungUstGruppe>& gruppen,
                         const std::vector<ERechnungPosition>& positionen, const QList<QVariant>& opt,
                         double kopfMwst) {
    namespace D = ERechnungAufbauDetail;
    std::vector<double> saetze;
    const auto dazu = [&](std::vector<double>& liste, double satz) {
        for (double s : liste)
            if (std::fabs(s - satz) <= D::kProzentGleich) return;
        liste.push_back(satz);
    };
    for (const ERechnungUstGruppe& g : gruppen) dazu(saetze, g.Prozent);
    if (int(saetze.size()) <= kMaxUstGruppen) return {};
    std::vector<double> ihre;
    for (const ERechnungPosition& p : positionen) dazu(ihre, p.UstProzent);
    QStringList liste;
    for (double s : ihre) liste << D::Satz(s);
    const QString alle = liste.join(QStringLiteral(", "));
    QStringList gruppenText;
    for (double s : saetze) gruppenText << D::Satz(s);
    // A fixed recap line goes into the header's rate: where no position has
    // that rate, the line makes the group of its own.
    bool kopfSatzDa = false;
    for (double s : ihre) kopfSatzDa = kopfSatzDa || std::fabs(s - kopfMwst) <= D::kProzentGleich;
    if (!kopfSatzDa && int(ihre.size()) <= kMaxUstGruppen) {
        for (const D::ZusammenstellungsZeile& z : D::kZusammenstellung) {
            const double wert = opt.value(z.wertOption).toDouble();
            if (z.prozent || std::fabs(wert) <= D::kProzentGleich) continue;
            return D::Fuellen(96518, {gruppenText.join(QStringLiteral(", ")),
                                      zk::AppHelper::FillPlaceholders(
                                          zk::Txt(96558),
                                          {alle, D::ZusammenstellungsName(z, opt, wert), D::Satz(kopfMwst)}) +
                                          QStringLiteral(". ") + zk::Txt(96560)});
        }
    }
    return D::Fuellen(96518, {gruppenText.join(QStringLiteral(", ")),
                              D::Fuellen(96557, {alle}) + QStringLiteral(". ") + zk::Txt(96559)});
}

QString BetragText(double betrag) { return QLocale(QLocale::German).toString(Cent(betrag), 'f', 2); }

double Cent(double betrag) {
    const double r = BIBModul01::RundenKaufm(betrag, 2);
    return r == 0 ? 0.0 : r;
}

AufbauErgebnis Aufbauen(const ERechnungEingabe& e) {
    namespace D = ERechnungAufbauDetail;
    AufbauErgebnis ergebnis;
    const auto fehler = [&](const QString& text) {
        ergebnis.fehler = text;
        return ergebnis;
    };
    const GLTyp::RechnungKopf& kopf = e.kopf;
    if (kopf.Dat <= 0) return fehler(zk::Txt(96510));
    if (e.gesamtsummen < 1) return fehler(zk::Txt(96511));
    if (e.gesamtsummen > 1) return fehler(zk::Txt(96512));
    if (e.verkaeufer.name.isEmpty()) return fehler(zk::Txt(96516));
    if (e.verkaeufer.uid.isEmpty()) return fehler(zk::Txt(96514));
    if (!D::IstCode(e.verkaeufer.land, 2)) return fehler(zk::Txt(96515));
    if (const QString gruppen = GruppenHindernis(e.ust, e.positionen, e.druckOpt, kopf.Mwst);
        !gruppen.isEmpty())
        return fehler(gruppen);
    if (e.positionen.empty()) return fehler(zk::Txt(96519));
    // After the VAT the standard knows only what was paid before and terms:
    // each line there is read by the rule (Zahlbetrag.h) or refused.
    if (const QString nachUst = NachUstHindernis(e.druckOpt); !nachUst.isEmpty()) return fehler(nachUst);

    ERechnung r;
    const bool zweit = e.druckOpt.value(5).toInt() == D::kWaehrungZweit;
    r.waehrung = zk::QPTrim(zweit ? kopf.FWaeh : e.waehrung).toUpper();
    if (!D::IstCode(r.waehrung, 3)) return fehler(zk::Txt(96520));
    const double kurs = zweit ? kopf.FWaehF : 1.0;

    r.verkaeufer = e.verkaeufer;
    r.kaeufer = D::Kaeufer(kopf, e.verkaeufer.land);
    if (r.kaeufer.name.isEmpty()) return fehler(zk::Txt(96517));
    const bool kaeuferUid = !r.kaeufer.uid.isEmpty();

    r.nummer = zk::QPTrim(kopf.Nr);
    r.typCode = zk::QPTrim(kopf.Tit).toUpper() == QLatin1String("GUTSCHRIFT") ? QStringLiteral("381")
                                                                              : QStringLiteral("380");
    r.datum = D::Tag(kopf.Dat);
    r.projekt = zk::QPTrim(kopf.BauVorh);
    r.vorgaenger = zk::QPTrim(kopf.NrVerweis);
    const QString zeitraum = e.leistungszeitraum.simplified();
    if (const auto periode = Leistungszeitraum(zeitraum)) {
        r.leistungVon = periode->first;
        r.leistungBis = periode->second;
        // What the head text says beyond the period is printed too: a note.
        if (!LeistungszeitraumRest(zeitraum).isEmpty())
            r.notizen << zk::Txt(96548) + QStringLiteral(": ") + zeitraum;
    } else if (!zeitraum.isEmpty()) {
        r.notizen << zk::Txt(96548) + QStringLiteral(": ") + zeitraum;
    }

    // The groups of the VAT block, one per rate (two groups of one rate are one category).
    for (const ERechnungUstGruppe& g : e.ust) {
        auto it = std::find_if(r.steuern.begin(), r.steuern.end(), [&](const SteuerGruppe& s) {
            return std::fabs(s.kategorie.prozent - g.Prozent) <= D::kProzentGleich;
        });
        if (it == r.steuern.end()) {
            r.steuern.push_back({UstKategorie(g.Prozent, kaeuferUid), 0, 0});
            it = r.steuern.end() - 1;
        }
        it->basis = Cent(it->basis + Cent(g.Basis));
    }

    // The lines; a rate without a group (its positions cancel out) gets one of base 0.
    std::vector<double> zeilenSumme(r.steuern.size(), 0.0);
    int nr = 0;
    for (const ERechnungPosition& p : e.positionen) {
        Zeile z;
        z.nr = ++nr;
        z.artNr = p.ArtNr;
        z.text = p.Text.isEmpty() ? p.ArtNr : p.Text;
        z.einheit = EinheitCode(p.Einheit);
        z.betrag = Cent(p.Betrag);
        const ZeilenPreis preis = ZeilenPreisBilden(p.Menge, p.EP, p.Rab, z.betrag);
        z.menge = preis.menge;
        z.preis = preis.preis;
        z.basisMenge = preis.basisMenge;
        z.bruttoPreis = preis.bruttoPreis;
        z.nachlass = preis.nachlass;
        if (std::fabs(z.nachlass) >= D::kCentRest)
            z.nachlassGrund =
                std::fabs(p.Rab) > D::kProzentGleich ? D::Fuellen(96535, {D::Zahl(p.Rab)}) : zk::Txt(96534);
        auto it = std::find_if(r.steuern.begin(), r.steuern.end(), [&](const SteuerGruppe& s) {
            return std::fabs(s.kategorie.prozent - p.UstProzent) <= D::kProzentGleich;
        });
        if (it == r.steuern.end()) {
            r.steuern.push_back({UstKategorie(p.UstProzent, kaeuferUid), 0, 0});
            zeilenSumme.push_back(0.0);
            it = r.steuern.end() - 1;
        }
        z.kategorie = it->kategorie;
        zeilenSumme[std::size_t(it - r.steuern.begin())] += z.betrag;
        r.summen.zeilen += z.betrag;
        r.zeilen.push_back(z);
    }
    r.summen.zeilen = Cent(r.summen.zeilen);

    // Per group: the recap lines its base holds beyond its lines, its VAT.
    for (std::size_t i = 0; i < r.steuern.size(); ++i) {
        SteuerGruppe& s = r.steuern[i];
        D::Zuschlaege(r, s, Cent(zeilenSumme[i]), e.druckOpt,
                      std::fabs(s.kategorie.prozent - kopf.Mwst) <= D::kProzentGleich, kurs);
        s.ust = Cent(s.basis * s.kategorie.prozent / 100.0);
        r.summen.basis += s.basis;
        r.summen.ust += s.ust;
    }
    Summen& su = r.summen;
    su.zuschlaege = Cent(su.zuschlaege);
    su.nachlaesse = Cent(su.nachlaesse);
    su.basis = Cent(su.basis);
    su.ust = Cent(su.ust);
    su.brutto = Cent(su.basis + su.ust);
    // The deductions as printed (option 26, a gross amount, and a negative
    // amount line after the VAT), in the printed currency, are the prepaid
    // amount; a retention stays in the amount due, money held back that
    // falls due later, and the terms state it with what is to pay now, in
    // the amounts the printout computes (Abrechnen).
    // The printed gross rounded once to cents is where the amount to pay
    // starts; a cent the parts' gross (BT-112) differs by is the rounding amount.
    std::vector<double> gedruckt;
    for (const ERechnungUstGruppe& g : e.ust)
        if (std::fabs(g.Brutto) >= D::kCentRest) gedruckt.push_back(g.Brutto);
    const double gesamt = gedruckt.empty() ? su.brutto : Bruttobetrag(gedruckt);
    if (std::fabs(gesamt - su.brutto) <= D::kRundungGrenze) su.rundung = Cent(gesamt - su.brutto);
    const Abrechnung abrechnung =
        Abrechnen(su.brutto + su.rundung, e.druckOpt, kurs, r.typCode == QLatin1String("381"));
    if (const QString zuviel = AbrechnungHindernis(abrechnung, r.waehrung); !zuviel.isEmpty())
        return fehler(zuviel);
    D::AbzugsNotizen(r, e.druckOpt, kurs);
    su.vorauszahlung = abrechnung.vorauszahlung;
    su.zahlbetrag = abrechnung.forderung;
    D::Zahlungsbedingungen(e.druckOpt, kopf.Dat, kopf.PDat, abrechnung, r.waehrung, r.zahlungsText,
                           r.faellig);
    ergebnis.rechnung = std::move(r);
    return ergebnis;
}

}  // namespace zk::einvoice

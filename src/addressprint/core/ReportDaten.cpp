/*
 * Flattens the marked addresses into the single data source "Adressen" and runs a report over it.
 * Rows of different kinds share one set of fields, and "SaA" tells them apart. Each address is
 * looked up, loaded into the store and written as an "A" row, followed directly by its dependent
 * rows, so the row order alone ties those to their address. The run brackets this between
 * ReportingInit and ReportingExit.
 */
#include "addressprint/core/ReportDaten.h"

#include <array>

#include "addresses/core/ADRV3Cls.h"
#include "addressprint/core/Adressblatt.h"
#include "addressprint/core/ReportingBas.h"

namespace zk::adressdruck {

namespace ReportDatenDetail {

using reporting::kGanzzahl;
using reporting::kGleitkomma;
using reporting::kText;

struct Feld {
    const char* name;
    int typ;
};
// The declaration order is the field order of the data source. Some spellings differ from those
// used when filling ("pf" and "Pf", "Email" and "EMail"), which works for readers that go through
// ReportDataRow::Wert, as it ignores case.
constexpr Feld kFelder[] = {
    {"SaA", kText},        {"Nr", kText},      {"KdNr", kText},      {"UIDNr", kText},
    {"Anr", kText},        {"Nam1", kText},    {"Nam2", kText},      {"Nam3", kText},
    {"Str", kText},        {"pf", kText},      {"PLZ", kText},       {"Ort", kText},
    {"Tel1", kText},       {"Tel2", kText},    {"Fax", kText},       {"Email", kText},
    {"www", kText},        {"Herold", kText},  {"KSV", kText},       {"FBNr", kText},
    {"Bon", kGanzzahl},    {"FGr", kGanzzahl}, {"QKen", kGanzzahl},  {"s1t", kGanzzahl},
    {"s1p", kGleitkomma},  {"s2t", kGanzzahl}, {"s2p", kGleitkomma}, {"s3t", kGanzzahl},
    {"s3p", kGleitkomma},  {"ZA", kText},      {"KuKa", kText},      {"ReMatch", kText},
    {"BaNa", kText},       {"Blz", kText},     {"Ktn", kText},       {"LiefNr", kText},
    {"KdSeit", kText},     {"MtgNr", kText},   {"KoStNr", kText},    {"LndKen", kText},
    {"AdrArt", kGanzzahl}, {"DeBiKtn", kText}, {"Anm", kText}};
static_assert(std::size(kFelder) == 43);

// Reads the address last loaded with GetADR, so the caller must load it first. Each value is set
// with the type its field has in kFelder.
void AdressZeile(ADRV3Cls& a, reporting::ReportDataRow& z) {
    const auto t = [&z](const char* f, const QString& v) { z.SetText(QString::fromLatin1(f), v); };
    const auto i = [&z](const char* f, qint32 v) { z.SetInteger(QString::fromLatin1(f), v); };
    const auto d = [&z](const char* f, double v) { z.SetDouble(QString::fromLatin1(f), v); };
    t("SaA", QStringLiteral("A"));
    t("Nr", a.Nr()), t("KdNr", a.KdNr()), t("UIDNr", a.UIDNr()), t("Anr", a.Anr()), t("Nam1", a.Nam1());
    t("Nam2", a.Nam2()), t("Nam3", a.Nam3()), t("Str", a.Str()), t("Pf", a.pf()), t("PLZ", a.PLZ());
    t("Ort", a.Ort()), t("Tel1", a.Tel1()), t("Tel2", a.Tel2()), t("Fax", a.Fax()), t("EMail", a.Email());
    t("www", a.www()), t("Herold", a.Herold()), t("KSV", a.KSV()), t("FBNr", a.FBNr());
    i("Bon", a.Bon()), i("FGr", a.FGr()), i("QKen", a.QKen());
    i("s1t", a.s1t()), d("s1p", a.s1p()), i("s2t", a.s2t()), d("s2p", a.s2p()), i("s3t", a.s3t()),
        d("s3p", a.s3p());
    t("ZA", a.ZA()), t("KuKa", a.KuKa()), t("ReMatch", a.ReMatch()), t("BaNa", a.BaNa()), t("Blz", a.Blz());
    t("Ktn", a.Ktn()), t("LiefNr", a.LiefNr()), t("KdSeit", a.KdSeit()), t("MtgNr", a.MtgNr());
    t("KoStNr", a.KoStNr()), t("LndKen", a.LndKen()), i("AdrArt", a.AdrArt()), t("DeBiKtn", a.DeBiKtn());
    t("Anm", a.AnmTxt());
}

}  // namespace ReportDatenDetail

void AdressenFuellen(ADRV3Cls& adr, const QList<AuswahlZeile>& zeilen, reporting::ReportDataSource& q) {
    namespace D = ReportDatenDetail;
    for (const D::Feld& f : D::kFelder) q.Append(QString::fromLatin1(f.name), f.typ);
    // Starts a row of the given kind. The reference points into the list of rows and may dangle
    // after the next Add, so a row is finished before another is begun.
    const auto art = [&q](const char* saa) -> reporting::ReportDataRow& {
        reporting::ReportDataRow& z = q.Add();
        z.SetText(QStringLiteral("SaA"), QString::fromLatin1(saa));
        return z;
    };
    for (const AuswahlZeile& r : zeilen) {
        if (!r.markiert) continue;
        // A copy is passed to the search, so the caller's selection stays unchanged.
        QString match = r.match;
        qint32 satzNr = adr.SucheADR(match);
        // Record numbers up to 1 count as not found; the address is skipped without a row or a
        // message.
        if (satzNr <= 1) continue;
        adr.GetADR(satzNr);
        D::AdressZeile(adr, q.Add());
        // Entry 0 is unused and the branches count from 1, hence the extra slot. The loop below is
        // also bounded by the list size, in case the count is larger.
        QList<zk::adr::AdrBranche> bra(ADRV3Cls::kBranchenSlots + 1);
        qint16 anz = 0;
        adr.GetAdrBra(bra, anz);
        // "B1" is a row with nothing but its kind, written once ahead of the "B" rows. An address
        // with two branches gives A, B1, B, B.
        if (anz > 0) art("B1");
        for (int j = 1; j <= anz && j < bra.size(); ++j) {
            auto& z = art("B");
            z.SetText(QStringLiteral("Nr"), bra.at(j).nr);
            z.SetText(QStringLiteral("Nam1"), bra.at(j).name);
        }
        adr.GetAnspPers(anz);
        if (anz > 0) art("P1");
        for (int p = 1; p <= anz; ++p) {
            auto& z = art("P");
            // Contact persons have no fields of their own and borrow those of the address: "Nam3"
            // carries apFkt, "Str" apAbt, "Pf" apKenn, "Plz" apGDat and "Ort" apSex. A report has
            // to check "SaA" before reading them.
            const std::pair<const char*, QString> werte[] = {
                {"Anr", adr.apAnr(p)},   {"Nam1", adr.apNam1(p)},   {"Nam2", adr.apNam2(p)},
                {"Nam3", adr.apFkt(p)},  {"Str", adr.apAbt(p)},     {"Pf", adr.apKenn(p)},
                {"Plz", adr.apGDat(p)},  {"Ort", adr.apSex(p)},     {"Tel1", adr.apTel1(p)},
                {"Tel2", adr.apTel2(p)}, {"EMail", adr.ApEmail(p)}, {"Fax", adr.apFax(p)},
                {"www", adr.apHob(p)}};
            for (const auto& [f, v] : werte) z.SetText(QString::fromLatin1(f), v);
        }
        QList<zk::adr::WeitereAdresse> wa(ADRV3Cls::pAnzWAdr() + 1);
        adr.GetwAdr(wa);
        if (wa.size() > 1 && !wa.at(1).match.trimmed().isEmpty()) art("W1");
        for (int w = 1; w <= kWeitereAdressenGedruckt && w < wa.size(); ++w) {
            QString m = wa.at(w).match.trimmed();
            // An empty slot is passed over rather than ending the loop, so later slots are still
            // printed.
            if (m.isEmpty()) continue;
            // Cleared before each call: an address that is gone leaves the table as it was.
            std::array<QString, 4> werte{};
            adr.wAdrBez(m, werte);
            auto& z = art("W");
            // "Nr" gets the match as stored, while the lookup used the trimmed one.
            z.SetText(QStringLiteral("Nr"), wa.at(w).match);
            z.SetText(QStringLiteral("Anm"), wa.at(w).bez);
            z.SetText(QStringLiteral("PLZ"), werte[2]);
            z.SetText(QStringLiteral("Ort"), werte[3]);
        }
    }
}

bool ReportDatenUebergeben(ADRV3Cls& adr, const QList<AuswahlZeile>& zeilen, const QString& datei) {
    reporting::ReportingBas r;
    if (!r.ReportingInit()) return false;
    r.SetAppDaten();
    AdressenFuellen(adr, zeilen, r.GetDatenQuelle(QStringLiteral("Adressen")));
    // The result is kept so that ReportingExit also runs after a failed report. With false no
    // company name is handed to the back end; "App_Daten" still carries it.
    const bool ok = r.ReportStarten(datei, false);
    r.ReportingExit();
    return ok;
}

}  // namespace zk::adressdruck

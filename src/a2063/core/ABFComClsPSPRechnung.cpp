// The performance report of the current project and the distribution of
// its cost types over the structure plan, LV group by LV group, in five
// passes. The bill of quantities is only read: the result quantities that
// stand in for the positions' own during the passes are kept in memory and
// handed to the pass step, so no other user ever reads them from the file
// and a failure leaves nothing behind.
#include <QFile>

#include "a2063/core/ABFComCls.h"
#include "a2063/core/LVFillLauf.h"
#include "a2063/records/LVGliederungZerlegen.h"
#include "base/core/AnsiCodec.h"
#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/NumberSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/records/BillOfQuantitiesRecords.h"
#include "base/records/BillTableRecords.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/FieldAccess.h"

namespace zk::a2063 {

namespace PSPRechnungDetail {

const QString kModul = QStringLiteral("ABFComCls");
// Both this constant and the project record number are fixed places in the ".PLV"; position and
// group records are walked from here to the last record.
constexpr qint32 kErsterSatz = GLTyp::kLVErsterPositionsSatz;
// The width is handed to DB_Folgedaten on opening and on reading alike, and fromBytes decodes the
// same layout, so the three must stay in step.
constexpr qint16 kKostenartBreite = GLTyp::LVKostenartZeile::kSize;

// The amount of the pass in the element: the LV quantity's for pass 100,
// quantities 1 to 4 for passes 101 to 104.
double& Betrag(AbfComPSPElement& e, int durchgang) {
    // The result is a reference, so a caller's += writes straight into the element. A pass number
    // outside 101 to 104 falls through to BetragLV.
    switch (durchgang) {
        case 101: return e.Betrag1;
        case 102: return e.Betrag2;
        case 103: return e.Betrag3;
        case 104: return e.Betrag4;
        default: return e.BetragLV;
    }
}

QString Beschriftung(int durchgang, const QString& gruppe) {
    // The catalogue texts of the passes with quantities lie five numbers apart: pass 101 takes
    // 47830, pass 102 takes 47835 and pass 104 takes 47845. Pass 100 has its own literal, and
    // "{1}" receives the group number in either case.
    const QString format = durchgang == 100 ? QStringLiteral("Berechne LG {1} mit LV Menge")
                                            : Txt(47830 + 5 * (durchgang - 101));
    return AppHelper::FillPlaceholders(format, {gruppe});
}

// The cost-type lines (number, amount) of the chain "k" of the ".PK7".
std::vector<std::pair<qint16, double>> Kostenarten(const QString& projekt, qint32 kopf) {
    // A chain head of 0 or 1, or a missing ".PK7", means that there are no cost types. That gives
    // an empty list and no error, whereas a file that exists but can't be opened or read throws
    // FillFehler.
    std::vector<std::pair<qint16, double>> zeilen;
    const QString pk7 = projekt + QStringLiteral(".PK7");
    if (kopf <= 1 || !QFile::exists(pk7)) return zeilen;
    FillKanal kanal;
    qint32 hoechster = 0;
    QStringList linien(2);
    QList<qint32> bloecke(3, 0);
    qint16 anzahl = 0;
    if (!BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Oeffnen, pk7, kKostenartBreite, QString(),
                                   QString(), kanal.kanal, hoechster, linien, bloecke, anzahl,
                                   &kanal.warOffen))
        throw FillFehler{kFehlerNichtGeoeffnet, pk7, QStringLiteral("DB_Folgedaten")};
    // The short lists served the opening only. For reading they are made large enough for a long
    // chain, and slot 1 of bloecke carries the record at which the chain starts.
    linien = QStringList(10002);
    bloecke = QList<qint32>(10003, 0);
    bloecke[1] = kopf;
    if (!zk::ShowMessages(BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Lesen, QString(),
                                                    kKostenartBreite, QStringLiteral("k"), QString(),
                                                    kanal.kanal, hoechster, linien, bloecke, anzahl)))
        throw FillFehler{kFehlerAllgemein, pk7, QStringLiteral("k")};
    // The lines lie in slots 1 to anzahl; slot 0 holds no line.
    for (qint32 i = 1; i <= anzahl; ++i) {
        // The line arrives as text but is a binary record, so it goes back to its ANSI bytes
        // before the number and the amount are decoded.
        const GLTyp::LVKostenartZeile k = GLTyp::LVKostenartZeile::fromBytes(zk::ToAnsi(linien[i]));
        zeilen.emplace_back(k.Nr, k.Satz);
    }
    return zeilen;
}

}  // namespace PSPRechnungDetail

// Runs three steps that build on each other: the phase is filled from the bill of quantities, then
// from the settlement, then calculated. The results go out through the two reference parameters.
// AbfComPhase_ is the parameter here and hides the class member of the same name. A caller must
// test ergebnis, since it stays null when a step fails although the phase may already be set.
void ABFComCls::LeistungsmeldungMengenberechnungBerechnung(
    qint16 AZ, std::shared_ptr<AbfComPhase>& AbfComPhase_,
    std::shared_ptr<AbfComLeistungsmeldungResults>& ergebnis, qint16 MgBasisFreieMenge,
    AbfComProjektStrukturPlanCollection& sammlung, const QString& WBSPfad, double GlEP1, double GlEP2,
    double GlEP3, double GlEP4) {
    ergebnis = nullptr;
    FillPhaseFromLVArgs f;
    f.ProjektPfad = currentProject().gProjekt;
    f.LvArt = 9;
    f.bExportPA = true;
    f.bCreateNewPhaseFromLV = currentProject().gLVModus != 2;
    f.MgBasisFreieMenge = MgBasisFreieMenge;
    f.ZAuftNr = -1;
    AbfComPhase_ = FillPhaseFromLV(f);
    if (!AbfComPhase_) return;
    qint16 s1 = 0, s2 = 0, s3 = 0, s4 = 0, sP = 0, sI = 0, l1 = 0, l2 = 0, l3 = 0, l4 = 0, lP = 0, lI = 0;
    // The call returns start and length of each part of the position number; the lengths alone go
    // into the phase, with the position and index parts as the fifth and sixth.
    BIBModul01::LVGliederungZerlegen(s1, s2, s3, s4, sP, sI, l1, l2, l3, l4, lP, lI);
    auto g = std::make_shared<AbfComLVGliederung>();
    g->Laenge1 = l1;
    g->Laenge2 = l2;
    g->Laenge3 = l3;
    g->Laenge4 = l4;
    g->Laenge5 = lP;
    g->Laenge6 = lI;
    // The structure has to be on the phase before FillPhaseFromAR and BerechnePSP receive it.
    AbfComPhase_->LVGliederung = g;
    FillPhaseFromARArgs a;
    a.ProjektPfad = currentProject().gProjekt;
    AbrechnungsAuswahl& w = a.auswahl;
    // The selection is opened as wide as its fields allow, so that no settlement entry is filtered
    // out by these limits. Numbers end at 9999, and text ranges run from blanks, which sort before
    // digits and letters, to the character 0xFF, which sorts after them. The text widths are 3, 10
    // and 14 characters.
    w.BisLZ = w.bisAZ = 9999;
    w.BisFa = w.BisPa = w.BisVo = w.BisTa = 9999;
    w.VonBTCode = QString(3, u' ');
    w.BisBTCode = QString(3, QChar(0xFF));
    w.VonAMBlatt = QString(10, u' ');
    w.BisAMBlatt = QString(10, QChar(0xFF));
    w.VonPos = QString(14, u' ');
    w.BisPos = QString(14, QChar(0xFF));
    a.VarAufloesen = true;
    std::shared_ptr<AbfComValidationResults> befund;
    FillFehler fehler;
    // On failure the caller gets the phase as filled so far, with ergebnis still null.
    if (!FillPhaseFromAR(a, *AbfComPhase_, befund, &fehler)) return;
    ergebnis = BerechnePSP(*AbfComPhase_, AZ, sammlung, WBSPfad, GlEP1, GlEP2, GlEP3, GlEP4);
}

std::shared_ptr<AbfComLeistungsmeldungResults> ABFComCls::BerechnePSP(
    const AbfComPhase& phase, qint16 AZ, AbfComProjektStrukturPlanCollection& sammlung,
    const QString& WBSPfad, double GlEP1, double GlEP2, double GlEP3, double GlEP4) {
    // The cost-type table of the bill of quantities is not kept by this
    // program: no cost type is added to the collection.
    if (!AbfComObj_PSP) return nullptr;
    AbfComAZ az;
    // The number is written without padding, so 7 becomes "7".
    az.Code = QString::number(AZ);
    std::shared_ptr<AbfComLeistungsmeldungResults> ergebnis;
    // A result is passed on only with an ok status; whatever the call put into ergebnis before
    // failing is dropped.
    if (!AbfComObj_PSP
             ->CalcLeistungsmeldung(phase, az, sammlung, WBSPfad, GlEP1, GlEP2, GlEP3, GlEP4,
                                    numberSettings().gLVAbrNk, ergebnis)
             .ok())
        return nullptr;
    return ergebnis;
}

// Works in two halves: first everything needed is read into memory, then each group runs through
// its passes and fills the plan found for it in sammlung. Null is returned on failure. Amounts are
// added to those already there, so a collection that goes through twice holds the sums of both
// runs.
std::shared_ptr<AbfComProjektStrukturPlan> ABFComCls::RechneKOAproLG(
    const AbfComLeistungsmeldungResults& ergebnis, AbfComProjektStrukturPlanCollection& sammlung) {
    namespace D = PSPRechnungDetail;
    BIBModul01::Trace(D::kModul, QStringLiteral("RechneKOAproLG"), 4);
    if (!AbfComObj_PSP || !AbfComObj_) return nullptr;
    // Keeps pspBerechnungAktiv_ true for the length of the call. The destructor clears it on each
    // return below and also when an exception passes through.
    struct Aktiv {
        bool& flag;
        explicit Aktiv(bool& f) : flag(f) { flag = true; }
        ~Aktiv() { flag = false; }
    } aktiv{pspBerechnungAktiv_};
    const QString projekt = currentProject().gProjekt;
    QString plvPfad = projekt + QStringLiteral(".PLV");
    FillKanal plv;
    qint32 letzter = 0;
    if (!BIBModul01::DB_Open(plvPfad, 102, plv.kanal, letzter, plv.warOffen) || plv.kanal < 1) return nullptr;
    QByteArray satz4(GLTyp::LVProjektSatz::kSize, '\0');
    if (!zk::storage::GetRecord(plv.kanal, GLTyp::LVProjektSatz::kSatzNr, satz4)) return nullptr;
    const qint32 kostenKopf = GLTyp::LVProjektSatz::fromBytes(satz4).PtrTabelleK;

    // The substituted quantities 1 to 4 of every position, by record.
    PSPMengen mengen;
    std::vector<std::pair<qint32, GLTyp::LVPosSatz>> gruppen;
    for (qint32 r = D::kErsterSatz; r <= letzter; ++r) {
        QByteArray b(GLTyp::LVPosSatz::kSize, '\0');
        // An unreadable record ends the run while sammlung is still untouched, since the passes
        // start after this loop.
        if (!zk::storage::GetRecord(plv.kanal, r, b)) return nullptr;
        const GLTyp::LVPosSatz s = GLTyp::LVPosSatz::fromBytes(b);
        // A blank Kenn marks a position. One without a result still gets an entry of four zeros,
        // so the pass step can tell a position with no quantity from a record that is no position.
        // Rows with another mark get no entry.
        if (s.Kenn.trimmed().isEmpty()) {
            const auto p = ergebnis.Positionen.Item(s.PosNr.trimmed());
            mengen.insert(r, p ? std::array<double, 4>{p->Menge1, p->Menge2, p->Menge3, p->Menge4}
                               : std::array<double, 4>{0, 0, 0, 0});
        } else if (s.Kenn == u"LG") {
            gruppen.emplace_back(r, s);
        }
    }
    // From here on the passes work from gruppen and mengen, so the channel need not stay open
    // during the long part.
    plv.schliessen();

    std::vector<std::pair<qint16, double>> kostenarten;
    // Kostenarten reports failure by throwing; here it becomes a trace line and the null result
    // that callers of this method expect.
    try {
        kostenarten = D::Kostenarten(projekt, kostenKopf);
    } catch (const FillFehler& e) {
        BIBModul01::Trace3(D::kModul, QStringLiteral("Fehler {1} - {2}, {3}"), e.nummer, e.beschreibung,
                           e.quelle, 1);
        return nullptr;
    }
    AbfComProgress& fortschritt = AbfComObj_->GetProgress();
    // The maximum is the last record number because each group reports its own record number as
    // progress. The five passes of a group therefore show the same value with a different text.
    fortschritt.Start(Txt(47850), letzter);
    fortschritt.Show();
    const QString wbs = projekt + QStringLiteral(".WBS");
    for (const auto& [r, s] : gruppen) {
        const QString nr = s.PosNr.trimmed();
        // The two limits enclose the positions of the group. For group "01", von is "01" followed
        // by 12 blanks and bis is "01" followed by 12 times "Z", both 14 characters long; digits
        // and capital letters after "01" sort in between.
        const QString von = s.PosNr.leftJustified(14, u' ', true);
        const QString bis = nr + QString(12, u'Z');
        // A group may have no plan in the collection. Its passes still run, but no amounts are
        // distributed.
        const auto plan = sammlung.Item(nr);
        for (int durchgang = 100; durchgang <= 104; ++durchgang) {
            fortschritt.SetValue(r, D::Beschriftung(durchgang, nr));
            if (pspDurchgang) pspDurchgang(durchgang, von, bis, mengen);
            for (const auto& [koa, betrag] : kostenarten) {
                // Skipping zero amounts keeps empty elements out of the plan.
                if (betrag == 0 || !plan) continue;
                QString code;
                // A cost type for which the ".WBS" gives no code is left out, and a failed lookup
                // counts the same; neither ends the run.
                if (!AbfComObj_PSP->WbsGetPSPNummerFromKOA(wbs, koa, code).ok() || code.isEmpty()) continue;
                auto element = plan->Item(code);
                // The new element is added to the plan at once, so the later passes of the group
                // find it and fill their own field of the same element.
                if (!element) {
                    element = std::make_shared<AbfComPSPElement>();
                    element->Code = code;
                    plan->Add(element);
                }
                // Several cost types can lead to one code and are then summed: 100 and 50 give
                // 150.
                D::Betrag(*element, durchgang) += betrag;
            }
        }
    }
    fortschritt.Close();
    std::shared_ptr<AbfComProjektStrukturPlan> struktur;
    // If this update fails the result is null, but the amounts already added to sammlung stay
    // there.
    if (!AbfComObj_PSP->WbsUpdatePSPStruktur(sammlung, wbs, struktur).ok()) return nullptr;
    BIBModul01::Trace(D::kModul, QStringLiteral("~RechneKOAproLG"), 4);
    return struktur;
}

}  // namespace zk::a2063

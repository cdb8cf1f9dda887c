// The prices of one bidder written into a filled phase, and a bidder's data
// carrier read as a phase of its own with its validation printed.
#include <array>

#include <QFileInfo>

#include "a2063/core/ABFComCls.h"
#include "a2063/core/LVFillLauf.h"
#include "a2063/core/ProjektLV.h"
#include "base/core/AppHelper.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "base/records/BillOfQuantitiesRecords.h"
#include "base/storage/ChannelIo.h"

namespace zk::a2063 {

namespace ABFComClsBieterDetail {

// Writes one bidder's amounts from the ".PVF" into a phase that is already filled, and loads a
// bidder's data carrier into a new phase. The price run walks the position records of the ".PLV",
// finds the matching entry in the phase by position number, and lets the step
// schritte_.bieterWerte supply amounts and text. The import takes no part in that: it hands the
// carrier to AbfComObj_ and judges the result by the printed validation. Both change the phase in
// place, so a caller has to go by the order of calls and, for the import, by the return value.
const QString kModul = QStringLiteral("ABFComCls");
constexpr int kDetail = 4;

// The number of bidders in record 2 of the bidder file; 0 when it cannot be read.
qint16 BieterAnzahl(qint16 kanal, qint16& laenge) {
    // The length goes back to the caller even when the count is 0; FillPhaseFromPV passes it on to
    // the step that reads the bidder's amounts.
    laenge = 0;
    BIBModul01::DB_KanalInfo(kanal, nullptr, &laenge);
    // A record shorter than the head cannot be decoded, so this must come before the buffer is cut
    // to kSize and given to fromBytes.
    if (laenge < GLTyp::PVFKopf::kSize) return 0;
    QByteArray satz(laenge, '\0');
    if (!zk::storage::GetBytes(kanal, laenge, satz).ok()) return 0;
    return GLTyp::PVFKopf::fromBytes(satz.left(GLTyp::PVFKopf::kSize)).BieterAnzahl;
}

// Two shares win over an undivided price: 12.5 and 7.5 give a unit price of 20 whatever p5 holds,
// while 0, 0 and 20 give shares 20 and 0. With three zeros the amounts already stored stay, though
// a missing price object is still created.
void PreisSetzen(AbfComPosition& pos, double p1, double p2, double p5) {
    if (!pos.PositionsPreis) pos.PositionsPreis = std::make_shared<AbfComPositionPreis>();
    AbfComPositionPreis& preis = *pos.PositionsPreis;
    if (p1 != 0 || p2 != 0) {
        preis.Anteil1 = p1;
        preis.Anteil2 = p2;
        preis.Einheitspreis = p1 + p2;
    } else if (p5 != 0) {
        // Undivided: the whole price is the first component.
        preis.Anteil1 = p5;
        // Cleared explicitly, since an earlier second share would otherwise stay beside a unit
        // price that no longer contains it.
        preis.Anteil2 = 0;
        preis.Einheitspreis = p5;
    }
}

// A channel opened without creating a missing file, closed with the scope.
bool Oeffnen(const QString& pfad, qint16 modus, FillKanal& k, qint32& letzter) {
    // Set before the file test, so a missing file leaves a last record of 0 and not a stale
    // number.
    letzter = 0;
    if (!QFileInfo(pfad).isFile()) return false;
    QString datei = pfad;
    return BIBModul01::DB_Open(datei, modus, k.kanal, letzter, k.warOffen) && k.kanal > 0;
}

}  // namespace ABFComClsBieterDetail

// Adds no entries: a record whose position number is not in the phase is passed over. LVExport
// therefore calls this after FillPhaseFromLV and before OnlvSave, so that the bidder's prices are
// the ones written.
void ABFComCls::FillPhaseFromPV(const QString& ProjektPfad, AbfComPhase& phase, qint16 BieterNr) {
    using namespace ABFComClsBieterDetail;
    BIBModul01::Trace1(kModul, QStringLiteral("FillPhaseFromPV, BieterNr = {1}"), BieterNr, kDetail);
    if (ProjektPfad.isEmpty()) return;
    // Both channels close on every way out.
    FillKanal plv, pvf;
    qint32 plvLetzter = 0, pvfLetzter = 0;
    const bool plvOffen = Oeffnen(LVDatei(ProjektPfad, QStringLiteral(".PLV")), 102, plv, plvLetzter);
    const bool pvfOffen = Oeffnen(LVDatei(ProjektPfad, QStringLiteral(".PVF")), 202, pvf, pvfLetzter);
    qint16 laenge = 0;
    const qint16 anzahl = pvfOffen ? BieterAnzahl(pvf.kanal, laenge) : 0;
    // A bidder number above the count in the file leaves the phase untouched; a missing ".PVF"
    // counts as 0 bidders.
    if (plvOffen && BieterNr <= anzahl) {
        std::array<double, 7> betraege{};
        QString text;
        QByteArray puffer(kLVSatzLaenge, '\0');
        for (qint32 r = kLVErsterPositionsSatz; r <= plvLetzter; ++r) {
            // An unreadable record ends the run with a trace, and the prices set up to there
            // remain in the phase.
            if (!zk::storage::GetRecord(plv.kanal, r, puffer).ok()) {
                BIBModul01::Trace1(kModul, QStringLiteral("FillPhaseFromPV: Satz {1} nicht lesbar"), r, 1);
                break;
            }
            const auto satz = GLTyp::LVPosSatz::fromBytes(puffer);
            if (satz.Feld293 == 0) continue;
            const auto pos = phase.PositionsListe.GetItemByPosNr(satz.PosNr);
            if (!pos) continue;
            // Without this step the amounts stay 0 and the text empty, so prices that the phase
            // already holds are kept.
            if (schritte_.bieterWerte)
                schritte_.bieterWerte(r, plv.kanal, BieterNr, pvf.kanal, pvfLetzter, laenge, betraege, text);
            const QString kenn = satz.Kenn.trimmed();
            const double p1 = betraege[1], p2 = betraege[2], p5 = betraege[5];
            if (kenn == QLatin1String("HG") || kenn == QLatin1String("OG") || kenn == QLatin1String("LG") ||
                kenn == QLatin1String("UG")) {
                // Groups are stricter than positions: they take either the shares or the undivided
                // price. With p1 = 5 and p5 = 5 a group keeps what it had, whereas a position
                // would get 5 from its shares.
                if (p5 == 0 && (p1 != 0 || p2 != 0))
                    PreisSetzen(*pos, p1, p2, 0);
                else if (p1 == 0 && p2 == 0 && p5 != 0)
                    PreisSetzen(*pos, 0, 0, p5);
            } else if (kenn.isEmpty()) {
                // A text from the bidder takes the place of a price: the entry is only marked, and
                // its price object is not touched.
                if (!text.trimmed().isEmpty())
                    pos->MitText = true;
                else
                    PreisSetzen(*pos, p1, p2, p5);
            }
        }
    }
    BIBModul01::Trace(kModul, QStringLiteral("~FillPhaseFromPV"), kDetail);
}

bool ABFComCls::PVImportPhase(const QString& strONLVFile, std::shared_ptr<AbfComPhase>& phase) {
    using namespace ABFComClsBieterDetail;
    BIBModul01::Trace(kModul, QStringLiteral("PVImport"), kDetail);
    if (!QFileInfo(strONLVFile).isFile()) {
        BIBModul01::Trace1(kModul, QStringLiteral("File Not Exist({1})"), strONLVFile, kDetail);
        zk::MsgBox(AppHelper::FillPlaceholders(Txt(46445), {strONLVFile}), MsgStyle::vbCritical, Txt(1110));
        return false;
    }
    if (!AbfComObj_) {
        BIBModul01::Trace(kModul, QStringLiteral("AbfComObj Is Nothing"), kDetail);
        zk::MsgBox(Txt(46590), MsgStyle::vbCritical, Txt(1110));
        return false;
    }
    // Declared after the two early exits and before the progress starts, so each later return ends
    // the progress.
    struct Ende {
        ~Ende() { Progress::current().StatusBar_Handler(StatusAction::EndProgress, 0, 0, QString()); }
    } ende;
    Progress::current().StatusBar_Handler(StatusAction::StartProgress, 1, 0, Txt(14090));
    // The caller's pointer is replaced before loading. After a failed load it still points to this
    // new phase, so only the return value tells whether the content may be used.
    phase = std::make_shared<AbfComPhase>();
    const AbfComStatus s = AbfComObj_->OnlvLoad(*phase, strONLVFile, AbfComValidationResults_);
    if (!s.ok()) {
        BIBModul01::Trace3(kModul, QStringLiteral("Fehler {1} - {2}, {3}"), s.nummer, s.beschreibung,
                           QStringLiteral("OnlvLoad"), 1);
        const QString prompt = Txt(46450) + QLatin1Char('\n') + Txt(1110) + QStringLiteral(": {2} - {3}");
        zk::MsgBox(AppHelper::FillPlaceholders(prompt, {strONLVFile, s.nummer, s.beschreibung}),
                   MsgStyle::vbCritical, Txt(1110));
        return false;
    }
    // With no validation object there is nothing to print and the import counts as successful;
    // otherwise the result is true only when printing returns 0.
    if (!AbfComValidationResults_) return true;
    return PrintValidationResults(AbfComValidationResults_, phase.get(), 0) == 0;
}

}  // namespace zk::a2063

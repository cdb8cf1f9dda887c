// The LV import's end steps: the project key data in the ".PLV" header
// (A 2063 mode, LV kind, VAT rate, title) and the imported phase saved into
// the project's ".XPLV".
#include <type_traits>

#include "a2063/core/LVImportLauf.h"
#include "a2063/core/LVPreisanteile.h"
#include "a2063/core/ProjektLV.h"
#include "a2063/records/LVKopfFeld.h"
#include "base/core/CurrentProject.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/records/BillOfQuantitiesRecords.h"

namespace zk::a2063 {

namespace ABFComClsImportAbschlussDetail {

const QString kModul = QStringLiteral("ABFComCls");
constexpr int kDetail = 4;

// Writes one field of a header record; a failure ends the run.
template <class Satz>
void Feld(qint16 kanal, std::type_identity_t<LVKopfFeld<Satz>> feld, const QVariant& wert) {
    // The first member of the error stays empty because a header field belongs to no item; the
    // item steps pass aktuellePosition_ there.
    if (!LVFeldSchreiben<Satz>(kanal, feld, wert))
        throw ImportFehler{{}, LVDatei(currentProject().gProjekt, QStringLiteral(".PLV"))};
}

}  // namespace ABFComClsImportAbschlussDetail

void LVImportLauf::projektKenndaten() {
    using namespace ABFComClsImportAbschlussDetail;
    CurrentProject& p = currentProject();
    AbfComPhase& phase = *e_.AbfComPhase_;
    const qint16 k = plv_.kanal;
    BIBModul01::Trace(kModul, QStringLiteral("ProjKenndaten:"), kDetail);
    Feld<GLTyp::LVKopfSatz>(k, "Feld169", QStringLiteral("1"));
    Feld<GLTyp::LVProjektSatz>(k, "Feld332", QVariant::fromValue(qint16(0)));
    Feld<GLTyp::LVProjektSatz>(k, "Feld354", QVariant::fromValue(qint16(2)));
    if (!zusatzLV_) {
        // The LV kind is taken from PhasenArt before that is overwritten with 5: a phase of kind 3
        // gives LV kind 2 and is itself 5 from then on. Kind 4 gives LV kind 4 and stays as it is.
        // Running this twice on the same phase would give 4 the second time, since 5 - 1 = 4.
        if (phase.PhasenArt != 4) {
            p.gLVArt() = static_cast<qint16>(phase.PhasenArt - 1);
            phase.PhasenArt = 5;
        } else {
            p.gLVArt() = 4;
        }
        Feld<GLTyp::LVProjektSatz>(k, "LVArt", QVariant::fromValue(p.gLVArt()));
    } else if (!BIBModul01::LVPreisanteilePruefen(k, plv_.letzterSatz, e_.schritte())) {
        Feld<GLTyp::LVAustauschSatz>(k, "MehrerePreisanteile", QVariant::fromValue(qint16(1)));
    }
    const AbfComHeader* kopf = phase.Header.get();
    // Only the first VAT entry counts. An empty list leaves the project's rate alone, while a null
    // first entry counts as rate 0.
    if (kopf && kopf->UStListe.Count() >= 1) {
        const auto ust = kopf->UStListe.GetItem(0);
        const double satz = ust ? ust->Satz : 0;
        if (satz != p.gLVUStSatz()) {
            p.gLVUStSatz() = satz;
            Feld<GLTyp::LVKopfSatz>(k, "Mwst", QVariant::fromValue(satz));
        }
    }
    const QString titel = kopf ? kopf->Bezeichnung : QString();
    constexpr int kTitelBreite = GLTyp::Field<GLTyp::LVKopfSatz>("Bez1").width;
    // The record field is padded with blanks to its full width, or cut to it, so nothing of a
    // longer earlier title remains. The project's copy is cut but not padded.
    Feld<GLTyp::LVKopfSatz>(k, "Bez1", titel.leftJustified(kTitelBreite, u' ', true));
    p.gLVTitel1() = titel.left(kTitelBreite);
    BIBModul01::Trace(kModul, QStringLiteral("~ProjKenndaten:"), kDetail);
}

void LVImportLauf::xplvSpeichern() {
    using namespace ABFComClsImportAbschlussDetail;
    schritt(Txt(49075));
    const QString xplv = LVDatei(currentProject().gProjekt, QStringLiteral(".XPLV"));
    BIBModul01::Trace1(kModul, QStringLiteral("XPlvOpen {1}"), xplv, kDetail);
    AbfComObj& obj = *e_.AbfComObj_;
    AbfComStatus s = obj.XPlvOpen(xplv, kXPlvLesenSchreiben, kXPlvExklusiv);
    BIBModul01::Trace(kModul, QStringLiteral("XPlvSave"), kDetail);
    if (s.ok()) s = obj.XPlvSave(*e_.AbfComPhase_);
    BIBModul01::Trace(kModul, QStringLiteral("XPlvClose"), kDetail);
    // Closing is attempted even after a failed open or save. Its status counts only when the steps
    // before succeeded, so the first error is the one reported.
    const AbfComStatus zu = obj.XPlvClose();
    if (s.ok()) s = zu;
    if (!s.ok()) throw ImportFehler{{}, QStringLiteral("%1 - %2").arg(s.nummer).arg(s.beschreibung)};
}

}  // namespace zk::a2063

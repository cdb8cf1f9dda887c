/*
 * Carries a quote's status change over to the CRM opportunity linked to it. KopfBefehlErlaubt
 * notes the status before the header window opens; CrmStatusAbgleichen, run once the list is
 * active again, compares it with the stored one and uses up the note. Both read the header through
 * KopfLesen, which goes by the quote's number and may correct the row's satzNr. The CRM calls
 * themselves are handed in as CrmSchritte.
 */
#include "quotes/core/AnbotsBefehle.h"

#include <array>

#include "base/core/FieldPacking.h"
#include "base/core/ProgramModes.h"
#include "base/core/QuickPak.h"
#include "base/storage/RecordCheck.h"
#include "documents/core/DokumentArten.h"
#include "quotes/core/AnbotsSchluessel.h"

namespace zk::quotes {

namespace AnbotsBefehleDetail {

// The statuses that have a stage in the CRM system.
constexpr std::array<qint16, 8> kStatusMitPhase{0, 1, 2, 3, 4, 6, 8, 9};

bool HatPhase(qint16 status) {
    for (const qint16 s : kStatusMitPhase)
        if (s == status) return true;
    return false;
}

}  // namespace AnbotsBefehleDetail

AnbotsBefehle::AnbotsBefehle(AnbotsDateien& dateien, BefehlsUmgebung umgebung)
    : zk::DokumentListenBefehle(dateien, std::move(umgebung), QStringLiteral("AnbotsBefehle")) {}

bool AnbotsBefehle::KopfLesen(ListenZeile& zeile, GLTyp::AnbotKopf& kopf) const {
    QByteArray satz;
    if (!KopfBytesLesen(zeile, satz)) return false;
    kopf = GLTyp::AnbotKopf::fromBytes(satz);
    return true;
}

bool AnbotsBefehle::KopfBefehlErlaubt(ListenZeile& zeile, bool lvImportLaeuft, CrmStatusMerker& crm) {
    if (lvImportLaeuft || zeile.satzNr < modZk4_01::kErsterDokumentSatz) return false;
    if (zk::programModes().glCRMSupportEnabled) {
        GLTyp::AnbotKopf kopf;
        // With the CRM link on, an unreadable header refuses the command too, and `crm` keeps what
        // it held before.
        if (!KopfLesen(zeile, kopf)) return false;
        crm.StatusVorher = kopf.Stat;
        crm.CRMStatusPruefen = true;
    }
    return true;
}

CrmAbgleich AnbotsBefehle::CrmStatusAbgleichen(CrmStatusMerker& crm, ListenZeile& zeile,
                                               const CrmSchritte& schritte) {
    namespace D = AnbotsBefehleDetail;
    if (!zk::programModes().glCRMSupportEnabled || !crm.CRMStatusPruefen) return CrmAbgleich::Nichts;
    // Cleared before anything can fail, so one noted status gives at most one attempt; an error
    // further down is not retried at the next activation.
    crm.CRMStatusPruefen = false;
    GLTyp::AnbotKopf kopf;
    if (!KopfLesen(zeile, kopf)) return CrmAbgleich::Nichts;
    // Status 2 before and 5 now ends here, since 5 has no stage; so does 3 before and 3 now.
    if (!D::HatPhase(kopf.Stat) || kopf.Stat == crm.StatusVorher) return CrmAbgleich::Nichts;
    if (kopf.PtrCRM == 0) {
        if (!schritte.hochladen) return CrmAbgleich::Fehler;
        schritte.hochladen(zk::QPRTrim(kopf.Nr), kopf.Stat);
        return CrmAbgleich::Hochgeladen;
    }
    if (!schritte.chanceLesen || !schritte.phaseSetzen) return CrmAbgleich::Fehler;
    // PtrCRM is the start of a chain in the continuation file, not the opportunity's id, which has
    // to be read from there first.
    const QString id = schritte.chanceLesen(kopf.PtrCRM);
    const qint16 r = schritte.phaseSetzen(id, kopf.Stat);
    if (r == 1) return CrmAbgleich::PhaseGesetzt;
    if (r != -1) return CrmAbgleich::Fehler;
    // The opportunity is gone: only the link field is cleared.
    const zk::storage::CheckedChange c = zk::storage::ChangeCheckedRecord(
        dateien_.kopfKanal, zeile.satzNr, AnbotsSchluessel::Gehalten(zeile.nummer), [](QByteArray& satz) {
            AnbotsSchluessel::FeldSetzen(satz, "PtrCRM", zk::MKL(0));
            return true;
        });
    return c == zk::storage::CheckedChange::Written ? CrmAbgleich::LinkEntfernt : CrmAbgleich::Fehler;
}

}  // namespace zk::quotes

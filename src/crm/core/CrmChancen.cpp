/*
 * Translates document statuses into opportunity stages through one fixed table, and creates
 * opportunities or moves them to a new stage. Both storing routines first go through Verbinden,
 * which fills the caller's session pointer, so a later call with the same pointer reuses the
 * session. Failed stores are reported here, and the caller only sees them in the return value.
 */
#include "crm/core/CrmChancen.h"

#include <memory>

#include "base/diag/ErrorReport.h"
#include "base/platform/Interaction.h"
#include "crm/core/CrmVerbindung.h"

namespace CrmChancenDetail {

// Statuses 2 and 3 share one stage text, and three stages share probability 0, so a row can be
// found by its status but not backwards from its stage.
struct Zeile {
    int status;
    zk::crm::CRMStufe stufe;
};
// clang-format off
constexpr Zeile kStufen[] = {
    {0, {"-- Keine --", 0}},
    {1, {"Geschlossene und gewonnene", 100}},
    {2, {"Finales Angebot/ Wertangebot", 50}},
    {3, {"Finales Angebot/ Wertangebot", 50}},
    {4, {"Verhandlung/Überprüfung", 75}},
    {6, {"Ersetzt", 0}},
    {8, {"Angebot/Preisangebot", 25}},
    {9, {"Geschlossene und verlorene", 0}},
};
// clang-format on

// The session of the caller, made and logged on when it has none.
bool Verbinden(std::unique_ptr<zk::crm::CrmVerbindung>& verbindung) {
    // The pointer belongs to the caller, so a session made here outlives the call and serves the
    // next one.
    if (!verbindung) verbindung = modZk4_01::CRMConnect();
    return verbindung != nullptr;
}

}  // namespace CrmChancenDetail

namespace zk::crm {

std::optional<CRMStufe> StufeVonStatus(int status) {
    for (const CrmChancenDetail::Zeile& z : CrmChancenDetail::kStufen)
        if (z.status == status) return z.stufe;
    return std::nullopt;
}

}  // namespace zk::crm

namespace modZk4_01 {

void CRMSetStageFromStatus(zk::crm::CRMOpportunity& chance, int status) {
    const auto stufe = zk::crm::StufeVonStatus(status);
    if (!stufe) return;
    // The stage texts hold umlauts as UTF-8, so they are decoded as such. Status 4 gives
    // "Verhandlung/Überprüfung" with 75, while status 5 returned above and keeps the old pair.
    chance.Stage = QString::fromUtf8(stufe->stage);
    chance.Probability = stufe->probability;
}

std::optional<zk::crm::CRMOpportunity> CRMCreateOpportunity(
    const QString& name, const QString& kontoId, const QDate& abschluss,
    std::unique_ptr<zk::crm::CrmVerbindung>& verbindung, const CRMNeueChance& felder, const QString& quelle) {
    if (!CrmChancenDetail::Verbinden(verbindung)) return std::nullopt;
    zk::crm::CRMOpportunity o;
    o.AccountId = kontoId;
    o.Name = name;
    o.CloseDate = abschluss;
    o.Stage = QString::fromUtf8(zk::crm::kStufeKeine);
    o.Type = felder.type;
    o.CostObject = felder.costObject;
    o.Initiator = felder.initiator;
    o.OpportunityType = felder.opportunityType;
    o.Family = felder.family;
    zk::crm::CrmErgebnis e = verbindung->CreateOpportunity(o);
    // The comparison relies on the creation having written the owner given by the system into o; a
    // second store is spent only when another owner was asked for.
    if (e && !felder.ownerId.isEmpty() && felder.ownerId != o.OwnerId) {
        o.OwnerId = felder.ownerId;
        e = verbindung->UpdateOpportunity(o);
    }
    // e holds the result of the last store that ran, so this branch serves both. The Id, empty
    // until the creation succeeds, tells them apart.
    if (!e) {
        BIBModul01::GlobalErrorMessage(1, e.beschreibung, quelle);
        // A creation whose owner could not be set still exists in the system.
        return o.Id.isEmpty() ? std::nullopt : std::optional(o);
    }
    return o;
}

int CRMUpdateOpportunityStage(const QString& id, int status,
                              std::unique_ptr<zk::crm::CrmVerbindung>& verbindung, bool betragSetzen,
                              double betrag, bool datumSetzen, const QDate& abschluss) {
    const QString quelle = QStringLiteral("CRMUpdateOpportunityStage");
    if (!CrmChancenDetail::Verbinden(verbindung)) return 0;
    std::optional<zk::crm::CRMOpportunity> o;
    zk::crm::CrmErgebnis e = verbindung->GetOpportunity(id, o);
    if (!e) {
        BIBModul01::GlobalErrorMessage(1, e.beschreibung, quelle);
        return 0;
    }
    // A successful call that leaves o empty means the opportunity is gone, which is kept apart
    // from a failed call: -1 here, 0 above.
    if (!o) {
        zk::MsgBox(QStringLiteral(
                       "Der Status der zugehörigen Opportunity konnte nicht aktualisiert werden, da diese "
                       "nicht mehr existiert."),
                   zk::MsgStyle::vbCritical, QStringLiteral("Status-Update"));
        return -1;
    }
    CRMSetStageFromStatus(*o, status);
    // The whole object just read is stored again, so an amount that was not asked for goes back
    // with the value read.
    if (betragSetzen) o->Amount = betrag;
    if (datumSetzen) o->CloseDate = abschluss;
    e = verbindung->UpdateOpportunity(*o);
    if (!e) {
        BIBModul01::GlobalErrorMessage(1, e.beschreibung, quelle);
        return 0;
    }
    return 1;
}

}  // namespace modZk4_01

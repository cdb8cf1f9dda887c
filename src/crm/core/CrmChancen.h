// The opportunity routines shared by the CRM link's windows and lists: the
// stage that follows a document's status, the creation of an opportunity,
// and the stage update of a published document.
#pragma once

#include <memory>
#include <optional>

#include <QDate>
#include <QString>

#include "crm/core/CrmObjekte.h"

namespace zk::crm {

class CrmVerbindung;

// The stage and probability of a document status; nothing for a status
// without a stage (5, 7, 10, 11 and any other value).
struct CRMStufe {
    const char* stage;
    double probability;
};
std::optional<CRMStufe> StufeVonStatus(int status);

// The stage "-- Keine --" of a new opportunity.
inline constexpr const char* kStufeKeine = "-- Keine --";

}  // namespace zk::crm

namespace modZk4_01 {

// Sets stage and probability of `chance` from `status`; a status without a
// stage changes nothing. Nothing is stored.
void CRMSetStageFromStatus(zk::crm::CRMOpportunity& chance, int status);

// The texts given for a new opportunity besides its name, account and date.
struct CRMNeueChance {
    QString type;
    QString costObject;
    QString initiator;
    QString opportunityType;
    QString family;
    QString ownerId;  // empty: the owner the system gives it
};

// Creates an opportunity (stage "-- Keine --") over `verbindung`, which is
// made and logged on first when it is null; the stored opportunity, or
// nothing when the logon or a store failed (the failure is reported with
// `quelle`). A different owner is set by a second store.
std::optional<zk::crm::CRMOpportunity> CRMCreateOpportunity(
    const QString& name, const QString& kontoId, const QDate& abschluss,
    std::unique_ptr<zk::crm::CrmVerbindung>& verbindung, const CRMNeueChance& felder, const QString& quelle);

// The stage update of the opportunity `id` from `status`, with the amount
// and the close date when asked: 1 stored, -1 the opportunity no longer
// exists (said in a message), 0 the logon or the store failed (reported).
int CRMUpdateOpportunityStage(const QString& id, int status,
                              std::unique_ptr<zk::crm::CrmVerbindung>& verbindung, bool betragSetzen,
                              double betrag, bool datumSetzen, const QDate& abschluss);

}  // namespace modZk4_01

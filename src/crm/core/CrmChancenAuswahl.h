// The choice of the opportunity a quote, order or invoice is published to:
// the list rules of the choosing window (which entry a text chooses, the
// labels and default of a picklist, the contact preselected as main contact),
// the check of the user's input, and the turning of the answer into the
// opportunity to publish (a new one created with its main contact's role, or
// an existing one given the new fields without storing it).
#pragma once

#include <memory>
#include <optional>

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include "crm/core/CrmObjekte.h"

namespace zk::crm {

class CrmVerbindung;

// The entry of `eintraege` equal to `text` without regard to case; of several
// equal entries the last; -1 when none is equal.
int ListenEintragWaehlen(const QStringList& eintraege, const QString& text);

// The labels of a picklist in order, and the entry its default chooses (-1: none).
QStringList AuswahlTexte(const CRMPicklist& liste);
int AuswahlVorgabe(const CRMPicklist& liste);

// The main contact preselected among `kontakte`: the last whose roles hold
// "ansprechpartner" without regard to case; -1 when none does.
int HauptkontaktVorwahl(const QList<CRMContact>& kontakte);

// A contact as the main-contact list shows it: first name, blank, last name.
QString KontaktText(const CRMContact& k);

// The close date of the text "dd.mm.yyyy" (blanks and fill characters of
// empty places ignored); a null date when the text is no existing day.
QDate SchlussterminAusText(const QString& text);

// The amount of the amount box: thousands separators dropped, the decimal
// separator of the settings read; 0 for a text that is no number.
double BetragAusText(const QString& text);

// The answer of the choosing window.
struct ChancenAntwort {
    bool neu = true;        // "Neue Opportunity erstellen"; else the existing one is replaced
    QString name;           // the new opportunity's name
    QString kontoId;        // the found account
    QString schlusstermin;  // "dd.mm.yyyy"
    QString titel;          // the attachment title
    QString typ;
    QString costObject;
    QString initiator;
    QString opportunityType;
    QString family;
    QString ownerId;                           // empty: none chosen
    QString mainContactId;                     // empty: none chosen
    std::optional<CRMOpportunity> bestehende;  // the chosen existing opportunity
};

// Whether input is missing: no close date (or none that exists), no
// attachment title, no name for a new opportunity, no chosen one to replace.
bool EingabeFehlt(const ChancenAntwort& a);

// The opportunity to publish for the answer. A new one is created over
// `verbindung` (with the role "Entscheidungsträger" of the chosen main
// contact); an existing one gets close date, type and the four picklist
// fields (empty ones clear them) and the owner when one is chosen, and is
// not stored here. Nothing when the creation failed (reported with `quelle`).
std::optional<CRMOpportunity> ChanceAusAntwort(const ChancenAntwort& a,
                                               std::unique_ptr<CrmVerbindung>& verbindung,
                                               const QString& quelle);

}  // namespace zk::crm

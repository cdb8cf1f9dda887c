/*
 * Holds the rules behind the choosing window: preselecting list entries, reading the typed date
 * and amount, checking the answer and turning it into an opportunity. EingabeFehlt and
 * ChanceAusAntwort read the close date through the same function, so a date that passed the check
 * is also the one used. Only the path for a new opportunity talks to the system; the one for an
 * existing opportunity works on a copy.
 */
#include "crm/core/CrmChancenAuswahl.h"

#include "base/core/NumberSettings.h"
#include "base/diag/ErrorReport.h"
#include "crm/core/CrmChancen.h"
#include "crm/core/CrmVerbindung.h"

namespace zk::crm {

int ListenEintragWaehlen(const QStringList& eintraege, const QString& text) {
    int gewaehlt = -1;
    // The loop runs on after a hit, so a later equal entry replaces an earlier one: "a" in {"A",
    // "B", "a"} gives 2.
    for (int i = 0; i < eintraege.size(); ++i)
        if (eintraege[i].compare(text, Qt::CaseInsensitive) == 0) gewaehlt = i;
    return gewaehlt;
}

QStringList AuswahlTexte(const CRMPicklist& liste) {
    QStringList texte;
    for (int i = 0; i < liste.Count(); ++i) texte << liste.Item(i).Label;
    return texte;
}

int AuswahlVorgabe(const CRMPicklist& liste) {
    const std::optional<CRMPicklistEntry> vorgabe = liste.DefaultEntry();
    // The default is looked up by its label, not its position, so when two entries share that
    // label the last one is chosen.
    return vorgabe ? ListenEintragWaehlen(AuswahlTexte(liste), vorgabe->Label) : -1;
}

int HauptkontaktVorwahl(const QList<CRMContact>& kontakte) {
    int gewaehlt = -1;
    for (int i = 0; i < kontakte.size(); ++i)
        if (kontakte[i].Roles.toLower().contains(QLatin1String("ansprechpartner"))) gewaehlt = i;
    return gewaehlt;
}

QString KontaktText(const CRMContact& k) { return k.FirstName + QLatin1Char(' ') + k.LastName; }

QDate SchlussterminAusText(const QString& text) {
    QString t = text;
    // An unfilled mask "__.__.____" shrinks to "..", which is no date and so gives the null date.
    t.remove(QLatin1Char('_')).remove(QLatin1Char(' '));
    return QDate::fromString(t, QStringLiteral("dd.MM.yyyy"));
}

double BetragAusText(const QString& text) {
    QString t = text.trimmed();
    // The thousands separator must go first. With "." and "," as separators, "1.234,50" becomes
    // "1234,50" and then "1234.50"; in the other order the new decimal point would be dropped too,
    // giving 123450.
    t.remove(zk::numberSettings().gTausenderTrenner);
    t.replace(zk::numberSettings().gDezimalTrenner, QStringLiteral("."));
    bool ok = false;
    const double wert = t.toDouble(&ok);
    return ok ? wert : 0.0;
}

bool EingabeFehlt(const ChancenAntwort& a) {
    if (!SchlussterminAusText(a.schlusstermin).isValid() || a.titel.trimmed().isEmpty()) return true;
    return a.neu ? a.name.trimmed().isEmpty() : !a.bestehende.has_value();
}

std::optional<CRMOpportunity> ChanceAusAntwort(const ChancenAntwort& a,
                                               std::unique_ptr<CrmVerbindung>& verbindung,
                                               const QString& quelle) {
    const QDate schluss = SchlussterminAusText(a.schlusstermin);
    if (!a.neu) {
        if (!a.bestehende) return std::nullopt;
        // Starting from a copy keeps the id, account, name, amount and stage of the chosen
        // opportunity.
        CRMOpportunity o = *a.bestehende;
        o.CloseDate = schluss;
        o.Type = a.typ;
        o.CostObject = a.costObject;
        o.Initiator = a.initiator;
        o.OpportunityType = a.opportunityType;
        o.Family = a.family;
        if (!a.ownerId.isEmpty()) o.OwnerId = a.ownerId;
        return o;
    }
    modZk4_01::CRMNeueChance felder{a.typ, a.costObject, a.initiator, a.opportunityType, a.family, a.ownerId};
    std::optional<CRMOpportunity> o =
        modZk4_01::CRMCreateOpportunity(a.name, a.kontoId, schluss, verbindung, felder, quelle);
    // The role needs the id that the creation gave. A returned opportunity also means verbindung
    // is set, so it can be used below. If the role fails, this is only reported, because the
    // opportunity already exists.
    if (o && !a.mainContactId.isEmpty()) {
        CRMContactRole rolle;
        rolle.OpportunityId = o->Id;
        rolle.Role = QStringLiteral("Entscheidungsträger");
        rolle.ContactId = a.mainContactId;
        rolle.IsPrimary = true;
        if (const CrmErgebnis e = verbindung->CreateContactRole(rolle); !e)
            BIBModul01::GlobalErrorMessage(1, e.beschreibung, quelle);
    }
    return o;
}

}  // namespace zk::crm

// The objects of the customer relationship system as the program sees them:
// accounts with their contacts, opportunities, contact roles, users and the
// picklists of the opportunity fields, as plain values; and the result of a
// call, success or a failure with the system's description.
#pragma once

#include <optional>

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace zk::crm {

// What a call of the system gave: success, or a failure with a description.
struct CrmErgebnis {
    bool ok = true;
    QString beschreibung;

    static CrmErgebnis Erfolg() { return {}; }
    static CrmErgebnis Fehler(const QString& text) { return {false, text}; }
    explicit operator bool() const { return ok; }
};

// One contact person of an account.
struct CRMContact {
    QString Id;  // given by the system
    QString Title;
    QString FirstName;
    QString LastName;
    QString Function;
    QString Department;
    QDate BirthDate;  // null: none
    QString Phone;
    QString Phone2;
    QString Email;
    QString Fax;
    QString Hobby;
    QString Roles;  // role names joined by ";"
    QString Salutation;
    QString Note;
    QString Sex;  // written only
};

// One account (a customer firm).
struct CRMAccount {
    QString Id;  // given by the system
    QString MatchCode;
    QString VatNumber;
    QString Name;
    QString Name2;
    QString Name3;
    QString Street;
    QString PostBox;
    QString PostalCode;
    QString City;
    double CompanySize = 0.0;
    QString Phone;
    QString Phone2;
    QString Fax;
    QString Email;
    QString Website;
    QString RegisterNumber;
    QDate CustomerSince;  // null: none
    QString SupplierNumber;
    QString CountryCode;
    QString SalesRepId;
    // Written only.
    QString Country;
    QString AccountType;
    QString City2;
    QString Organisation;
    QString CustomerStatus;
    // Read only.
    QString OwnerId;
    QString CreatedById;
    QString LastModifiedById;
    QDateTime LastModifiedDate;
    QList<CRMContact> Contacts;  // for a creation: the contacts added before
    QStringList OpportunityIds;  // the account's opportunities
};

// One opportunity of an account.
struct CRMOpportunity {
    QString Id;  // given by the system
    QString AccountId;
    double Amount = 0.0;
    QString Name;
    QString Stage;
    double Probability = 0.0;  // percent
    QString OwnerId;
    // Written only.
    QDate CloseDate;
    QString Type;
    QString CostObject;
    QString Family;
    QString Initiator;
    QString OpportunityType;
    // Read only.
    QString CreatedById;
    QString LastModifiedById;
    QDateTime LastModifiedDate;
    double ExpectedRevenue = 0.0;
};

// The role of a contact in an opportunity.
struct CRMContactRole {
    QString Role;
    QString OpportunityId;
    QString ContactId;
    bool IsPrimary = false;
};

// A user of the system.
struct CRMUserEntry {
    QString Id;
    QString FirstName;
    QString LastName;
    QString Email;
};

// The entries of a picklist: labels as shown, values as stored.
struct CRMPicklistEntry {
    QString Label;
    QString Value;
    bool IsDefault = false;
};
struct CRMPicklist {
    QList<CRMPicklistEntry> eintraege;

    int Count() const { return int(eintraege.size()); }
    const CRMPicklistEntry& Item(int i) const { return eintraege[i]; }
    std::optional<CRMPicklistEntry> DefaultEntry() const;
    // The value stored for a shown label; empty when no entry has it.
    QString ValueOfLabel(const QString& label) const;
};

// The four picklists of an opportunity.
enum class CRMPicklistArt { CostObject, Family, Initiator, OpportunityType };

// The user of `id` in `liste`, or nothing.
std::optional<CRMUserEntry> FindById(const QList<CRMUserEntry>& liste, const QString& id);

}  // namespace zk::crm

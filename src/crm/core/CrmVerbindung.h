// The link to a customer relationship system, as far as the program's windows
// use it: the logon, the accounts (search, creation for an address) and the
// opportunities of an account (read and write).
//
// A link is installed by the part of the program that talks to such a system
// (CrmAnbindung::Installieren); without one, every session stays logged off:
// the logon fails, searches find nothing and nothing is written.
#pragma once

#include <functional>
#include <memory>

#include <QList>
#include <QString>

#include "base/core/ProcessWide.h"
#include "crm/core/CrmObjekte.h"

namespace zk::crm {

// One account of the system.
struct Konto {
    QString id;
    QString name;
};

// One opportunity of an account.
struct Chance {
    QString id;
    QString kontoId;
    QString titel;
    double betrag = 0.0;
    QString phase;
};

// A session with the system.
//
// The first group is the short form the document windows use. The second is
// the system's object model: every call gives success or a failure with the
// system's description and changes nothing on failure; a session that does
// not offer a call fails it with NichtAngeboten().
class CrmVerbindung {
public:
    virtual ~CrmVerbindung() = default;
    // Logs on; false when the system cannot be reached or refuses.
    virtual bool Anmelden() = 0;
    virtual bool Angemeldet() const = 0;
    virtual QList<Konto> KontenSuchen(const QString& text) = 0;
    // Creates the account of the address `match`; its id, or empty when not done.
    virtual QString KontoAnlegen(const QString& match) = 0;
    virtual QList<Chance> ChancenLesen(const QString& kontoId) = 0;
    // Writes `chance` (a new one when its id is empty); false when not done.
    virtual bool ChanceSchreiben(Chance& chance) = 0;

    // Logs on with the user's credentials (by default the short form's logon).
    virtual CrmErgebnis Login(const QString& benutzer, const QString& passwort) {
        (void)benutzer, (void)passwort;
        return Anmelden() ? CrmErgebnis::Erfolg()
                          : CrmErgebnis::Fehler(QStringLiteral("Anmeldung abgelehnt"));
    }
    // The accounts whose match code is `match`.
    virtual CrmErgebnis FindAccountsByMatch(const QString&, QList<CRMAccount>&) { return NichtAngeboten(); }
    // The accounts found for a company-name term.
    virtual CrmErgebnis SearchAccounts(const QString&, QList<CRMAccount>&) { return NichtAngeboten(); }
    // The account of `id`; nothing for an id the system does not know.
    virtual CrmErgebnis GetAccount(const QString&, std::optional<CRMAccount>&) { return NichtAngeboten(); }
    virtual CrmErgebnis GetOpportunity(const QString&, std::optional<CRMOpportunity>&) {
        return NichtAngeboten();
    }
    virtual CrmErgebnis AllUsers(QList<CRMUserEntry>&) { return NichtAngeboten(); }
    // The users offered as owners.
    virtual CrmErgebnis Users(QList<CRMUserEntry>&) { return NichtAngeboten(); }
    // Stores a new account with its contacts; sets its id and the contacts' ids.
    virtual CrmErgebnis CreateAccount(CRMAccount&) { return NichtAngeboten(); }
    virtual CrmErgebnis UpdateAccount(const CRMAccount&) { return NichtAngeboten(); }
    // Stores a new opportunity; sets its id and the owner the system gave it.
    virtual CrmErgebnis CreateOpportunity(CRMOpportunity&) { return NichtAngeboten(); }
    virtual CrmErgebnis UpdateOpportunity(const CRMOpportunity&) { return NichtAngeboten(); }
    virtual CrmErgebnis CreateContactRole(const CRMContactRole&) { return NichtAngeboten(); }
    // Uploads the file `pfad` under `titel` to the stored opportunity `id`.
    virtual CrmErgebnis AttachFile(const QString&, const QString&, const QString&) {
        return NichtAngeboten();
    }
    virtual CrmErgebnis Picklist(CRMPicklistArt, CRMPicklist&) { return NichtAngeboten(); }

    // The failure of a call a session does not offer.
    static CrmErgebnis NichtAngeboten() {
        return CrmErgebnis::Fehler(QStringLiteral("Diese Funktion bietet die CRM-Anbindung nicht an."));
    }
};

// The session of a program without a link: never logged on, does nothing.
class KeineVerbindung : public CrmVerbindung {
public:
    bool Anmelden() override { return false; }
    bool Angemeldet() const override { return false; }
    QList<Konto> KontenSuchen(const QString&) override { return {}; }
    QString KontoAnlegen(const QString&) override { return {}; }
    QList<Chance> ChancenLesen(const QString&) override { return {}; }
    bool ChanceSchreiben(Chance&) override { return false; }
};

// Where the installed link makes its sessions.
class CrmAnbindung {
public:
    using Fabrik = std::function<std::unique_ptr<CrmVerbindung>()>;

    void Installieren(Fabrik fabrik) { fabrik_ = std::move(fabrik); }
    bool Installiert() const { return static_cast<bool>(fabrik_); }
    // A new session: the installed link's, else one that never logs on.
    std::unique_ptr<CrmVerbindung> NeueSitzung() const;

    static CrmAnbindung& current() { return ProcessWide<CrmAnbindung>::get(); }

private:
    Fabrik fabrik_;
};

using CrmAnbindungScope = ProcessWide<CrmAnbindung>::Scope<>;

}  // namespace zk::crm

namespace modZk4_01 {

// A new session of the installed link, logged on with the user's
// credentials ("CRMUser" in the common key, the password from the secret
// store). `angemeldet` tells whether the logon succeeded. Missing
// credentials, no installed link and the system's refusal are each said in a
// message; the password is never traced or shown.
std::unique_ptr<zk::crm::CrmVerbindung> CRMLogin(bool& angemeldet);

// A new session logged on as CRMLogin does, or null when the logon failed.
std::unique_ptr<zk::crm::CrmVerbindung> CRMConnect();

}  // namespace modZk4_01

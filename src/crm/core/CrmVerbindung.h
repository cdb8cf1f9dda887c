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

// A new session of the installed link, logged on. `angemeldet` tells whether
// the logon succeeded; without a link it never does.
std::unique_ptr<zk::crm::CrmVerbindung> CRMLogin(bool& angemeldet);

}  // namespace modZk4_01

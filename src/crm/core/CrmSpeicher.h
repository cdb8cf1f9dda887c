// A customer relationship system held in memory: accounts, contacts,
// opportunities, contact roles, users, picklists and attached files. The
// tests and the window gallery install it as the link; the program never
// does. Several sessions share one store, as the sessions of one system
// share its data.
//
// A call can be made to fail once with a description (Stoerung), as the
// system fails a call it refuses or loses the connection in; it then changes
// nothing.
#pragma once

#include <map>
#include <memory>

#include "crm/core/CrmVerbindung.h"

namespace zk::crm {

// The data of the system.
struct CrmDaten {
    QString benutzer = QStringLiteral("vertrieb");  // the logon that is accepted
    QString passwort = QStringLiteral("geheim");
    QString angemeldeterBenutzer = QStringLiteral("U1");  // owner of what is created
    QList<CRMAccount> konten;
    QList<CRMOpportunity> chancen;
    QList<CRMContactRole> rollen;
    QList<CRMUserEntry> benutzerListe;
    QList<CRMUserEntry> besitzer;  // the users offered as owners
    std::map<CRMPicklistArt, CRMPicklist> auswahl;
    struct Anhang {
        QString chanceId;
        QString pfad;
        QString titel;
        QByteArray inhalt;
    };
    QList<Anhang> anhaenge;
    // The next call of that name ("CreateAccount", ...) fails with its text.
    std::map<QString, QString> stoerung;
    int naechsteId = 1;
    QStringList aufrufe;  // the calls made, in order
};

class CrmSpeicher : public CrmVerbindung {
public:
    explicit CrmSpeicher(std::shared_ptr<CrmDaten> daten) : daten_(std::move(daten)) {}

    // Installs the store as the link of the process: every new session uses `daten`.
    static void Installieren(CrmAnbindung& anbindung, const std::shared_ptr<CrmDaten>& daten);
    // Sample accounts, users and picklists (the gallery's).
    static std::shared_ptr<CrmDaten> Beispiel();

    bool Anmelden() override;
    bool Angemeldet() const override { return angemeldet_; }
    QList<Konto> KontenSuchen(const QString& text) override;
    QString KontoAnlegen(const QString& match) override;
    QList<Chance> ChancenLesen(const QString& kontoId) override;
    bool ChanceSchreiben(Chance& chance) override;

    CrmErgebnis Login(const QString& benutzer, const QString& passwort) override;
    CrmErgebnis FindAccountsByMatch(const QString& match, QList<CRMAccount>& konten) override;
    CrmErgebnis SearchAccounts(const QString& begriff, QList<CRMAccount>& konten) override;
    CrmErgebnis GetAccount(const QString& id, std::optional<CRMAccount>& konto) override;
    CrmErgebnis GetOpportunity(const QString& id, std::optional<CRMOpportunity>& chance) override;
    CrmErgebnis AllUsers(QList<CRMUserEntry>& benutzer) override;
    CrmErgebnis Users(QList<CRMUserEntry>& benutzer) override;
    CrmErgebnis CreateAccount(CRMAccount& konto) override;
    CrmErgebnis UpdateAccount(const CRMAccount& konto) override;
    CrmErgebnis CreateOpportunity(CRMOpportunity& chance) override;
    CrmErgebnis UpdateOpportunity(const CRMOpportunity& chance) override;
    CrmErgebnis CreateContactRole(const CRMContactRole& rolle) override;
    CrmErgebnis AttachFile(const QString& id, const QString& pfad, const QString& titel) override;
    CrmErgebnis Picklist(CRMPicklistArt art, CRMPicklist& liste) override;

private:
    // The failure of the call `name`: not logged on, or a failure set up for it.
    std::optional<CrmErgebnis> Gestoert(const QString& name);
    QString NeueId(const char* praefix);

    std::shared_ptr<CrmDaten> daten_;
    bool angemeldet_ = false;
};

}  // namespace zk::crm

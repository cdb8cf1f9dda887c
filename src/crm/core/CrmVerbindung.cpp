/*
 * Hands out CRM sessions logged on with the credentials from the registry and the secret store,
 * and searches picklists and user lists. CrmAnbindung makes the session, CRMLogin logs it on and
 * tells the user about a failure, and CRMConnect keeps it only when that worked.
 */
#include "crm/core/CrmVerbindung.h"

#include "base/core/AppHelper.h"
#include "base/core/ProgramIdentity.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/Registry.h"
#include "base/secrets/SecretSettings.h"

namespace CrmVerbindungDetail {

// The logon's failure message with the system's description.
void AnmeldungFehlgeschlagen(const QString& beschreibung) {
    const QString text = zk::AppHelper::FillPlaceholders(
        QStringLiteral(
            "Bei der Anmeldung ist ein Problem aufgetreten:¶{1}¶¶Die CRM-Funktionen stehen daher nicht "
            "zur Verfügung"),
        {beschreibung});
    // Runs after the filling, so a ¶ inside the description becomes a line break too.
    zk::MsgBox(QString(text).replace(u'¶', u'\n'), zk::MsgStyle::vbCritical,
               QStringLiteral("Anmeldung fehlgeschlagen"));
}

}  // namespace CrmVerbindungDetail

namespace zk::crm {

// With several defaults the first in list order wins.
std::optional<CRMPicklistEntry> CRMPicklist::DefaultEntry() const {
    for (const CRMPicklistEntry& e : eintraege)
        if (e.IsDefault) return e;
    return std::nullopt;
}

// Labels compare exactly, case included. An empty result means an unknown label or an entry whose
// value is empty.
QString CRMPicklist::ValueOfLabel(const QString& label) const {
    for (const CRMPicklistEntry& e : eintraege)
        if (e.Label == label) return e.Value;
    return {};
}

std::optional<CRMUserEntry> FindById(const QList<CRMUserEntry>& liste, const QString& id) {
    for (const CRMUserEntry& u : liste)
        if (u.Id == id) return u;
    return std::nullopt;
}

std::unique_ptr<CrmVerbindung> CrmAnbindung::NeueSitzung() const {
    if (fabrik_) {
        // A factory may yield null; falling through to KeineVerbindung then still gives a session,
        // which CRMLogin relies on when it calls Login.
        if (auto sitzung = fabrik_()) return sitzung;
    }
    return std::make_unique<KeineVerbindung>();
}

}  // namespace zk::crm

namespace modZk4_01 {

std::unique_ptr<zk::crm::CrmVerbindung> CRMLogin(bool& angemeldet) {
    angemeldet = false;
    auto sitzung = zk::crm::CrmAnbindung::current().NeueSitzung();
    const QString schluessel = zk::programIdentity().gCommonKey;
    const QString benutzer =
        BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, schluessel, QStringLiteral("CRMUser"))
            .toString()
            .trimmed();
    // A missing password becomes an empty one and is caught together with an empty user below.
    const QString passwort =
        BIBModul01::GeheimwertLesen(schluessel, QStringLiteral("CRMPasswort")).value_or(QString());
    if (benutzer.isEmpty() || passwort.isEmpty()) {
        zk::MsgBox(QStringLiteral(
                       "Die für die CRM-Anbindung erforderlichen Daten sind nicht vollständig. Geben sie in "
                       "den Programm-Optionen den CRM-User und das CRM-Passwort ein."),
                   zk::MsgStyle::vbExclamation, QStringLiteral("CRM-Integration nicht verfügbar"));
        return sitzung;
    }
    // KeineVerbindung would refuse the logon anyway; asking first lets the message give the real
    // reason.
    if (!zk::crm::CrmAnbindung::current().Installiert()) {
        CrmVerbindungDetail::AnmeldungFehlgeschlagen(QStringLiteral("Keine CRM-Anbindung installiert"));
        return sitzung;
    }
    const zk::crm::CrmErgebnis e = sitzung->Login(benutzer, passwort);
    if (!e) {
        // The description is the system's; the password is not part of the trace.
        BIBModul01::TraceWrite(QStringLiteral("modZk4_01.CRMLogin"),
                               QStringLiteral("Anmeldung abgelehnt: ") + e.beschreibung);
        CrmVerbindungDetail::AnmeldungFehlgeschlagen(e.beschreibung);
        // The session is returned although the logon failed: callers go by `angemeldet`, not by
        // the pointer.
        return sitzung;
    }
    angemeldet = true;
    return sitzung;
}

std::unique_ptr<zk::crm::CrmVerbindung> CRMConnect() {
    bool angemeldet = false;
    auto sitzung = CRMLogin(angemeldet);
    return angemeldet ? std::move(sitzung) : nullptr;
}

}  // namespace modZk4_01

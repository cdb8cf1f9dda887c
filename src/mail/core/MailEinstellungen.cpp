/*
 * Moves the mail settings between a MailSettings object and the user's registry key, with the
 * passwords taking a separate way through the secret store. Loading and saving use the same value
 * names under the same tag, so a name changed on one side must change on the other. Stored text is
 * not relied on: the engine and the authentication mode are brought into their valid range while
 * loading.
 */
#include "mail/core/MailEinstellungen.h"

#include "base/platform/Registry.h"
#include "base/secrets/SecretSettings.h"
#include "base/secrets/SecretStore.h"
#include "ui/core/LayoutValues.h"

namespace zk::mail {
namespace {

QString text(const QString& key, const char* name) {
    return BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, key, QString::fromLatin1(name), QString())
        .toString();
}

// Missing or non-numeric text converts to 0 and so reads as false.
bool flag(const QString& key, const char* name) { return text(key, name).trimmed().toInt() != 0; }

void put(const QString& key, const char* name, const QString& value) {
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, key, QString::fromLatin1(name), value);
}

void putPassword(const QString& key, const char* name, const QString& value, bool keep) {
    const QString n = QString::fromLatin1(name);
    // The tests run left to right, so the password reaches the store only when it is to be kept
    // and a store answers. In the other cases, a failed write included, empty text is written over
    // the entry, which loading treats as no password.
    if (!keep || !PasswordsCanBeKept() || !BIBModul01::GeheimwertSchreiben(key, n, value))
        BIBModul01::GeheimwertSchreiben(key, n, QString());
    // Whatever the store did, the settings hold no password.
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, key, n, QString());
}

}  // namespace

QString MailSettingsKey(const QString& tag) {
    return LayoutValues::Schluessel(QStringLiteral("ADRMailFrm"), tag);
}

bool PasswordsCanBeKept() { return zk::SecretStore::current().available(); }

// The stored text must be a whole number: "1.5" gives e = 1, which differs from d, and falls
// through to the search. With engines 0 and 1 enabled, a stored "2" is refused as well and the
// result is 0.
int ChooseEngine(const QString& stored, const std::array<bool, 3>& enabled) {
    bool ok = false;
    const double d = stored.trimmed().toDouble(&ok);
    const int e = ok ? int(d) : -1;
    if (ok && d == e && e >= 0 && e <= 2 && enabled[size_t(e)]) return e;
    for (int i = 0; i < 3; ++i)
        if (enabled[size_t(i)]) return i;
    // Reached when no engine is enabled at all.
    return 1;
}

void LoadMailSettings(MailSettings& s, const std::array<bool, 3>& enabled, const QString& tag) {
    const QString key = MailSettingsKey(tag);
    s.TestAddress = text(key, "TestAddress");
    s.SmtpServer = text(key, "SMTPServer");
    const QString engine = text(key, "Engine");
    s.Engine = ChooseEngine(engine.isEmpty() ? QStringLiteral("0") : engine, enabled);
    MailAuth& a = s.auth;
    a.AuthenticationNeeded = flag(key, "Authentication");
    const int mode = text(key, "AuthenticationMode").trimmed().toInt();
    // Any stored number other than 1 falls back to mode 0.
    a.AuthenticationMode = mode == 1 ? 1 : 0;
    a.SmtpUserName = text(key, "SmtpUser");
    a.PopServer = text(key, "Pop3Server");
    a.PopUserName = text(key, "PopUser");
    a.SaveSmtpPassword = flag(key, "SaveSmtpPassword");
    a.SavePopPassword = flag(key, "SavePopPassword");
    // The lookup does not depend on the save flags loaded above. An absent or empty secret leaves
    // the password already in `s` untouched, so one typed in this session survives a reload.
    if (auto p = BIBModul01::GeheimwertLesen(key, QStringLiteral("SmtpPassword")); p && !p->isEmpty())
        a.SmtpPassword = *p;
    if (auto p = BIBModul01::GeheimwertLesen(key, QStringLiteral("PopPassword")); p && !p->isEmpty())
        a.PopPassword = *p;
}

void SaveMailSettings(const MailSettings& s, const QString& tag) {
    const QString key = MailSettingsKey(tag);
    const MailAuth& a = s.auth;
    put(key, "TestAddress", s.TestAddress);
    put(key, "SMTPServer", s.SmtpServer);
    put(key, "Engine", QString::number(s.Engine));
    put(key, "Authentication", a.AuthenticationNeeded ? QStringLiteral("1") : QStringLiteral("0"));
    put(key, "AuthenticationMode", QString::number(a.AuthenticationMode));
    put(key, "SmtpUser", a.SmtpUserName);
    put(key, "Pop3Server", a.PopServer);
    put(key, "PopUser", a.PopUserName);
    put(key, "SaveSmtpPassword", a.SaveSmtpPassword ? QStringLiteral("1") : QStringLiteral("0"));
    put(key, "SavePopPassword", a.SavePopPassword ? QStringLiteral("1") : QStringLiteral("0"));
    // Each password follows its own flag, so one can be kept while the other is cleared.
    putPassword(key, "SmtpPassword", a.SmtpPassword, a.SaveSmtpPassword);
    putPassword(key, "PopPassword", a.PopPassword, a.SavePopPassword);
}

}  // namespace zk::mail

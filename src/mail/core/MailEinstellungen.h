// The mail settings of the serial e-mail window, kept from one run of the
// program to the next under MailSettingsKey (the window's layout key).
//
// The two passwords never go to the settings: with "Kennwort speichern" they
// live in the secret store under their value names of that key
// (GeheimwertSchreiben), without it nothing is kept, and a value left in the
// settings from before is removed at the next save. Without a secret service
// nothing is kept at all (the window disables the two boxes).
#pragma once

#include <QString>

#include <array>

namespace zk::mail {

// The authentication values that the advanced settings edit.
struct MailAuth {
    bool AuthenticationNeeded = false;
    int AuthenticationMode = 0;  // 0 user name and password, 1 POP3 log-on first
    QString SmtpUserName, SmtpPassword;
    bool SaveSmtpPassword = false;
    QString PopServer, PopUserName, PopPassword;
    bool SavePopPassword = false;
    bool operator==(const MailAuth&) const = default;
};

struct MailSettings {
    QString TestAddress;
    QString SmtpServer;
    int Engine = 0;  // 0 integrated SMTP, 1 default mail program, 2 messaging layer
    MailAuth auth;
};

// gFormsKey + "\ADRMailFrm" + tag.
QString MailSettingsKey(const QString& tag = {});

// The engine for a stored value: itself when it is 0..2 and enabled, else
// the first enabled one (option 1 is always enabled).
int ChooseEngine(const QString& stored, const std::array<bool, 3>& enabled);

// Loads into `s` (a stored password replaces the window's one only when
// there is one).
void LoadMailSettings(MailSettings& s, const std::array<bool, 3>& enabled, const QString& tag = {});
// Saves; the passwords as the keep flags and the secret store allow.
void SaveMailSettings(const MailSettings& s, const QString& tag = {});

// Whether a password can be kept at all (a secret service answers).
bool PasswordsCanBeKept();

}  // namespace zk::mail

// The integrated SMTP engine: sends mails over libcurl, one connection kept
// from the first mail to the engine's end.
//
// TLS always: port 465 speaks TLS from the start, any other port (default 25)
// must offer STARTTLS, and a server without it is refused. Certificates and
// host names are checked against the system's store; the check is never
// switched off. The log-on is SMTP AUTH (AuthKind 1) or a POP3 log-on over
// TLS before the first mail (AuthKind 2: port 995 or none pop3s, any other
// port STLS). The password goes to libcurl only and never into a message, a
// trace or the error texts.
#pragma once

#include <QString>

#include <functional>
#include <memory>

#include "base/mail/AttachmentCache.h"
#include "base/mail/MailMessage.h"

namespace zk::mail {

// The results of SubmitMail.
namespace SubmitCode {
// LogOnRefused: the server (or the POP3 server logged on to first) refused
// the user name or password.
enum : int {
    Accepted = 1,
    Other = 0,
    ConnectFailed = -1,
    SenderRefused = -2,
    RecipientRefused = -3,
    LogOnRefused = -4
};
}  // namespace SubmitCode

// Why a server probe failed: a server that does not answer at all is told
// apart from one that answered but offers no encryption (no STARTTLS on its
// port), one whose encryption failed (its certificate or name did not check
// out, or it speaks no TLS on port 465) and one that refused the log-on.
enum class ProbeFailure {
    None,
    InvalidAddress,
    NoAnswer,
    NoEncryption,
    EncryptionFailed,
    LogOnRefused,
    Other
};

class SmtpEngine {
public:
    SmtpEngine();
    ~SmtpEngine();
    SmtpEngine(const SmtpEngine&) = delete;
    SmtpEngine& operator=(const SmtpEngine&) = delete;

    QString SmtpHost;  // "host" or "host:port"
    int AuthKind = 0;  // 0 none, 1 SMTP AUTH, 2 POP3 log-on before sending
    QString AuthUser;
    QString AuthPassword;
    QString Pop3Host;  // "host" or "host:port"

    // The engine's error event: the server's reply or libcurl's text.
    std::function<void(const QString&)> Error;

    // Connects to `server`, reads its greeting and negotiates TLS (and the
    // log-on of AuthKind 1) without sending a mail.
    bool ProbeServer(const QString& server);
    // Why the last ProbeServer failed (None after a probe that succeeded).
    ProbeFailure lastProbeFailure() const { return probeFailure_; }
    // Sends one mail from message.senderAddress to message.recipientAddress
    // (the one recipient of the mail); SubmitCode. A file attached to one
    // mail after another is encoded once while it stays as it was.
    int SubmitMail(const MailMessage& message);
    // Sends bytes already built (the benchmark's baseline uses it too).
    int SubmitBytes(const QString& sender, const QString& recipient, const QByteArray& bytes);

    // Test hook: the certificate authority the tests' server was made with.
    // Never taken from a setting.
    void setCaFileForTests(const QString& path) { caFile_ = path; }
    // Seconds a connection and a stalled transfer may take.
    void setTimeoutSeconds(int seconds) { timeout_ = seconds; }
    // Number of connections opened so far (one per run is expected).
    int connectionsOpened() const;

private:
    struct Handle;
    int perform(Handle& h, bool probe);
    void configure(Handle& h, const QString& host) const;
    bool popLogOn();
    void raise(const QString& text) const;

    std::unique_ptr<Handle> smtp_;
    AttachmentCache attachments_;
    QString caFile_;
    int timeout_ = 30;
    bool popDone_ = false;
    int lastCode_ = 0;  // libcurl's result of the last transfer
    ProbeFailure probeFailure_ = ProbeFailure::None;
};

// "smtp://host:port" or "smtps://host:465"; empty for an empty host or one
// with a path, blanks or line breaks.
QString SmtpUrl(const QString& host);
QString Pop3Url(const QString& host);

}  // namespace zk::mail

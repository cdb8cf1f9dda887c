/*
 * Turns a mail into one libcurl transfer and libcurl's result into the engine's own codes.
 * SubmitMail checks the addresses, builds the bytes and passes them to SubmitBytes, which does the
 * POP3 log-on if one is due, sets up the kept handle and runs perform. ProbeServer goes through
 * the same configure and perform, but on a handle of its own that ends with the call, so a probe
 * does not touch the sending connection. perform and popLogOn leave libcurl's result in lastCode_,
 * where their callers pick it up to tell causes apart that the SubmitCode folds together.
 */
#include "base/mail/SmtpEngine.h"

#include <curl/curl.h>

#include <QUrl>

#include "base/diag/Trace.h"
#include "base/mail/MailAddress.h"

namespace zk::mail {
namespace {

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

// The local static is constructed on the first call, and C++ makes that construction thread-safe,
// so curl_global_init runs once and before the first easy handle exists.
void ensureGlobal() { static CurlGlobal once; }

// The read position in a mail being sent. The bytes are borrowed and must outlive the transfer.
struct Upload {
    const QByteArray* data = nullptr;
    qsizetype pos = 0;
};

// libcurl calls this until it returns 0, which marks the end of the mail. With 40000 bytes and a
// buffer of 16384 the calls give 16384, 16384, 7232 and then 0.
size_t readUpload(char* buffer, size_t size, size_t items, void* user) {
    auto* u = static_cast<Upload*>(user);
    const size_t n = std::min<size_t>(size * items, size_t(u->data->size() - u->pos));
    memcpy(buffer, u->data->constData() + u->pos, n);
    u->pos += qsizetype(n);
    return n;
}

// The full count has to be returned: a smaller one makes libcurl abort the transfer as a write
// error. Without such a function the mailbox listing would go to standard output.
size_t discard(char*, size_t size, size_t items, void*) { return size * items; }

// libcurl calls this after creating a socket and before connecting it, so an attempt that then
// fails is counted as well.
int openedSocket(void* user, curl_socket_t, curlsocktype) {
    ++*static_cast<int*>(user);
    return CURL_SOCKOPT_OK;
}

// "host" or "host:port" into the two parts; false for anything else.
bool splitHost(const QString& text, QString& host, int& port) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return false;
    // These characters would change the meaning of the URL the host is put into: '@' would turn
    // the text before it into a user name, '/' would start a path.
    for (const QChar c : t)
        if (c.unicode() <= 0x20 || c == QLatin1Char('/') || c == QLatin1Char('@') || c == QLatin1Char('?') ||
            c == QLatin1Char('#') || c == QLatin1Char('\\'))
            return false;
    const int colon = t.lastIndexOf(QLatin1Char(':'));
    port = 0;
    host = t;
    // "mail.at:587" gives "mail.at" and 587. The result 0 means that no port was given, so a
    // written 0 is refused like 70000 or "abc". Text starting with '[' is an IPv6 literal whose
    // own colons must not be taken for the port's.
    if (colon > 0 && !t.startsWith(QLatin1Char('['))) {
        bool ok = false;
        port = t.mid(colon + 1).toInt(&ok);
        if (!ok || port <= 0 || port > 65535) return false;
        host = t.left(colon);
    }
    return !host.isEmpty();
}

// CURLE_OPERATION_TIMEDOUT also stands for a transfer that stalls later, through the low-speed
// limit set in configure.
bool isConnectFailure(CURLcode c) {
    switch (c) {
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
        case CURLE_OPERATION_TIMEDOUT:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_USE_SSL_FAILED:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_GOT_NOTHING: return true;
        default: return false;
    }
}

// Finer than isConnectFailure, which puts all of these but the refused log-on under one code.
// CURLE_USE_SSL_FAILED is libcurl's result when TLS is demanded and the server does not offer the
// upgrade.
ProbeFailure probeFailureOf(CURLcode c) {
    switch (c) {
        case CURLE_OK: return ProbeFailure::None;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT: return ProbeFailure::InvalidAddress;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
        case CURLE_OPERATION_TIMEDOUT:
        case CURLE_GOT_NOTHING: return ProbeFailure::NoAnswer;
        case CURLE_USE_SSL_FAILED: return ProbeFailure::NoEncryption;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CERTPROBLEM: return ProbeFailure::EncryptionFailed;
        case CURLE_LOGIN_DENIED: return ProbeFailure::LogOnRefused;
        default: return ProbeFailure::Other;
    }
}

}  // namespace

// Owns one easy handle together with the memory libcurl writes to. configure hands out the
// addresses of `error` and `sockets`, so a Handle must stay where it is while `curl` is in use.
struct SmtpEngine::Handle {
    CURL* curl = nullptr;
    char error[CURL_ERROR_SIZE] = {};
    int sockets = 0;
    Handle() {
        ensureGlobal();
        curl = curl_easy_init();
    }
    ~Handle() {
        if (curl) curl_easy_cleanup(curl);
    }
};

QString SmtpUrl(const QString& text) {
    QString host;
    int port = 0;
    if (!splitHost(text, host, port)) return {};
    if (port == 0) port = 25;
    return QStringLiteral("%1://%2:%3")
        .arg(port == 465 ? QStringLiteral("smtps") : QStringLiteral("smtp"), host, QString::number(port));
}

QString Pop3Url(const QString& text) {
    QString host;
    int port = 0;
    if (!splitHost(text, host, port)) return {};
    if (port == 0) port = 995;
    // The path names no message, so the transfer logs on and asks for the mailbox listing without
    // fetching a mail.
    return QStringLiteral("%1://%2:%3/")
        .arg(port == 995 ? QStringLiteral("pop3s") : QStringLiteral("pop3"), host, QString::number(port));
}

SmtpEngine::SmtpEngine() = default;
SmtpEngine::~SmtpEngine() = default;

// Counts the sending handle only; probes and POP3 log-ons have their own handles. It is 0 before
// the first mail gets that far.
int SmtpEngine::connectionsOpened() const { return smtp_ ? smtp_->sockets : 0; }

void SmtpEngine::raise(const QString& text) const {
    BIBModul01::Trace(QStringLiteral("SmtpEngine"), text, 2);
    if (Error) Error(text);
}

// Runs again before each mail on the kept handle. libcurl copies string options, so the
// temporaries here may end with their statements.
void SmtpEngine::configure(Handle& h, const QString& url) const {
    CURL* c = h.curl;
    curl_easy_setopt(c, CURLOPT_URL, url.toUtf8().constData());
    // CURLUSESSL_ALL makes the transfer fail where TLS cannot be had; CURLUSESSL_TRY would go on
    // in clear text.
    curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile_.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, caFile_.toLocal8Bit().constData());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(timeout_));
    // There is no limit on the total time, so a large mail may take long on a slow line. With the
    // default of 30 it ends once less than 1 byte per second has passed for 30 seconds.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, long(timeout_));
    // Keeps libcurl from using signals for its timeouts, which does not go together with several
    // threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, h.error);
    curl_easy_setopt(c, CURLOPT_SOCKOPTFUNCTION, openedSocket);
    curl_easy_setopt(c, CURLOPT_SOCKOPTDATA, &h.sockets);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps,pop3,pop3s");
}

bool SmtpEngine::popLogOn() {
    const QString url = Pop3Url(Pop3Host);
    if (url.isEmpty()) {
        raise(QStringLiteral("POP3: ungültiger Server \"%1\"").arg(HeaderText(Pop3Host)));
        return false;
    }
    Handle h;
    configure(h, url);
    curl_easy_setopt(h.curl, CURLOPT_USERNAME, AuthUser.toUtf8().constData());
    curl_easy_setopt(h.curl, CURLOPT_PASSWORD, AuthPassword.toUtf8().constData());
    curl_easy_setopt(h.curl, CURLOPT_WRITEFUNCTION, discard);
    const CURLcode rc = curl_easy_perform(h.curl);
    lastCode_ = int(rc);
    if (rc != CURLE_OK) {
        // The error buffer holds the more exact text but may be empty; the general text for the
        // code then stands in.
        raise(
            QStringLiteral("POP3: %1").arg(QString::fromUtf8(h.error[0] ? h.error : curl_easy_strerror(rc))));
        return false;
    }
    return true;
}

int SmtpEngine::perform(Handle& h, bool probe) {
    CURL* c = h.curl;
    if (AuthKind == 1) {
        curl_easy_setopt(c, CURLOPT_USERNAME, AuthUser.toUtf8().constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, AuthPassword.toUtf8().constData());
    } else {
        // The kept handle may still hold the name and password of an earlier mail, sent while
        // AuthKind was 1.
        curl_easy_setopt(c, CURLOPT_USERNAME, nullptr);
        curl_easy_setopt(c, CURLOPT_PASSWORD, nullptr);
    }
    // With 1 libcurl stops once connected and logged on. The 0 is set explicitly because options
    // stay on a handle between transfers.
    curl_easy_setopt(c, CURLOPT_CONNECT_ONLY, probe ? 1L : 0L);
    // Cleared so that a failure without a text of its own does not report the previous one's.
    h.error[0] = 0;
    const CURLcode rc = curl_easy_perform(c);
    lastCode_ = int(rc);
    if (rc == CURLE_OK) return SubmitCode::Accepted;
    const QString text = QString::fromUtf8(h.error[0] ? h.error : curl_easy_strerror(rc));
    raise(text);
    // libcurl has no separate result codes for a refused sender and a refused recipient, so its
    // text decides, and it has to be looked at before the general codes.
    if (text.startsWith(QLatin1String("MAIL failed"))) return SubmitCode::SenderRefused;
    if (text.startsWith(QLatin1String("RCPT failed"))) return SubmitCode::RecipientRefused;
    if (rc == CURLE_LOGIN_DENIED) return SubmitCode::LogOnRefused;
    return isConnectFailure(rc) ? SubmitCode::ConnectFailed : SubmitCode::Other;
}

bool SmtpEngine::ProbeServer(const QString& server) {
    const QString url = SmtpUrl(server);
    if (url.isEmpty()) {
        probeFailure_ = ProbeFailure::InvalidAddress;
        raise(QStringLiteral("SMTP: ungültiger Server \"%1\"").arg(HeaderText(server)));
        return false;
    }
    Handle h;
    configure(h, url);
    const bool ready = perform(h, true) == SubmitCode::Accepted;
    // perform's result is too coarse here: no answer, no TLS and a bad certificate are all
    // ConnectFailed. lastCode_ still holds the cause, as perform has just set it.
    probeFailure_ = ready ? ProbeFailure::None : probeFailureOf(CURLcode(lastCode_));
    return ready;
}

int SmtpEngine::SubmitMail(const MailMessage& message) {
    // Both checks come before BuildMessage, so no attachment is read for a mail that cannot go
    // out.
    if (!IsPlainAddress(message.senderAddress)) {
        raise(QStringLiteral("Ungültige Absenderadresse"));
        return SubmitCode::SenderRefused;
    }
    if (!IsPlainAddress(message.recipientAddress)) {
        raise(QStringLiteral("Ungültige Empfängeradresse"));
        return SubmitCode::RecipientRefused;
    }
    const BuiltMessage built = BuildMessage(message, &attachments_);
    if (!built.error.isEmpty()) {
        raise(built.error);
        return SubmitCode::Other;
    }
    return SubmitBytes(message.senderAddress, message.recipientAddress, built.bytes);
}

int SmtpEngine::SubmitBytes(const QString& sender, const QString& recipient, const QByteArray& bytes) {
    // Checked again because this can be called without SubmitMail. The addresses go into the SMTP
    // commands, where a line break would begin a command of its own.
    if (!IsPlainAddress(sender)) return SubmitCode::SenderRefused;
    if (!IsPlainAddress(recipient)) return SubmitCode::RecipientRefused;
    const QString url = SmtpUrl(SmtpHost);
    if (url.isEmpty()) {
        raise(QStringLiteral("SMTP: ungültiger Server \"%1\"").arg(HeaderText(SmtpHost)));
        return SubmitCode::ConnectFailed;
    }
    // popDone_ is set after a success only, so a failed log-on is tried again with the next mail.
    if (AuthKind == 2 && !popDone_) {
        if (!popLogOn())
            return lastCode_ == int(CURLE_LOGIN_DENIED) ? SubmitCode::LogOnRefused : SubmitCode::Other;
        popDone_ = true;
    }
    // Keeping this handle is what keeps the connection: libcurl reuses it for the next mail to the
    // same server, and it closes with the handle.
    if (!smtp_) smtp_ = std::make_unique<Handle>();
    if (!smtp_->curl) return SubmitCode::Other;
    configure(*smtp_, url);
    CURL* c = smtp_->curl;
    const QByteArray from = '<' + sender.toLatin1() + '>';
    const QByteArray to = '<' + recipient.toLatin1() + '>';
    // libcurl does not copy this list, so it has to live until perform is through, as do `up` and
    // `bytes`.
    curl_slist* rcpt = curl_slist_append(nullptr, to.constData());
    Upload up{&bytes, 0};
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, readUpload);
    curl_easy_setopt(c, CURLOPT_READDATA, &up);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(bytes.size()));
    const int code = perform(*smtp_, false);
    // The handle outlives this call, so it must let go of the list before the list is freed.
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, nullptr);
    curl_slist_free_all(rcpt);
    return code;
}

}  // namespace zk::mail

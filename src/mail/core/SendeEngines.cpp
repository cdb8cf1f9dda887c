#include "mail/core/SendeEngines.h"

#include <QTextDocument>

#include "base/core/AnsiCodec.h"
#include "base/core/AppHelper.h"
#include "base/core/TextCatalogue.h"
#include "mail/core/BibCdo.h"
#include "richtext/core/RtfReader.h"
#include "shell/core/ExternalPrograms.h"
#include "shell/core/MailHandOver.h"

namespace zk::mail {
namespace {

QString fill(int number, const QVariant& v) { return zk::AppHelper::FillPlaceholders(zk::Txt(number), {v}); }

// The body as text for the engines that take text (the mail program, the
// messaging layer): RTF and HTML as their plain text.
QString plainBody(const OutgoingMail& m) {
    if (m.bodyFormat == 2) {
        QTextDocument d;
        d.setHtml(QString::fromUtf8(m.body));
        return d.toPlainText();
    }
    if (m.bodyFormat == 1 || zk::rtf::IsRtf(m.body)) {
        QTextDocument d;
        zk::rtf::Read(m.body, d);
        return d.toPlainText();
    }
    return zk::FromAnsi(m.body);
}

}  // namespace

MailMessage SmtpMessage(const OutgoingMail& m, const SmtpValues& v) {
    MailMessage out;
    out.senderName = v.senderName;
    out.senderAddress = v.senderAddress.trimmed();
    out.recipientName = m.name;
    out.recipientAddress = m.address.trimmed();
    out.subject = m.subject;
    if (m.bodyFormat == 2) {
        out.html = true;
        out.body = QString::fromUtf8(m.body);
        QTextDocument d;
        d.setHtml(out.body);
        out.plainAlternative = d.toPlainText();
    } else if (m.bodyFormat == 1 && zk::rtf::IsRtf(m.body)) {
        QTextDocument d;
        zk::rtf::Read(m.body, d);
        out.html = true;
        out.body = d.toHtml();
        out.plainAlternative = d.toPlainText();
    } else {
        out.body = zk::rtf::IsRtf(m.body) ? plainBody(m) : zk::FromAnsi(m.body);
    }
    for (int i = 0; i < m.paths.size(); ++i) out.attachments.append({m.paths.at(i), m.names.value(i)});
    return out;
}

SendEngines::SendEngines(SmtpFactory factory) : factory_(std::move(factory)) {}

std::unique_ptr<SmtpEngine> SendEngines::NewSmtpEngine() const {
    return factory_ ? factory_() : std::make_unique<SmtpEngine>();
}

void SendEngines::OpenEngine(int engine) {
    if (engine != 0) return;
    smtp_ = NewSmtpEngine();
    smtp_->Error = [this](const QString& t) { LastSmtpError = t; };
}

void SendEngines::CloseEngine(int engine) {
    if (engine == 0) smtp_.reset();
}

int SendEngines::Send(int engine, const OutgoingMail& mail, const SmtpValues& values, QString& error) {
    if (engine == 0) return SendViaSmtpEngine(mail, values, error);
    if (engine == 2) return SendViaCdo(mail, error);
    return SendViaMailProgram(mail, error);
}

int SendEngines::SendViaSmtpEngine(const OutgoingMail& mail, const SmtpValues& v, QString& error) {
    if (!smtp_) OpenEngine(0);
    SmtpEngine& e = *smtp_;
    e.SmtpHost = v.server;
    e.AuthKind = 0;
    e.AuthUser.clear();
    e.AuthPassword.clear();
    e.Pop3Host.clear();
    if (v.auth.AuthenticationNeeded) {
        if (v.auth.AuthenticationMode == 0) {
            e.AuthKind = 1;
            e.AuthUser = v.auth.SmtpUserName;
            e.AuthPassword = v.auth.SmtpPassword;
        } else {
            e.AuthKind = 2;
            e.AuthUser = v.auth.PopUserName;
            e.AuthPassword = v.auth.PopPassword;
            e.Pop3Host = v.auth.PopServer;
        }
    }
    LastSmtpError.clear();
    const int code = e.SubmitMail(SmtpMessage(mail, v));
    switch (code) {
        case SubmitCode::Accepted: return 1;
        case SubmitCode::Other: error = LastSmtpError; break;
        case SubmitCode::ConnectFailed: error = fill(27835, v.server); break;
        case SubmitCode::SenderRefused: error = fill(27840, v.senderAddress); break;
        case SubmitCode::RecipientRefused: error = fill(27845, mail.address); break;
        case SubmitCode::LogOnRefused:
            error = fill(27837, e.AuthKind == 2 ? v.auth.PopServer : v.server);
            break;
        default: error = fill(27850, code); break;
    }
    return 0;
}

int SendEngines::SendViaMailProgram(const OutgoingMail& mail, QString& error) {
    zk::ExternalPrograms& programs = zk::ExternalPrograms::current();
    const QString command = programs.findProgram(QStringLiteral("xdg-email"));
    if (command.isEmpty()) {
        error = SendMailErrorText(3);
        return 0;
    }
    const QStringList args =
        BIBModul01::EMailArgumente(mail.paths, mail.address.trimmed(), mail.subject, plainBody(mail));
    const int code = programs.startAndWait(command, args, 5000);
    if (code == 0 || code == zk::ExternalPrograms::kLaeuftNoch) return 1;
    error = SendMailErrorText(code);
    return 0;
}

int SendEngines::SendViaCdo(const OutgoingMail& mail, QString& error) {
    if (BIB_CDO::SendCdoMessage(mail.name, mail.address, mail.subject, plainBody(mail), mail.paths,
                                mail.names))
        return 1;
    error = zk::Txt(27855);
    return 0;
}

QString SendMailErrorText(int code) {
    switch (code) {
        case 1: return zk::Txt(85510);
        case 2: return zk::Txt(85511);
        case 3: return zk::Txt(85512);
        case 4: return zk::Txt(85513);
        case 5: return zk::Txt(85514);
        case zk::ExternalPrograms::kNichtGestartet: return zk::Txt(85515);
        default: return QString::number(code);
    }
}

}  // namespace zk::mail

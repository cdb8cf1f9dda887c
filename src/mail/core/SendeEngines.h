// The three sending engines of the serial e-mail window behind one call:
// 0 the integrated SMTP engine (src/base/mail), 1 the desktop's mail program
// (the mail command with the attachments), 2 the messaging layer (BibCdo.h).
// OpenEngine before the first mail, one adapter per mail, CloseEngine after
// the last; an adapter returns 1 when the mail was handed over, else 0 with
// an error text for the sending log.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "base/mail/SmtpEngine.h"
#include "mail/core/MailEinstellungen.h"

namespace zk::mail {

struct OutgoingMail {
    QString name, address;  // the recipient
    QString subject;
    QByteArray body;           // in the body format's code (1 Windows-1252 text, 5 RTF, 4 HTML as UTF-8)
    int bodyFormat = 0;        // optMailFormat: 0 text, 1 RTF, 2 HTML
    QStringList paths, names;  // the attachments
};

// What the SMTP adapter reads from the window for every mail.
struct SmtpValues {
    QString server;  // the server field as it stands
    QString senderName, senderAddress;
    MailAuth auth;
};

class SendEngines {
public:
    using SmtpFactory = std::function<std::unique_ptr<SmtpEngine>()>;
    explicit SendEngines(SmtpFactory factory = {});

    void OpenEngine(int engine);
    void CloseEngine(int engine);
    // The adapter of `engine` (0 SMTP, 2 messaging, any other the mail program).
    int Send(int engine, const OutgoingMail& mail, const SmtpValues& values, QString& error);
    int SendViaSmtpEngine(const OutgoingMail& mail, const SmtpValues& values, QString& error);
    int SendViaMailProgram(const OutgoingMail& mail, QString& error);
    int SendViaCdo(const OutgoingMail& mail, QString& error);

    void setFactory(SmtpFactory factory) { factory_ = std::move(factory); }
    // A new engine as the factory makes it (the run's server probe too).
    std::unique_ptr<SmtpEngine> NewSmtpEngine() const;
    SmtpEngine* smtpEngine() const { return smtp_.get(); }
    QString LastSmtpError;

private:
    SmtpFactory factory_;
    std::unique_ptr<SmtpEngine> smtp_;
};

// The text of an exit status of the mail command; the code in decimal for
// one without a text of ours.
QString SendMailErrorText(int code);

// The mail as the integrated engine sends it: the body decoded from its
// format code, RTF turned into HTML with its plain text beside it.
MailMessage SmtpMessage(const OutgoingMail& mail, const SmtpValues& values);

}  // namespace zk::mail

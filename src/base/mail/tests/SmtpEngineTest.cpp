/*
 * Runs the engine against a local mail server and compares both sides: the codes and error texts
 * the engine gives, and the messages, envelopes and log-ons the server noted. The fixture supplies
 * a valid mail and connects an engine to a server, its test certificate authority and a shared
 * list of errors. Tests then change one thing, such as the certificate authority, the password or
 * an address. Several use a second engine, because the kept connection and the finished POP3
 * log-on belong to an engine.
 */
#include <gtest/gtest.h>

#include "base/mail/SmtpEngine.h"
#include "base/mail/tests/TestMailServer.h"
#include "testsupport/Fixture.h"

namespace zk::mail {
namespace {

class SmtpEngineTest : public test::Fixture {
protected:
    MailMessage Mail(const QString& to = QStringLiteral("anna@kunde.at")) {
        MailMessage m;
        m.senderName = QStringLiteral("Büro Huber");
        m.senderAddress = QStringLiteral("office@firma.at");
        m.recipientName = QStringLiteral("Anna Müller");
        m.recipientAddress = to;
        m.subject = QStringLiteral("Grüße");
        // The second line is a lone dot, which in SMTP ends a mail, and the umlauts elsewhere
        // bring encoded headers into the transfer.
        m.body = QStringLiteral("Hallo\n.\nEnde");
        return m;
    }
    // The engine's Error refers to the fixture, and engines prepared in one test add to the same
    // list.
    void Prepare(SmtpEngine& e, const test::TestMailServer& s) {
        e.SmtpHost = s.host();
        e.setCaFileForTests(s.caFile());
        e.setTimeoutSeconds(10);
        e.Error = [this](const QString& t) { errors.append(t); };
    }
    QStringList errors;
};

TEST_F(SmtpEngineTest, OneConnectionForTheRunAndTheMessagesArrive) {
    test::TestMailServer server(path(QStringLiteral("srv")), {});
    ASSERT_TRUE(server.running());
    SmtpEngine e;
    Prepare(e, server);
    // The probe uses a handle of its own. The engine therefore counts 1 connection for the three
    // mails below, while the server sees 2.
    EXPECT_TRUE(e.ProbeServer(server.host()));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(e.SubmitMail(Mail()), SubmitCode::Accepted) << errors.join(u'|').toStdString();
    EXPECT_EQ(e.connectionsOpened(), 1);
    const QList<QByteArray> got = server.messages();
    ASSERT_EQ(got.size(), 3);
    EXPECT_TRUE(got.at(0).contains("Content-Type: text/plain; charset=utf-8"));
    EXPECT_EQ(server.notes(QStringLiteral("envelopes.txt")).value(0),
              QStringLiteral("1 office@firma.at anna@kunde.at"));
    EXPECT_EQ(server.connections(), 2);  // the probe and the run
}

TEST_F(SmtpEngineTest, TlsIsRequiredAndTheCertificateChecked) {
    {
        // A server without TLS. The mail must fail before anything is handed over, so its list of
        // messages stays empty.
        test::TestMailServer plain(path(QStringLiteral("plain")), {.tls = false});
        SmtpEngine e;
        Prepare(e, plain);
        EXPECT_FALSE(e.ProbeServer(plain.host()));
        EXPECT_EQ(e.lastProbeFailure(), ProbeFailure::NoEncryption);
        // The probe names the exact cause; sending folds the same libcurl result into
        // ConnectFailed.
        EXPECT_EQ(e.SubmitMail(Mail()), SubmitCode::ConnectFailed);
        EXPECT_TRUE(plain.messages().isEmpty());
    }
    test::TestMailServer server(path(QStringLiteral("srv")), {});
    SmtpEngine wrongCa;
    Prepare(wrongCa, server);
    // This authority did not issue the server's certificate, so TLS is offered but the check
    // fails.
    wrongCa.setCaFileForTests(server.otherCaFile());
    EXPECT_FALSE(wrongCa.ProbeServer(server.host()));
    EXPECT_EQ(wrongCa.lastProbeFailure(), ProbeFailure::EncryptionFailed);
    EXPECT_EQ(wrongCa.SubmitMail(Mail()), SubmitCode::ConnectFailed);
    SmtpEngine systemStore;  // the throwaway CA is in no system store
    Prepare(systemStore, server);
    // An empty path makes configure leave libcurl's default certificate store in place.
    systemStore.setCaFileForTests({});
    EXPECT_EQ(systemStore.SubmitMail(Mail()), SubmitCode::ConnectFailed);
    SmtpEngine nobody;
    Prepare(nobody, server);
    // Nothing is expected to listen on port 1, so the connection is refused at once and the test
    // need not wait for the timeout.
    nobody.SmtpHost = QStringLiteral("127.0.0.1:1");
    EXPECT_FALSE(nobody.ProbeServer(nobody.SmtpHost));
    EXPECT_EQ(nobody.lastProbeFailure(), ProbeFailure::NoAnswer);
    EXPECT_EQ(nobody.SubmitMail(Mail()), SubmitCode::ConnectFailed);
    EXPECT_TRUE(server.messages().isEmpty());
}

TEST_F(SmtpEngineTest, AuthRightWrongAndNeverInTheErrors) {
    test::TestMailServer server(path(QStringLiteral("srv")),
                                {.user = QStringLiteral("huber"), .password = QStringLiteral("Geheim-42")});
    SmtpEngine right;
    Prepare(right, server);
    right.AuthKind = 1;
    right.AuthUser = QStringLiteral("huber");
    right.AuthPassword = QStringLiteral("Geheim-42");
    EXPECT_EQ(right.SubmitMail(Mail()), SubmitCode::Accepted) << errors.join(u'|').toStdString();
    // A new engine opens its own connection, so the wrong password really has to be presented to
    // the server.
    SmtpEngine wrong;
    Prepare(wrong, server);
    wrong.AuthKind = 1;
    wrong.AuthUser = QStringLiteral("huber");
    wrong.AuthPassword = QStringLiteral("falsch-99");
    EXPECT_EQ(wrong.SubmitMail(Mail()), SubmitCode::LogOnRefused) << errors.join(u'|').toStdString();
    ASSERT_FALSE(errors.isEmpty());
    // The list holds the errors of both engines, which is why both passwords are looked for.
    for (const QString& t : errors) {
        EXPECT_FALSE(t.contains(QStringLiteral("falsch-99")));
        EXPECT_FALSE(t.contains(QStringLiteral("Geheim-42")));
    }
    EXPECT_EQ(server.messages().size(), 1);
}

TEST_F(SmtpEngineTest, PopLogOnOverTlsBeforeTheFirstMailOnly) {
    test::TestMailServer server(
        path(QStringLiteral("srv")),
        {.user = QStringLiteral("p"), .password = QStringLiteral("pw"), .pop3 = true});
    SmtpEngine e;
    Prepare(e, server);
    e.AuthKind = 2;
    e.AuthUser = QStringLiteral("p");
    e.AuthPassword = QStringLiteral("pw");
    e.Pop3Host = server.pop3Host();
    // The SMTP side of this server wants AUTH: the POP3 log-on alone gets
    // the sender refused, which shows that the log-on came first.
    EXPECT_EQ(e.SubmitMail(Mail()), SubmitCode::SenderRefused);
    // The log-on succeeded although the mail was refused, so popDone_ is set and this second mail
    // must not log on again.
    EXPECT_EQ(e.SubmitMail(Mail()), SubmitCode::SenderRefused);
    const QStringList pop = server.notes(QStringLiteral("pop3.txt"));
    ASSERT_EQ(pop.size(), 1);  // once per engine, and never in clear
    EXPECT_TRUE(pop.at(0).startsWith(QStringLiteral("login ok")));

    SmtpEngine wrong;
    Prepare(wrong, server);
    wrong.AuthKind = 2;
    wrong.AuthUser = QStringLiteral("p");
    wrong.AuthPassword = QStringLiteral("nein");
    wrong.Pop3Host = server.pop3Host();
    // popLogOn fails first, so SubmitBytes returns before it sets up an SMTP transfer. The code
    // comes from the POP3 result in lastCode_.
    EXPECT_EQ(wrong.SubmitMail(Mail()), SubmitCode::LogOnRefused);
    EXPECT_TRUE(errors.last().startsWith(QStringLiteral("POP3")));

    EXPECT_EQ(Pop3Url(QStringLiteral("mail.at")), QStringLiteral("pop3s://mail.at:995/"));
    // Port 110 gives the plain scheme, and TLS then comes from the upgrade that configure demands.
    EXPECT_EQ(Pop3Url(QStringLiteral("mail.at:110")), QStringLiteral("pop3://mail.at:110/"));
    EXPECT_EQ(SmtpUrl(QStringLiteral("mail.at:465")), QStringLiteral("smtps://mail.at:465"));
    EXPECT_EQ(SmtpUrl(QStringLiteral("mail.at")), QStringLiteral("smtp://mail.at:25"));
    // An empty URL is how a refused host shows; callers test for it before they touch libcurl.
    EXPECT_EQ(SmtpUrl(QStringLiteral("mail.at/x")), QString());
    EXPECT_EQ(SmtpUrl(QStringLiteral("a@mail.at")), QString());
}

TEST_F(SmtpEngineTest, RefusalsGiveTheirCodes) {
    test::TestMailServer server(path(QStringLiteral("srv")),
                                {.refuseSenders = {QStringLiteral("boese@firma.at")},
                                 .refuseRecipients = {QStringLiteral("weg@kunde.at")}});
    SmtpEngine e;
    Prepare(e, server);
    MailMessage badSender = Mail();
    badSender.senderAddress = QStringLiteral("boese@firma.at");
    // The cases run on one engine with the good mail last, which shows that refusals leave it able
    // to send. The recipient with a line break is turned away by SubmitMail itself; the other two
    // refusals are the server's.
    struct Case {
        MailMessage mail;
        int code;
    } const cases[] = {
        {badSender, SubmitCode::SenderRefused},
        {Mail(QStringLiteral("weg@kunde.at")), SubmitCode::RecipientRefused},
        {Mail(QStringLiteral("a@b.c\r\nRCPT TO:<x@y.z>")), SubmitCode::RecipientRefused},
        {Mail(), SubmitCode::Accepted},
    };
    for (const Case& c : cases)
        EXPECT_EQ(e.SubmitMail(c.mail), c.code) << c.mail.recipientAddress.toStdString();
    // One envelope in all: the refused mails left none.
    EXPECT_EQ(server.notes(QStringLiteral("envelopes.txt")),
              QStringList{QStringLiteral("1 office@firma.at anna@kunde.at")});
}

TEST_F(SmtpEngineTest, AServerClosingMidMailIsAFailureNotASuccess) {
    test::TestMailServer server(path(QStringLiteral("srv")), {.closeOnData = true});
    SmtpEngine e;
    Prepare(e, server);
    const int code = e.SubmitMail(Mail());
    // The exact code is left open, since it depends on how libcurl sees the connection end. What
    // counts is that a mail without the server's final reply is not reported as accepted.
    EXPECT_NE(code, SubmitCode::Accepted);
    EXPECT_FALSE(errors.isEmpty());
    EXPECT_TRUE(server.messages().isEmpty());
}

}  // namespace
}  // namespace zk::mail

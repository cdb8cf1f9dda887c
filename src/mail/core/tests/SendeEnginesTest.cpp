/*
 * Runs the SMTP send path against a local test mail server and checks the result code, the error
 * text and what the engine was given. The first two tests share one order: start the server, hand
 * its factory to SendEngines, open engine 0, send, close engine 0. Refusals are set up in the
 * server's options, so each expected text can be traced to one cause. The last test needs no
 * server: it calls SmtpMessage directly and looks at the message built from a mail.
 */
#include <gtest/gtest.h>

#include "base/core/AppHelper.h"
#include "base/core/TextCatalogue.h"
#include "mail/core/SendeEngines.h"
#include "mail/core/tests/MailTestSupport.h"
#include "testsupport/Fixture.h"

namespace zk::mail {
namespace {

class SendeEnginesTest : public zk::test::Fixture {};

// The SMTP adapter's result and error text for each code of the engine.
TEST_F(SendeEnginesTest, SmtpCodesGiveTheirTexts) {
    // The server turns away one sender and one recipient. Each refusal case below uses just one of
    // the two, so the expected text can come from one cause only.
    zk::test::TestMailServer smtp(path(QStringLiteral("srv")),
                                  {.refuseSenders = {QStringLiteral("boese@firma.at")},
                                   .refuseRecipients = {QStringLiteral("weg@kunde.at")}});
    ASSERT_TRUE(smtp.running());
    SendEngines e(test::FactoryFor(smtp));
    // Engine 0 is the SMTP engine. It is opened once for all sends of this test and closed at the
    // end.
    e.OpenEngine(0);
    const auto fill = [](int n, const QString& v) {
        return zk::AppHelper::FillPlaceholders(zk::Txt(n), {v});
    };
    struct Case {
        QString server, sender, recipient;
        int result;
        QString error;
    } const cases[] = {
        {smtp.host(), QStringLiteral("office@firma.at"), QStringLiteral("anna@kunde.at"), 1, QString()},
        {smtp.host(), QStringLiteral("boese@firma.at"), QStringLiteral("anna@kunde.at"), 0,
         fill(27840, QStringLiteral("boese@firma.at"))},
        {smtp.host(), QStringLiteral("office@firma.at"), QStringLiteral("weg@kunde.at"), 0,
         fill(27845, QStringLiteral("weg@kunde.at"))},
        {QStringLiteral("127.0.0.1:1"), QStringLiteral("office@firma.at"), QStringLiteral("anna@kunde.at"), 0,
         fill(27835, QStringLiteral("127.0.0.1:1"))},
    };
    // The fourth case names port 1 on the local machine instead of the test server, which gives
    // the text for a server that cannot be reached.
    for (const Case& c : cases) {
        OutgoingMail m{QStringLiteral("Anna"), c.recipient, QStringLiteral("Betreff"), "Text", 0, {}, {}};
        SmtpValues v{c.server, QStringLiteral("Büro"), c.sender, {}};
        // Declared inside the loop, so a text left by an earlier case cannot satisfy a later
        // comparison.
        QString error;
        EXPECT_EQ(e.Send(0, m, v, error), c.result) << c.recipient.toStdString();
        EXPECT_EQ(error, c.error);
    }
    // Code 0: the engine's last message.
    OutgoingMail gone{QStringLiteral("Anna"),
                      QStringLiteral("anna@kunde.at"),
                      QStringLiteral("B"),
                      "T",
                      0,
                      {path(QStringLiteral("fehlt.pdf"))},
                      {QStringLiteral("fehlt.pdf")}};
    QString error;
    // The attachment path names a file that was never created. The send fails with 0, and the text
    // handed back is the same one the engine keeps in LastSmtpError.
    EXPECT_EQ(e.Send(0, gone, {smtp.host(), {}, QStringLiteral("office@firma.at"), {}}, error), 0);
    EXPECT_TRUE(error.contains(QStringLiteral("fehlt.pdf")));
    EXPECT_EQ(error, e.LastSmtpError);
    // Of the five sends so far only the first case was delivered: three cases were refused or
    // unreachable, and the mail with the absent attachment never arrived.
    EXPECT_EQ(smtp.messages().size(), 1);

    // What reaches the engine: nothing without authentication, the SMTP
    // log-on for mode 0, the POP3 server and its log-on for mode 1.
    const MailAuth withPop{true,
                           1,
                           QStringLiteral("su"),
                           QStringLiteral("sp"),
                           false,
                           QStringLiteral("127.0.0.1:1"),
                           QStringLiteral("pu"),
                           QStringLiteral("pp"),
                           false};
    // The variants differ from withPop in one field each, and both log-ons stay filled in. The
    // expectations therefore show which log-on is picked, not merely which one is present.
    MailAuth withSmtp = withPop;
    withSmtp.AuthenticationMode = 0;
    MailAuth none = withPop;
    none.AuthenticationNeeded = false;
    struct Auth {
        MailAuth a;
        int kind;
        const char *user, *password, *pop;
    } const auths[] = {
        {none, 0, "", "", ""}, {withSmtp, 1, "su", "sp", ""}, {withPop, 2, "pu", "pp", "127.0.0.1:1"}};
    for (const Auth& c : auths) {
        OutgoingMail m{
            QStringLiteral("A"), QStringLiteral("anna@kunde.at"), QStringLiteral("B"), "T", 0, {}, {}};
        // The result is not checked here; only the engine's fields after the call matter. In the
        // third case the POP3 server is port 1 on the local machine.
        e.Send(0, m, {smtp.host(), {}, QStringLiteral("office@firma.at"), c.a}, error);
        const SmtpEngine& engine = *e.smtpEngine();
        EXPECT_EQ(engine.AuthKind, c.kind);
        EXPECT_EQ(engine.AuthUser, QString::fromLatin1(c.user));
        EXPECT_EQ(engine.AuthPassword, QString::fromLatin1(c.password));
        EXPECT_EQ(engine.Pop3Host, QString::fromLatin1(c.pop));
    }
    e.CloseEngine(0);
}

// A password the server refuses is named as a refused log-on, not as a
// server that cannot be reached.
TEST_F(SendeEnginesTest, ARefusedLogOnIsSaidAsSuch) {
    // The server accepts one user with one password. The mail below uses the right user with
    // another password, so only the password can be the reason for the refusal.
    zk::test::TestMailServer smtp(path(QStringLiteral("srv")),
                                  {.user = QStringLiteral("huber"), .password = QStringLiteral("Geheim-42")});
    ASSERT_TRUE(smtp.running());
    SendEngines e(test::FactoryFor(smtp));
    e.OpenEngine(0);
    MailAuth falsch;
    falsch.AuthenticationNeeded = true;
    falsch.AuthenticationMode = 0;
    falsch.SmtpUserName = QStringLiteral("huber");
    falsch.SmtpPassword = QStringLiteral("falsch-99");
    OutgoingMail m{
        QStringLiteral("Anna"), QStringLiteral("anna@kunde.at"), QStringLiteral("B"), "T", 0, {}, {}};
    QString error;
    EXPECT_EQ(e.Send(0, m, {smtp.host(), {}, QStringLiteral("office@firma.at"), falsch}, error), 0);
    // Text 27837 is filled with the host, while the unreachable server in the first test gives
    // 27835.
    EXPECT_EQ(error, zk::AppHelper::FillPlaceholders(zk::Txt(27837), {smtp.host()}));
    EXPECT_TRUE(smtp.messages().isEmpty());
    e.CloseEngine(0);
}

// The body kinds by the body format: RTF as HTML with its plain text, HTML
// with its plain text, text from Windows-1252.
TEST_F(SendeEnginesTest, BodyKinds) {
    OutgoingMail m{QStringLiteral("Anna"),
                   QStringLiteral("a@b.at"),
                   QStringLiteral("S"),
                   "{\\rtf1 Hallo {\\b fett}}",
                   1,
                   {},
                   {}};
    const MailMessage rtf =
        SmtpMessage(m, {QStringLiteral("s"), QStringLiteral("B"), QStringLiteral("o@f.at"), {}});
    EXPECT_TRUE(rtf.html);
    EXPECT_TRUE(rtf.body.contains(QStringLiteral("fett")));
    EXPECT_EQ(rtf.plainAlternative.trimmed(), QStringLiteral("Hallo fett"));
    // The same mail is used again with another format and body; recipient and subject stay as they
    // were.
    m.bodyFormat = 2;
    // The literal is split after \x9f because the following "e" is a hex digit and would become
    // part of the escape. The bytes are UTF-8: c3 bc is ü, c3 9f is ß.
    m.body =
        "<p>Gr\xc3\xbc\xc3\x9f"
        "e</p>";
    const MailMessage html = SmtpMessage(m, {});
    EXPECT_TRUE(html.html);
    EXPECT_EQ(html.plainAlternative.trimmed(), QStringLiteral("Grüße"));
    m.bodyFormat = 0;
    // Here ü and ß are one byte each, fc and df. Split before the "e" for the same reason as
    // above.
    m.body =
        "Gr\xfc\xdf"
        "e";  // Windows-1252
    const MailMessage text = SmtpMessage(m, {});
    EXPECT_FALSE(text.html);
    EXPECT_EQ(text.body, QStringLiteral("Grüße"));
    EXPECT_EQ(text.recipientName, QStringLiteral("Anna"));
}

}  // namespace
}  // namespace zk::mail

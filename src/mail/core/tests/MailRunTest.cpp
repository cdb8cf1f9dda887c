/*
 * Drives whole serial mailings through ADRMailLogik and checks what the user is shown, what leaves
 * the program and what stays on disk. Open() fills a logic with recipients and gives it the
 * fixture's text server; CmdSendAllProc() then checks the input, merges the letters into a private
 * folder and hands the mails to the chosen engine. Engine 0 talks SMTP to a local TestMailServer,
 * while engine 1 ends in the argument lists recorded by RecordingMailProgram. Questions a run will
 * raise are announced through ui() before the call that raises them. The recorded counters read
 * total, sent, failed, without address.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "base/core/AppHelper.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Registry.h"
#include "mail/core/tests/MailTestSupport.h"
#include "shell/core/ExternalPrograms.h"
#include "testsupport/Fixture.h"

namespace zk::mail {
namespace {

using BIBModul01::HKEY_CURRENT_USER;
using zk::MsgAnswer::vbNo;
using zk::MsgAnswer::vbYes;

// The logic returned by Open() keeps using the view, the text server and the borrowed mail
// program, so it must not outlive the fixture. A local variable of the test body meets this, as it
// is destroyed first.
class MailRunTest : public zk::test::Fixture {
protected:
    // Temporary folder and sender must be in place before a logic is opened. Without a sender's
    // name or address an SMTP run stops to ask for them, and a test that expects no question would
    // fail.
    MailRunTest() { test::PrepareUser(path(QStringLiteral("tmp/"))); }
    // The logic opened with `recipients` ("" for one without address).
    std::unique_ptr<ADRMailLogik> Open(const QStringList& recipients, SendEngines::SmtpFactory f = {}) {
        // The factory is moved on to the logic; an empty one, the default, serves the tests that
        // never reach an SMTP server of their own.
        auto l = std::make_unique<ADRMailLogik>(view, std::move(f));
        l->setOrvadis(&server);
        for (int i = 0; i < recipients.size(); ++i)
            l->AddDestination(recipients.at(i), QStringLiteral("Kunde %1").arg(i + 1));
        l->Open({true, true, false});
        // A subject is needed for a run without questions; ChecksAskAndRefuse clears it to get the
        // question about it.
        l->subject = QStringLiteral("Angebot für Sie");
        return l;
    }
    // Returns the names left in the private folder, joined by commas, so that a failed comparison
    // shows which files remained. An empty string means that nothing is there, which QDir also
    // reports for a folder that does not exist.
    QString PrivateFiles(const ADRMailLogik& l) const {
        QStringList out;
        QDir d(l.privateFolder()->path());
        for (const QString& e : d.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) out << e;
        return out.join(u',');
    }
    // The order of these members matters: the sink binds itself to the server when built and
    // unbinds when destroyed, so the server has to be declared first and live longer.
    zk::textserver::TextServer server;
    test::LetterSink sink{server};
    test::RecordingView view;
    test::RecordingMailProgram programs;
    // Puts the recorder in place of the process's external programs for the life of the fixture.
    // Declared after `programs`, it is given back before the recorder is destroyed.
    zk::ProcessWide<zk::ExternalPrograms>::Borrow borrow{programs};
};

// The full path through SMTP: three recipients, one of them without address, a PDF letter and a
// listed file in each mail. It also checks that the typed password is used for this run but ends
// up neither in the settings nor in the secret store.
TEST_F(MailRunTest, AttachedPdfLettersAndAFurtherFileOverSmtp) {
    zk::test::TestMailServer smtp(path(QStringLiteral("srv")),
                                  {.user = QStringLiteral("huber"), .password = QStringLiteral("Geheim-42")});
    ASSERT_TRUE(smtp.running());
    zk::test::WriteFile(path(QStringLiteral("Preisliste.txt")), "Preise");
    auto l = Open({QStringLiteral("anna@kunde.at"), QString(), QStringLiteral("bert@kunde.at")},
                  test::FactoryFor(smtp));
    // Type 1 sends the letter as an attachment and takes the mail's text from the view; document
    // format 3 is PDF.
    l->mailType = 1;
    l->docFormat = 3;
    view.text = "Sehr geehrte Damen und Herren";
    l->attachments.add({path(QStringLiteral("Preisliste.txt"))});
    l->settings.SmtpServer = smtp.host();
    l->settings.Engine = 0;
    l->settings.auth.AuthenticationNeeded = true;
    l->settings.auth.SmtpUserName = QStringLiteral("huber");
    // The login is switched on with a user name but no password, so the run has to ask for it. The
    // answer must match the password the test server was started with, or no mail would be
    // accepted.
    ui().expectInput(zk::Txt(29340), QStringLiteral("Geheim-42"));
    const MailMessageBox box = l->CmdSendAllProc();
    EXPECT_EQ(box.text, 27615);
    ASSERT_TRUE(ui().askedInputs().back().secret);
    // Three recipients, two mails sent, none failed, one without address. The one without address
    // does not turn the result into a failure.
    EXPECT_EQ(view.counters, (QStringList{"3", "2", "0", "1"}));
    const QList<QByteArray> got = smtp.messages();
    ASSERT_EQ(got.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(got.at(i).contains("filename=\"Serienbrief.pdf\"")) << i;
        EXPECT_TRUE(got.at(i).contains("filename=\"Preisliste.txt\"")) << i;
        EXPECT_TRUE(got.at(i).contains("application/pdf"));
    }
    // Each note holds a running number, the envelope's sender and its recipient. The numbers count
    // mails taken by the server, so bert is 2 although he is the third recipient.
    EXPECT_EQ(smtp.notes(QStringLiteral("envelopes.txt")),
              (QStringList{"1 office@firma.at anna@kunde.at", "2 office@firma.at bert@kunde.at"}));
    EXPECT_EQ(smtp.connections(), 2);  // the probe, then one for the run
    EXPECT_TRUE(QFileInfo::exists(SendingLog::ReportFile()));
    EXPECT_TRUE(view.logEnabled);
    EXPECT_EQ(PrivateFiles(*l), QString());  // no letter and no copy left
    // The sequence of states is compared as a whole: a run that ended without Idle would leave the
    // buttons as they were during sending.
    EXPECT_EQ(view.buttons, (QList<MailView::Buttons>{MailView::Buttons::Merging, MailView::Buttons::Sending,
                                                      MailView::Buttons::Idle}));
    // The path is read before Close(), because Close() removes the folder and the next check needs
    // to know where it was.
    const QString folder = l->privateFolder()->path();
    l->Close();
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_FALSE(
        BIBModul01::Reg_GetValue(HKEY_CURRENT_USER, MailSettingsKey(), QStringLiteral("SmtpPassword"))
            .isValid());
    EXPECT_TRUE(secrets().entries().empty());
}

// The PDF choice of type 1 survives the switch back to type 0, where it no longer applies. The
// letter must then go out as the mail's text in the body format, without a PDF attached.
TEST_F(MailRunTest, MailTypeZeroSendsTheLetterInTheBodyFormatNotTheHiddenPdf) {
    zk::test::TestMailServer smtp(path(QStringLiteral("srv")), {});
    auto l = Open({QStringLiteral("anna@kunde.at")}, test::FactoryFor(smtp));
    l->settings.SmtpServer = smtp.host();
    l->settings.Engine = 0;
    l->mailType = 1;
    l->docFormat = 3;
    l->mailType = 0;
    EXPECT_EQ(l->CmdSendAllProc().text, 27615);
    const QList<QByteArray> got = smtp.messages();
    ASSERT_EQ(got.size(), 1);
    EXPECT_FALSE(got.at(0).contains("application/pdf"));
    // Looks for the text part's header first and then for the blank line that ends its headers;
    // the + 4 steps over the two line ends. Decoding passes over the line breaks within the base64
    // text.
    const int at = got.at(0).indexOf("\r\n\r\n", got.at(0).indexOf("text/plain"));
    const QByteArray text = QByteArray::fromBase64(got.at(0).mid(at + 4));
    EXPECT_EQ(QString::fromUtf8(text).trimmed(), QStringLiteral("Brief für Empfänger 1"));
}

// In attachment mode a mail without its letter is useless, so both a letter that was not written
// and one that cannot be copied count as failed. The first mail still goes out and the result
// reports the failures.
TEST_F(MailRunTest, ALetterNotSavedOrNotCopiedIsAFailedMailAndNothingGoesOut) {
    auto l = Open({QStringLiteral("a@kunde.at"), QStringLiteral("b@kunde.at"), QStringLiteral("c@kunde.at")});
    l->settings.Engine = 1;
    l->mailType = 1;
    view.text = "Text";
    l->letterWriter = [this](const QString& file, int format) {
        // The counter is static and outlives the test, but with three letters a run the remainder
        // keeps the pattern: calls 1, 2, 3 give 1, 2, 0, and calls 4, 5, 6 give the same again.
        // Only the second letter of each run is refused.
        static int n = 0;
        return ++n % 3 == 2 ? false : server.SaveLetter(file, format);  // letter 2 is not written
    };
    // The Sending state comes after merging and before the mails, the one moment at which letter 3
    // is already written but not yet copied. The letter files are reached by letter number, hence
    // at(3) for the third.
    view.onButtons = [&](MailView::Buttons b) {
        if (b != MailView::Buttons::Sending) return;
        const QString third = l->LetterFiles().at(3);  // its copy cannot be made: a folder in its place
        QFile::remove(third);
        QDir().mkpath(third);
    };
    EXPECT_EQ(l->CmdSendAllProc().text, 27625);
    EXPECT_EQ(view.counters, (QStringList{"3", "1", "2", "0"}));
    ASSERT_EQ(programs.calls.size(), 1);
    EXPECT_TRUE(programs.calls.at(0).contains(QStringLiteral("a@kunde.at")));
    // The file's path is the argument right after "--attach". It must be a copy under the name the
    // recipient will see, still inside the private folder.
    const QString attached =
        programs.calls.at(0).at(programs.calls.at(0).indexOf(QStringLiteral("--attach")) + 1);
    EXPECT_TRUE(attached.endsWith(QStringLiteral("/Serienbrief.txt")))
        << programs.calls.at(0).join(u' ').toStdString();
    EXPECT_TRUE(attached.startsWith(l->privateFolder()->path()));
}

// A bad address costs its own mail and not the run. An address with a line break in it and an
// entry with two addresses count as failed, blanks alone count as no address, and the fourth
// recipient gets the mail: 4 in all, 1 sent, 2 failed, 1 without address.
TEST_F(MailRunTest, AddressesFromTheControlFileAreCheckedAndTheRunGoesOn) {
    auto l = Open({QStringLiteral("a@kunde.at\r\nBcc: x@boese.at"), QStringLiteral("a@b.at, c@d.at"),
                   QStringLiteral("  "), QStringLiteral("ok@kunde.at")});
    l->settings.Engine = 1;
    EXPECT_EQ(l->CmdSendAllProc().text, 27625);
    EXPECT_EQ(view.counters, (QStringList{"4", "1", "2", "1"}));
    ASSERT_EQ(programs.calls.size(), 1);
    EXPECT_EQ(programs.calls.at(0).last(), QStringLiteral("ok@kunde.at"));
}

// Walks through the checks before a run. Each block repairs what the previous one had broken, so
// that the next check is the one that stops the run; the blocks therefore depend on their order.
TEST_F(MailRunTest, ChecksAskAndRefuse) {
    auto l = Open({QStringLiteral("a@kunde.at")});
    // An empty list of recipients gives -2, apart from the -1 of a run that was refused or
    // stopped.
    EXPECT_EQ(l->InternalSendMails({}), -2);  // no question, nothing logged
    l->subject.clear();
    ui().expectMessage(zk::Txt(27645), vbNo);
    EXPECT_EQ(l->CmdSendAllProc().text, 27620);
    // A refusal at this early check must leave no report file. The same check is reversed at the
    // end of the test, where the failed probe does leave one.
    EXPECT_FALSE(QFileInfo::exists(SendingLog::ReportFile()));

    l->subject = QStringLiteral("S");
    l->attachments.add({path(QStringLiteral("weg.pdf"))});
    ui().expectMessage(path(QStringLiteral("weg.pdf")), vbNo);
    EXPECT_EQ(l->InternalSendMails(l->Destinations()), -1);
    l->attachments.remove({0});

    l->mailType = 1;
    l->attachmentName.clear();
    // The first answer accepts the default name and leads on to a second question, whose No ends
    // the run. The name stays set even though nothing was sent.
    ui().expectMessage(zk::Txt(27655), vbYes).expectMessage(zk::Txt(27660), vbNo);
    EXPECT_EQ(l->InternalSendMails(l->Destinations()), -1);
    EXPECT_EQ(l->attachmentName, l->DefaultAttachmentName);
    l->mailType = 0;

    l->settings.Engine = 0;
    // A server made of blanks counts as missing. The user gets a message without a choice and is
    // taken to the settings tab, where the server is entered.
    l->settings.SmtpServer = QStringLiteral("  ");
    ui().expectMessage(zk::Txt(27665));
    EXPECT_EQ(l->InternalSendMails(l->Destinations()), -1);
    EXPECT_EQ(view.tabs.last(), QStringLiteral("SETTINGS"));

    l->settings.SmtpServer = QStringLiteral("127.0.0.1:1");
    l->SenderName.clear();
    // The name typed here is written to the user's settings at once. It therefore remains, as
    // checked below, although the empty answer for the address then stops the run.
    ui().expectMessage(zk::Txt(27670), vbYes).expectInput(zk::Txt(27681), QStringLiteral("Neuer Name"));
    l->SenderAddress.clear();
    ui().expectMessage(zk::Txt(27685), vbYes).expectInput(zk::Txt(27700), QString());
    EXPECT_EQ(l->InternalSendMails(l->Destinations()), -1);
    EXPECT_EQ(BIBModul01::Reg_GetValue(HKEY_CURRENT_USER, zk::programIdentity().gCommonKey,
                                       QStringLiteral("UsrName"))
                  .toString(),
              QStringLiteral("Neuer Name"));

    // The probe fails: stopped before any letter is merged.
    l->SenderAddress = QStringLiteral("office@firma.at");
    // Nothing is expected to listen on port 1, so the connection fails. With name and address
    // filled in, the probe is the step that ends this run.
    ui().expectMessage(QStringLiteral("127.0.0.1:1"));
    EXPECT_EQ(l->CmdSendAllProc().text, 27620);
    EXPECT_TRUE(l->LetterFiles().empty());
    EXPECT_TRUE(QFileInfo::exists(SendingLog::ReportFile()));
}

// The sender's name is asked under its own label, not as a user name.
TEST_F(MailRunTest, TheSendersNameIsAskedAsTheSendersName) {
    auto l = Open({QStringLiteral("a@k.at")});
    l->settings.Engine = 0;
    l->settings.SmtpServer = QStringLiteral("127.0.0.1:1");
    l->SenderName.clear();
    // std::nullopt stands for a cancelled input, unlike an empty QString, which is an answer
    // without text. Both end the run with -1.
    ui().expectMessage(zk::Txt(27670), vbYes).expectInput(QStringLiteral("Name des Absenders"), std::nullopt);
    EXPECT_EQ(l->InternalSendMails(l->Destinations()), -1);
    ui().verifyAllUsed();
    EXPECT_EQ(ui().askedInputs().back().title, zk::Txt(27675));
    EXPECT_FALSE(ui().askedInputs().back().prompt.contains(QStringLiteral("Benutzername")));
}

// A server whose certificate no known authority vouches for: the probe's
// message says so in German, without the connection's English sentence.
TEST_F(MailRunTest, ACertificateOfAnUnknownAuthorityIsToldInGerman) {
    zk::test::TestMailServer smtp(path(QStringLiteral("srv")), {});
    ASSERT_TRUE(smtp.running());
    const QString fremd = smtp.otherCaFile();
    // The engine trusts only the other authority's file, so the handshake with the otherwise
    // working server must fail. FactoryFor() would pass the matching file and the mail would go
    // out.
    auto l = Open({QStringLiteral("anna@kunde.at")}, [fremd] {
        auto e = std::make_unique<SmtpEngine>();
        e->setCaFileForTests(fremd);
        e->setTimeoutSeconds(10);
        return e;
    });
    l->settings.SmtpServer = smtp.host();
    l->settings.Engine = 0;
    ui().expectMessage(QStringLiteral("die verschlüsselte Verbindung kam aber nicht zustande"));
    EXPECT_EQ(l->CmdSendAllProc().text, 27620);
    ui().verifyAllUsed();
    const QString text = ui().shownMessages().back().text;
    EXPECT_TRUE(text.contains(QStringLiteral("Zertifikat des Servers"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("certificate"), Qt::CaseInsensitive)) << text.toStdString();
    EXPECT_TRUE(smtp.messages().isEmpty());
}

// The connection's messages of the usual certificate faults, each as one
// German sentence; another keeps the connection's message as its detail.
TEST(EncryptionFailure, TheUsualCertificateFaultsInGerman) {
    // Pairs a message of the connection with the number of the catalogue text expected for it.
    // Both self-signed messages lead to the same text.
    const struct {
        const char* said;
        int text;
    } faelle[] = {
        {"SSL certificate problem: self-signed certificate", 86568},
        {"SSL certificate problem: self-signed certificate in certificate chain", 86568},
        {"SSL certificate problem: certificate has expired", 86569},
        {"SSL certificate problem: unable to get local issuer certificate", 86570},
        {"SSL: no alternative certificate subject name matches target host name 'mail.firma.at'", 86571},
    };
    for (const auto& f : faelle) {
        const QString t =
            EncryptionFailureText(QStringLiteral("mail.firma.at:587"), QString::fromLatin1(f.said));
        EXPECT_FALSE(t.contains(QStringLiteral("SSL"))) << f.said;
        // Only the first 20 characters are compared, since the finished sentence has details
        // filled in further on and differs from the catalogue's text there.
        EXPECT_TRUE(t.startsWith(zk::Txt(f.text).left(20))) << f.said << " -> " << t.toStdString();
    }
    // The message names no host here, so the name has to come from the server setting, without its
    // port: "mail.firma.at:587" becomes „mail.firma.at“.
    EXPECT_TRUE(EncryptionFailureText(QStringLiteral("mail.firma.at:587"),
                                      QStringLiteral("SSL: no alternative certificate subject name matches"))
                    .contains(QStringLiteral("„mail.firma.at“")));
    const QString sonst = EncryptionFailureText(QStringLiteral("m"), QStringLiteral("OpenSSL SSL_read: EOF"));
    EXPECT_TRUE(sonst.contains(QStringLiteral("(Meldung der Verbindung: OpenSSL SSL_read: EOF)")))
        << sonst.toStdString();
}

TEST_F(MailRunTest, CancelStopsAfterTheCurrentMailAndTheTestMailMergesLetterOne) {
    auto l = Open({QStringLiteral("a@k.at"), QStringLiteral("b@k.at"), QStringLiteral("c@k.at"),
                   QStringLiteral("d@k.at"), QStringLiteral("e@k.at")});
    l->settings.Engine = 1;
    // Cancels from within the run, as a click would while events are processed. The flag is set
    // once two calls are recorded, so the third mail is not started.
    view.onEvents = [&] {
        if (programs.calls.size() == 2) l->CancelRequested = true;
    };
    EXPECT_EQ(l->CmdSendAllProc().text, 27620);
    // The three recipients not reached are counted neither as failed nor as without address; only
    // the total of 5 shows them.
    EXPECT_EQ(view.counters, (QStringList{"5", "2", "0", "0"}));
    EXPECT_EQ(view.status, zk::Txt(27525) + QStringLiteral(" - Abgebrochen"));
    // The hook must go: the failing test mail further down is again the second recorded call and
    // would otherwise set the cancel flag.
    view.onEvents = {};

    programs.calls.clear();
    // Blanks around the typed address are cut off before it is used and kept as the test address
    // for next time.
    ui().expectInput(zk::Txt(27590), QStringLiteral("  test@firma.at "));
    EXPECT_EQ(l->CmdSendTestMailProc().text, 27595);
    ASSERT_EQ(programs.calls.size(), 1);
    EXPECT_TRUE(programs.calls.at(0).join(u' ').contains(QStringLiteral("Brief für Empfänger 1")));
    EXPECT_EQ(l->settings.TestAddress, QStringLiteral("test@firma.at"));
    ui().expectInput(zk::Txt(27590), std::nullopt);
    // A cancelled input gives text 0, which means no message box at all.
    EXPECT_EQ(l->CmdSendTestMailProc().text, 0);

    // An exit status other than 0 turns the test mail into a failure. A known status has a
    // catalogue text, an unknown one such as 99 is shown as the bare number.
    programs.code = 3;
    ui().expectInput(zk::Txt(27590), QStringLiteral("test@firma.at"));
    EXPECT_EQ(l->CmdSendTestMailProc().text, 27605);
    EXPECT_EQ(SendMailErrorText(3), zk::Txt(85512));
    EXPECT_EQ(SendMailErrorText(99), QStringLiteral("99"));
}

// With the letter as the mail's text, an empty or missing letter is left out and the run still
// counts as a success. An attachment that cannot be read is different: it fails each mail that
// should carry it.
TEST_F(MailRunTest, EmptyOrMissingLettersArePassedOverAndAnUnreadableAttachmentFailsTheMail) {
    zk::test::TestMailServer smtp(path(QStringLiteral("srv")), {});
    auto l = Open({QStringLiteral("a@kunde.at"), QStringLiteral("b@kunde.at"), QStringLiteral("c@kunde.at")},
                  test::FactoryFor(smtp));
    l->settings.SmtpServer = smtp.host();
    l->settings.Engine = 0;
    int n = 0;
    l->letterWriter = [&](const QString& file, int format) {
        ++n;
        if (n == 1) {  // written as nothing: 0 bytes
            zk::test::WriteFile(file, {});
            return true;
        }
        if (n == 2) return false;  // not written
        return server.SaveLetter(file, format);
    };
    EXPECT_EQ(l->CmdSendAllProc().text, 27615);
    EXPECT_EQ(view.counters, (QStringList{"3", "1", "0", "0"}));  // two passed over, counted nowhere
    EXPECT_EQ(smtp.messages().size(), 1);

    // A listed file gone before the run: asked, then each mail fails with its text.
    zk::test::WriteFile(path(QStringLiteral("weg.pdf")), "x");
    l->attachments.add({path(QStringLiteral("weg.pdf"))});
    QFile::remove(path(QStringLiteral("weg.pdf")));
    // An empty function gives the letters back to the normal writer, so the failures below come
    // from the attachment alone.
    l->letterWriter = {};
    ui().expectMessage(path(QStringLiteral("weg.pdf")), vbYes);
    EXPECT_EQ(l->CmdSendAllProc().text, 27625);
    EXPECT_EQ(view.counters, (QStringList{"3", "0", "3", "0"}));
    EXPECT_EQ(smtp.messages().size(), 1);
    EXPECT_TRUE(l->engines().LastSmtpError.contains(QStringLiteral("weg.pdf")));
}

// The listed files keep their own paths and order, and the letter follows them. Its typed name
// "../../Angebot" is cut down to "Angebot", so the copy stays in the private folder and gets the
// extension of document format 1.
TEST_F(MailRunTest, ThreeListedAttachmentsAndTheLetterLast) {
    QStringList files;
    for (const char* f : {"a.pdf", "b.txt", "c.xlsx"}) {
        files << path(QString::fromLatin1(f));
        zk::test::WriteFile(files.last(), "x");
    }
    auto l = Open({QStringLiteral("a@kunde.at")});
    l->settings.Engine = 1;
    l->mailType = 1;
    l->docFormat = 1;
    l->attachmentName = QStringLiteral("../../Angebot");
    view.text = "Text";
    l->attachments.add(files);
    EXPECT_EQ(l->CmdSendAllProc().text, 27615);
    ASSERT_EQ(programs.calls.size(), 1);
    QStringList attached;
    const QStringList& args = programs.calls.at(0);
    // Stops one short of the end, so that args.at(i + 1) exists even if "--attach" were the last
    // argument.
    for (int i = 0; i + 1 < args.size(); ++i)
        if (args.at(i) == QLatin1String("--attach")) attached << args.at(i + 1);
    ASSERT_EQ(attached.size(), 4);
    EXPECT_EQ(attached.mid(0, 3), files);
    EXPECT_TRUE(attached.at(3).startsWith(l->privateFolder()->path()));
    EXPECT_TRUE(attached.at(3).endsWith(QStringLiteral("/Angebot.rtf")));
}

// The first run has an attachment and the second has none, so a file name left in the log would
// show that the log was not emptied in between.
TEST_F(MailRunTest, TheLogsLinesInTheirOrderForTwoRunsInARow) {
    zk::test::WriteFile(path(QStringLiteral("Plan.pdf")), "x");
    auto l = Open({QStringLiteral("a@kunde.at"), QString()});
    l->settings.Engine = 1;
    l->attachments.add({path(QStringLiteral("Plan.pdf"))});
    EXPECT_EQ(l->CmdSendAllProc().text, 27615);
    l->attachments.remove({0});
    EXPECT_EQ(l->CmdSendAllProc().text, 27615);
    QStringList lines = l->log().lines();
    // Guards the fixed positions used below, the highest of them being at(14) and mid(15).
    ASSERT_GE(lines.size(), 16);
    EXPECT_TRUE(lines.at(0).startsWith(u'*'));  // the date line, bold
    EXPECT_EQ(lines.at(1), zk::AppHelper::FillPlaceholders(zk::Txt(27710), {2}));
    EXPECT_EQ(lines.at(2), zk::AppHelper::FillPlaceholders(zk::Txt(27715), {zk::Txt(27455)}));
    EXPECT_EQ(lines.at(3), QString());
    EXPECT_FALSE(lines.join(u'|').contains(QStringLiteral("Plan.pdf")));  // only the second run's lines
    const auto fill = [](int n, const QVariantList& v) {
        return zk::AppHelper::FillPlaceholders(zk::Txt(n), v);
    };
    // Ten lines, at positions 4 to 13. Both letters are merged, also the one for Kunde 2 without
    // address; only the sending part tells the two apart.
    const QStringList expected{
        QStringLiteral("*") + fill(27745, {2}),
        fill(27535, {1}),
        fill(27540, {1}),
        fill(27535, {2}),
        fill(27540, {2}),
        QStringLiteral("^*") + zk::Txt(27760),
        fill(27775, {QStringLiteral("Kunde 1"), QStringLiteral("a@kunde.at")}),
        fill(27785, {QStringLiteral("Kunde 1"), QStringLiteral("a@kunde.at")}),
        fill(27790, {QStringLiteral("Kunde 2")}),
        QString(),
    };
    EXPECT_EQ(lines.mid(4, expected.size()), expected);
    EXPECT_TRUE(lines.at(14).endsWith(zk::Txt(27795)));
    EXPECT_EQ(lines.mid(15), (QStringList{QStringLiteral("*") + zk::Txt(23990), fill(27800, {2}),
                                          fill(27805, {1}), fill(27810, {0}), fill(27815, {1})}));
}

TEST_F(MailRunTest, WithoutAPrivateFolderNoLetterIsSavedAndNothingWrongGoesOut) {
    zk::test::WriteFile(path(QStringLiteral("datei")), "kein Ordner");
    // The temporary folder now points to a plain file, in which no folder can be made. It has to
    // be set before Open(), and the next fixture's PrepareUser() replaces it.
    zk::folderSettings().glTmpPf = path(QStringLiteral("datei/"));
    auto l = Open({QStringLiteral("a@kunde.at"), QStringLiteral("b@kunde.at")});
    EXPECT_FALSE(l->privateFolder()->valid());
    l->settings.Engine = 1;
    // The same lack shows differently by type: in type 0 the missing letters are passed over, in
    // type 1 each missing letter is a failed mail. In neither case may the mail program be called.
    EXPECT_EQ(l->CmdSendAllProc().text, 27615);  // mail-text mode: both passed over
    EXPECT_EQ(view.counters, (QStringList{"2", "0", "0", "0"}));
    l->mailType = 1;
    view.text = "Text";
    EXPECT_EQ(l->CmdSendAllProc().text, 27625);  // attachment mode: failed mails
    EXPECT_EQ(view.counters, (QStringList{"2", "0", "2", "0"}));
    EXPECT_TRUE(programs.calls.isEmpty());
}

TEST_F(MailRunTest, ProgressFitsTheBarAndTheMessagesByResult) {
    NoMailView v;
    ADRMailLogik l(v);
    // The bar ends at 32768, so larger totals are scaled: step 20000 of 40000 becomes 20000 *
    // 32768 / 40000 = 16384. A total of 10 fits and is kept as it is.
    l.InitProgress(40000);
    EXPECT_EQ(l.progressMaximum(), 32768);
    l.StepProgress(20000);
    EXPECT_EQ(l.progressValue(), 16384);
    l.InitProgress(10);
    EXPECT_EQ(l.progressMaximum(), 10);
    // Maps a run's result to its message: 1 is success, -3 failed mails, -2 no recipients, -1
    // refused or stopped. A stopped test mail has text 0 and so shows no box.
    struct Case {
        int result, all, test;
    } const cases[] = {
        {1, 27615, 27595}, {-3, 27625, 27605}, {-2, 27600, 27600}, {-1, 27620, 0}, {0, 27610, 27610}};
    for (const Case& c : cases) {
        EXPECT_EQ(ADRMailLogik::SendAllMessage(c.result).text, c.all);
        EXPECT_EQ(ADRMailLogik::TestMailMessage(c.result).text, c.test);
    }
    // The success boxes carry the serial e-mail's title.
    EXPECT_EQ(ADRMailLogik::SendAllMessage(1).title, 27416);
    EXPECT_EQ(ADRMailLogik::TestMailMessage(1).title, 27416);
    EXPECT_EQ(zk::Txt(27416), QStringLiteral("Serien-E-Mail"));
    EXPECT_TRUE(ADRMailLogik::SendAllMessage(0).filled.contains(u'0'));
}

}  // namespace
}  // namespace zk::mail

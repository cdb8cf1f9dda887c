// The serial e-mail windows as a user works them: the mail window against
// the local server (attachment mode with PDF, a further file through the
// chooser, the password asked, the counters, the report, the settings and
// the private folder at closing), Esc during a run, the tabs and the
// advanced settings kept on cancel; the authentication dialog's states and
// checks; the signature.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Registry.h"
#include "mail/core/tests/MailTestSupport.h"
#include "mail/ui/ADRMailFrm.h"
#include "mail/ui/ADRMailOptFrm.h"
#include "mail/ui/frmEMailSignatur.h"
#include "printengine/core/PrintOutput.h"
#include "richtext/ui/RichTextControl.h"
#include "shell/core/ExternalPrograms.h"
#include "shell/core/MailHandOver.h"
#include "shell/hooks/MainWindowService.h"
#include "testsupport/FileSizeLimit.h"
#include "testsupport/Fixture.h"

namespace {

using BIBModul01::HKEY_CURRENT_USER;
using zk::mail::MailSettingsKey;

// The viewer: the documents it was asked to show.
class Viewer : public zk::print::PrintOutput {
public:
    // Counts the request and reports success without showing a window. The bool pointer is left
    // untouched, so the caller finds in it what it put there.
    bool ShowViewer(const zk::print::PrintDocument&, const zk::print::ViewerRequest&, bool*) override {
        ++shown;
        return true;
    }
    int shown = 0;
};

// Member order matters here: each borrow is declared after the object it lends, so it ends before
// that object is destroyed. The sink is built from server, which therefore has to stand before it.
class MailFenster : public zk::test::Fixture {
protected:
    // The members are built before this body runs, so the viewer and the recording mail program
    // are already lent when the user is prepared.
    MailFenster() { zk::mail::test::PrepareUser(path(QStringLiteral("tmp/"))); }
    // click() also emits clicked(), as a mouse click does; setChecked() would change the state but
    // leave out handlers connected to clicked().
    static void Choose(QRadioButton* o) { o->click(); }
    zk::textserver::TextServer server;
    zk::mail::test::LetterSink sink{server};
    Viewer viewer;
    zk::print::PrintOutputSlot::Borrow viewerBorrow{viewer};
    zk::mail::test::RecordingMailProgram programs;
    zk::ProcessWide<zk::ExternalPrograms>::Borrow programsBorrow{programs};
};

// Three destinations go in, one of them without an address, which gives 3 in all, 2 sent, 0 failed
// and 1 skipped. The inner block ends the window's life, so the checks after it see what closing
// left behind.
TEST_F(MailFenster, AllMailsWithPdfLettersAndAFurtherFileAgainstTheServer) {
    // The user name is later typed into the settings dialog, the password into the prompt of the
    // run, so the two reach the login by different ways.
    zk::test::TestMailServer smtp(path(QStringLiteral("srv")),
                                  {.user = QStringLiteral("huber"), .password = QStringLiteral("Geheim-42")});
    ASSERT_TRUE(smtp.running());
    zk::test::WriteFile(path(QStringLiteral("AGB.txt")), "Bedingungen");
    // Declared outside the block because the window, and with it logik(), is gone by the time the
    // folder's removal is checked.
    QString folder;
    {
        ADRMailFrm w(nullptr, zk::mail::test::FactoryFor(smtp));
        // The text server and the first destination go in by name through Qt's meta-object system,
        // the other two destinations by direct call. An undeclared property name would merely
        // create a dynamic property and hand the window no server.
        w.setProperty("Orvadis", QVariant::fromValue(&server));
        QMetaObject::invokeMethod(&w, "AddDestination", Q_ARG(QString, QStringLiteral("anna@kunde.at")),
                                  Q_ARG(QString, QStringLiteral("Anna Berger")));
        w.AddDestination(QString(), QStringLiteral("Ohne Adresse"));
        w.AddDestination(QStringLiteral("bert@kunde.at"), QStringLiteral("Bert Huber"));
        // The title counts the destination without an address as well.
        EXPECT_TRUE(w.windowTitle().contains(u'3'));
        EXPECT_EQ(w.TabStrip1->count(), 4);
        EXPECT_FALSE(w.cmd[8]->isEnabled());
        folder = w.logik().privateFolder()->path();
        EXPECT_TRUE(QFileInfo::exists(folder));

        QTest::keyClicks(w.Im[0], QStringLiteral("Ihr Angebot"));
        Choose(w.optMailType[1]);
        // This mail type brings one more tab, 5 instead of 4.
        EXPECT_EQ(w.TabStrip1->count(), 5);
        Choose(w.optSBDocFormat[3]);
        // The answer is queued before the click because the chooser is asked inside click(), where
        // the test has no turn of its own.
        ui().expectFiles(QStringList{path(QStringLiteral("AGB.txt"))});
        w.cmd[4]->click();
        EXPECT_EQ(w.ListViewAttachments->topLevelItemCount(), 1);
        w.TxMailText->setText(QStringLiteral("Sehr geehrte Damen und Herren"));

        Choose(w.optSendEngine[0]);
        w.Im[2]->setText(smtp.host());
        // The handler plays the user while the click on cmd[10] below is still running. The cast
        // rests on the window name given here, and the returned value stands for the dialog's
        // result.
        ui().expectWindow(QStringLiteral("ADRMailOptFrm"), [](QObject& o) {
            auto& d = static_cast<ADRMailOptFrm&>(o);
            d.chkAuthentication->click();
            d.Opt[0]->click();
            d.txt[0]->setText(QStringLiteral("huber"));
            // Keeping the password has to be the user's own choice. It stays off here, which is
            // why the run asks for the password.
            EXPECT_FALSE(d.chkSavePassword[0]->isChecked());
            d.Cmd[0]->click();
            return d.result();
        });
        w.cmd[10]->click();
        // One input is queued for two mails, so the password is expected to be asked once per run
        // and not once per mail.
        ui().expectInput(zk::Txt(29340), QStringLiteral("Geheim-42")).expectMessage(zk::Txt(27615));
        w.cmd[1]->click();
        EXPECT_EQ(w.lblNumDests->text(), QStringLiteral("3"));
        EXPECT_EQ(w.lblNumSentMails->text(), QStringLiteral("2"));
        EXPECT_EQ(w.lblNumSendFailures->text(), QStringLiteral("0"));
        EXPECT_EQ(w.lblNumSkippedDests->text(), QStringLiteral("1"));
        const QList<QByteArray> got = smtp.messages();
        // The skipped destination must not reach the server. The letter as PDF and the chosen file
        // are then looked for in both messages.
        ASSERT_EQ(got.size(), 2);
        for (const QByteArray& m : got) {
            EXPECT_TRUE(m.contains("filename=\"Serienbrief.pdf\""));
            EXPECT_TRUE(m.contains("filename=\"AGB.txt\""));
        }
        // The button was disabled before the run. This is an assertion because click() on a
        // disabled button does nothing, and the viewer count below would then fail for a
        // misleading reason.
        ASSERT_TRUE(w.cmd[8]->isEnabled());
        w.cmd[8]->click();
        EXPECT_EQ(viewer.shown, 1);
        w.cmd[0]->click();
    }
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_EQ(BIBModul01::Reg_GetValue(HKEY_CURRENT_USER, MailSettingsKey(), QStringLiteral("SMTPServer"))
                  .toString(),
              smtp.host());
    EXPECT_EQ(
        BIBModul01::Reg_GetValue(HKEY_CURRENT_USER, MailSettingsKey(), QStringLiteral("SmtpUser")).toString(),
        QStringLiteral("huber"));
    // Server and user name are kept, but the password was typed for this run alone: neither the
    // settings key nor the secret store may hold it.
    EXPECT_FALSE(
        BIBModul01::Reg_GetValue(HKEY_CURRENT_USER, MailSettingsKey(), QStringLiteral("SmtpPassword"))
            .isValid());
    EXPECT_TRUE(secrets().entries().empty());
}

// A server that answers but offers no encryption: the message says so and
// what the server needs, under the window's title; the status shows the
// abort; the server field says how a port is given.
TEST_F(MailFenster, AServerWithoutEncryptionIsNamedAsSuchAndTheRunStops) {
    zk::test::TestMailServer plain(path(QStringLiteral("plain")), {.tls = false});
    ASSERT_TRUE(plain.running());
    ADRMailFrm w(nullptr, zk::mail::test::FactoryFor(plain));
    w.setOrvadis(&server);
    w.AddDestination(QStringLiteral("anna@kunde.at"), QStringLiteral("Anna Berger"));
    w.Im[0]->setText(QStringLiteral("Betreff"));
    Choose(w.optSendEngine[0]);
    w.Im[2]->setText(plain.host());
    EXPECT_TRUE(w.Im[2]->toolTip().contains(QStringLiteral("Server:Port")));
    EXPECT_TRUE(w.Im[2]->placeholderText().contains(QStringLiteral("Server:Port")));
    w.show();
    // The messages are queued in the order they are due: first the one about the server, then the
    // one the run cancelled by Esc also ends with.
    ui().expectMessage(QStringLiteral("STARTTLS")).expectMessage(zk::Txt(27620));
    w.cmd[1]->click();
    ui().verifyAllUsed();
    // The text checks below read the first message, so the test stops here unless both are
    // present.
    ASSERT_EQ(ui().shownMessages().size(), 2u);
    const zk::MessageRequest& m = ui().shownMessages().front();
    EXPECT_TRUE(m.text.contains(QStringLiteral("\"%1\" antwortet, bietet aber keine").arg(plain.host())))
        << m.text.toStdString();
    EXPECT_TRUE(m.text.contains(QStringLiteral("465")));
    EXPECT_EQ(m.title, w.windowTitle());
    EXPECT_TRUE(w.Frm[3]->title().endsWith(zk::Txt(27735))) << w.Frm[3]->title().toStdString();
    // The run has to stop before a letter is handed over unencrypted.
    EXPECT_TRUE(plain.messages().isEmpty());
}

// Esc is pressed while the second of five mails is handed over. That mail is still completed, so 2
// calls and 2 sent mails are expected, and the remaining three are not begun.
TEST_F(MailFenster, EscDuringARunCancelsAndTheWindowClosesAfterIt) {
    ADRMailFrm w;
    w.setOrvadis(&server);
    for (int i = 1; i <= 5; ++i)
        w.AddDestination(QStringLiteral("k%1@kunde.at").arg(i), QStringLiteral("K%1").arg(i));
    w.Im[0]->setText(QStringLiteral("Betreff"));
    Choose(w.optSendEngine[1]);
    bool closedDuring = false;
    programs.onCall = [&] {
        if (programs.calls.size() == 2) {
            QTest::keyClick(&w, Qt::Key_Escape);
            // Noted right after the key press: closing at this point would take the window away
            // while its run is still on the call stack.
            closedDuring = !w.isVisible();
        }
    };
    // A window never shown would set closedDuring to true and let the last visibility check pass
    // without meaning anything.
    w.show();
    ui().expectMessage(zk::Txt(27620));
    w.cmd[1]->click();
    EXPECT_FALSE(closedDuring);
    EXPECT_EQ(programs.calls.size(), 2);
    EXPECT_EQ(w.lblNumSentMails->text(), QStringLiteral("2"));
    EXPECT_FALSE(w.isVisible());  // closed once the run had returned
}

TEST_F(MailFenster, AdvancedSettingsKeptOnCancelAndTheDialogsRules) {
    ADRMailFrm w;
    // A copy, so that the comparison after the cancelled dialog is not made against the same
    // object.
    zk::mail::MailAuth before = w.logik().settings.auth;
    ui().expectWindow(QStringLiteral("ADRMailOptFrm"), [](QObject& o) {
        auto& d = static_cast<ADRMailOptFrm&>(o);
        d.chkAuthentication->click();
        d.txt[0]->setText(QStringLiteral("neu"));
        d.Cmd[1]->click();
        return 0;
    });
    w.cmd[10]->click();
    EXPECT_EQ(w.logik().settings.auth, before);

    ADRMailOptFrm d;
    zk::mail::MailAuth a;
    a.AuthenticationMode = 7;  // ignored
    d.setValues(a);
    EXPECT_FALSE(d.Opt[0]->isEnabled());
    EXPECT_FALSE(d.txt[0]->isEnabled());
    d.Cmd[0]->click();  // off: passes with everything empty
    EXPECT_EQ(d.DialogResult(), 1);
    d.chkAuthentication->click();
    // The two options open different fields: this one enables txt[4] and leaves txt[0] locked.
    d.Opt[1]->click();
    EXPECT_TRUE(d.txt[4]->isEnabled());
    EXPECT_FALSE(d.txt[0]->isEnabled());
    // The checks speak one at a time. With txt[4] empty the first message comes; once it is
    // filled, the three blanks in txt[2] bring the second, since blanks do not count as an entry.
    ui().expectMessage(zk::Txt(29385));
    d.Cmd[0]->click();
    d.txt[4]->setText(QStringLiteral("pop.firma.at"));
    d.txt[2]->setText(QStringLiteral("   "));
    ui().expectMessage(zk::Txt(29390));
    d.Cmd[0]->click();
    // The values can be read although the last confirmation was refused.
    EXPECT_EQ(d.values().PopServer, QStringLiteral("pop.firma.at"));

    zk::NoSecretStore none;
    // Lent before the dialog is built, so the dialog meets a store that cannot keep anything. The
    // saved wish to keep the password must then appear unticked and locked, although
    // SaveSmtpPassword is true.
    zk::SecretStoreSlot::Borrow borrow(none);
    ADRMailOptFrm without;
    a.AuthenticationNeeded = true;
    a.AuthenticationMode = 0;
    a.SaveSmtpPassword = true;
    without.setValues(a);
    EXPECT_FALSE(without.chkSavePassword[0]->isEnabled());
    EXPECT_FALSE(without.chkSavePassword[0]->isChecked());
    EXPECT_EQ(without.txt[1]->echoMode(), QLineEdit::Password);
}

TEST_F(MailFenster, MailTextLoadedSavedAndADamagedOneRefused) {
    ADRMailFrm w;
    w.optMailType[1]->click();
    // cmd[7] loads and cmd[6] saves; with no text there is nothing to save.
    EXPECT_FALSE(w.cmd[6]->isEnabled());
    // The braces are never closed, so the file starts like RTF but cannot be read to its end. The
    // message has to name the file, and the text has to stay as it was.
    zk::test::WriteFile(path(QStringLiteral("kaputt.rtf")), "{\\rtf1 {{{");
    ui().expectFile(path(QStringLiteral("kaputt.rtf"))).expectMessage(path(QStringLiteral("kaputt.rtf")));
    w.cmd[7]->click();
    EXPECT_TRUE(w.TxMailText->text().isEmpty());
    EXPECT_FALSE(w.cmd[6]->isEnabled());

    // Single-byte ANSI codes for the umlaut and the sharp s. The literal is split because the
    // following "e" is a hex digit and would be read as part of the escape.
    zk::test::WriteFile(path(QStringLiteral("text.rtf")),
                        "Gr\xfc\xdf"
                        "e aus Wien");  // plain text under ".rtf"
    ui().expectFile(path(QStringLiteral("text.rtf")));
    w.cmd[7]->click();
    EXPECT_EQ(w.TxMailText->text(), QStringLiteral("Grüße aus Wien"));
    EXPECT_TRUE(w.cmd[6]->isEnabled());

    zk::test::WriteFile(path(QStringLiteral("alt.txt")), "alter Text");
    ui().expectFile(path(QStringLiteral("alt.txt")));  // replaced without a question
    w.cmd[6]->click();
    // The ending chosen for saving decides the format: ".txt" gives the plain ANSI bytes back,
    // ".rtf" below gives RTF although the text was loaded as plain.
    EXPECT_EQ(zk::test::ReadFile(path(QStringLiteral("alt.txt"))), QByteArray("Gr\xfc\xdf"
                                                                              "e aus Wien"));
    ui().expectFile(path(QStringLiteral("neu.rtf")));
    w.cmd[6]->click();
    EXPECT_TRUE(zk::test::ReadFile(path(QStringLiteral("neu.rtf"))).startsWith("{\\rtf"));
}

// A save the disk cuts short says so and keeps the old file.
TEST_F(MailFenster, AMailTextSaveCutShortKeepsTheOldFile) {
    ADRMailFrm w;
    w.optMailType[1]->click();
    // 12000 characters against the limit of 10000 bytes below, so the write cannot be completed.
    zk::test::WriteFile(path(QStringLiteral("lang.txt")), QByteArray(12000, 'x'));
    ui().expectFile(path(QStringLiteral("lang.txt")));
    w.cmd[7]->click();
    // With the button disabled the click would do nothing, and the old file would survive without
    // the save having been tried.
    ASSERT_TRUE(w.cmd[6]->isEnabled());
    zk::test::WriteFile(path(QStringLiteral("alt.txt")), "alter Text");
    ui().expectFile(path(QStringLiteral("alt.txt"))).expectMessage(QString());
    {
        // The limit lives in a block of its own so that it is lifted before the files are read and
        // compared.
        const zk::test::FileSizeLimit grenze(10000);
        w.cmd[6]->click();
    }
    EXPECT_EQ(zk::test::ReadFile(path(QStringLiteral("alt.txt"))), QByteArray("alter Text"));
    // Looks for leftovers whose names start with the target's name and a further dot; hidden files
    // are included so that none goes unnoticed.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("alt.txt.")),
              QStringList());
}

// F1 in each window asks the main window for its help page.
TEST_F(MailFenster, F1ShowsEachWindowsHelp) {
    // Collects the names in the order asked, so the comparison at the end also shows that each key
    // press led to exactly one request.
    struct Hilfe : zk::MainWindowService {
        void hilfe(const QString& fenster) override { anker << fenster; }
        QStringList anker;
    } hilfe;
    zk::ProcessWide<zk::MainWindowService>::Borrow borrow(hilfe);
    ADRMailFrm mail;
    ADRMailOptFrm opt;
    frmEMailSignatur sig;
    QTest::keyClick(&mail, Qt::Key_F1);
    QTest::keyClick(&opt, Qt::Key_F1);
    QTest::keyClick(&sig, Qt::Key_F1);
    EXPECT_EQ(hilfe.anker, (QStringList{"ADRMailFrm", "ADRMailOptFrm", "frmEMailSignatur"}));
}

TEST_F(MailFenster, SignatureDefaultStoredEmptiedAndCancelled) {
    // Reads the registry anew at each call, so the checks see the stored state and not that of a
    // window.
    auto stored = [] {
        return BIBModul01::Reg_GetValue(HKEY_CURRENT_USER, zk::programIdentity().gCommonKey,
                                        QStringLiteral("EMailSignatur"));
    };
    {
        frmEMailSignatur s;
        // With nothing stored the window offers the default. The edit field separates lines with
        // \n, the stored text with \r\n, hence the replacement before comparing.
        EXPECT_EQ(
            s.Text1->toPlainText(),
            QString(BIBModul01::StandardSignatur()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        s.cmdBeenden[1]->click();
    }
    EXPECT_EQ(stored().toString(), BIBModul01::StandardSignatur());
    {
        frmEMailSignatur s;
        s.Text1->setPlainText(QStringLiteral("Mit freundlichen Grüßen\nBüro Huber"));
        s.cmdBeenden[1]->click();
    }
    EXPECT_EQ(stored().toString(), QStringLiteral("Mit freundlichen Grüßen\r\nBüro Huber"));
    {
        frmEMailSignatur s;
        EXPECT_EQ(s.Text1->toPlainText(), QStringLiteral("Mit freundlichen Grüßen\nBüro Huber"));
        s.Text1->setPlainText(QStringLiteral("anders"));
        // cmdBeenden[0] leaves without storing, so the text of the round before must still be
        // there.
        s.cmdBeenden[0]->click();
    }
    EXPECT_EQ(stored().toString(), QStringLiteral("Mit freundlichen Grüßen\r\nBüro Huber"));
    {
        frmEMailSignatur s;
        s.Text1->clear();
        s.cmdBeenden[1]->click();
    }
    // An emptied signature removes the value itself instead of storing an empty text, which
    // isValid() tells apart.
    EXPECT_FALSE(stored().isValid());
}

}  // namespace

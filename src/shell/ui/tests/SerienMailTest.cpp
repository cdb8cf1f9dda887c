// Serial e-mail as a user reaches it in the running program: Extras ->
// "&Adressverwaltung", the print menu's serial letters, a template and a
// control file of three recipients (one without an address), "E-Mail"; in
// the mail window the subject, PDF attachments, a further file, the server
// with a log-on whose password is asked, "&Alle senden" against the local
// server, the report; then the test mail and the desktop's mail program.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include "addresseditor/core/tests/AdrEditorFixture.h"
#include "addresseditor/ui/ADRBearbeitenFrm.h"
#include "addressprint/core/tests/AdressdruckTestSupport.h"
#include "addressprint/core/tests/AusgabeAttrappe.h"
#include "addressprint/ui/ADRSBDruckenFrm.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Registry.h"
#include "mail/core/MailEinstellungen.h"
#include "mail/core/tests/MailTestSupport.h"
#include "mail/ui/ADRMailFrm.h"
#include "mail/ui/ADRMailOptFrm.h"
#include "richtext/ui/RichTextControl.h"
#include "shell/core/tests/RecordingPrograms.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/ui/MDIMain.h"
#include "shell/ui/tests/MainWindowFixture.h"
#include "ui/core/DialogRegistry.h"

namespace SerienMailTestDetail {

using BIBModul01::HKEY_CURRENT_USER;

// Oeffnen brings up the address window and Manager goes on to the mail window, where the test's
// own callback takes over. The windows open inside one another, so the expectations are nested in
// the same way.
class SerienMail : public zk::test::MainWindowFixture {
protected:
    ADRBearbeitenFrm* Oeffnen() {
        // w_ owns the main window and through it the address window. The pointer returned is valid
        // for as long as w_ is.
        w_ = std::make_unique<MDIMain>();
        EXPECT_TRUE(w_->Form_Load());
        EXPECT_TRUE(QDir().mkpath(path(QStringLiteral("adr"))));
        EXPECT_TRUE(QDir().mkpath(path(QStringLiteral("vorlagen"))));
        // The folders are set after loading and before the menu entry is triggered, so the address
        // window opens on the test's own folders.
        zk::folderSettings().glAdrPf = path(QStringLiteral("adr/"));
        zk::folderSettings().glDocVorlPf = path(QStringLiteral("vorlagen/"));
        zk::mail::test::PrepareUser(path(QStringLiteral("tmp/")));
        AdrEditorTest::Adressordner();
        w_->show();
        QApplication::setActiveWindow(w_.get());
        w_->entry(QStringLiteral("menEX"), 0)->trigger();
        const QList<QMdiSubWindow*> fenster = w_->mdiArea()->subWindowList();
        // Null if there is not exactly one window or if it is of another type; the tests assert on
        // that.
        return fenster.size() == 1 ? qobject_cast<ADRBearbeitenFrm*>(fenster.first()->widget()) : nullptr;
    }
    // The serial-letter manager with the template and control file, "E-Mail".
    void Manager(ADRBearbeitenFrm& frm, std::function<int(QObject&)> mail) {
        const QString vorlage = path(QStringLiteral("vorlagen/Brief.SbDrVo"));
        const QString steuer = path(QStringLiteral("vorlagen/Kunden.SBSt"));
        AdressdruckTest::Vorlage(64, vorlage);
        AdressdruckTest::Steuerdatei(28, steuer);
        // The callback runs during trigger() at the end, so the paths captured by reference are
        // still alive then. mail is captured by copy.
        ui().expectWindow(QStringLiteral("ADRSBDruckenFrm"), [&, mail](QObject& o) {
            auto& f = static_cast<ADRSBDruckenFrm&>(o);
            // Each file answer is set directly before the click that asks for it: the template
            // first, then the control file.
            ui().expectFile(vorlage);
            QTest::mouseClick(f.cmdHaupt[1], Qt::LeftButton);
            ui().expectFile(steuer);
            QTest::mouseClick(f.cmdDatQu[1], Qt::LeftButton);
            // Checked because click() on a disabled button does nothing, and the mail window would
            // then be missing without a clear reason.
            EXPECT_TRUE(f.CmdPrint[2]->isEnabled());
            ui().expectWindow(QStringLiteral("ADRMailFrm"), mail);
            f.CmdPrint[2]->click();
            // Reached once the mail callback has returned and its window is closed.
            QTest::mouseClick(f.cmdClose, Qt::LeftButton);
            return f.result();
        });
        QAction* a = frm.aktionen.value(QStringLiteral("menDruck(3)"));
        // value() gives null for an unknown name. The assertion leaves only this helper, not the
        // test that called it.
        ASSERT_NE(a, nullptr);
        a->trigger();
    }
    zk::ShellCommandsScope commands_;
    zk::test::RecordingProgramsScope programs_;
    zk::DialogRegistryScope dialogs_;
    zk::print::PrintOutputSlot::Scope<AdressdruckTest::Ausgabe> ausgabe_;
    // Declared last and so destroyed first: the main window goes while the commands, programs,
    // dialogs and print output it uses are still in place.
    std::unique_ptr<MDIMain> w_;
};

// Two runs go through the same mail window: the serial mail to three recipients, then one test
// mail. What was sent is checked on the server's side after the window is closed.
TEST_F(SerienMail, AllMailsFromTheSerialLetterManagerAgainstTheLocalServer) {
    zk::test::TestMailServer smtp(path(QStringLiteral("srv")),
                                  {.user = QStringLiteral("huber"), .password = QStringLiteral("Geheim-42")});
    ASSERT_TRUE(smtp.running());
    zk::test::WriteFile(path(QStringLiteral("AGB.txt")), "Bedingungen");
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    // Kept outside the callback, so that the folder can be looked for after the window is gone.
    QString privat;
    Manager(*frm, [&](QObject& o) {
        auto& m = static_cast<ADRMailFrm&>(o);
        // Set before anything is sent, so that the window's mail engines talk to the local server.
        m.logik().engines().setFactory(zk::mail::test::FactoryFor(smtp));
        privat = m.logik().privateFolder()->path();
        EXPECT_TRUE(m.windowTitle().contains(u'3'));
        m.show();
        QTest::keyClicks(m.Im[0], QStringLiteral("Ihr Angebot"));
        m.optMailType[1]->click();
        m.optSBDocFormat[3]->click();
        ui().expectFiles(QStringList{path(QStringLiteral("AGB.txt"))});
        QTest::mouseClick(m.cmd[4], Qt::LeftButton);
        m.TxMailText->setText(QStringLiteral("Sehr geehrte Damen und Herren"));
        m.optSendEngine[0]->click();
        m.Im[2]->setText(smtp.host());
        // Expected before the options button is clicked, as the dialog runs inside that click.
        // Only the user name is entered there; the password is left to be asked for when sending.
        ui().expectWindow(QStringLiteral("ADRMailOptFrm"), [](QObject& d) {
            auto& opt = static_cast<ADRMailOptFrm&>(d);
            opt.chkAuthentication->click();
            opt.Opt[0]->click();
            opt.txt[0]->setText(QStringLiteral("huber"));
            QTest::mouseClick(opt.Cmd[0], Qt::LeftButton);
            return opt.result();
        });
        QTest::mouseClick(m.cmd[10], Qt::LeftButton);
        // Both answers are used up by the one click below: the password first, then the closing
        // message.
        ui().expectInput(zk::Txt(29340), QStringLiteral("Geheim-42")).expectMessage(zk::Txt(27615));
        QTest::mouseClick(m.cmd[1], Qt::LeftButton);
        // The counters must add up: 2 sent + 0 failed + 1 skipped = 3 recipients. A missing
        // address counts as skipped, not as a failure.
        EXPECT_EQ(m.lblNumDests->text(), QStringLiteral("3"));
        EXPECT_EQ(m.lblNumSentMails->text(), QStringLiteral("2"));
        EXPECT_EQ(m.lblNumSendFailures->text(), QStringLiteral("0"));
        EXPECT_EQ(m.lblNumSkippedDests->text(), QStringLiteral("1"));
        // Compared with the count before the click, so output shown earlier does not matter.
        const int shownBefore = int(ausgabe_->gezeigt.size());
        QTest::mouseClick(m.cmd[8], Qt::LeftButton);
        EXPECT_EQ(int(ausgabe_->gezeigt.size()), shownBefore + 1);  // the report in the viewer

        // The test mail to one address: letter 1 only.
        ui().expectInput(zk::Txt(27590), QStringLiteral("test@firma.at")).expectMessage(zk::Txt(27595));
        QTest::mouseClick(m.cmd[2], Qt::LeftButton);
        QTest::mouseClick(m.cmd[0], Qt::LeftButton);
        return 0;
    });
    const QList<QByteArray> got = smtp.messages();
    // Two from the serial run and one test mail. The assertion also protects the access to the
    // third envelope below.
    ASSERT_EQ(got.size(), 3);
    for (const QByteArray& mail : got) {
        EXPECT_TRUE(mail.contains("filename=\"Serienbrief.pdf\""));
        EXPECT_TRUE(mail.contains("filename=\"AGB.txt\""));
    }
    // Index 2 is the third envelope. It names the test address alone, so the test mail did not go
    // to the recipients of the control file.
    EXPECT_EQ(smtp.notes(QStringLiteral("envelopes.txt")).value(2),
              QStringLiteral("3 office@firma.at test@firma.at"));
    // The window's private folder must be gone once the window is closed.
    EXPECT_FALSE(QFileInfo::exists(privat));
    const QString key = zk::mail::MailSettingsKey();
    EXPECT_EQ(BIBModul01::Reg_GetValue(HKEY_CURRENT_USER, key, QStringLiteral("SMTPServer")).toString(),
              smtp.host());
    EXPECT_EQ(BIBModul01::Reg_GetValue(HKEY_CURRENT_USER, key, QStringLiteral("TestAddress")).toString(),
              QStringLiteral("test@firma.at"));
    // The server and the test address are remembered, but the password that was typed in must be
    // neither in the settings nor among the stored secrets.
    EXPECT_FALSE(BIBModul01::Reg_GetValue(HKEY_CURRENT_USER, key, QStringLiteral("SmtpPassword")).isValid());
    EXPECT_TRUE(secrets().entries().empty());
}

// The second way of sending: no server is involved, and the recorded program starts stand for the
// mails.
TEST_F(SerienMail, TheDesktopsMailProgramGetsOneMailPerRecipient) {
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    Manager(*frm, [&](QObject& o) {
        auto& m = static_cast<ADRMailFrm&>(o);
        m.show();
        m.Im[0]->setText(QStringLiteral("Rundschreiben"));
        m.optSendEngine[1]->click();
        ui().expectMessage(zk::Txt(27615));
        QTest::mouseClick(m.cmd[1], Qt::LeftButton);
        EXPECT_EQ(m.lblNumSkippedDests->text(), QStringLiteral("1"));
        QTest::mouseClick(m.cmd[0], Qt::LeftButton);
        return 0;
    });
    const auto& calls = programs_->started;
    // Three recipients less the one without an address leave two starts, in the order of the
    // control file. The size is asserted before the entries are accessed.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_TRUE(calls[0].arguments.contains(QStringLiteral("h@x.at")));
    EXPECT_TRUE(calls[1].arguments.contains(QStringLiteral("k@x.at")));
    EXPECT_TRUE(
        calls[0].arguments.join(u' ').contains(QStringLiteral("Huber")));  // the merged letter as body
}

}  // namespace SerienMailTestDetail

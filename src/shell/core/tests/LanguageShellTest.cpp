/*
 * Checks how the shell reads its languages, lists files, tests folders for writing, opens pages
 * and hands mails over. Most tests replace the external programs by a recorder, whose lists of
 * opened addresses and started commands are then compared. The recorder's settings for installed
 * programs, success and exit code play the failures, and the expected message is announced before
 * the call that shows it. One test starts real shell processes to check the waiting itself.
 */
#include <QDir>
#include <QFile>
#include <QThread>

#include <unistd.h>

#include "base/core/FolderSettings.h"
#include "base/core/LanguageSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "shell/core/LanguageShell.h"
#include "shell/core/MailHandOver.h"
#include "shell/core/MainMenuCommands.h"
#include "shell/core/tests/RecordingPrograms.h"
#include "shell/core/tests/ShellFixture.h"

namespace {

class LanguageShell : public zk::test::ShellFixture {
protected:
    // In place for the length of each test, so pages and mails are recorded and no browser or mail
    // program of the desktop comes up.
    zk::test::RecordingProgramsScope programs_;
};

TEST_F(LanguageShell, MissingLanguagesBecomeAustriaBeforeTheCatalogueStarts) {
    const QString pk = zk::programIdentity().gProgramKey;
    EXPECT_EQ(BIBModul01::SpracheLesen(), -1);
    // The replacement is written back to the user's settings as well as used for the run, so the
    // next start finds a language.
    EXPECT_EQ(UserText(pk, QStringLiteral("Zk4_7_Sprache")), QStringLiteral("Austria"));
    EXPECT_EQ(UserText(pk, QStringLiteral("Zk4_7_PRNSprache")), QStringLiteral("Austria"));
    EXPECT_EQ(zk::languageSettings().gSprache, QStringLiteral("Austria"));
    // The texts for yes and no show that the catalogue was loaded after the language had been
    // settled.
    EXPECT_EQ(zk::languageSettings().gTextJa, QStringLiteral("Ja"));
    EXPECT_EQ(zk::languageSettings().gTextNein, QStringLiteral("Nein"));

    // Blanks: a blank print language counts as empty, a blank interface language does not.
    User(pk, QStringLiteral("Zk4_7_Sprache"), QStringLiteral("  "));
    User(pk, QStringLiteral("Zk4_7_PRNSprache"), QStringLiteral("  "));
    EXPECT_EQ(BIBModul01::SpracheLesen(), -1);
    // The two blanks are kept as they are, while the print language below is replaced; a change
    // that treats both alike breaks one of these lines.
    EXPECT_EQ(zk::languageSettings().gSprache, QStringLiteral("  "));
    EXPECT_EQ(UserText(pk, QStringLiteral("Zk4_7_PRNSprache")), QStringLiteral("Austria"));
}

TEST_F(LanguageShell, FileListSortsTheMatchingPlainFiles) {
    QStringList liste;
    // Starts at -1, so the 0 below must have been written by the call.
    qint32 anzahl = -1;
    BIBModul01::DateiListe(path(QStringLiteral("*.ZMP")), liste, anzahl);
    EXPECT_EQ(anzahl, 0);
    // The list keeps an empty text at index 0 and its files count from 1. No match therefore gives
    // one empty element, not an empty list.
    EXPECT_EQ(liste, QStringList{QString()});

    // "A.zmp" must match "*.ZMP" in spite of its lower case, and "d.ZMF" must not. The names are
    // created out of order to show the sorting.
    for (const char* n : {"c.ZMP", "A.zmp", "b.ZMP", "d.ZMF"})
        zk::test::WriteFile(path(QString::fromUtf8(n)), "x");
    // A folder whose name fits the pattern is not a file, so the count below stays at 3.
    QDir().mkdir(path(QStringLiteral("ordner.ZMP")));
    BIBModul01::DateiListe(folder() + QStringLiteral("/*.ZMP"), liste, anzahl);
    EXPECT_EQ(anzahl, 3);
    EXPECT_EQ(liste, (QStringList{QString(), QStringLiteral("A.zmp"), QStringLiteral("b.ZMP"),
                                  QStringLiteral("c.ZMP")}));

    // A blank pattern resets the count from 3 to 0.
    BIBModul01::DateiListe(QStringLiteral("   "), liste, anzahl);
    EXPECT_EQ(anzahl, 0);
}

TEST_F(LanguageShell, WriteTestOfAFolder) {
    EXPECT_TRUE(BIBModul01::VerzeichnisSchreibTest(folder()));
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Files).isEmpty());  // nothing left behind
    EXPECT_FALSE(BIBModul01::VerzeichnisSchreibTest(path(QStringLiteral("fehlt"))));
    QDir().mkdir(path(QStringLiteral("nurlesen")));
    // Read and enter, but no write permission: the folder exists, and only the attempt to write
    // can tell.
    QFile::setPermissions(path(QStringLiteral("nurlesen")), QFile::ReadOwner | QFile::ExeOwner);
    if (::geteuid() != 0) {  // root writes everywhere
        EXPECT_FALSE(BIBModul01::VerzeichnisSchreibTest(path(QStringLiteral("nurlesen"))));
    }
}

TEST_F(LanguageShell, BrowserAndMailProgramsOfTheDesktop) {
    bool browser = false, mail = false;
    BIBModul01::BrowserMapiPruefen(browser, mail);
    EXPECT_TRUE(browser);
    EXPECT_TRUE(mail);
    EXPECT_EQ(zk::folderSettings().gBrowserBefehl, QStringLiteral("/usr/bin/xdg-open"));
    // An ending that no program is registered for gives an empty command.
    EXPECT_TRUE(BIBModul01::OeffnenBefehl(QStringLiteral(".keine-solche-endung")).isEmpty());

    programs_->installed.clear();
    // The first check stored the browser command here, so it is emptied along with the list of
    // installed programs; otherwise the old command would still be set.
    zk::folderSettings().gBrowserBefehl.clear();
    BIBModul01::BrowserMapiPruefen(browser, mail);
    EXPECT_FALSE(browser);
    EXPECT_FALSE(mail);
    // No browser: nothing is opened, and the user is told.
    ui().expectMessage(zk::Txt(95105));
    BIBModul01::HtmlAnzeigen(QStringLiteral("https://example.org/"));
    EXPECT_TRUE(programs_->opened.empty());
}

// The desktop's opener is there but finds no browser: it answers at once, and
// the user is told, for the help pages, the online documentation (Liveupdate)
// and the web pages alike.
TEST_F(LanguageShell, AnOpenerWithoutABrowserIsToldToTheUser) {
    // Calls the base class's openUrl in place of the recorder's. The address then goes through a
    // recorded program start, and the exit code set below decides the outcome.
    struct OhneBrowser : zk::test::RecordingPrograms {
        bool openUrl(const QUrl& url) override { return ExternalPrograms::openUrl(url); }
    };
    zk::ProcessWide<zk::ExternalPrograms>::Scope<OhneBrowser> programme;
    zk::folderSettings().gBrowserBefehl = QStringLiteral("/usr/bin/xdg-open");
    // Two exit codes of the opener itself and the value for a program that could not be started
    // must lead to the same messages.
    for (const int code : {3, 4, zk::ExternalPrograms::kNichtGestartet}) {
        SCOPED_TRACE(code);
        programme->exitCode = code;
        ui().expectMessage(zk::Txt(95105));
        BIBModul01::OnlineDokuOeffnen();
        ui().expectMessage(zk::Txt(95105));
        zk::FensterHilfeZeigen(QStringLiteral("MDIMain"));
        // A web page has a message text of its own, unlike the documentation and the help pages.
        ui().expectMessage(zk::Txt(45600));
        BIBModul01::HtmlAnzeigen(QStringLiteral("https://example.org/"));
    }
    // Handed on, or still busy handing on: nothing to say.
    for (const int code : {0, zk::ExternalPrograms::kLaeuftNoch}) {
        programme->exitCode = code;
        BIBModul01::OnlineDokuOeffnen();
        BIBModul01::HtmlAnzeigen(QStringLiteral("https://example.org/"));
    }
    // Checked with ASSERT, because back() on an empty list is undefined.
    ASSERT_FALSE(programme->started.empty());
    EXPECT_EQ(programme->started.back().program, QStringLiteral("/usr/bin/xdg-open"));
    EXPECT_EQ(programme->started.back().arguments, QStringList{QStringLiteral("https://example.org/")});
}

TEST_F(LanguageShell, PagesOpenOnlyAsWebAddressesOrLocalFiles) {
    zk::folderSettings().gBrowserBefehl = QStringLiteral("/usr/bin/xdg-open");
    BIBModul01::HtmlAnzeigen(QStringLiteral("https://example.org/seite.htm"));
    BIBModul01::HtmlAnzeigen(path(QStringLiteral("menu.htm")));
    BIBModul01::HtmlAnzeigen(QStringLiteral(" www.firma.at "));       // a web link typed without its scheme
    BIBModul01::HtmlAnzeigen(QStringLiteral("javascript:alert(1)"));  // other schemes: nothing
    // A drive letter reads like a scheme named "c" and is not taken for a local file.
    BIBModul01::HtmlAnzeigen(QStringLiteral("C:/x.htm"));
    BIBModul01::HtmlAnzeigen(QStringLiteral("  "));
    // Of the six calls, the web address, the local file and the link without a scheme arrive; the
    // other three leave no entry.
    ASSERT_EQ(programs_->opened.size(), 3u);
    EXPECT_EQ(programs_->opened[0].scheme(), QStringLiteral("https"));
    EXPECT_EQ(programs_->opened[1].toLocalFile(), path(QStringLiteral("menu.htm")));
    EXPECT_EQ(programs_->opened[2].toString(), QStringLiteral("http://www.firma.at"));

    programs_->openSucceeds = false;
    ui().expectMessage(QStringLiteral("nicht gefunden"));
    BIBModul01::HtmlAnzeigen(QStringLiteral("http://example.org/"));
    EXPECT_FALSE(zk::IsAllowedUrl(QUrl(QStringLiteral("ftp://example.org/"))));
    // The scheme alone is not enough: a file address without a path is refused.
    EXPECT_FALSE(zk::IsAllowedUrl(QUrl(QStringLiteral("file:"))));
}

class Mail : public LanguageShell {};

TEST_F(Mail, HandsTheMailOverAsAnArgumentList) {
    QString text = QStringLiteral("Hallo");
    // The blank attachment is dropped. The address begins with a dash and is passed right after
    // "--to", so that it is read as a value and not as an option.
    EXPECT_TRUE(BIBModul01::EMailVersand({path(QStringLiteral("a.pdf")), QStringLiteral(" ")},
                                         QStringLiteral("-x@example.org"), QStringLiteral("Rechnung 1"), text,
                                         false));
    // Without the signature flag the caller's text stays unchanged.
    EXPECT_EQ(text, QStringLiteral("Hallo"));
    ASSERT_EQ(programs_->started.size(), 1u);
    EXPECT_EQ(programs_->started[0].program, QStringLiteral("/usr/bin/xdg-email"));
    EXPECT_EQ(programs_->started[0].arguments,
              (QStringList{QStringLiteral("--utf8"), QStringLiteral("--subject"),
                           QStringLiteral("Rechnung 1"), QStringLiteral("--body"), QStringLiteral("Hallo"),
                           QStringLiteral("--attach"), path(QStringLiteral("a.pdf")), QStringLiteral("--to"),
                           QStringLiteral("-x@example.org")}));
}

TEST_F(Mail, SignatureFromTheSettingsOrTheDefault) {
    QString text = QStringLiteral("Text");
    User(zk::programIdentity().gCommonKey, QStringLiteral("EMailSignatur"), QStringLiteral("  Max  "));
    EXPECT_TRUE(BIBModul01::EMailVersand({}, QStringLiteral("a@example.org"), {}, text, true));
    // The text is changed in place: the signature is trimmed and follows after an empty line.
    EXPECT_EQ(text, QStringLiteral("Text\r\n\r\nMax"));

    User(zk::programIdentity().gCommonKey, QStringLiteral("EMailSignatur"), QStringLiteral("   "));
    // Set anew, because the call before has added its signature to the text.
    text = QStringLiteral("Text");
    // The build number is filled up to three digits, so 48 must appear as 048.
    zk::programIdentity().gVersionRevision = 48;
    EXPECT_TRUE(BIBModul01::EMailVersand({}, QStringLiteral("a@example.org"), {}, text, true));
    EXPECT_TRUE(text.startsWith(QStringLiteral("Text\r\n\r\n")));
    EXPECT_TRUE(text.contains(zk::programIdentity().gProgName + QStringLiteral(" 7.2  (Build 048)\r\n")))
        << text.toStdString();
}

// The mail command adds its own line ends: the body reaches it with line
// feeds alone, whatever line ends the text and its signature were built with.
TEST_F(Mail, TheBodyReachesTheMailCommandWithLineFeedsOnly) {
    User(zk::programIdentity().gCommonKey, QStringLiteral("EMailSignatur"), QStringLiteral("Max\r\nMuster"));
    // Mixes both kinds of line end: "\r\n" and a lone "\r" each become one line feed, so "\r\n\r"
    // turns into two.
    QString text = QStringLiteral("Zeile 1\r\nZeile 2\r\n\rEnde");
    EXPECT_TRUE(BIBModul01::EMailVersand({}, QStringLiteral("a@example.org"), {}, text, true));
    EXPECT_EQ(text, QStringLiteral("Zeile 1\r\nZeile 2\r\n\rEnde\r\n\r\nMax\r\nMuster"))
        << "the caller's text keeps its own line ends";
    ASSERT_EQ(programs_->started.size(), 1u);
    const QStringList& a = programs_->started[0].arguments;
    const qsizetype body = a.indexOf(QStringLiteral("--body"));
    // With "--body" missing the index would be -1, and the next line would compare the first
    // argument instead.
    ASSERT_GE(body, 0);
    EXPECT_EQ(a.value(body + 1), QStringLiteral("Zeile 1\nZeile 2\n\nEnde\n\nMax\nMuster"));
    for (const QString& argument : a) EXPECT_FALSE(argument.contains(u'\r')) << argument.toStdString();
}

TEST_F(Mail, FailedHandOverIsReported) {
    QString text;
    programs_->startSucceeds = false;
    ui().expectMessage(QStringLiteral("E-Mail-Programm"));
    EXPECT_FALSE(
        BIBModul01::EMailVersand({}, QStringLiteral("a@example.org"), QStringLiteral("x"), text, false));
    // The mail command's own failures (3: no mail program, 4: the action failed).
    programs_->startSucceeds = true;
    for (const int code : {1, 2, 3, 4}) {
        programs_->exitCode = code;
        ui().expectMessage(QStringLiteral("E-Mail-Programm"));
        EXPECT_FALSE(
            BIBModul01::EMailVersand({}, QStringLiteral("a@example.org"), QStringLiteral("x"), text, false))
            << code;
    }
    // A mail program that keeps the command waiting has taken the message.
    programs_->exitCode = zk::ExternalPrograms::kLaeuftNoch;
    // The last call before the programs are removed; no message is announced for it, as it counts
    // as a success.
    EXPECT_TRUE(
        BIBModul01::EMailVersand({}, QStringLiteral("a@example.org"), QStringLiteral("x"), text, false));
    programs_->installed.clear();
    ui().expectMessage(QStringLiteral("E-Mail-Programm"));
    EXPECT_FALSE(
        BIBModul01::EMailVersand({}, QStringLiteral("a@example.org"), QStringLiteral("x"), text, false));
    // One refused start, four exit codes and one command still running make 6. The last call finds
    // no mail program and starts nothing.
    EXPECT_EQ(programs_->started.size(), 6u);
}

// The real start: exit codes come back, a program still running is left running.
TEST_F(Mail, StartAndWaitGivesTheExitCodeOrLeavesTheProgramRunning) {
    // The real class and not the recorder, so this test needs /bin/sh.
    zk::ExternalPrograms echt;
    EXPECT_EQ(
        echt.startAndWait(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exit 3")}, 5000),
        3);
    EXPECT_EQ(echt.startAndWait(QStringLiteral("/nonexistent/program"), {}, 5000),
              zk::ExternalPrograms::kNichtGestartet);
    const QString marke = path(QStringLiteral("lief-weiter"));
    // A wait of 0 ms ends long before the sleep of 0.3 s. The marker's path is handed over as $0
    // and not written into the script, so its characters need no escaping.
    EXPECT_EQ(echt.startAndWait(QStringLiteral("/bin/sh"),
                                {QStringLiteral("-c"), QStringLiteral("sleep 0.3; touch \"$0\""), marke}, 0),
              zk::ExternalPrograms::kLaeuftNoch);
    // Waits at most 100 times 20 ms, that is 2 s, and stops as soon as the marker shows that the
    // program was left to finish.
    for (int i = 0; i < 100 && !QFile::exists(marke); ++i) QThread::msleep(20);
    EXPECT_TRUE(QFile::exists(marke));
}

}  // namespace

/*
 * Checks the parts a serial mailing is built from, without sending anything: stored settings,
 * login rules, formats, attachment list, private folder and file names. The settings tests write
 * through SaveMailSettings(), then look at the registry and the secret store separately, and read
 * back through LoadMailSettings(). The rules that are plain functions are checked by tables of
 * input and expected result. Tests that touch settings or files run in a Fixture; the others need
 * none and so stand in suites of their own.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "base/core/FolderSettings.h"
#include "base/platform/Registry.h"
#include "base/secrets/SecretSettings.h"
#include "base/secrets/SecretStore.h"
#include "mail/core/ADRMailLogik.h"
#include "mail/core/ADRMailOptLogik.h"
#include "mail/core/MailAnlagen.h"
#include "mail/core/MailEinstellungen.h"
#include "mail/core/MailFormate.h"
#include "mail/core/PrivaterOrdner.h"
#include "testsupport/Fixture.h"

namespace zk::mail {
namespace {

using BIBModul01::HKEY_CURRENT_USER;

class MailSettingsTest : public zk::test::Fixture {
protected:
    // Gives an invalid QVariant when no value is stored, which lets the tests tell a removed value
    // from an empty one.
    QVariant stored(const char* name) {
        return BIBModul01::Reg_GetValue(HKEY_CURRENT_USER, MailSettingsKey(), QString::fromLatin1(name));
    }
    void store(const char* name, const QString& v) {
        BIBModul01::Reg_SetValue(HKEY_CURRENT_USER, MailSettingsKey(), QString::fromLatin1(name), v);
    }
};

// A stored number is used only if it names an engine that is enabled; otherwise the first enabled
// one is taken. "2" with {true, true, false} gives 0, and "-1" with {false, true, true} gives 1.
// Text and fractions such as "1.5" count as no choice.
TEST_F(MailSettingsTest, EngineFromTheStoredValue) {
    struct Case {
        const char* stored;
        std::array<bool, 3> enabled;
        int engine;
    } const cases[] = {
        {"0", {true, true, false}, 0},  {"1", {true, true, false}, 1},  {"2", {true, true, false}, 0},
        {"2", {false, true, false}, 1}, {"2", {true, true, true}, 2},   {"7", {true, true, false}, 0},
        {"x", {true, true, false}, 0},  {"x", {false, true, false}, 1}, {"1.5", {true, true, false}, 0},
        {"-1", {false, true, true}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseEngine(QString::fromLatin1(c.stored), c.enabled), c.engine) << c.stored;
}

TEST_F(MailSettingsTest, SavedAndLoadedBothWaysWithThePasswordsInTheSecretStore) {
    MailSettings s;
    s.TestAddress = QStringLiteral("test@firma.at");
    s.SmtpServer = QStringLiteral("mail.firma.at:587");
    s.Engine = 1;
    // Filled by position: login needed, mode, then user, password and keep flag for SMTP, then
    // server, user, password and keep flag for POP. Only the SMTP password is to be kept.
    s.auth = {true,
              0,
              QStringLiteral("huber"),
              QStringLiteral("Geheim-1"),
              true,
              QStringLiteral("pop.firma.at"),
              QStringLiteral("popper"),
              QStringLiteral("Pop-2"),
              false};
    store("SmtpPassword", QStringLiteral("alt-im-klartext"));  // left by an older version
    // Saving also has to remove the plain password stored just before, and not merely write the
    // new one to the secret store.
    SaveMailSettings(s);
    EXPECT_EQ(stored("SMTPServer").toString(), s.SmtpServer);
    EXPECT_EQ(stored("Engine").toString(), QStringLiteral("1"));
    EXPECT_EQ(stored("Authentication").toString(), QStringLiteral("1"));
    EXPECT_FALSE(stored("SmtpPassword").isValid());  // never in the settings
    EXPECT_FALSE(stored("PopPassword").isValid());
    EXPECT_EQ(
        BIBModul01::GeheimwertLesen(MailSettingsKey(), QStringLiteral("SmtpPassword")).value_or(QString()),
        QStringLiteral("Geheim-1"));
    EXPECT_FALSE(BIBModul01::GeheimwertLesen(MailSettingsKey(), QStringLiteral("PopPassword")).has_value());

    MailSettings back;
    LoadMailSettings(back, {true, true, false});
    EXPECT_EQ(back.TestAddress, s.TestAddress);
    EXPECT_EQ(back.SmtpServer, s.SmtpServer);
    EXPECT_EQ(back.Engine, 1);
    MailAuth expected = s.auth;
    // The POP password's keep flag is off, so it is the one field that does not come back. The
    // comparison covers the whole login and would also show two fields swapped between saving and
    // loading.
    expected.PopPassword.clear();  // not kept
    EXPECT_EQ(back.auth, expected);

    // Off: the stored one goes; empty texts are removed, not written.
    back.auth.SaveSmtpPassword = false;
    back.SmtpServer.clear();
    // Saving with the keep flag off deletes the secret kept earlier, although `back` still holds
    // the password in memory.
    SaveMailSettings(back);
    EXPECT_FALSE(BIBModul01::GeheimwertLesen(MailSettingsKey(), QStringLiteral("SmtpPassword")).has_value());
    EXPECT_FALSE(stored("SMTPServer").isValid());
    MailSettings again;
    LoadMailSettings(again, {true, true, false});
    EXPECT_TRUE(again.auth.SmtpPassword.isEmpty());
}

// With no place for secrets, the password is dropped even though the user asked to keep it. It
// must not fall back to the plain settings.
TEST_F(MailSettingsTest, WithoutASecretServiceNothingIsKept) {
    zk::NoSecretStore none;
    // Replaces the secret store until the end of the test. `none` is declared first and therefore
    // outlives the borrow.
    zk::SecretStoreSlot::Borrow borrow(none);
    EXPECT_FALSE(PasswordsCanBeKept());
    MailSettings s;
    s.auth.SmtpPassword = QStringLiteral("Geheim-1");
    s.auth.SaveSmtpPassword = true;
    SaveMailSettings(s);
    EXPECT_FALSE(stored("SmtpPassword").isValid());
    MailSettings back;
    LoadMailSettings(back, {true, true, false});
    EXPECT_TRUE(back.auth.SmtpPassword.isEmpty());
}

TEST(MailAuthRules, EnabledStatesAndChecks) {
    // Without a login the mode does not matter and everything is disabled. With one, mode 0 opens
    // the SMTP fields and mode 1 the POP fields, not both.
    EXPECT_FALSE(UpdateControlStates(false, 0).options);
    EXPECT_FALSE(UpdateControlStates(false, 1).pop);
    EXPECT_TRUE(UpdateControlStates(true, 0).smtp);
    EXPECT_FALSE(UpdateControlStates(true, 0).pop);
    EXPECT_TRUE(UpdateControlStates(true, 1).pop);
    EXPECT_FALSE(UpdateControlStates(true, 1).smtp);
    // The expected value is the number of the warning text, 0 for no objection. A user name of
    // blanks counts as missing, an empty password is accepted, and in mode 1 the server is asked
    // for before the user.
    struct Case {
        MailAuth a;
        int warning;
    } const cases[] = {
        {{false, 0, {}, {}, false, {}, {}, {}, false}, 0},
        {{true, 0, QStringLiteral("   "), {}, false, {}, {}, {}, false}, 29375},
        {{true, 0, QStringLiteral("u"), {}, false, {}, {}, {}, false}, 0},
        {{true, 1, {}, {}, false, {}, {}, {}, false}, 29385},
        {{true, 1, {}, {}, false, QStringLiteral("pop"), QStringLiteral(" "), {}, false}, 29390},
        {{true, 1, {}, {}, false, QStringLiteral("pop"), QStringLiteral("u"), {}, false}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ValidateInputs(c.a), c.warning);
    // The second argument is taken only if it is a known mode; 2 and -1 leave the first in force.
    EXPECT_EQ(TakeAuthenticationMode(0, 2), 0);
    EXPECT_EQ(TakeAuthenticationMode(1, -1), 1);
    EXPECT_EQ(TakeAuthenticationMode(0, 1), 1);
}

TEST(MailFormats, CodesExtensionsTabsAndTheLetterFormat) {
    // Positions in the choice lists map to format codes. The mail's text has three formats; PDF,
    // code 12, exists only for the attached document.
    const int body[] = {1, 5, 4};
    const int doc[] = {1, 5, 4, 12};
    const char* ext[] = {".txt", ".rtf", ".html", ".pdf"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(BodyFormatCode(i), body[i]);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(DocFormatCode(i), doc[i]);
        EXPECT_EQ(DocExtension(i), QString::fromLatin1(ext[i]));
    }
    EXPECT_EQ(ADRMailLogik::BuildTabs(0).size(), 4);
    EXPECT_EQ(ADRMailLogik::BuildTabs(1),
              (QStringList{"GENERAL", "ATTACHMENT", "TEXT", "STATE", "SETTINGS"}));
    NoMailView view;
    ADRMailLogik l(view);
    // PDF chosen in type 1, then type 0 again: the letter is saved as the body.
    l.mailType = 1;
    l.docFormat = 3;
    EXPECT_EQ(l.DocFormatCode(), 12);
    l.mailType = 0;
    // With type 0 the code comes from the mail format, position 2 giving 4, while docFormat still
    // holds 3 for PDF.
    l.mailFormat = 2;
    EXPECT_EQ(l.DocFormatCode(), 4);
    // The caption shows the number of recipients, so it has to follow each change of the list.
    EXPECT_TRUE(l.Caption().contains(u'0'));
    for (int i = 0; i < 3; ++i) l.AddDestination(QStringLiteral("a%1@b.at").arg(i), {});
    EXPECT_TRUE(l.Caption().contains(u'3'));
    l.RemoveAllDestinations();
    EXPECT_EQ(l.DestinationCount(), 0);
}

class MailFilesTest : public zk::test::Fixture {};

TEST_F(MailFilesTest, AttachmentIdentityIsThePathAsChosen) {
    AttachmentList list;
    const QString a = path(QStringLiteral("eins/Plan.pdf"));
    const QString b = path(QStringLiteral("zwei/Plan.pdf"));
    EXPECT_TRUE(list.add({a}).isEmpty());
    EXPECT_TRUE(list.add({b}).isEmpty());                                         // two folders, two entries
    EXPECT_EQ(list.add({path(QStringLiteral("eins/plan.pdf"))}), QStringList{});  // another file here
    // add() returns the paths it refused and still takes the rest: `a` is already listed, x.txt
    // and y.txt are added. That makes five entries with the two plans and plan.pdf.
    EXPECT_EQ(list.add({path(QStringLiteral("x.txt")), a, path(QStringLiteral("y.txt"))}), QStringList{a});
    ASSERT_EQ(list.count(), 5);
    EXPECT_EQ(list.entries().at(0).name, QStringLiteral("Plan.pdf"));
    EXPECT_EQ(list.entries().at(0).path, a);
    EXPECT_TRUE(list.entries().at(0).folder.endsWith(QStringLiteral("eins/")));
    EXPECT_EQ(AttachmentList::RemoveQuestion(0), 0);
    EXPECT_EQ(AttachmentList::RemoveQuestion(1), 27560);
    EXPECT_EQ(AttachmentList::RemoveQuestion(4), 27565);
    // The positions refer to the list before the removal, and a repeated one counts once. From a,
    // b, plan.pdf, x.txt, y.txt the entries 3 and 0 go, which leaves b, plan.pdf and y.txt.
    list.remove({3, 0, 3});
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.entries().at(0).path, b);
}

TEST_F(MailFilesTest, PrivateFolderIsOwnersOnlyAndGoesWithEverythingInIt) {
    QString kept;
    {
        // The folder lives as long as this object. The inner block ends its life before the last
        // check, which expects the folder to be gone along with the files left in it.
        PrivateFolder f(path(QStringLiteral("tmp")));
        ASSERT_TRUE(f.valid());
        kept = f.path();
        EXPECT_EQ(QFileInfo(kept).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther),
                  QFile::Permissions());
        const QString sub = f.newSubfolder(QStringLiteral("L"));
        ASSERT_FALSE(sub.isEmpty());
        EXPECT_TRUE(sub.startsWith(kept));
        zk::test::WriteFile(sub + QStringLiteral("Brief.pdf"), "x");
        // Only a name is handed out here. Once a file of that name is written, the next call must
        // give another one.
        const QString first = f.newFileName();
        EXPECT_TRUE(first.startsWith(kept + QStringLiteral("Tmp")));
        EXPECT_FALSE(QFileInfo::exists(first));  // made by its writer
        zk::test::WriteFile(first, "x");
        EXPECT_NE(f.newFileName(), first);
    }
    EXPECT_FALSE(QFileInfo::exists(kept));
}

// Whatever stands before the last slash or backslash is cut off, so "..\\..\\boot.ini" gives
// "boot.ini". If nothing usable remains, as with "a/", "." or "..", the fallback name is used.
TEST(MailFileNames, OnlyTheBaseNameOfATypedName) {
    struct Case {
        const char* typed;
        const char* safe;
    } const cases[] = {
        {"Brief", "Brief"},        {"../x", "x"},         {"..\\..\\boot.ini", "boot.ini"},
        {"/etc/passwd", "passwd"}, {"", "Serienbrief"},   {".", "Serienbrief"},
        {"..", "Serienbrief"},     {"a/", "Serienbrief"}, {"Angebot März", "Angebot März"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SafeFileName(QString::fromUtf8(c.typed), QStringLiteral("Serienbrief")),
                  QString::fromUtf8(c.safe))
            << c.typed;
}

}  // namespace
}  // namespace zk::mail

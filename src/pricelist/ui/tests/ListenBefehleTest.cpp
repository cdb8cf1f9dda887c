// The price-list commands of the main menu, run as a user runs them: the
// currency, the decimals, the copy and the creation of a list.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/storage/tests/RecordingProgress.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "pricelist/ui/PreislisteAnmelden.h"
#include "pricelist/ui/Zk4PrLiNkFrm.h"
#include "pricelist/ui/Zk4PrLiWaehFrm.h"
#include "pricelist/ui/frmZk4PrLiCopy.h"
#include "shell/core/tests/TestShell.h"
#include "shell/hooks/ShellCommands.h"
#include "ui/widgets/FeldBindung.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace ListenBefehleTest {

namespace P = zk::pricelist;
using zk::test::ReadFile;

// Runs the registered commands by name against a real list on disk, with each window and message
// answered by a script queued beforehand. A test first queues its answers in the order they will
// be needed, then calls run(), then reads the files back. The scopes are declared before the
// shell, so the shell is destroyed while they still exist.
class Befehle : public zk::test::Fixture {
protected:
    void SetUp() override {
        PreislisteAnmelden(shell);
        PlTest::StandardListe(prefix());
        // The current list is named by its path without an extension; .ZMP and .ZMF are added
        // where a file is read.
        zk::currentProject().gPreisliste = prefix();
    }
    QString prefix() const { return path(QStringLiteral("Liste")); }
    QByteArray zmp() const { return ReadFile(prefix() + QStringLiteral(".ZMP")); }
    // Queues the script for the next window of this name and must be called before run(). The cast
    // is unchecked, so Frm has to be the class that opens under the name.
    template <class Frm>
    void fenster(const QString& name, std::function<void(Frm&)> work) {
        ui().expectWindow(name, [work](QObject& w) {
            auto& f = static_cast<Frm&>(w);
            f.show();
            work(f);
            // The script has to close the window itself, by a button, a key or reject(); its
            // result is then handed back as the outcome of the modal run.
            EXPECT_FALSE(f.isVisible());
            return f.result();
        });
    }
    bool run(const QString& name) { return shell.commands().run(name); }
    zk::ShellCommandsScope befehle;
    zk::DialogRegistryScope dialoge;
    zk::WindowGalleryScope galerie;
    zk::test::TestShell shell;
};

TEST_F(Befehle, TheCurrencyTypedIsStoredOnEscape) {
    fenster<Zk4PrLiWaehFrm>(QStringLiteral("Zk4PrLiWaehFrm"), [](Zk4PrLiWaehFrm& f) {
        EXPECT_EQ(f.TWaehrung->text(), QStringLiteral("CHF"));
        f.TWaehrung->setFocus();
        f.TWaehrung->selectAll();
        QTest::keyClicks(f.TWaehrung, QStringLiteral("usd"));
        QTest::keyClick(f.TWaehrung, Qt::Key_Escape);
    });
    ASSERT_TRUE(run(QStringLiteral("Zk4PrLiWaehFrm")));
    // The currency is three bytes at offset 119 of the header, read raw here so that the check
    // does not depend on PLKopf. The typed "usd" arrives in capitals.
    EXPECT_EQ(zmp().mid(119, 3), QByteArray("USD"));
    // The whole log is compared, so a missing entry or a second pair would fail as well.
    EXPECT_EQ(shell.window.log, (QStringList{"Weg", "Her"}));
}

// One window goes through four states: emptied and refused, typed too long, pasted too long, and
// finally a valid name that Enter stores.
TEST_F(Befehle, TheCurrencyTakesNoMoreThanItsFieldAndNeverNone) {
    zk::test::RecordingProgressScope status;
    fenster<Zk4PrLiWaehFrm>(QStringLiteral("Zk4PrLiWaehFrm"), [this, &status](Zk4PrLiWaehFrm& f) {
        f.TWaehrung->setFocus();
        f.TWaehrung->selectAll();
        QTest::keyClick(f.TWaehrung, Qt::Key_Delete);
        // Ok with no currency: said, and the dialog stays.
        ui().expectMessage(QStringLiteral("Bitte geben Sie eine Währung ein."));
        QTest::keyClick(f.TWaehrung, Qt::Key_Return);
        // The refusal must leave the window open, since the script goes on working in it.
        EXPECT_TRUE(f.isVisible());
        // A longer name: typed, the field takes what it holds; pasted, the user is told.
        QTest::keyClicks(f.TWaehrung, QStringLiteral("Schweizer Franken"));
        // Typed letters become capitals and stop at the third: "Schweizer Franken" leaves SCH.
        EXPECT_EQ(f.TWaehrung->text(), QStringLiteral("SCH"));
        // The full field says why it stops taking characters.
        ASSERT_FALSE(status->calls.empty());
        EXPECT_EQ(status->calls.back().kommentar,
                  QStringLiteral("Das Feld ist voll: es nimmt höchstens 3 Zeichen."));
        EXPECT_LE(f.TWaehrung->width(), zk::FeldBreiteFuer(*f.TWaehrung, 3));  // as wide as what it takes
        f.TWaehrung->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("Franken"));
        QTest::keyClick(f.TWaehrung, Qt::Key_V, Qt::ControlModifier);
        // Pasting cuts the seven letters of "Franken" to the first three but keeps their case,
        // unlike typing.
        EXPECT_EQ(f.TWaehrung->text(), QStringLiteral("Fra"));
        ASSERT_FALSE(status->calls.empty());
        EXPECT_TRUE(status->calls.back().kommentar.contains(QStringLiteral("3 von 7 Zeichen")));
        f.TWaehrung->selectAll();
        QTest::keyClicks(f.TWaehrung, QStringLiteral("chf"));
        QTest::keyClick(f.TWaehrung, Qt::Key_Return);  // Enter is Ok
    });
    ASSERT_TRUE(run(QStringLiteral("Zk4PrLiWaehFrm")));
    // What was typed last reaches the file, neither the pasted "Fra" nor the empty field.
    EXPECT_EQ(zmp().mid(119, 3), QByteArray("CHF"));
}

TEST_F(Befehle, EnterConfirmsTheDecimals) {
    fenster<Zk4PrLiNkFrm>(QStringLiteral("Zk4PrLiNkFrm"), [](Zk4PrLiNkFrm& f) {
        EXPECT_TRUE(f.CmdOk->isDefault());
        f.Spin->setFocus();
        QTest::keyClick(f.Spin, Qt::Key_Down);
        // Enter is sent to the spin box, not to the button, so this shows that the key gets
        // through to the default button.
        QTest::keyClick(f.Spin, Qt::Key_Return);
    });
    ASSERT_TRUE(run(QStringLiteral("Zk4PrLiNkFrm")));
    EXPECT_EQ(GLTyp::PLKopf::fromBytes(zmp()).Nachkomma, 2);
}

TEST_F(Befehle, ThreeToTwoDecimalsReRoundsThePrices) {
    // One price for each direction: at two decimals 12.345 goes up to 12.35 and 0.004 falls to 0.
    QList<GLTyp::PLSatz> artikel{PlTest::Artikel(QStringLiteral("A1"), QStringLiteral("x"), 12.345, 0.004)};
    // Replaces the standard list, so that the header says three decimals and the only article is
    // the one above.
    zk::test::WriteFile(prefix() + QStringLiteral(".ZMP"), PlTest::ZmpBytes(artikel, 3));
    fenster<Zk4PrLiNkFrm>(QStringLiteral("Zk4PrLiNkFrm"), [](Zk4PrLiNkFrm& f) {
        EXPECT_EQ(f.Spin->value(), 3);
        f.Spin->setFocus();
        QTest::keyClick(f.Spin, Qt::Key_Down);
        QTest::mouseClick(f.CmdOk, Qt::LeftButton);
    });
    ASSERT_TRUE(run(QStringLiteral("Zk4PrLiNkFrm")));
    EXPECT_EQ(GLTyp::PLKopf::fromBytes(zmp()).Nachkomma, 2);
    // The header takes up one record length, so the first article starts right after it: with
    // records of 220 bytes it covers bytes 220 to 439.
    const GLTyp::PLSatz a = GLTyp::PLSatz::fromBytes(zmp().mid(P::kZmpSatzLaenge, P::kZmpSatzLaenge));
    EXPECT_DOUBLE_EQ(a.Lo, 12.35);
    EXPECT_DOUBLE_EQ(a.So, 0.0);
}

// Without a current price list the copy's choosers start in the projects
// folder, with one in that list's folder.
TEST_F(Befehle, TheCopysChoosersStartInThePriceListsFolder) {
    // Set for both passes, so the first one also shows that the list's folder goes before the
    // projects folder.
    zk::folderSettings().glPrjPf = path(QStringLiteral("projekte"));
    for (const QString& aktuell : {prefix(), QString()}) {
        SCOPED_TRACE(aktuell.toStdString());
        zk::currentProject().gPreisliste = aktuell;
        const QString erwartet = aktuell.isEmpty() ? path(QStringLiteral("projekte")) : folder();
        fenster<frmZk4PrLiCopy>(QStringLiteral("frmZk4PrLiCopy"), [this, erwartet](frmZk4PrLiCopy& f) {
            for (QToolButton* knopf : {f.CmdQuelle, f.CmdZiel}) {
                // The chooser is cancelled; the folder it was opened with is recorded all the
                // same, and that is all this test needs.
                ui().expectFile(std::nullopt);
                QTest::mouseClick(knopf, Qt::LeftButton);
                // Checked after each click, so that a button that opens no chooser fails here and
                // not with the answer of the next one.
                ui().verifyAllUsed();
                // Both sides go through QDir, so a different spelling of the same folder, such as
                // a trailing slash, does not matter.
                EXPECT_EQ(QDir(ui().askedFiles().back().folder).absolutePath(),
                          QDir(erwartet).absolutePath());
            }
            f.reject();
        });
        // The command counts as run even though its dialog was rejected.
        ASSERT_TRUE(run(QStringLiteral("frmZk4PrLiCopy")));
    }
}

TEST_F(Befehle, TheCopyTakesSourceAndTargetFromTheChooser) {
    fenster<frmZk4PrLiCopy>(QStringLiteral("frmZk4PrLiCopy"), [this](frmZk4PrLiCopy& f) {
        // OK stays disabled until both paths are chosen: the source alone is not enough, the
        // target completes the pair.
        EXPECT_FALSE(f.CmdOk->isEnabled());
        ui().expectFile(prefix() + QStringLiteral(".ZMP"));
        QTest::mouseClick(f.CmdQuelle, Qt::LeftButton);
        EXPECT_FALSE(f.CmdOk->isEnabled());
        ui().expectFile(std::nullopt);  // a cancelled second choice keeps the first
        QTest::mouseClick(f.CmdQuelle, Qt::LeftButton);
        EXPECT_EQ(f.LQuelle->text(), prefix() + QStringLiteral(".ZMP"));
        ui().expectFile(path(QStringLiteral("Kopie.ZMP")));
        QTest::mouseClick(f.CmdZiel, Qt::LeftButton);
        ASSERT_TRUE(f.CmdOk->isEnabled());
        // The copy says it is done and the dialog closes with it.
        ui().expectMessage(QStringLiteral("Die Preisliste ´") + prefix() +
                           QStringLiteral(".ZMP´ wurde nach ´") + path(QStringLiteral("Kopie.ZMP")) +
                           QStringLiteral("´ kopiert."));
        QTest::mouseClick(f.CmdOk, Qt::LeftButton);
        ui().verifyAllUsed();
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.result(), QDialog::Accepted);
    });
    ASSERT_TRUE(run(QStringLiteral("frmZk4PrLiCopy")));
    EXPECT_EQ(ReadFile(path(QStringLiteral("Kopie.ZMP"))), zmp());
    // A list is a pair of files; the chooser names only the .ZMP, and the .ZMF has to follow it.
    EXPECT_EQ(ReadFile(path(QStringLiteral("Kopie.ZMF"))), ReadFile(prefix() + QStringLiteral(".ZMF")));
    EXPECT_EQ(zk::currentProject().gPreisliste, prefix());  // the copy is not made current
}

TEST_F(Befehle, ANewListGetsItsHeaderAndThenItsCurrency) {
    // The command asks for the file first and opens the currency window afterwards, so both
    // answers are queued before the run.
    ui().expectFile(path(QStringLiteral("Neu.ZMP")));
    fenster<Zk4PrLiWaehFrm>(QStringLiteral("Zk4PrLiWaehFrm"), [](Zk4PrLiWaehFrm& f) {
        // The proposal for a new list; typing over it shows that the choice reaches a header that
        // has just been written.
        EXPECT_EQ(f.TWaehrung->text(), QStringLiteral("EUR"));
        f.TWaehrung->setFocus();
        f.TWaehrung->selectAll();
        QTest::keyClicks(f.TWaehrung, QStringLiteral("chf"));
        QTest::mouseClick(f.CmdOk, Qt::LeftButton);
    });
    ASSERT_TRUE(run(QStringLiteral("modZk4_01.PreislisteAnlegen")));
    const QByteArray neu = ReadFile(path(QStringLiteral("Neu.ZMP")));
    // Exactly one record long: the header and no article yet.
    ASSERT_EQ(neu.size(), P::kZmpSatzLaenge);
    const GLTyp::PLKopf k = GLTyp::PLKopf::fromBytes(neu);
    EXPECT_EQ(k.WaehrNr, 4);
    EXPECT_EQ(k.Waehrung, QStringLiteral("CHF"));
    EXPECT_EQ(k.Nachkomma, 0);  // read as 2
    // The chooser returned Neu.ZMP, but the current list is kept without the extension.
    EXPECT_EQ(zk::currentProject().gPreisliste, path(QStringLiteral("Neu")));

    EXPECT_EQ(ReadFile(path(QStringLiteral("Neu.ZMF"))).isEmpty(), false) << "a new list is the pair";
}

TEST_F(Befehle, CreatingAListThatExistsSaysSoAndOffersToOpenIt) {
    const QByteArray alt = zmp();
    // Emptied first, so that a refused offer can be told from one that makes the list current.
    zk::currentProject().gPreisliste.clear();
    // Declined: nothing written, nothing made current.
    ui().expectFile(prefix() + QStringLiteral(".zmp"));
    // The message shows the bare list name, although the chosen path ended in a small .zmp; below,
    // the same list is found from a path with no extension at all.
    ui().expectMessage(QStringLiteral("Die Preisliste ´Liste´ gibt es bereits. Soll sie geöffnet werden?"),
                       zk::MsgAnswer::vbNo);
    ASSERT_TRUE(run(QStringLiteral("modZk4_01.PreislisteAnlegen")));
    EXPECT_EQ(zmp(), alt);
    EXPECT_TRUE(zk::currentProject().gPreisliste.isEmpty());
    // Accepted: the list becomes current and its currency dialog opens.
    ui().expectFile(prefix());
    // A part of the message is enough here, as the full wording was checked above.
    ui().expectMessage(QStringLiteral("gibt es bereits"), zk::MsgAnswer::vbYes);
    fenster<Zk4PrLiWaehFrm>(QStringLiteral("Zk4PrLiWaehFrm"), [](Zk4PrLiWaehFrm& f) {
        EXPECT_EQ(f.TWaehrung->text(), QStringLiteral("CHF"));
        QTest::mouseClick(f.CmdOk, Qt::LeftButton);
    });
    ASSERT_TRUE(run(QStringLiteral("modZk4_01.PreislisteAnlegen")));
    EXPECT_EQ(zk::currentProject().gPreisliste, prefix());
    // Confirming the currency unchanged leaves the file the same byte for byte.
    EXPECT_EQ(zmp(), alt);
}

TEST_F(Befehle, AFailedCopyNamesItsReasonAndLetsTheUserTryAgain) {
    // A target folder that is missing: the copy cannot be written there.
    fenster<frmZk4PrLiCopy>(QStringLiteral("frmZk4PrLiCopy"), [this](frmZk4PrLiCopy& f) {
        ui().expectFile(prefix() + QStringLiteral(".ZMP"));
        QTest::mouseClick(f.CmdQuelle, Qt::LeftButton);
        ui().expectFile(path(QStringLiteral("fehlt/Kopie.ZMP")));
        QTest::mouseClick(f.CmdZiel, Qt::LeftButton);
        // Only the lead-in is compared, because the reason after the colon comes from the failed
        // write.
        ui().expectMessage(QStringLiteral("kopiert werden: "));
        QTest::mouseClick(f.CmdOk, Qt::LeftButton);
        // Both paths are kept after the failure, so OK can be pressed again at once.
        EXPECT_TRUE(f.CmdOk->isEnabled());
        // The failed copy leaves the dialog open, and fenster() expects it closed when the script
        // ends.
        QTest::keyClick(&f, Qt::Key_Escape);
    });
    ASSERT_TRUE(run(QStringLiteral("frmZk4PrLiCopy")));
}

}  // namespace ListenBefehleTest

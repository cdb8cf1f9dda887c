// The dunning print dialog as the documents' MahnDialog sets it up and a
// user answers it: the three modes, the buttons and Escape, the rate box
// following its check box, and the text-module search of F2.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "base/core/CurrentProject.h"
#include "docprint/ui/Zk4MahnDruckFrm.h"
#include "documents/core/MahnDialog.h"
#include "testsupport/Fixture.h"
#include "texts/core/tests/TextbausteinTestSupport.h"
#include "ui/core/DialogRegistry.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace Zk4MahnDruckFrmTestDetail {

// Runs MahnDialog against the real dialog with a scripted user. `wahl` carries values into the
// dialog and its answers out, and it lives for the whole test, so a second zeigen() starts from
// what the first one left.
class MahnDruck : public zk::test::Fixture {
protected:
    MahnDruck() {
        registry_->add(QStringLiteral("Zk4MahnDruckFrm"), [] { return std::make_unique<Zk4MahnDruckFrm>(); });
    }
    // Runs the dialog in `modus`; `benutzer` works the shown window.
    bool zeigen(qint16 modus, const std::function<void(Zk4MahnDruckFrm&)>& benutzer) {
        // The script has to be queued before MahnDialog runs, as it is called from inside that
        // call. show() comes first because isVisible() is false for every control of a window not
        // yet shown.
        ui().expectWindow(QStringLiteral("Zk4MahnDruckFrm"), [benutzer](QObject& o) {
            auto& w = dynamic_cast<Zk4MahnDruckFrm&>(o);
            w.show();
            benutzer(w);
            // The same 1 is returned whichever button was pressed, so the false that a cancelled
            // run gives comes from the dialog's own state.
            return 1;
        });
        return modZk4_01::MahnDialog(modus, QStringLiteral("Selektierte Zeile(n)"), wahl);
    }
    zk::DialogRegistryScope registry_;
    modZk4_01::MahnAuswahl wahl;
};

TEST_F(MahnDruck, EachButtonGivesItsOutput) {
    struct Fall {
        int cmd;
        bool gewaehlt;
        qint16 ausgabe;
    };
    // Cmd[2] cancels and stands last on purpose of the check: `wahl.ausgabe` is still 3 from the
    // run before, so the expected 0 shows that a cancelled run overwrites it too.
    for (const Fall& f : {Fall{0, true, 0}, Fall{1, true, -1}, Fall{3, true, 3}, Fall{2, false, 0}}) {
        SCOPED_TRACE(f.cmd);
        EXPECT_EQ(zeigen(2, [&](Zk4MahnDruckFrm& w) { QTest::mouseClick(w.Cmd[f.cmd], Qt::LeftButton); }),
                  f.gewaehlt);
        EXPECT_EQ(wahl.ausgabe, f.ausgabe);
    }
    EXPECT_FALSE(zeigen(2, [](Zk4MahnDruckFrm& w) { QTest::keyClick(&w, Qt::Key_Escape); }));
}

// Mode 1 hides the text-module box, the rate check box and Cmd[3]; mode 3 shows the first two and
// takes its starting values from `wahl`.
TEST_F(MahnDruck, ModesShowTheirControls) {
    zeigen(1, [](Zk4MahnDruckFrm& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Liste der offenen Posten drucken"));
        EXPECT_EQ(w.L1[1]->text(), QStringLiteral("Selektierte Zeile(n)"));
        EXPECT_FALSE(w.SE[2]->isVisible());
        EXPECT_FALSE(w.Check1->isVisible());
        EXPECT_FALSE(w.Cmd[3]->isVisible());
        EXPECT_FALSE(w.Frame1->isVisible());
        w.Chk->setChecked(true);
        w.Cmd[1]->click();
    });
    EXPECT_EQ(wahl.automatik, -1);
    // With the document link on, the printer button Cmd[1] is disabled in mode 3 while the screen
    // button stays usable.
    zk::currentProject().gDokuSysAktiv = true;
    // A rate of 12 opens the dialog with Check1 ticked and "12,00" in SE[6]. Unticking it disables
    // the box, and the run then hands back 0 instead of 12.
    wahl.zinssatz = 12;
    zeigen(3, [](Zk4MahnDruckFrm& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Seriendruck der Mahnungen"));
        EXPECT_TRUE(w.SE[2]->isVisible());
        EXPECT_FALSE(w.SE[4]->isVisible());
        EXPECT_TRUE(w.Cmd[0]->isEnabled());
        EXPECT_FALSE(w.Cmd[1]->isEnabled());
        EXPECT_FALSE(w.Cmd[3]->isVisible());
        EXPECT_TRUE(w.Check1->isChecked());
        EXPECT_EQ(w.SE[6]->text().trimmed(), QStringLiteral("12,00"));
        EXPECT_EQ(w.SE[5]->text(), QStringLiteral("Mahnung"));
        w.Check1->setChecked(false);
        EXPECT_FALSE(w.SE[6]->isEnabled());
        w.Cmd[0]->click();
    });
    EXPECT_DOUBLE_EQ(wahl.zinssatz, 0);
    // The flag belongs to the global current project, not to the fixture, so the test puts it back
    // itself.
    zk::currentProject().gDokuSysAktiv = false;
}

// F2 with a cancelled search leaves the key as typed.
TEST_F(MahnDruck, CancelledTextModuleSearchKeepsTheKey) {
    zeigen(2, [this](Zk4MahnDruckFrm& w) {
        w.SE[2]->setText(QStringLiteral("MAHN1"));
        w.SE[2]->setFocus();
        // A bare QObject is enough for the search window, as the values are exchanged through
        // properties by name. The inner expectation is queued while the outer dialog is still
        // open, just before F2 opens the search.
        registry_->add(QStringLiteral("frmTBSuche"), [] { return std::make_unique<QObject>(); });
        ui().expectWindow(QStringLiteral("frmTBSuche"), [](QObject&) { return 0; });
        QTest::keyClick(w.SE[2], Qt::Key_F2);
        EXPECT_EQ(w.SE[2]->text(), QStringLiteral("MAHN1"));
        w.Cmd[1]->click();
    });
    EXPECT_EQ(wahl.textbaustein1, QStringLiteral("MAHN1"));
}

// F2 and F3 in the two text-module boxes: a chosen module's key replaces the
// text; a record of 1 or less leaves it; F2 in another box searches nothing.
TEST_F(MahnDruck, TextModuleSearchTakesTheChosenKey) {
    zk::folderSettings().gTextbausteinPf = path(QStringLiteral("TB"));
    TextbausteinTest::Anlegen({{QStringLiteral("MAHN1"), QStringLiteral("erste")},
                               {QStringLiteral("MAHN2"), QStringLiteral("zweite")}});
    registry_->add(QStringLiteral("frmTBSuche"), [] { return std::make_unique<QObject>(); });
    // Queues one search that is confirmed with the given record number. pFilter is read first, as
    // the dialog sets it before the search opens; pOk = -1 confirms, so only pSaNr decides whether
    // the key is taken.
    const auto suche = [this](const char* satzNr) {
        ui().expectWindow(QStringLiteral("frmTBSuche"), [satzNr](QObject& o) {
            EXPECT_EQ(o.property("pFilter").toString(), QStringLiteral("XXXXXXX"));
            o.setProperty("pOk", -1);
            o.setProperty("pSaNr", QString::fromLatin1(satzNr));
            return 1;
        });
    };
    zeigen(2, [&](Zk4MahnDruckFrm& w) {
        suche("3");
        w.SE[2]->setFocus();
        QTest::keyClick(w.SE[2], Qt::Key_F2);
        // Record 3 is the second module, MAHN2. Its key arrives padded with blanks to ten
        // characters, hence the trimmed() on the result at the end.
        EXPECT_EQ(w.SE[2]->text(), QStringLiteral("MAHN2     "));
        w.SE[3]->setText(QStringLiteral("ALT"));
        suche("1");
        w.SE[3]->setFocus();
        QTest::keyClick(w.SE[3], Qt::Key_F3);
        EXPECT_EQ(w.SE[3]->text(), QStringLiteral("ALT"));
        w.SE[5]->setFocus();
        QTest::keyClick(w.SE[5], Qt::Key_F2);  // no search expected
        // Checked while the dialog is open: had F3 opened no search, SE[3] would hold "ALT" just
        // the same, and only the unused expectation would show it.
        ui().verifyAllUsed();
        w.Cmd[1]->click();
    });
    EXPECT_EQ(wahl.textbaustein1.trimmed(), QStringLiteral("MAHN2"));
}

}  // namespace Zk4MahnDruckFrmTestDetail

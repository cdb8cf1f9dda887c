// The copy-source dialog as a list shows it through the window runner: its
// captions per source and target, the type-ahead in the grid, the double
// click, the results read after Ok or Esc, and its registration.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "documents/core/tests/DialogeTestSupport.h"
#include "grid/ui/GridWidget.h"
#include "quotes/ui/AnboteDialogeAnmelden.h"
#include "quotes/ui/Zk4ReAnbotCopyFrm.h"
#include "shell/core/tests/TestShell.h"
#include "ui/core/DialogRegistry.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace Zk4ReAnbotCopyFrmTestDetail {

// Runs the dialog over a project holding four quotes and no orders. Grid rows 1 to 4 are 0001,
// 0020, 0021 and 0200, which the type-ahead and row checks count on.
class KopierDialog : public DialogeTest::Projekt {
protected:
    void SetUp() override {
        Projekt::SetUp();
        for (const char* nr : {"0001", "0020", "0021", "0200"}) anbot(QString::fromLatin1(nr));
    }
    // Shows the dialog over the quote file as a list does, `fuellen` working it.
    void zeigen(Zk4ReAnbotCopyFrm& frm, const QString& ziel,
                const std::function<int(Zk4ReAnbotCopyFrm&)>& fuellen, const QString& quelle = {}) {
        // Source "G" opens the order file, everything else the quote file. The file stays open
        // until zeigen returns, so whatever a test reads from the dialog afterwards has to be held
        // by the dialog itself.
        DialogeTest::Offen k(quelle == QStringLiteral("G") ? z5g() : z5a(), 100);
        frm.setPZFRNr(QStringLiteral("G-0007"));
        frm.setPZFAInd(k.letzter);
        frm.setPZFAKan(k.kanal);
        // An empty source leaves the setter uncalled, so those cases run on the dialog's own
        // default.
        if (!quelle.isEmpty()) frm.setCopyQuelle(quelle);
        frm.setCopyTo(ziel);
        // The expectation must be in place before runWindow, which then calls it with the window
        // of that name. Holding fuellen by reference is fine because the call happens before
        // zeigen returns.
        ui().expectWindow(QStringLiteral("Zk4ReAnbotCopyFrm"), [&fuellen](QObject& w) {
            auto& f = static_cast<Zk4ReAnbotCopyFrm&>(w);
            // Shown before the test works it: child widgets report themselves visible only when
            // their window is.
            f.show();
            return fuellen(f);
        });
        // The value returned by fuellen is not passed on by zeigen, so tests learn the outcome
        // from Ok().
        zk::Interaction::current().runWindow(frm);
    }
};

TEST_F(KopierDialog, CaptionsFollowTheSourceAndTheTarget) {
    // One row per pair of source and target. An empty quelle expects the same captions as "A", and
    // rechnungsText is true just for target "R", where two labels and the option buttons appear.
    const struct {
        const char* quelle;
        const char* ziel;
        const char* titel;
        const char* auswahl;
        const char* nummer;
        const char* mengen;
        bool rechnungsText;
    } faelle[] = {
        {"", "G", "Anbot kopieren", "Anbot auswählen", "Neue Auftragsnummer eingeben", "Anbotsmengen", false},
        {"A", "R", "Anbot kopieren", "Anbot auswählen", "Neue Rechnungsnummer eingeben", "Anbotsmengen",
         true},
        {"G", "R", "Auftrag kopieren", "Auftrag auswählen", "Neue Rechnungsnummer eingeben", "Auftragsmengen",
         true},
        {"", "B", "Anbot kopieren", "Anbot auswählen", "Neue Bestellungsnummer eingeben", "Anbotsmengen",
         false},
        {"", "L", "Anbot kopieren", "Anbot auswählen", "Neue Lieferscheinnummer eingeben", "Anbotsmengen",
         false},
    };
    for (const auto& f : faelle) {
        Zk4ReAnbotCopyFrm frm;
        const std::string fall = std::string(f.quelle) + "->" + f.ziel;
        zeigen(
            frm, QString::fromLatin1(f.ziel),
            [&](Zk4ReAnbotCopyFrm& w) {
                EXPECT_EQ(w.windowTitle(), QString::fromUtf8(f.titel)) << fall;
                EXPECT_EQ(w.frm[0]->title(), QString::fromUtf8(f.auswahl)) << fall;
                EXPECT_EQ(w.frm[1]->title(), QString::fromUtf8(f.nummer)) << fall;
                EXPECT_EQ(w.chk[0]->text(), QString::fromUtf8(f.mengen)) << fall;
                EXPECT_EQ(w.lbl[0]->isVisible(), f.rechnungsText) << fall;
                EXPECT_EQ(w.lbl[1]->isVisible(), f.rechnungsText) << fall;
                for (QRadioButton* b : w.optBtn) EXPECT_EQ(b->isVisible(), f.rechnungsText) << fall;
                // Wrapping quelle in a QByteArray compares the characters; a bare const char*
                // against "G" would compare addresses.
                EXPECT_EQ(w.SS->grid().text(1, 0),
                          QString::fromUtf8(QByteArray(f.quelle) == "G" ? "Auftrag Nr." : "Anbot Nr."))
                    << fall;
                // The number set through setPZFRNr before the run must already stand in the input
                // field.
                EXPECT_EQ(w.Im->boxText(), QStringLiteral("G-0007")) << fall << ": the proposal";
                QTest::keyClick(&w, Qt::Key_Escape);
                return 0;
            },
            QString::fromLatin1(f.quelle));
        EXPECT_FALSE(frm.Ok()) << fall;
    }
}

TEST_F(KopierDialog, TypeAheadPicksTheQuoteAndOkHandsBackRowNumberAndOptions) {
    Zk4ReAnbotCopyFrm frm;
    zeigen(frm, QStringLiteral("R"), [](Zk4ReAnbotCopyFrm& w) {
        w.SS->setFocus();
        // The typed characters add up to a prefix: "0" fits all four numbers, "02" only 0200,
        // which is row 4.
        QTest::keyClicks(w.SS, QStringLiteral("02"));
        EXPECT_EQ(w.SSRow(), 4) << "0200";
        QTest::keyClick(w.SS, Qt::Key_Up);  // empties the buffer and moves up
        // Had the buffer kept its "02", it would now hold "020021", which fits no quote. Emptied,
        // it grows to "0021", which names row 3 alone.
        QTest::keyClicks(w.SS, QStringLiteral("0021"));
        EXPECT_EQ(w.SSRow(), 3);
        // Changes one check box and one option button from their defaults. After Ok this reads as
        // CopyAnbotsMengenBer false and TextInReFeld 1, against true and 3 when nothing is
        // touched.
        w.chk[1]->setChecked(false);
        w.optBtn[1]->setChecked(true);
        QTest::mouseClick(w.Cmd[0], Qt::LeftButton);
        EXPECT_FALSE(w.isVisible()) << "Ok hides the dialog";
        return 1;
    });
    EXPECT_TRUE(frm.Ok());
    EXPECT_EQ(frm.SSRow(), 3);
    // Row and record number differ: the quote in row 3 lies in record 8, and a caller reading the
    // file needs the record number.
    EXPECT_EQ(frm.SatzNr(), 8);
    // Trimmed for the comparison, as numbers can come back padded with blanks.
    EXPECT_EQ(frm.AuswahlNummer().trimmed(), QStringLiteral("0021"));
    EXPECT_EQ(frm.pZFRNr(), QStringLiteral("G-0007"));
    EXPECT_TRUE(frm.CopyAnbotsMengen());
    EXPECT_FALSE(frm.CopyAnbotsMengenBer());
    EXPECT_EQ(frm.TextInReFeld(), 1);
    // The same through the properties a caller that opens it by name reads.
    EXPECT_EQ(frm.property("SSRow").toInt(), 3);
    EXPECT_EQ(frm.property("SatzNr").toInt(), 8);
    EXPECT_TRUE(frm.property("Ok").toBool());
}

TEST_F(KopierDialog, UnchangedOptionsAreBothOnWithTheInvoiceDocumentsField) {
    Zk4ReAnbotCopyFrm frm;
    zeigen(frm, QStringLiteral("R"), [](Zk4ReAnbotCopyFrm& w) {
        QTest::mouseClick(w.Cmd[0], Qt::LeftButton);
        return 1;
    });
    // Ok without any input also takes a quote: the first row is active from the start.
    EXPECT_TRUE(frm.Ok());
    EXPECT_TRUE(frm.CopyAnbotsMengen());
    EXPECT_TRUE(frm.CopyAnbotsMengenBer());
    EXPECT_EQ(frm.TextInReFeld(), 3);
    EXPECT_EQ(frm.SSRow(), 1);
}

TEST_F(KopierDialog, ADoubleClickTakesTheRowsNumberAndEscStillCancels) {
    Zk4ReAnbotCopyFrm frm;
    zeigen(frm, QStringLiteral("G"), [](Zk4ReAnbotCopyFrm& w) {
        // Mouse events go to the viewport, where the cells are painted. cellRect takes the column
        // first, so this is column 1 of row 2, quote 0020.
        QTest::mouseDClick(w.SS->viewport(), Qt::LeftButton, {}, w.SS->cellRect(1, 2).center());
        EXPECT_TRUE(w.isVisible()) << "the dialog stays open";
        // The number arrives as stored, filled with blanks to ten characters.
        EXPECT_EQ(w.Im->boxText(), QStringLiteral("0020      "));
        QTest::keyClick(&w, Qt::Key_Escape);
        return 0;
    });
    EXPECT_FALSE(frm.Ok());
    // Esc doesn't undo what the double click put into the field, so a caller has to check Ok()
    // before it uses the number.
    EXPECT_EQ(frm.pZFRNr(), QStringLiteral("0020      ")) << "the field's text, not trimmed";
}

TEST_F(KopierDialog, EveryShowingStartsUnconfirmed) {
    Zk4ReAnbotCopyFrm frm;
    zeigen(frm, QStringLiteral("G"), [](Zk4ReAnbotCopyFrm& w) {
        QTest::mouseClick(w.Cmd[0], Qt::LeftButton);
        return 1;
    });
    // The precondition of the second half: only a dialog confirmed once can show that the next run
    // resets it.
    ASSERT_TRUE(frm.Ok());
    zeigen(frm, QStringLiteral("G"), [](Zk4ReAnbotCopyFrm& w) {
        // Read before any button is pressed in the second run, so it is the showing itself that
        // has cleared the earlier Ok.
        EXPECT_FALSE(w.Ok());
        QTest::mouseClick(w.Cmd[1], Qt::LeftButton);
        return 0;
    });
    EXPECT_FALSE(frm.Ok());
}

TEST_F(KopierDialog, AnEmptySourceFileListsNothingAndOkChoosesNoRecord) {
    Zk4ReAnbotCopyFrm frm;
    zeigen(
        frm, QStringLiteral("R"),
        [](Zk4ReAnbotCopyFrm& w) {
            EXPECT_EQ(w.SS->grid().maxRows(), 0);
            // Typing into a grid without rows must find nothing and do no harm before Ok is
            // pressed.
            QTest::keyClicks(w.SS, QStringLiteral("0"));
            QTest::mouseClick(w.Cmd[0], Qt::LeftButton);
            return 1;
        },
        QStringLiteral("G"));
    // Ok alone doesn't mean a record was chosen. Over an empty file it is true while the record
    // number is 0 and the selected number empty, so callers must check both.
    EXPECT_TRUE(frm.Ok());
    EXPECT_EQ(frm.SatzNr(), 0);
    EXPECT_EQ(frm.AuswahlNummer(), QString());
}

TEST_F(KopierDialog, OtherListsOpenItByClassName) {
    // Set up before the registration, so the dialogs are entered in this test's registry, the one
    // current() returns below.
    zk::DialogRegistryScope registry;
    zk::test::TestShell shell;
    AnboteDialogeAnmelden(shell);
    for (const char* name : {"Zk4ReAnbotCopyFrm", "Zk4SucheInBasisAnbotFrm"}) {
        const std::unique_ptr<QObject> w = zk::DialogRegistry::current().create(QString::fromLatin1(name));
        ASSERT_TRUE(w) << name;
        EXPECT_EQ(w->objectName(), QString::fromLatin1(name));
    }
    const std::unique_ptr<QObject> w =
        zk::DialogRegistry::current().create(QStringLiteral("Zk4ReAnbotCopyFrm"));
    // setProperty returns true only for a declared, writable property; a misspelt name would
    // become a dynamic one and give false. This guards the names that callers use as strings.
    EXPECT_TRUE(w->setProperty("CopyTo", QStringLiteral("B")));
    EXPECT_TRUE(w->setProperty("pZFAInd", 5));
    EXPECT_EQ(w->property("CopyQuelle").toString(), QStringLiteral("A"));
}

}  // namespace Zk4ReAnbotCopyFrmTestDetail

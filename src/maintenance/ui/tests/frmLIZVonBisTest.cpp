// The print range dialog as a caller and a user work it: the master sheet
// without checks, the invoice refused without a price list or a number,
// Esc leaving the button at "cancelled", the texts by kind of maintenance
// saved at unload, and F3 in an address field opening the address search.
#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "addresses/ui/ADRSuchen3Frm.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "internal/core/tests/LizenzTestSupport.h"
#include "maintenance/core/LizVonBisLogik.h"
#include "maintenance/ui/frmLIZVonBis.h"
#include "testsupport/Fixture.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace frmLIZVonBisTestDetail {

// Stores texts for both kinds of maintenance and opens the dialog for a given action on the
// customer HUBER.
class VonBisDialog : public zk::test::Fixture {
protected:
    void SetUp() override {
        zk::programIdentity().gProgramKey = QStringLiteral("Software\\Test\\ZK4");
        zk::currentProject().gProjekt = folder() + QStringLiteral("/P");
        zk::folderSettings().glAdrPf = folder() + QStringLiteral("/");
        // The two kinds get different texts, so a test can tell from a field's content which kind
        // it was loaded for.
        Wartung::VonBisTexteSchreiben(true, {QStringLiteral("Programme"), QStringLiteral("2025")});
        Wartung::VonBisTexteSchreiben(false, {QStringLiteral("Daten"), QStringLiteral("2. Halbjahr")});
    }
    // Action 0 is the master sheet, 1 the maintenance invoice. Action and customer are set before
    // show(), which does not block, so the test can go on working the dialog. The caller owns the
    // dialog and decides when it is destroyed, which is what saves the texts.
    std::unique_ptr<frmLIZVonBis> oeffnen(int aktion) {
        auto frm = std::make_unique<frmLIZVonBis>();
        frm->WAktion(aktion);
        frm->VonNr(QStringLiteral("HUBER"));
        frm->show();
        return frm;
    }
};

TEST_F(VonBisDialog, TheMasterSheetPrintsWithoutChecks) {
    auto frm = oeffnen(0);
    EXPECT_EQ(frm->windowTitle(), QStringLiteral("Stammblatt drucken"));
    EXPECT_TRUE(frm->Rechnungsoptionen->isHidden());
    EXPECT_EQ(frm->VonNr(), QStringLiteral("HUBER"));
    // oeffnen sets only the lower limit; the upper one follows it, so the range covers the one
    // customer.
    EXPECT_EQ(frm->BisNr(), QStringLiteral("HUBER"));
    // 1 stands for "cancelled" and is the value before any click, so a dialog closed without a
    // choice reads as cancelled.
    EXPECT_EQ(frm->WelcherButton(), 1);
    frm->C1[0]->click();
    EXPECT_EQ(frm->WelcherButton(), 0);
    EXPECT_FALSE(frm->isVisible());
}

TEST_F(VonBisDialog, TheInvoiceWantsAPriceListAndANumber) {
    auto frm = oeffnen(1);
    EXPECT_EQ(frm->windowTitle(), QStringLiteral("Wartungsrechnung drucken"));
    EXPECT_EQ(frm->ReNummer(), QStringLiteral("00001"));  // a project without invoices
    const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(frm->ReDat(), heute);
    // The check date lies 200 days back: on 20.07.2024 it would be 02.01.2024.
    EXPECT_EQ(frm->PruefDatum(), QDate::currentDate().addDays(-200).toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(frm->PrList(), QStringLiteral("Preisliste"));
    EXPECT_EQ(frm->Combo1->currentText(), QStringLiteral("(Automatisch)"));
    // The entry "(Automatisch)" is reported as an empty tray name, not as its caption.
    EXPECT_TRUE(frm->DruckSchacht().isEmpty());
    EXPECT_TRUE(frm->ProgWartung());
    EXPECT_EQ(frm->RechZweck(), QStringLiteral("Programme"));
    // Both print buttons go through the same check. A refusal leaves the dialog open and the
    // button at 1, so the second round starts from the same state as the first.
    for (int knopf : {0, 1}) {
        ui().expectMessage(QStringLiteral("Ungültige Preisliste!"));
        frm->C1[size_t(knopf)]->click();
        EXPECT_TRUE(frm->isVisible());
        EXPECT_EQ(frm->WelcherButton(), 1);
    }
    // The price list counts as valid once its ".ZMP" file is there, even with the content "x"; the
    // dialog is given the path without the ending.
    zk::test::WriteFile(path(QStringLiteral("Software.ZMP")), "x");
    frm->PrList(path(QStringLiteral("Software")));
    // With the price list accepted, the empty invoice number is what remains to stop the printing.
    frm->RE[0]->clear();
    ui().expectMessage(QStringLiteral("Rechnungsnummer muß eingegeben werden!"));
    frm->C1[1]->click();
    EXPECT_TRUE(frm->isVisible());
    frm->RE[0]->setText(QStringLiteral("00007"));
    frm->Chk->setChecked(true);
    frm->C1[1]->click();
    EXPECT_FALSE(frm->isVisible());
    // The second print button reports -1, where the first one reports 0 in the master sheet test.
    EXPECT_EQ(frm->WelcherButton(), -1);
    EXPECT_EQ(frm->ReNummer(), QStringLiteral("00007"));
    // The ticked box is reported as -1, not as 1.
    EXPECT_EQ(frm->NurProtokoll(), -1);
}

TEST_F(VonBisDialog, EscLeavesTheButtonAtCancelled) {
    auto frm = oeffnen(1);
    // A valid number is typed first, to show that Esc cancels whatever the fields hold.
    frm->RE[0]->setText(QStringLiteral("00009"));
    frm->RE[0]->setFocus();
    QTest::keyClick(frm->RE[0], Qt::Key_Escape);
    EXPECT_FALSE(frm->isVisible());
    EXPECT_EQ(frm->WelcherButton(), 1);
}

// Switching the kind reloads both texts, dropping what was typed; the
// texts typed last are saved under the kind chosen when the dialog goes.
TEST_F(VonBisDialog, TheTextsFollowTheKindOfMaintenanceAndAreSavedAtUnload) {
    auto frm = oeffnen(1);
    // Typed while the program kind is chosen; switching to data and back must bring "Programme"
    // again, not this text.
    frm->RE[3]->setText(QStringLiteral("getippt"));
    frm->Opt1[1]->click();
    EXPECT_EQ(frm->RechZweck(), QStringLiteral("Daten"));
    EXPECT_EQ(frm->LeistZeit(), QStringLiteral("2. Halbjahr"));
    frm->Opt1[0]->click();
    EXPECT_EQ(frm->RechZweck(), QStringLiteral("Programme"));
    frm->Opt1[1]->click();
    frm->RE[4]->setText(QStringLiteral("1. Halbjahr 2026"));
    EXPECT_FALSE(frm->ProgWartung());
    // Destroying the dialog writes the texts, so they are read back from the store only after this
    // line.
    frm.reset();
    EXPECT_EQ(Wartung::VonBisTexteLesen(false).zeitraum, QStringLiteral("1. Halbjahr 2026"));
    // The program text is still the one from SetUp: the typed "getippt" was dropped at the switch
    // and never saved.
    EXPECT_EQ(Wartung::VonBisTexteLesen(true).fuer, QStringLiteral("Programme"));
}

TEST_F(VonBisDialog, F3InAnAddressFieldOpensTheSearchOnItsText) {
    LizenzTest::Adressen({{QStringLiteral("HUBER"), QStringLiteral("Huber"), {}, {}},
                          {QStringLiteral("MAIER"), QStringLiteral("Maier"), {}, {}}});
    auto frm = oeffnen(0);
    // The blanks at the end are there on purpose: the search must start with "MA", while the field
    // itself keeps its text as typed.
    frm->SE[1]->setText(QStringLiteral("MA  "));
    int taste = 0;
    QString start;
    ui().expectWindow(QStringLiteral("ADRSuchen3Frm"), [&](QObject& w) {
        auto& suche = static_cast<ADRSuchen3Frm&>(w);
        taste = suche.pF2F3Key;
        start = suche.pStartMatch;
        // 0 stands for a cancelled search, after which the field must not change.
        return 0;
    });
    frm->SE[1]->setFocus();
    QTest::keyClick(frm->SE[1], Qt::Key_F3);
    // 114 is the Windows virtual key code of F3, not the value of Qt::Key_F3.
    EXPECT_EQ(taste, 114);
    EXPECT_EQ(start, QStringLiteral("MA"));
    EXPECT_EQ(frm->BisNr(), QStringLiteral("MA  "));  // cancelled: unchanged
}

}  // namespace frmLIZVonBisTestDetail

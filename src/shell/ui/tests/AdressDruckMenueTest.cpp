// The address print wizard as a user reaches it in the running program:
// Extras -> "&Adressverwaltung", then the print menu's address list on the
// shown address and the address sheet's quick print; what the viewer gets.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "addresseditor/core/tests/AdrEditorFixture.h"
#include "addresseditor/ui/ADRBearbeitenFrm.h"
#include "addressprint/core/SteuerDatei.h"
#include "addressprint/core/tests/AusgabeAttrappe.h"
#include "addressprint/ui/ADRDruckenFrm.h"
#include "addressprint/ui/ADRKontakeDruckFrm.h"
#include "addressprint/ui/ADRSBDruckenFrm.h"
#include "base/core/FolderSettings.h"
#include "shell/core/tests/RecordingPrograms.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/ui/MDIMain.h"
#include "shell/ui/tests/MainWindowFixture.h"
#include "ui/core/DialogRegistry.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace AdressDruckMenueTestDetail {

class AdressDruckMenue : public zk::test::MainWindowFixture {
protected:
    // The main window with the address folder of the tests and the address
    // editor opened through Extras -> "&Adressverwaltung".
    ADRBearbeitenFrm* Oeffnen() {
        w_ = std::make_unique<MDIMain>();
        EXPECT_TRUE(w_->Form_Load());
        EXPECT_TRUE(QDir().mkpath(path(QStringLiteral("adr"))));
        EXPECT_TRUE(QDir().mkpath(path(QStringLiteral("tmp"))));
        zk::folderSettings().glAdrPf = path(QStringLiteral("adr/"));
        zk::folderSettings().glTmpPf = path(QStringLiteral("tmp/"));
        AdrEditorTest::Adressordner();
        w_->show();
        QApplication::setActiveWindow(w_.get());
        w_->entry(QStringLiteral("menEX"), 0)->trigger();
        const QList<QMdiSubWindow*> fenster = w_->mdiArea()->subWindowList();
        auto* frm =
            fenster.size() == 1 ? qobject_cast<ADRBearbeitenFrm*>(fenster.first()->widget()) : nullptr;
        EXPECT_NE(frm, nullptr);
        return frm;
    }
    static void Menue(ADRBearbeitenFrm& frm, const char* name) {
        QAction* a = frm.aktionen.value(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        ASSERT_TRUE(a->isEnabled()) << name;
        a->trigger();
    }
    zk::ShellCommandsScope commands_;
    zk::test::RecordingProgramsScope programs_;
    zk::DialogRegistryScope dialogs_;
    zk::print::PrintOutputSlot::Scope<AdressdruckTest::Ausgabe> ausgabe_;
    std::unique_ptr<MDIMain> w_;
};

// "&Adressenliste ..." on the shown address: the wizard opens in mode 0 with
// that match code as both bounds; "&Weiter >" twice and "&Bildschirm" give one
// page of its master data in the viewer, and the wizard closes.
TEST_F(AdressDruckMenue, TheAddressListOfTheShownAddressGoesToTheViewer) {
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    const QString match = frm->LMatch->text().trimmed();
    ASSERT_FALSE(match.isEmpty());
    bool geschlossen = false;
    ui().expectWindow(QStringLiteral("ADRDruckenFrm"), [&](QObject& o) {
        auto& f = static_cast<ADRDruckenFrm&>(o);
        EXPECT_EQ(f.pAktion(), 0);
        EXPECT_NE(f.pcADR(), nullptr);
        f.show();
        EXPECT_EQ(f.Im[0]->text().trimmed(), match);
        EXPECT_EQ(f.Im[1]->text().trimmed(), match);
        f.Cmd[1]->click();
        f.Cmd[1]->click();
        EXPECT_EQ(f.Zeilen().size(), 1);
        if (!f.Zeilen().empty()) EXPECT_EQ(f.Zeilen().front().match.trimmed(), match);
        f.CmdPrint[0]->click();
        geschlossen = !f.isVisible();
        return f.result();
    });
    Menue(*frm, "menDruck(0)");
    ui().verifyAllUsed();
    EXPECT_TRUE(geschlossen);
    ASSERT_EQ(ausgabe_->gezeigt.size(), 1u);
    ASSERT_EQ(ausgabe_->gezeigt[0].pages.size(), 1u);
    EXPECT_TRUE(ausgabe_->gezeigt[0].pages[0].textLines().join(u' ').contains(match));
    EXPECT_TRUE(ausgabe_->gedruckt.empty());
}

// The address sheet's quick print: the wizard never shows a page, the viewer
// gets the shown address's sheet as a whole page.
TEST_F(AdressDruckMenue, TheQuickPrintOfTheAddressSheetSkipsTheWizard) {
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    const QString match = frm->LMatch->text().trimmed();
    ui().expectWindow(QStringLiteral("ADRDruckenFrm"), [&](QObject& o) {
        auto& f = static_cast<ADRDruckenFrm&>(o);
        EXPECT_TRUE(f.stammBlattQuickPrint());
        f.show();
        for (int i = 0; i < 5 && ausgabe_->gezeigt.empty(); ++i) QApplication::processEvents();
        EXPECT_FALSE(f.isVisible());
        return f.result();
    });
    frm->Befehl(QStringLiteral("ID_StammBlPrint"));
    ui().verifyAllUsed();
    ASSERT_EQ(ausgabe_->gezeigt.size(), 1u);
    ASSERT_EQ(ausgabe_->gezeigt[0].pages.size(), 1u);
    EXPECT_TRUE(ausgabe_->ganzeSeite[0]);
    EXPECT_TRUE(ausgabe_->gezeigt[0].pages[0].textLines().join(u' ').contains(match));
    EXPECT_TRUE(ausgabe_->gedruckt.empty());
}

// The serial-letter manager's "Erstellen": the wizard in mode 2 with the
// chosen file, two contact persons per address; the control file it writes
// reads back with one row per selected row, in the wizard's order.
TEST_F(AdressDruckMenue, TheSerialLetterManagerCreatesItsDataSourceThroughTheWizard) {
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    const QString steuer = path(QStringLiteral("tmp/Neu.SBSt"));
    QStringList zeilen;
    ui().expectWindow(QStringLiteral("ADRSBDruckenFrm"), [&](QObject& o) {
        auto& m = static_cast<ADRSBDruckenFrm&>(o);
        EXPECT_EQ(m.modus(), 1);
        ui().expectFile(steuer).expectWindow(QStringLiteral("ADRDruckenFrm"), [&](QObject& a) {
            auto& f = static_cast<ADRDruckenFrm&>(a);
            EXPECT_EQ(f.pAktion(), 2);
            EXPECT_EQ(f.pSteuerDatName(), steuer);
            f.show();
            f.CSSpin1->setValue(2);
            f.Cmd[1]->click();
            for (const auto& z : f.Zeilen()) zeilen << z.match.trimmed();
            f.CmdPrint[0]->click();
            EXPECT_FALSE(f.isVisible());
            return f.result();
        });
        EXPECT_TRUE(m.cmdDatQu[0]->isEnabled());
        m.cmdDatQu[0]->click();
        EXPECT_EQ(m.logik().datenquelle, steuer);
        m.cmdClose->click();
        return m.result();
    });
    Menue(*frm, "menDruck(3)");
    ui().verifyAllUsed();
    ASSERT_FALSE(zeilen.isEmpty());
    zk::adressdruck::SteuerDatei d;
    ASSERT_TRUE(zk::adressdruck::SteuerDatei::LesenDatei(steuer, d).ok);
    ASSERT_EQ(d.zeilen.size(), zeilen.size());
    for (qsizetype i = 0; i < zeilen.size(); ++i) EXPECT_EQ(d.zeilen[i][0].trimmed(), zeilen[i]) << i;
}

// The print menu's "&Kontakte": the contact log of the shown address's store,
// in landscape with notes, to the viewer on landscape pages.
TEST_F(AdressDruckMenue, TheContactLogInLandscapeGoesToTheViewer) {
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    ui().expectWindow(QStringLiteral("ADRKontakeDruckFrm"), [&](QObject& o) {
        auto& f = static_cast<ADRKontakeDruckFrm&>(o);
        EXPECT_NE(f.pcADR(), nullptr);
        f.show();
        f.optFormat[1]->setChecked(true);
        f.Chk->setChecked(true);
        f.Cmd[0]->click();
        return f.result();
    });
    Menue(*frm, "menDruck(9)");
    ui().verifyAllUsed();
    ASSERT_EQ(ausgabe_->gezeigt.size(), 1u);
    ASSERT_FALSE(ausgabe_->gezeigt[0].pages.empty());
    for (const auto& seite : ausgabe_->gezeigt[0].pages) EXPECT_GT(seite.paper.width(), seite.paper.height());
    EXPECT_TRUE(ausgabe_->gedruckt.empty());
}

}  // namespace AdressDruckMenueTestDetail

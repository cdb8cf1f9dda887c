// The quote list window: its columns and toolbar, the entries that wait for
// their windows, the quotes' own services in its data-exchange menu (the CRM
// mass export, the take-over safeguard), the keys that run nothing, the
// address editor and the change of project.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/InputSettings.h"
#include "base/core/PrintSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/ProgramModes.h"
#include "base/platform/Registry.h"
#include "base/storage/RecordFileStore.h"
#include "crm/core/CrmVerbindung.h"
#include "documents/core/ListenDruckAustausch.h"
#include "documents/ui/tests/FensterPlatzhalter.h"
#include "documents/ui/tests/support/KopfOeffnerAttrappe.h"
#include "grid/core/GridModel.h"
#include "grid/ui/GridWidget.h"
#include "quotes/core/tests/AnboteTestprojekt.h"
#include "quotes/ui/Zk4AnbotsListeFrm.h"
#include "quotes/ui/tests/AdressenAufruf.h"
#include "testsupport/Fixture.h"
#include "ui/core/DialogRegistry.h"

namespace Zk4AnbotsListeFrmTestDetail {

using ListenTest::AdressenAufruf;

class Zk4AnbotsListeFrmTest : public zk::test::Fixture {
protected:
    void SetUp() override {
        prefix = path(QStringLiteral("Bau"));
        GLTyp::AnbotKopf a = zk::quotes::test::Anbot("0001", "Rohbau", 10);
        a.KdNr = QStringLiteral("HUBER");
        ASSERT_TRUE(zk::quotes::test::AnboteSchreiben(prefix, {a, zk::quotes::test::Anbot("0002", "Dach")}));
        zk::currentProject().gProjekt = prefix;
    }
    QString prefix;
    zk::DialogRegistryScope dialogs_;
};

TEST_F(Zk4AnbotsListeFrmTest, ColumnsAndToolbar) {
    Zk4AnbotsListeFrm l;
    const zk::grid::GridModel& g = l.SS();
    ASSERT_EQ(g.maxCols(), 15);
    EXPECT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.text(1, 0), QStringLiteral("Anbotnr."));
    EXPECT_EQ(g.text(15, 0), QStringLiteral(" SaNr"));
    EXPECT_TRUE(g.colHidden(15));
    EXPECT_TRUE(g.colHidden(12)) << "outside the maker-internal mode";
    EXPECT_TRUE(g.colHidden(13));
    EXPECT_FALSE(g.colHidden(14));
    EXPECT_EQ(g.text(15, 1), QStringLiteral("6"));
    EXPECT_EQ(g.displayText(8, 1), QStringLiteral("10,00"));
    EXPECT_EQ(g.text(8, 2), QString()) << "an amount of 0 shows an empty cell";
    EXPECT_EQ(l.ToBa1->count(), 19);
    EXPECT_EQ(l.windowTitle(), QStringLiteral("Anbotsliste"));
}

// The long-text font item names the font, and is hidden without one.
TEST_F(Zk4AnbotsListeFrmTest, LongTextFontItem) {
    zk::printSettings().glPPLTxtFont = QStringLiteral("Verdana");
    {
        Zk4AnbotsListeFrm l;
        EXPECT_TRUE(l.menBA[7]->isVisible());
        EXPECT_EQ(l.menBA[7]->text(), QStringLiteral("Schriftart der Langtexte auf ´Verdana´ &ändern"));
    }
    zk::printSettings().glPPLTxtFont.clear();
    Zk4AnbotsListeFrm l;
    EXPECT_FALSE(l.menBA[6]->isVisible());
    EXPECT_FALSE(l.menBA[7]->isVisible());
}

// The address editor is reached through the dialog registry, the header
// window and the position editor are the ones installed: their entries wait for them.
TEST_F(Zk4AnbotsListeFrmTest, EntriesWaitForTheirWindows) {
    {
        Zk4AnbotsListeFrm l;
        EXPECT_FALSE(l.menBA[4]->isEnabled());
        EXPECT_FALSE(l.menBA[5]->isEnabled());
        EXPECT_FALSE(l.ToBa1->itemByKey(QStringLiteral("ID_AK"))->enabled);
        EXPECT_FALSE(l.ToBa1->itemByKey(QStringLiteral("ID_ADR"))->enabled);
    }
    zk::currentProject().gPreisliste = path(QStringLiteral("Preise"));  // the positions check a price list
    dialogs_->add(Zk4AnbotsListeFrm::kAdressen, [] { return std::make_unique<QObject>(); });
    const zk::test::FensterPlatzhalter<zk::fenster::AnbotsKopf> kopf(
        [](const zk::DokumentAufruf&) { return nullptr; });
    KopfOeffnerAttrappe::Oeffner::Protokoll p;
    const KopfOeffnerAttrappe::PositionenEditor positionen(p);
    Zk4AnbotsListeFrm l;
    EXPECT_TRUE(l.menBA[4]->isEnabled());
    EXPECT_TRUE(l.menBA[5]->isEnabled());
    zk::currentProject().gPreisliste.clear();
    QEvent aktiv(QEvent::WindowActivate);
    QApplication::sendEvent(&l, &aktiv);
    EXPECT_FALSE(l.menBA[5]->isEnabled()) << "without a price list the positions wait for one";
    EXPECT_FALSE(l.ToBa1->itemByKey(QStringLiteral("ID_AL"))->enabled);
    EXPECT_TRUE(l.ToBa1->itemByKey(QStringLiteral("ID_AK"))->enabled);
    EXPECT_TRUE(l.ToBa1->itemByKey(QStringLiteral("ID_ADR"))->enabled);
}

// The quotes' services reach the list's data-exchange menu: the CRM mass
// export waits for an installed link, and the take-over of quotes copies
// the header file first while the safeguard works (the maker-internal mode
// with the customer documents).
TEST_F(Zk4AnbotsListeFrmTest, TheQuoteServicesReachTheDataExchangeMenu) {
    zk::programModes().glCRMSupportEnabled = true;
    zk::crm::CrmAnbindungScope crm;
    {
        Zk4AnbotsListeFrm l;
        const QAction* massenexport = l.menDatAust->actions().at(11);
        EXPECT_TRUE(massenexport->isVisible());
        EXPECT_FALSE(massenexport->isEnabled()) << "no CRM link installed";
    }
    crm->Installieren([] { return std::make_unique<zk::crm::KeineVerbindung>(); });
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, zk::programIdentity().gProgramKey,
                             QStringLiteral("VelmarLVW"), QStringLiteral("VLW-INTERN"));
    zk::currentProject().gDokuSysAktiv = true;
    dialogs_->add(ListenDruckAustausch::kUebernahme, [] { return std::make_unique<QObject>(); });
    Zk4AnbotsListeFrm l;
    EXPECT_TRUE(l.menDatAust->actions().at(11)->isEnabled());
    const QString kopie = prefix + QStringLiteral(".Z5ACopy");
    bool gesichert = false;
    ui().expectWindow(ListenDruckAustausch::kUebernahme, [&](QObject&) {
        gesichert = QFile::exists(kopie);
        return 1;
    });
    l.menDatAust->actions().at(8)->trigger();
    ui().verifyAllUsed();
    EXPECT_TRUE(gesichert) << "the header file copied before the take-over window";
}

// Keys outside the key table run nothing: no question, no file change.
TEST_F(Zk4AnbotsListeFrmTest, KeysThatRunNothing) {
    Zk4AnbotsListeFrm l;
    const QByteArray vorher = zk::test::ReadFile(prefix + QStringLiteral(".Z5A"));
    struct Taste {
        QKeyCombination taste;
        bool geschluckt;
    };
    const std::vector<Taste> tasten{{Qt::CTRL | Qt::ALT | Qt::Key_Insert, false},
                                    {Qt::SHIFT | Qt::Key_F4, false},
                                    {Qt::CTRL | Qt::Key_Delete, false},
                                    {Qt::Key_F6, true},
                                    {Qt::SHIFT | Qt::Key_Insert, true},
                                    {Qt::SHIFT | Qt::Key_Delete, true},
                                    {Qt::CTRL | Qt::Key_F7, true},
                                    {Qt::CTRL | Qt::Key_F9, true}};
    for (const Taste& t : tasten) EXPECT_EQ(l.TasteAusfuehren(t.taste), t.geschluckt) << t.taste.toCombined();
    EXPECT_EQ(zk::test::ReadFile(prefix + QStringLiteral(".Z5A")), vorher);
    EXPECT_TRUE(l.isEnabled());
}

// Alt+End and Alt+Home move to the last and the first row; Esc closes the
// list when the setting says so.
TEST_F(Zk4AnbotsListeFrmTest, MovingKeysAndEsc) {
    Zk4AnbotsListeFrm l;
    l.show();
    EXPECT_TRUE(l.TasteAusfuehren(Qt::ALT | Qt::Key_Home));
    EXPECT_EQ(l.SS().activeRow(), 1);
    EXPECT_TRUE(l.TasteAusfuehren(Qt::ALT | Qt::Key_End));
    EXPECT_EQ(l.SS().activeRow(), 2);
    zk::inputSettings().MdiChildEscUnload = false;
    EXPECT_TRUE(l.TasteAusfuehren(Qt::Key_Escape));
    EXPECT_TRUE(l.isVisible());
    zk::inputSettings().MdiChildEscUnload = true;
    EXPECT_TRUE(l.TasteAusfuehren(Qt::Key_Escape));
    EXPECT_FALSE(l.isVisible());
}

// ID_ADR: the address editor on the active row's customer; the list takes
// no input until the editor closes.
TEST_F(Zk4AnbotsListeFrmTest, AddressEditorOnTheCustomer) {
    AdressenAufruf* aufruf = nullptr;
    ListenTest::AdressenAufrufAnmelden(*dialogs_, Zk4AnbotsListeFrm::kAdressen, aufruf);
    Zk4AnbotsListeFrm l;
    l.ZeileAktivieren(1);
    emit l.ToBa1->itemClicked(QStringLiteral("ID_ADR"));
    ASSERT_NE(aufruf, nullptr);
    EXPECT_EQ(aufruf->geoeffnet, 1);
    EXPECT_EQ(aufruf->startMatch, QStringLiteral("HUBER"));
    EXPECT_FALSE(l.isEnabled());
    emit aufruf->OnFormUnload();
    EXPECT_TRUE(l.isEnabled());
}

// Write protection on the marked rows, set up before the list is shown (as
// the gallery does); "aus" is offered once a marked quote is protected.
TEST_F(Zk4AnbotsListeFrmTest, WriteProtectionOfTheMarkedRow) {
    Zk4AnbotsListeFrm l;
    l.ZeileAktivieren(2);
    l.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(l.menBA[9]->isEnabled());
    EXPECT_FALSE(l.menBA[10]->isEnabled()) << "nothing marked is protected";
    l.menBA[9]->trigger();
    const QByteArray datei = zk::test::ReadFile(prefix + QStringLiteral(".Z5A"));
    EXPECT_EQ(GLTyp::AnbotKopf::fromBytes(datei.mid(6 * 512, 512)).Lock, QStringLiteral("******"));
    EXPECT_EQ(GLTyp::AnbotKopf::fromBytes(datei.mid(5 * 512, 512)).Lock.trimmed(), QString());
    EXPECT_TRUE(l.menBA[10]->isEnabled());
    l.menBA[10]->trigger();
    EXPECT_EQ(
        GLTyp::AnbotKopf::fromBytes(zk::test::ReadFile(prefix + QStringLiteral(".Z5A")).mid(6 * 512, 512))
            .Lock.trimmed(),
        QString());
    EXPECT_FALSE(l.menBA[10]->isEnabled());
    for (int r : l.SS().markedRows()) l.SS().setMarked(r, false);
    QCoreApplication::processEvents();
    EXPECT_FALSE(l.menBA[9]->isEnabled()) << "nothing marked";
}

// "Projekt &wechseln": the list changes to the chosen project; cancelling
// leaves the list and the current project as they were.
TEST_F(Zk4AnbotsListeFrmTest, ChangeOfProject) {
    const QString andere = path(QStringLiteral("Anderes"));
    ASSERT_TRUE(zk::quotes::test::AnboteSchreiben(
        andere, {zk::quotes::test::Anbot("0101", "Halle"), zk::quotes::test::Anbot("0102", "Büro"),
                 zk::quotes::test::Anbot("0103", "Lager")}));
    Zk4AnbotsListeFrm l;
    ui().expectFile(std::nullopt);
    l.menBA_Click(12);
    EXPECT_EQ(zk::currentProject().gProjekt, prefix);
    EXPECT_EQ(l.SS().maxRows(), 2);

    ui().expectFile(andere + QStringLiteral(".Z5A"));
    l.menBA_Click(12);
    EXPECT_EQ(zk::currentProject().gProjekt, andere);
    EXPECT_EQ(l.logik().projekt(), andere);
    ASSERT_EQ(l.SS().maxRows(), 3);
    EXPECT_EQ(l.SS().text(1, 1), QStringLiteral("0101"));
    EXPECT_EQ(l.SS().activeRow(), 1);
    EXPECT_EQ(l.SS().markedRows(), std::vector<int>{1});
    QString datei;
    BIBModul01::DB_KanalInfo(l.KopfKanal(), &datei);
    EXPECT_EQ(datei.trimmed(), andere + QStringLiteral(".Z5A"));
}

}  // namespace Zk4AnbotsListeFrmTestDetail

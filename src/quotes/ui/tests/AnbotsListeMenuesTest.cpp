// The quote list's print, data-exchange and context menus as the list window
// gets them: their items in order with their keys, which of them show, the
// F8 key of the print item, the focus given back to the grid, and items
// switched on once their window is registered.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "documents/ui/DruckAustauschMenues.h"
#include "documents/ui/ListenDienste.h"
#include "quotes/core/AnbotsMenueDienste.h"
#include "quotes/core/tests/MenueListeAttrappe.h"
#include "testsupport/Fixture.h"
#include "ui/core/DialogRegistry.h"

namespace AnbotsListeMenuesTestDetail {

using ListenDruckAustausch::Liste;

// A quote list window: a menu bar with the two menus, a context menu, a
// field and a grid stand-in that takes the focus.
class ListenFenster : public QWidget, public QuotesTest::ListeAttrappe<DruckAustauschMenueFenster> {
public:
    // Builds the menus first and fills them last: the fill takes the two bar menus by reference,
    // so they must exist by then. The window passes itself along as the menus' host, and the
    // result is kept in `menues`, whose lists the tests index.
    explicit ListenFenster(const QString& projekt)
        : QuotesTest::ListeAttrappe<DruckAustauschMenueFenster>(projekt, 1) {
        auto* leiste = new QMenuBar(this);
        datenaustausch = leiste->addMenu(QStringLiteral("D&atenaustausch"));
        drucken = leiste->addMenu(QStringLiteral("&Drucken"));
        popup = new QMenu(this);
        feld = new QLineEdit(this);
        // A line edit is enough for a grid here: it can hold the focus, be disabled and receive
        // keys.
        gitter = new QLineEdit(this);
        auto* layout = new QVBoxLayout(this);
        // The layout keeps the menu bar above the two fields, so it is not added with addWidget
        // like them.
        layout->setMenuBar(leiste);
        layout->addWidget(feld);
        layout->addWidget(gitter);
        menues = DruckAustauschMenuesFuellen(Liste::Anbote, *datenaustausch, *drucken, popup, *this,
                                             zk::quotes::MitAnbotsDiensten(ProgrammDienste()));
    }
    // The widget the focus goes back to after a data-exchange item. The last test disables it to
    // see the focus stay where it was.
    QWidget* Gitter() override { return gitter; }

    // These pointers are null only until the constructor's body runs. The widgets belong to the
    // window through their Qt parents, so nothing deletes them here.
    QMenu* datenaustausch = nullptr;
    QMenu* drucken = nullptr;
    QMenu* popup = nullptr;
    QLineEdit* feld = nullptr;
    QLineEdit* gitter = nullptr;
    DruckAustauschMenues menues;
};

// Gives each test a project with two quotes and four registered windows. The take-over and
// statistics windows are left out on purpose, so that the tests see disabled items as well.
class Menues : public zk::test::Fixture {
protected:
    void SetUp() override {
        // A project is named by its path without an extension: "Bau" here, whose quote headers
        // then lie in "Bau.Z5A".
        projekt = path(QStringLiteral("Bau"));
        zk::currentProject().gProjekt = projekt;
        // Only 0001 and 0002 exist. The F8 test relies on 0009 being missing from this file.
        QuotesTest::KopfDateiSchreiben(projekt + QStringLiteral(".Z5A"), 1, {"0001", "0002"});
        // Plain QObjects do as windows, because the tests read nothing from them but the object
        // name and dynamic properties.
        for (const QString& f : {ListenDruckAustausch::kDruckDialog, ListenDruckAustausch::kListenDruck,
                                 ListenDruckAustausch::kDBListe, ListenDruckAustausch::kDatentraeger})
            registry_->add(f, [] { return std::make_unique<QObject>(); });
    }
    // The items' captions ("-" a separator), hidden ones in brackets.
    static QStringList texte(const QList<QAction*>& aktionen) {
        QStringList t;
        // Asks the action itself whether it is visible, so the menu need not be open. A hidden
        // separator comes out as "[-]", a hidden item as "[CRM Massenexport]".
        for (const QAction* a : aktionen) {
            const QString text = a->isSeparator() ? QStringLiteral("-") : a->text();
            t.append(a->isVisible() ? text : QLatin1Char('[') + text + QLatin1Char(']'));
        }
        return t;
    }
    // Focus and shortcuts need an active window, so this waits until the window has become active.
    // It returns void because ASSERT_TRUE requires that, and a failure leaves only this helper.
    void zeigen(ListenFenster& w) {
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }

    // Built anew with the fixture for each test, so a window that one test adds is not there for
    // the next.
    zk::DialogRegistryScope registry_;
    QString projekt;
};

// Pins the positions the other tests use as indexes. Separators and hidden items count too: in the
// data-exchange menu index 5 is the export, 8 the take-over, 9 the hidden separator and 10 the
// customer documents.
TEST_F(Menues, TheMenusHoldTheQuoteListsItemsInOrder) {
    ListenFenster w(projekt);
    EXPECT_EQ(texte(w.menues.menDatAust),
              (QStringList{"&Import LV von  Velmar Tavolin", "&Export Anbot nach Velmar Tavolin", "-",
                           "&B2063 Datenträger importieren ...", "-", "Anbote exportieren ...",
                           "Anbote importieren ...", "-", "Anbote von Zk4-Projekten übernehmen ...", "[-]",
                           "[Übergabe an Kundendokumente]", "[CRM Massenexport]"}));
    EXPECT_EQ(texte(w.menues.menDr),
              (QStringList{"&Anbot(e)", "[Seriendruck der Anbote]", "-", "Anbots&listen",
                           "&Deckungsbeitragsliste", "-", "&Statistik"}));
    EXPECT_EQ(texte(w.menues.menPop),
              (QStringList{"&Anbote drucken", "Anbots&listen drucken", "&Deckungsbeitragsliste drucken",
                           "&Statistik drucken", "-", "Anbote exportieren ..."}));
    // The key sits on the item of the print menu; the context menu's "Anbote drucken" is not
    // checked for one.
    EXPECT_EQ(w.menues.menDr[0]->shortcut(), QKeySequence(Qt::Key_F8));
    // The actions are the menus' own, in their order.
    EXPECT_EQ(w.datenaustausch->actions(), w.menues.menDatAust);
    EXPECT_EQ(w.drucken->actions(), w.menues.menDr);
    EXPECT_EQ(w.popup->actions(), w.menues.menPop);
    // Take-over window and statistics are not registered here.
    EXPECT_FALSE(w.menues.menDatAust[8]->isEnabled());
    EXPECT_FALSE(w.menues.menDr[6]->isEnabled());
    // The counter-check: the window of this item is registered in SetUp, so being disabled is not
    // simply the state of all items.
    EXPECT_TRUE(w.menues.menDr[4]->isEnabled());
}

// Visibility and enabling are worked out again whenever a menu is about to open, not just once at
// the fill. The test changes both conditions after the window has been built.
TEST_F(Menues, TheCustomerDocumentsSwitchShowsItsItemsWhenTheMenuOpens) {
    ListenFenster w(projekt);
    EXPECT_FALSE(w.menues.menDatAust[10]->isVisible());
    zk::currentProject().gDokuSysAktiv = true;
    // Emitting the signal by hand stands for opening the menu, without a popup appearing on the
    // screen.
    emit w.datenaustausch->aboutToShow();
    EXPECT_TRUE(w.menues.menDatAust[9]->isVisible());
    EXPECT_TRUE(w.menues.menDatAust[10]->isVisible());
    // A window registered meanwhile: its items work.
    registry_->add(ListenDruckAustausch::kStatistikDruck, [] { return std::make_unique<QObject>(); });
    emit w.popup->aboutToShow();
    // Only the context menu announced itself, yet the print menu's statistics item is enabled too:
    // one refresh covers both menus.
    EXPECT_TRUE(w.menues.menDr[6]->isEnabled());
    EXPECT_TRUE(w.menues.menPop[3]->isEnabled());
}

// Checks which window each item opens and what it is handed. The expectations are queued in the
// order in which the items are triggered further down.
TEST_F(Menues, TheItemsReachTheirWindowsAndF8ThePrintOfTheActiveQuote) {
    ListenFenster w(projekt);
    zeigen(w);
    w.SS().setActiveCell(1, 2);
    QStringList gezeigt;
    // Makes a handler that notes "object name/value" for the property `name` and answers 1. It
    // holds `gezeigt` by reference, so the list must outlive the expectations.
    const auto merken = [&gezeigt](const char* name) {
        return [&gezeigt, name](QObject& f) {
            gezeigt.append(f.objectName() + QLatin1Char('/') + f.property(name).toString());
            return 1;
        };
    };
    // F8 runs the print of the active quote, which looks its record up first.
    w.SS().setText(1, 2, QStringLiteral("0009"));
    // The active cell now names 0009, which the header file lacks. F8 therefore ends in this
    // message, and no print dialog is expected.
    ui().expectMessage(QStringLiteral("Angebot ´0009´ nicht gefunden !"));
    ui().expectWindow(ListenDruckAustausch::kListenDruck, merken("ZFAKan"));
    ui().expectWindow(ListenDruckAustausch::kDBListe, merken("pAktion"));
    ui().expectWindow(ListenDruckAustausch::kDatentraeger, merken("pAktion"));
    // The key goes to the grid, not to a menu, so it can reach the print item only as a
    // window-wide shortcut.
    w.gitter->setFocus();
    QTest::keyClick(w.gitter, Qt::Key_F8);
    w.menues.menPop[1]->trigger();
    w.menues.menPop[2]->trigger();
    w.menues.menPop[5]->trigger();
    ui().verifyAllUsed();
    // The list print is handed the channel of this window's header file, while the other two get a
    // fixed action. The factory's objects have no names, so these were set on the way to opening.
    EXPECT_EQ(gezeigt, (QStringList{QStringLiteral("Zk4AnListDrFrm/%1").arg(w.KopfKanal()),
                                    "Zk4DruckenCls.DBListeDrucken/A", "Zk4LiefExpImpFrm/3"}));
}

// Both cases start with the focus in the field. With the grid enabled it must move to the grid,
// with the grid disabled it must stay in the field.
TEST_F(Menues, ADataExchangeItemGivesTheFocusBackToAnUsableGrid) {
    ListenFenster w(projekt);
    zeigen(w);
    const struct {
        bool frei;
        bool gitterFokus;
    } cases[] = {{true, true}, {false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frei);
        // Comes before the field takes the focus: in the second round the grid still holds it from
        // the first, and disabling a focused widget makes Qt move the focus on by itself.
        w.gitter->setEnabled(c.frei);
        w.feld->setFocus();
        // The window answers 0, as when cancelled; the focus goes back to the grid even so.
        ui().expectWindow(ListenDruckAustausch::kDatentraeger, [](QObject&) { return 0; });
        w.menues.menDatAust[5]->trigger();
        ui().verifyAllUsed();
        EXPECT_EQ(w.gitter->hasFocus(), c.gitterFokus);
        // Checked as the opposite of the grid, so the focus cannot have ended up in some third
        // place.
        EXPECT_EQ(w.feld->hasFocus(), !c.gitterFokus);
    }
}

}  // namespace AnbotsListeMenuesTestDetail

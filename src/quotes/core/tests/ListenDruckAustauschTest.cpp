// The print, data-exchange and context menus of the quote, order and
// purchase-order lists:
// which items show, and that each reaches its window (a stand-in in the
// dialog registry) or service with the arguments the list owes it.
#include <QFile>
#include <QVariant>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/ProgramModes.h"
#include "base/platform/Registry.h"
#include "crm/core/CrmVerbindung.h"
#include "documents/core/ListenDruckAustausch.h"
#include "quotes/core/AnbotsMenueDienste.h"
#include "quotes/core/UebernahmeSicherung.h"
#include "quotes/core/tests/MenueListeAttrappe.h"
#include "testsupport/Fixture.h"
#include "ui/core/DialogRegistry.h"

namespace ListenDruckAustauschTestDetail {

using ListenDruckAustausch::Liste;
using ListenDruckAustausch::Menue;
using Attrappe = QuotesTest::ListeAttrappe<>;

// The windows the menu items depend on. SetUp registers them all, and the visibility tests fill
// their own registries from the same list; a window missing here would turn its items disabled in
// both.
const QStringList kFenster{ListenDruckAustausch::kDruckDialog,    ListenDruckAustausch::kListenDruck,
                           ListenDruckAustausch::kDBListe,        ListenDruckAustausch::kDatentraeger,
                           ListenDruckAustausch::kStatistikDruck, ListenDruckAustausch::kUebernahme};

// Runs menu items against a project of three quotes and two orders and records the effects in two
// lists: `aufrufe` for services, `gezeigt` for windows. The fixture lives for a whole test, so
// tests that loop over cases and compare these lists exactly clear them in each round.
class Menues : public zk::test::Fixture {
protected:
    void SetUp() override {
        projekt = path(QStringLiteral("Bau"));
        zk::currentProject().gProjekt = projekt;
        QuotesTest::KopfDateiSchreiben(projekt + QStringLiteral(".Z5A"), 1, {"0001", "0002", "0003"});
        QuotesTest::KopfDateiSchreiben(projekt + QStringLiteral(".Z5G"), 6, {"A-01", "A-02"});
        // A plain QObject is enough: it accepts any property name as a dynamic property, so what
        // the list hands a window can be read back without building the real one.
        for (const QString& f : kFenster) registry_->add(f, [] { return std::make_unique<QObject>(); });
    }
    // Switches the maker-internal mode through the registry value under the program's key; an
    // empty text switches it off again.
    void intern(bool an) {
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, zk::programIdentity().gProgramKey,
                                 QStringLiteral("VelmarLVW"), an ? QStringLiteral("VLW-INTERN") : QString());
    }
    // Services that note their calls: "name(kind)", and the quotes' own.
    ListenDruckAustausch::Dienste dienste() {
        // The lambdas hold `this`, so the returned services must not outlive the fixture. The
        // tests build a new set for each call of Ausfuehren.
        ListenDruckAustausch::Dienste d;
        // Notes the take-over mark as it stands while the import runs: "lvImport(1,1)" is the
        // quote list with the mark set. Looking after the call would not show it, because the mark
        // is cleared by then.
        d.lvImport = [this](zk::DokumentListenFenster& l) {
            aufrufe.append(QStringLiteral("lvImport(%1,%2)").arg(l.DokumentArt()).arg(l.UebernahmeMarke()));
            return true;
        };
        d.lvExport = [this](zk::DokumentListenFenster& l) {
            aufrufe.append(QStringLiteral("lvExport(%1,%2)").arg(l.DokumentArt()).arg(l.UebernahmeMarke()));
            return true;
        };
        // The answer is switchable, because the list's next step depends on it: the positions open
        // after true and stay closed after false.
        d.b2063Import = [this](zk::DokumentListenFenster& l) {
            aufrufe.append(QStringLiteral("b2063(%1)").arg(l.DokumentArt()));
            return b2063Gelesen;
        };
        // The row count in the note shows that the list's own grid arrived: 3 for the quotes, 2
        // for the orders written by SetUp.
        d.kundenDokumente = [this](zk::grid::GridModel& ss, qint16 art) {
            aufrufe.append(QStringLiteral("kundenDokumente(%1,%2)").arg(art).arg(ss.maxRows()));
            return true;
        };
        d.serienDruck = [this](qint16 art, zk::grid::GridModel& ss) {
            aufrufe.append(QStringLiteral("serienDruck(%1,%2)").arg(art).arg(ss.maxRows()));
            return true;
        };
        // False plays a currency that does not fit the project. No message is raised here, so a
        // refused print stays silent in these tests.
        d.waehrungPruefen = [this] {
            aufrufe.append(QStringLiteral("waehrung"));
            return waehrungGleich;
        };
        // With the quotes' own: the CRM link and the take-over safeguard.
        return zk::quotes::MitAnbotsDiensten(d);
    }
    // The next window `klasse` notes its properties `namen` ("name=value").
    void fenster(const QString& klasse, const QStringList& namen, int ergebnis = 1) {
        // The callback runs later, when the window is shown, so it keeps copies of the names and
        // the result. The properties are read at that moment, after the list has set them.
        ui().expectWindow(klasse, [this, klasse, namen, ergebnis](QObject& w) {
            QStringList werte;
            for (const QString& n : namen) {
                // A property the list never set yields an invalid value and is noted with nothing
                // after the equals sign, so a forgotten argument makes the comparison fail.
                const QVariant v = w.property(n.toLatin1().constData());
                // A non-null object pointer has no stable text to compare and is noted as "grid";
                // numbers and texts are noted as they are, for example "pAktion=3".
                werte.append(n + QLatin1Char('=') +
                             (v.canConvert<QObject*>() && v.value<QObject*>() ? QStringLiteral("grid")
                                                                              : v.toString()));
            }
            gezeigt.append(klasse + QLatin1Char('(') + werte.join(QLatin1Char(',')) + QLatin1Char(')'));
            // Runs while the window counts as open, before its result goes back to the list. Tests
            // use it to change the header file as the real window would.
            if (beimZeigen) beimZeigen();
            return ergebnis;
        });
    }

    zk::DialogRegistryScope registry_;
    QString projekt;
    QStringList aufrufe;
    QStringList gezeigt;
    // Optional and kept until replaced; a test that leaves it empty gets a window that changes
    // nothing.
    std::function<void()> beimZeigen;
    bool b2063Gelesen = true;
    bool waehrungGleich = true;
};

TEST_F(Menues, EachWindowItemReachesItsWindowWithTheListsArguments) {
    // `erwartet` is the complete note of the window. "%1" marks the list printout, whose channel
    // numbers are known only once the list is open.
    const struct {
        Liste liste;
        Menue menue;
        qint16 index;
        const char* klasse;
        QStringList namen;
        const char* erwartet;
    } cases[] = {
        {Liste::Anbote,
         Menue::Datenaustausch,
         5,
         "Zk4LiefExpImpFrm",
         {"pAktion"},
         "Zk4LiefExpImpFrm(pAktion=3)"},
        {Liste::Anbote,
         Menue::Datenaustausch,
         6,
         "Zk4LiefExpImpFrm",
         {"pAktion"},
         "Zk4LiefExpImpFrm(pAktion=4)"},
        {Liste::Anbote, Menue::Drucken, 0, "Zk4AnReDruckenFrm", {"pAktion"}, "Zk4AnReDruckenFrm(pAktion=1)"},
        {Liste::Anbote,
         Menue::Drucken,
         3,
         "Zk4AnListDrFrm",
         {"ZFAKan", "ZFFKan", "ZFFInd"},
         "Zk4AnListDrFrm(%1)"},
        {Liste::Anbote,
         Menue::Drucken,
         4,
         "Zk4DruckenCls.DBListeDrucken",
         {"pAktion", "pSS"},
         "Zk4DruckenCls.DBListeDrucken(pAktion=A,pSS=grid)"},
        {Liste::Anbote, Menue::Drucken, 6, "Zk4StatistikDrFrm", {"pAktion"}, "Zk4StatistikDrFrm(pAktion=A)"},
        // The context menu runs the print and data-exchange items of its names.
        {Liste::Anbote, Menue::Popup, 0, "Zk4AnReDruckenFrm", {"pAktion"}, "Zk4AnReDruckenFrm(pAktion=1)"},
        {Liste::Anbote,
         Menue::Popup,
         1,
         "Zk4AnListDrFrm",
         {"ZFAKan", "ZFFKan", "ZFFInd"},
         "Zk4AnListDrFrm(%1)"},
        {Liste::Anbote,
         Menue::Popup,
         2,
         "Zk4DruckenCls.DBListeDrucken",
         {"pAktion", "pSS"},
         "Zk4DruckenCls.DBListeDrucken(pAktion=A,pSS=grid)"},
        {Liste::Anbote, Menue::Popup, 3, "Zk4StatistikDrFrm", {"pAktion"}, "Zk4StatistikDrFrm(pAktion=A)"},
        {Liste::Anbote, Menue::Popup, 5, "Zk4LiefExpImpFrm", {"pAktion"}, "Zk4LiefExpImpFrm(pAktion=3)"},
        {Liste::Auftraege,
         Menue::Drucken,
         0,
         "Zk4AnReDruckenFrm",
         {"pAktion"},
         "Zk4AnReDruckenFrm(pAktion=6)"},
        {Liste::Auftraege,
         Menue::Drucken,
         5,
         "Zk4StatistikDrFrm",
         {"pAktion"},
         "Zk4StatistikDrFrm(pAktion=G)"},
    };
    // Each round opens its own list, so the active row, the block index and the load counter start
    // afresh.
    for (const auto& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1 %2 %3").arg(int(c.liste)).arg(int(c.menue)).arg(c.index).toStdString());
        gezeigt.clear();
        aufrufe.clear();
        Attrappe liste(projekt, c.liste == Liste::Anbote ? 1 : 6);
        // Column 1, row 2: the quote "0002" or the order "A-02". The print of the active document
        // looks this number up, so it has to exist in the file.
        liste.SS().setActiveCell(1, 2);
        liste.FolgeIndex() = 37;  // a highest block unlike either channel
        // Must come before Ausfuehren, since the window is answered during that call.
        fenster(QString::fromLatin1(c.klasse), c.namen);
        ListenDruckAustausch::Ausfuehren(c.liste, c.menue, c.index, liste, dienste());
        ui().verifyAllUsed();
        QString erwartet = QString::fromUtf8(c.erwartet);
        // The inner text takes the list's two channels and 37 as the block index, and the result
        // then replaces the "%1" of the expectation. Texts without the marker are skipped, as arg
        // would find no place to fill.
        if (erwartet.contains(QLatin1String("%1")))
            erwartet = erwartet.arg(QStringLiteral("ZFAKan=%1,ZFFKan=%2,ZFFInd=%3")
                                        .arg(liste.KopfKanal())
                                        .arg(liste.FolgeKanal())
                                        .arg(liste.FolgeIndex()));
        EXPECT_EQ(gezeigt, QStringList{erwartet});
        // Only the print of the active document checks the currency.
        EXPECT_EQ(aufrufe,
                  c.index == 0 && c.menue != Menue::Datenaustausch ? QStringList{"waehrung"} : QStringList{});
        // The load counter tells the two exchange windows apart: index 6 may have brought in
        // quotes and reloads the list, while index 5 opens the same window with another action and
        // does not.
        EXPECT_EQ(liste.geladen, c.index == 6 && c.menue == Menue::Datenaustausch ? 1 : 0);
    }
}

TEST_F(Menues, EachServiceItemCallsItsServiceForTheList) {
    // All switches go on first, because a hidden item would do nothing and its service would never
    // be noted. The serial print needs both the internal mode and the customer documents.
    intern(true);
    zk::currentProject().gDokuSysAktiv = true;
    zk::programModes().glCRMSupportEnabled = true;
    zk::crm::CrmAnbindungScope crm;
    // The CRM export is enabled only with a link installed, so the setting above is not enough.
    // KeineVerbindung serves as that link; the test merely counts the exports the list starts.
    crm->Installieren([] { return std::make_unique<zk::crm::KeineVerbindung>(); });
    // `positionen` holds the rows whose positions the list opened, `crmExporte` the number of
    // exports started. An index belongs to its list: 3 in the data exchange is the carrier import
    // for quotes but the take-over for orders.
    const struct {
        Liste liste;
        Menue menue;
        qint16 index;
        bool b2063;
        QStringList erwartet;
        QList<int> positionen;
        int crmExporte;
    } cases[] = {
        // The import runs with the take-over mark set, so the header window
        // of the document it creates stays closed.
        {Liste::Anbote, Menue::Datenaustausch, 0, true, {"lvImport(1,1)"}, {}, 0},
        {Liste::Anbote, Menue::Datenaustausch, 1, true, {"lvExport(1,0)"}, {}, 0},
        // A carrier read in opens the positions of the active row; one refused opens nothing.
        {Liste::Anbote, Menue::Datenaustausch, 3, true, {"b2063(1)"}, {2}, 0},
        {Liste::Anbote, Menue::Datenaustausch, 3, false, {"b2063(1)"}, {}, 0},
        {Liste::Anbote, Menue::Datenaustausch, 10, true, {"kundenDokumente(1,3)"}, {}, 0},
        {Liste::Anbote, Menue::Datenaustausch, 11, true, {}, {}, 1},
        {Liste::Anbote, Menue::Drucken, 1, true, {"serienDruck(1,3)"}, {}, 0},
        {Liste::Auftraege, Menue::Datenaustausch, 0, true, {"lvImport(6,1)"}, {}, 0},
        {Liste::Auftraege, Menue::Datenaustausch, 1, true, {"lvExport(6,0)"}, {}, 0},
        {Liste::Auftraege, Menue::Drucken, 1, true, {"serienDruck(6,2)"}, {}, 0},
        // The order list has no carrier import, no customer documents and no CRM export here.
        {Liste::Auftraege, Menue::Datenaustausch, 5, true, {}, {}, 0},
        {Liste::Auftraege, Menue::Datenaustausch, 10, true, {}, {}, 0},
        {Liste::Auftraege, Menue::Datenaustausch, 11, true, {}, {}, 0},
        {Liste::Auftraege, Menue::Drucken, 3, true, {}, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1 %2 %3").arg(int(c.liste)).arg(int(c.menue)).arg(c.index).toStdString());
        aufrufe.clear();
        // Set before the call because the service reads it while running. With true the expected
        // row is 2, the active one; with false no row is opened.
        b2063Gelesen = c.b2063;
        Attrappe liste(projekt, c.liste == Liste::Anbote ? 1 : 6);
        liste.SS().setActiveCell(1, 2);
        ListenDruckAustausch::Ausfuehren(c.liste, c.menue, c.index, liste, dienste());
        EXPECT_EQ(aufrufe, c.erwartet);
        EXPECT_EQ(liste.positionen, c.positionen);
        EXPECT_EQ(liste.crmExporte, c.crmExporte);
        // The mark may last only as long as the import. Left set, it would keep the header window
        // closed for documents created later by other means.
        EXPECT_FALSE(liste.UebernahmeMarke());
    }
}

TEST_F(Menues, ItemsShowByTheSwitchesAndWorkOnlyWithTheirWindowsRegistered) {
    // Writes a menu as one character per item, so the position in the text is the item's index. In
    // "+-+++++" the hidden item is index 1, the serial print.
    const auto zustand = [](const std::vector<ListenDruckAustausch::Eintrag>& e) {
        QString s;
        for (const auto& x : e)
            s += x.sichtbar ? (x.freigegeben ? QLatin1Char('+') : QLatin1Char('o')) : QLatin1Char('-');
        return s;
    };
    // The last case has no windows: in "+++++oo+o---" the items 5, 6 and 8 turn to "o", as these
    // open windows, while 0 to 4 and 7 stay enabled. Items 9 to 11 are hidden by the switches,
    // whatever is registered.
    const struct {
        bool kundenDokumente, crm, crmAngebunden, intern, fenster;
        const char* austausch;  // per index: + shown, o shown disabled, - hidden
        const char* druck;
        const char* popup;
    } cases[] = {
        {false, false, false, false, true, "+++++++++---", "+-+++++", "++++++"},
        {true, false, false, false, true, "+++++++++++-", "+-+++++", "++++++"},
        // The CRM export with the setting on: enabled only with a CRM link installed.
        {false, true, false, false, true, "+++++++++--o", "+-+++++", "++++++"},
        {false, true, true, false, true, "+++++++++--+", "+-+++++", "++++++"},
        // Serial print only in the maker-internal mode with the customer documents.
        {false, false, false, true, true, "+++++++++---", "+-+++++", "++++++"},
        {true, false, false, true, true, "+++++++++++-", "+++++++", "++++++"},
        // Without their windows the window items are shown disabled.
        {false, false, false, false, false, "+++++oo+o---", "o-+oo+o", "oooo+o"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.austausch);
        // A registry of its own instead of the fixture's, which already holds all the windows and
        // could not show the case without them.
        zk::DialogRegistry dialoge;
        if (c.fenster)
            for (const QString& f : kFenster) dialoge.add(f, [] { return std::make_unique<QObject>(); });
        // Filled by position from four bools, so the order has to match the fields of Schalter; a
        // swapped pair would still compile and test the wrong switch.
        const ListenDruckAustausch::Schalter s{c.kundenDokumente, c.crm, c.crmAngebunden, c.intern};
        EXPECT_EQ(zustand(ListenDruckAustausch::Eintraege(Liste::Anbote, Menue::Datenaustausch, s, dialoge)),
                  QString::fromLatin1(c.austausch));
        EXPECT_EQ(zustand(ListenDruckAustausch::Eintraege(Liste::Anbote, Menue::Drucken, s, dialoge)),
                  QString::fromLatin1(c.druck));
        EXPECT_EQ(zustand(ListenDruckAustausch::Eintraege(Liste::Anbote, Menue::Popup, s, dialoge)),
                  QString::fromLatin1(c.popup));
    }
}

// Fixes the order of the steps: the record is looked up first, then the currency is checked, then
// the dialog opens. For "9999" the lookup fails, so not even "waehrung" is noted.
TEST_F(Menues, ThePrintOfTheActiveDocumentNeedsItsRecordAndTheProjectCurrency) {
    const struct {
        Liste liste;
        const char* zeile;  // the number the active row shows
        bool waehrung;
        const char* meldung;  // part of the lookup's message, empty for none
        QStringList aufrufe;
        bool dialog;
    } cases[] = {
        {Liste::Anbote, "0002", true, "", {"waehrung"}, true},
        {Liste::Anbote, "9999", true, "Angebot ´9999´ nicht gefunden !", {}, false},
        {Liste::Anbote, "0002", false, "", {"waehrung"}, false},
        {Liste::Auftraege, "A-02", true, "", {"waehrung"}, true},
        {Liste::Auftraege, "B-77", true, "Auftrag ´B-77´ nicht gefunden !", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zeile);
        aufrufe.clear();
        gezeigt.clear();
        waehrungGleich = c.waehrung;
        Attrappe liste(projekt, c.liste == Liste::Anbote ? 1 : 6);
        // Changes the number in the grid alone; the file keeps its documents. A row can thus name
        // a record that is not there, as after a deletion elsewhere.
        liste.SS().setText(1, 2, QString::fromUtf8(c.zeile));
        liste.SS().setActiveCell(1, 2);
        // An empty text means that no message is due, so none is announced.
        if (*c.meldung) ui().expectMessage(QString::fromUtf8(c.meldung));
        // Announced only where the dialog is due. verifyAllUsed below then catches a dialog that
        // fails to open, and the size of `gezeigt` is checked for the refused cases.
        if (c.dialog) fenster(ListenDruckAustausch::kDruckDialog, {"pAktion"});
        ListenDruckAustausch::Ausfuehren(c.liste, Menue::Drucken, 0, liste, dienste());
        ui().verifyAllUsed();
        EXPECT_EQ(aufrufe, c.aufrufe);
        EXPECT_EQ(gezeigt.size(), c.dialog ? 1 : 0);
    }
}

TEST_F(Menues, SeparatorsHiddenItemsAndItemsWithoutTheirWindowDoNothing) {
    // Takes away two windows SetUp registered. This also stops the context menu items 0 and 3,
    // which run the same print dialog and statistics.
    registry_->remove(ListenDruckAustausch::kDruckDialog);
    registry_->remove(ListenDruckAustausch::kStatistikDruck);
    const struct {
        Menue menue;
        qint16 index;
    } cases[] = {
        {Menue::Datenaustausch, 2},   // a separator
        {Menue::Datenaustausch, 10},  // no customer-documents link
        {Menue::Datenaustausch, 11},  // CRM support off
        {Menue::Datenaustausch, 12},  // no such item
        {Menue::Drucken, 0},          // print dialog not registered: not even the lookup
        {Menue::Drucken, 1},          // not in the maker-internal mode
        {Menue::Drucken, 6},          // statistics not registered
        {Menue::Popup, 0},           {Menue::Popup, 3}, {Menue::Popup, 4},
    };
    // Neither a window nor a message is announced in this loop; an item that did work would leave
    // a trace in the lists or counters checked below.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        Attrappe liste(projekt, 1);
        liste.SS().setText(1, 1, QStringLiteral("9999"));  // a lookup would say it is missing
        ListenDruckAustausch::Ausfuehren(Liste::Anbote, c.menue, c.index, liste, dienste());
        // Not cleared between the rounds on purpose: the list has to stay empty over all cases, so
        // a single stray call makes every later round fail too.
        EXPECT_EQ(aufrufe, QStringList{});
        EXPECT_EQ(liste.crmExporte, 0);
        EXPECT_EQ(liste.geladen, 0);
    }
}

TEST_F(Menues, AfterTheQuoteImportEveryQuoteShowsAndTheRowStays) {
    Attrappe liste(projekt, 1);
    liste.SS().setActiveCell(1, 2);
    // Appends two quotes to the file behind the list's back, while the import window is open. The
    // list can learn of them only by reading the file again afterwards.
    beimZeigen = [this] { QuotesTest::KopfAnhaengen(projekt + QStringLiteral(".Z5A"), 1, {"0004", "0005"}); };
    fenster(ListenDruckAustausch::kDatentraeger, {"pAktion"});
    ListenDruckAustausch::Ausfuehren(Liste::Anbote, Menue::Datenaustausch, 6, liste, dienste());
    EXPECT_EQ(liste.zeilen(), (QStringList{"0001", "0002", "0003", "0004", "0005"}));
    // The documents start at record 6, so five quotes end at record 10; before the import the last
    // record was 8.
    EXPECT_EQ(liste.KopfLetzter(), 10);
    // The import keeps the user's row, whereas a take-over moves to the last one.
    EXPECT_EQ(liste.SS().activeRow(), 2);
}

TEST_F(Menues, ATakeOverShowsEveryDocumentOfTheFileAndMarksTheLastRow) {
    // Maker-internal mode with the customer documents: only quotes are safeguarded.
    const struct {
        Liste liste;
        bool intern;
        QStringList neu;  // what the take-over window inserts
        const char* aktion;
        QStringList zeilen;
    } cases[] = {
        {Liste::Anbote, false, {}, "1", {"0001", "0002", "0003"}},
        {Liste::Anbote, false, {"0004"}, "1", {"0001", "0002", "0003", "0004"}},
        {Liste::Anbote, false, {"0004", "0005"}, "1", {"0001", "0002", "0003", "0004", "0005"}},
        {Liste::Anbote, true, {"0004"}, "1", {"0001", "0002", "0003", "0004"}},
        {Liste::Auftraege, false, {"A-03"}, "3", {"A-01", "A-02", "A-03"}},
        {Liste::Auftraege, true, {}, "3", {"A-01", "A-02"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zeilen.join(QLatin1Char(' ')).toStdString());
        intern(c.intern);
        // Goes together with the internal mode, as the safeguard copy is tested with both on or
        // both off.
        zk::currentProject().gDokuSysAktiv = c.intern;
        // The case with the safeguard leaves this copy behind. Without the removal the order cases
        // after it would find the file and fail the check that none is made.
        QFile::remove(projekt + QStringLiteral(".Z5ACopy"));
        const qint16 art = c.liste == Liste::Anbote ? 1 : 6;
        const QString datei = projekt + (art == 1 ? QStringLiteral(".Z5A") : QStringLiteral(".Z5G"));
        // Writes the file anew each round, because the previous round appended to it; otherwise
        // "0004" would already be there when the third case starts.
        QuotesTest::KopfDateiSchreiben(
            datei, art, art == 1 ? QStringList{"0001", "0002", "0003"} : QStringList{"A-01", "A-02"});
        gezeigt.clear();
        {
            // The list lives in a block of its own, so it is gone before the header file is read
            // and checked below.
            Attrappe liste(projekt, art);
            // Starts on the first row, so that the move to the last row is visible even when
            // nothing was inserted.
            liste.SS().setActiveCell(1, 1);
            // Refers to this round's case and file name by reference. That holds because the
            // window is shown within the same round and the next round sets a new function.
            beimZeigen = [&] { QuotesTest::KopfAnhaengen(datei, art, c.neu); };
            fenster(ListenDruckAustausch::kUebernahme, {"pAktion"});
            // The take-over has index 8 in the quotes' data exchange and index 3 in the orders'.
            ListenDruckAustausch::Ausfuehren(c.liste, Menue::Datenaustausch, art == 1 ? 8 : 3, liste,
                                             dienste());
            EXPECT_EQ(gezeigt, QStringList{QStringLiteral("Zk4DatUebernFrm(pAktion=%1)").arg(c.aktion)});
            EXPECT_EQ(liste.zeilen(), c.zeilen);
            EXPECT_EQ(liste.SS().activeRow(), c.zeilen.size());
            EXPECT_TRUE(liste.SS().marked(int(c.zeilen.size())));
        }
        EXPECT_EQ(QuotesTest::KopfNummern(datei, art), c.zeilen);
        // The copy is expected for one case alone, the quotes in the internal mode. Orders in the
        // same mode must leave none.
        EXPECT_EQ(QFile::exists(projekt + QStringLiteral(".Z5ACopy")), c.intern && art == 1);
    }
}

// The purchase-order list's menus: the customer documents and the take-over
// (kind 4) in the data exchange, the print dialog (kind 3), the serial print
// and the statistics ("B") in the print menu; the list printout never shows.
TEST_F(Menues, ThePurchaseOrderMenusReachTheirWindowsAndServicesForPurchaseOrders) {
    const QString datei = projekt + QStringLiteral(".Z5B");
    // SetUp writes no purchase orders, so the test creates their file itself, with kind 3.
    QuotesTest::KopfDateiSchreiben(datei, 3, {"B-001", "B-002"});
    const auto zustand = [](const std::vector<ListenDruckAustausch::Eintrag>& e) {
        QString s;
        for (const auto& x : e)
            s += x.sichtbar ? (x.freigegeben ? QLatin1Char('+') : QLatin1Char('o')) : QLatin1Char('-');
        return s;
    };
    // The data exchange has two items, the print menu six. In "++--++" the serial print at index 1
    // shows, as the internal mode and the customer documents are both on; with the documents alone
    // it stays hidden in "+---++".
    const struct {
        bool kundenDokumente, intern, fenster;
        const char* austausch;
        const char* druck;
    } sicht[] = {
        {false, false, true, "-+", "+---++"},
        {true, false, true, "++", "+---++"},
        {true, true, true, "++", "++--++"},
        {false, false, false, "-o", "o---+o"},
    };
    for (const auto& c : sicht) {
        SCOPED_TRACE(c.druck);
        zk::DialogRegistry dialoge;
        if (c.fenster)
            for (const QString& f : kFenster) dialoge.add(f, [] { return std::make_unique<QObject>(); });
        // Both CRM switches stay off, as no case here varies them.
        const ListenDruckAustausch::Schalter s{c.kundenDokumente, false, false, c.intern};
        EXPECT_EQ(
            zustand(ListenDruckAustausch::Eintraege(Liste::Bestellungen, Menue::Datenaustausch, s, dialoge)),
            QString::fromLatin1(c.austausch));
        EXPECT_EQ(zustand(ListenDruckAustausch::Eintraege(Liste::Bestellungen, Menue::Drucken, s, dialoge)),
                  QString::fromLatin1(c.druck));
        // This list has no context menu: the result is empty rather than a row of hidden items.
        EXPECT_TRUE(ListenDruckAustausch::Eintraege(Liste::Bestellungen, Menue::Popup, s, dialoge).empty());
    }

    // Both are needed for the serial print at index 1; the customer documents at index 0 need the
    // second one.
    intern(true);
    zk::currentProject().gDokuSysAktiv = true;
    // Index 3 of the print menu is hidden even with all its windows registered, so neither a call
    // nor a window may follow.
    const struct {
        Menue menue;
        qint16 index;
        const char* klasse;  // nullptr: a service
        QStringList aufrufe;
        const char* gezeigt;
    } faelle[] = {
        {Menue::Datenaustausch, 0, nullptr, {"kundenDokumente(3,2)"}, ""},
        {Menue::Datenaustausch, 1, "Zk4DatUebernFrm", {}, "Zk4DatUebernFrm(pAktion=4)"},
        {Menue::Drucken, 0, "Zk4AnReDruckenFrm", {"waehrung"}, "Zk4AnReDruckenFrm(pAktion=3)"},
        {Menue::Drucken, 1, nullptr, {"serienDruck(3,2)"}, ""},
        {Menue::Drucken, 3, nullptr, {}, ""},
        {Menue::Drucken, 5, "Zk4StatistikDrFrm", {}, "Zk4StatistikDrFrm(pAktion=B)"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(int(f.menue)).arg(f.index).toStdString());
        aufrufe.clear();
        gezeigt.clear();
        Attrappe liste(projekt, 3);
        liste.SS().setActiveCell(1, 2);
        // A service case announces no window; its trace is the note in `aufrufe`.
        if (f.klasse) fenster(QString::fromLatin1(f.klasse), {"pAktion"});
        ListenDruckAustausch::Ausfuehren(Liste::Bestellungen, f.menue, f.index, liste, dienste());
        ui().verifyAllUsed();
        EXPECT_EQ(aufrufe, f.aufrufe);
        EXPECT_EQ(gezeigt, *f.gezeigt ? QStringList{QString::fromLatin1(f.gezeigt)} : QStringList{});
    }
    // `beimZeigen` is unset in this test, so the take-over window inserted nothing, and no other
    // item may have changed the documents of the file.
    EXPECT_EQ(QuotesTest::KopfNummern(datei, 3), (QStringList{"B-001", "B-002"}));
}

}  // namespace ListenDruckAustauschTestDetail

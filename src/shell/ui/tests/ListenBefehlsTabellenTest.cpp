// The command tables of the six document lists, walked row by row: each
// row's keys (real key events to the list's grid), its edit item and its
// toolbar key reach the same handler, no two rows share a key, every toolbar
// key is bound; and each list's keys by their whole shift state, the keys a
// list swallows and those it leaves to the grid.
#include <QAction>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "appointments/ui/Zk4TerminListeFrm.h"
#include "base/core/CurrentProject.h"
#include "base/core/InputSettings.h"
#include "base/core/ProgramModes.h"
#include "deliverynotes/ui/Zk4LiefListeFrm.h"
#include "documents/ui/DokumentListeRahmen.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/ToolbarBuilder.h"
#include "invoices/ui/Zk4RechListeFrm.h"
#include "purchaseorders/ui/Zk4BestListeFrm.h"
#include "quotes/ui/Zk4AnbotsListeFrm.h"
#include "quotes/ui/Zk4AuftragsListeFrm.h"
#include "shell/hooks/MainWindowService.h"
#include "testsupport/Fixture.h"
#include "ui/core/DialogRegistry.h"
#include "ui/dialogs/Tq4InputBoxFrm.h"

namespace ListenBefehlsTabellenTestDetail {

using Id = zk::BefehlsId;
// The commands the cases name.
namespace B {
// Short names for the case table below. ExcelExport comes from the quotes list's own class, the
// others from zk::liste, and just the quotes cases use it.
constexpr Id Anlegen = zk::liste::kAnlegen, Kopieren = zk::liste::kKopieren, Loeschen = zk::liste::kLoeschen,
             Kopfdaten = zk::liste::kKopfdaten, Positionen = zk::liste::kPositionen,
             AnbotKopieren = zk::liste::kAnbotKopieren, Drucken = zk::liste::kDrucken,
             Luecken = zk::liste::kLuecken, Entladen = zk::liste::kEntladen, Hilfe = zk::liste::kHilfe,
             Ende = zk::liste::kEnde, Anfang = zk::liste::kAnfang, Schlucken = zk::liste::kSchlucken,
             ExcelExport = Zk4AnbotsListeFrm::kExcelExport;
}  // namespace B
// Single flags, so a case can combine them: S | C means Shift and Control held together, and {}
// stands for no modifier.
constexpr Qt::KeyboardModifier S = Qt::ShiftModifier, C = Qt::ControlModifier, A = Qt::AltModifier;

// A key sent to the grid and the command it runs; none: it goes on to the grid.
struct Fall {
    Qt::Key key;
    // The whole shift state sent with the key, not a minimum: Alt+Insert and Ctrl+Alt+Insert are
    // separate cases with different results.
    Qt::KeyboardModifiers mods;
    // Empty means that no row's handler runs. That differs from B::Schlucken, a command of its
    // own: a swallowed key is expected to record exactly that command.
    std::optional<Id> befehl;
};

// One kind of list: the name for the failure trace, the way to make its window, and the keys with
// their expected commands.
struct Art {
    const char* name;
    // A factory instead of a finished window, because each test makes its own list and may replace
    // the handlers in that list's table.
    std::function<std::unique_ptr<DokumentListeRahmen>()> machen;
    std::vector<Fall> faelle;
};

template <class Liste>
std::unique_ptr<DokumentListeRahmen> Machen() {
    // The unique_ptr to the concrete list converts to one to the common base, so six different
    // classes fit the one signature in Art.
    return std::make_unique<Liste>();
}

const std::vector<Art>& Arten() {
    // Built on the first call and then shared by the tests. It holds factories, not widgets, so no
    // window exists until a test calls machen().
    static const std::vector<Art> arten{
        {"quotes",
         Machen<Zk4AnbotsListeFrm>,
         {{Qt::Key_Return, {}, B::Positionen},
          {Qt::Key_Return, S, B::Positionen},
          {Qt::Key_Insert, A, B::Anlegen},
          {Qt::Key_Insert, C | A, {}},
          {Qt::Key_Insert, {}, {}},
          {Qt::Key_Insert, S, B::Schlucken},
          {Qt::Key_F4, {}, B::Kopieren},
          {Qt::Key_F4, S, {}},
          {Qt::Key_F4, A, {}},
          {Qt::Key_Delete, A, B::Loeschen},
          {Qt::Key_Delete, C, {}},
          {Qt::Key_Delete, S, B::Schlucken},
          {Qt::Key_Delete, C | A, {}},
          {Qt::Key_Escape, {}, B::Entladen},
          {Qt::Key_F1, C, B::Hilfe},
          {Qt::Key_F7, C, B::Schlucken},
          {Qt::Key_F7, {}, {}},
          {Qt::Key_F9, C, B::Schlucken},
          {Qt::Key_F9, {}, B::Positionen},
          {Qt::Key_F9, S, B::Kopfdaten},
          {Qt::Key_End, A, B::Ende},
          {Qt::Key_End, C, {}},
          {Qt::Key_Home, A, B::Anfang},
          {Qt::Key_F6, {}, B::ExcelExport},
          {Qt::Key_F6, S | C, B::ExcelExport},
          {Qt::Key_L, C, B::Luecken},
          {Qt::Key_L, {}, {}},
          {Qt::Key_L, C | A, {}},
          {Qt::Key_F8, {}, B::Drucken}}},
        {"orders",
         Machen<Zk4AuftragsListeFrm>,
         {{Qt::Key_Return, {}, B::Positionen},
          {Qt::Key_Return, C | A, B::Positionen},
          {Qt::Key_Insert, A, B::Anlegen},
          {Qt::Key_Insert, C | A, {}},
          {Qt::Key_Insert, S, {}},
          {Qt::Key_Delete, A, B::Loeschen},
          {Qt::Key_Delete, S, {}},
          {Qt::Key_L, C, B::Luecken},
          {Qt::Key_L, {}, {}},
          {Qt::Key_F4, {}, B::Kopieren},
          {Qt::Key_F4, S, B::AnbotKopieren},
          {Qt::Key_Escape, {}, {}},
          {Qt::Key_F6, {}, {}},
          {Qt::Key_End, A, {}},
          {Qt::Key_Home, A, {}},
          {Qt::Key_F9, C, {}},
          {Qt::Key_F1, {}, {}},
          {Qt::Key_F9, {}, B::Positionen},
          {Qt::Key_F9, S, B::Kopfdaten},
          {Qt::Key_F8, {}, B::Drucken}}},
        {"invoices",
         Machen<Zk4RechListeFrm>,
         {{Qt::Key_Return, {}, B::Positionen},
          {Qt::Key_Return, S, B::Positionen},
          {Qt::Key_Insert, A, B::Anlegen},
          {Qt::Key_Insert, C | A, {}},
          {Qt::Key_Delete, A, B::Loeschen},
          {Qt::Key_Insert, S, B::Schlucken},
          {Qt::Key_End, A, B::Ende},
          {Qt::Key_Home, A, B::Anfang},
          {Qt::Key_L, C, {}},
          {Qt::Key_F4, {}, B::Kopieren},
          {Qt::Key_F4, S, B::AnbotKopieren},
          {Qt::Key_Escape, {}, {}},
          {Qt::Key_F1, {}, {}},
          {Qt::Key_F9, C, {}},
          {Qt::Key_F9, {}, B::Positionen},
          {Qt::Key_F8, {}, B::Drucken}}},
        {"purchase orders",
         Machen<Zk4BestListeFrm>,
         {{Qt::Key_Return, {}, B::Positionen},
          {Qt::Key_Return, S | C | A, B::Positionen},
          {Qt::Key_Insert, A, B::Anlegen},
          {Qt::Key_Insert, C | A, {}},
          {Qt::Key_Insert, {}, {}},
          {Qt::Key_Insert, S, B::Schlucken},
          {Qt::Key_F4, {}, B::Kopieren},
          {Qt::Key_F4, S, B::AnbotKopieren},
          {Qt::Key_F4, C, {}},
          {Qt::Key_Delete, A, B::Loeschen},
          {Qt::Key_Delete, S, B::Schlucken},
          {Qt::Key_Delete, {}, {}},
          {Qt::Key_Escape, {}, B::Entladen},
          {Qt::Key_Escape, S, B::Entladen},
          {Qt::Key_F1, C, B::Hilfe},
          {Qt::Key_F7, C, B::Schlucken},
          {Qt::Key_F7, {}, {}},
          {Qt::Key_F9, C, B::Schlucken},
          {Qt::Key_F9, {}, B::Positionen},
          {Qt::Key_End, A, B::Ende},
          {Qt::Key_End, C, {}},
          {Qt::Key_Home, A, B::Anfang},
          {Qt::Key_Home, {}, {}},
          {Qt::Key_L, C, B::Luecken},
          {Qt::Key_L, {}, {}},
          {Qt::Key_L, S | C, {}},
          {Qt::Key_Down, {}, {}},
          {Qt::Key_F8, {}, B::Drucken}}},
        {"delivery notes",
         Machen<Zk4LiefListeFrm>,
         {{Qt::Key_Return, {}, B::Positionen},
          {Qt::Key_Return, S | C, B::Positionen},
          {Qt::Key_Insert, A, B::Anlegen},
          {Qt::Key_Insert, C | A, {}},
          {Qt::Key_Insert, S, B::Schlucken},
          {Qt::Key_Insert, {}, {}},
          {Qt::Key_F4, {}, B::Kopieren},
          {Qt::Key_F4, S, B::AnbotKopieren},
          {Qt::Key_Delete, A, B::Loeschen},
          {Qt::Key_Delete, S, B::Schlucken},
          {Qt::Key_Escape, {}, B::Entladen},
          {Qt::Key_F1, {}, B::Hilfe},
          {Qt::Key_F7, C, B::Schlucken},
          {Qt::Key_F9, C, B::Schlucken},
          {Qt::Key_F9, {}, B::Positionen},
          {Qt::Key_End, A, B::Ende},
          {Qt::Key_Home, A, B::Anfang},
          {Qt::Key_Home, C, {}},
          {Qt::Key_A, {}, {}},
          {Qt::Key_F8, {}, B::Drucken}}},
        {"appointments",
         Machen<Zk4TerminListeFrm>,
         {{Qt::Key_Return, {}, B::Kopfdaten},
          {Qt::Key_Return, S | C, B::Kopfdaten},
          {Qt::Key_Insert, A, B::Anlegen},
          {Qt::Key_Insert, C | A, {}},
          {Qt::Key_Insert, S, B::Schlucken},
          {Qt::Key_F4, {}, B::Kopieren},
          {Qt::Key_F4, S, {}},
          {Qt::Key_Delete, A, B::Loeschen},
          {Qt::Key_Delete, S, B::Schlucken},
          {Qt::Key_Escape, {}, B::Entladen},
          {Qt::Key_F1, {}, B::Hilfe},
          {Qt::Key_F7, C, B::Schlucken},
          {Qt::Key_F9, C, B::Schlucken},
          {Qt::Key_F9, {}, B::Kopfdaten},
          {Qt::Key_End, A, B::Ende},
          {Qt::Key_End, C, {}},
          {Qt::Key_Home, A, B::Anfang},
          {Qt::Key_A, {}, {}}}},
    };
    return arten;
}

// The main window's side of the help: the pages asked for.
class Hilfe : public zk::MainWindowService {
public:
    // Appends without looking for duplicates, so asking twice for the same page shows up as two
    // entries.
    void hilfe(const QString& fenster) override { seiten << fenster; }
    QStringList seiten;
};

class ListenBefehlsTabellenTest : public zk::test::Fixture {
protected:
    // Both globals are set before a test makes its first list, so each list is built with the
    // project path and the CRM mode in place.
    void SetUp() override {
        zk::currentProject().gProjekt = path(QStringLiteral("Bau"));
        zk::programModes().glCRMSupportEnabled = true;  // the CRM toolbar keys too
    }
    // The mode is a global that outlives the fixture, so it is switched off again for the tests
    // that follow.
    void TearDown() override { zk::programModes().glCRMSupportEnabled = false; }

    // The list's own table (its kind's rows and the frame's) set again with
    // probe handlers: every row records its command in `hits` and is
    // enabled, its ids, keys, items and toolbar keys as the kind wrote them;
    // its edit item shown.
    static void Aufnehmen(DokumentListeRahmen& l, std::vector<Id>& hits) {
        // Works on a copy of the rows and hands it back through setzen(). References into the old
        // table must not be kept across this call.
        std::vector<zk::BefehlsZeile> proben = l.befehlsTabelle().zeilen();
        for (zk::BefehlsZeile& z : proben) {
            // The id is captured by value, since z refers to an element of a vector that is moved
            // away. hits is captured by reference, so the caller's vector must still exist
            // whenever a handler runs.
            z.tun = [&hits, id = z.id] { hits.push_back(id); };
            // Replaces the row's own condition, so whether a command is free no longer depends on
            // what the list holds.
            z.frei = [] { return true; };
        }
        l.befehlsTabelle().setzen(std::move(proben));
        Bereit(l);
    }
    static void Bereit(DokumentListeRahmen& l) {
        // Comes first, because the loop below overrides the state of the edit items. In the
        // reverse order the release could disable or hide them again.
        l.BefehleFreigeben();
        for (const zk::BefehlsZeile& z : l.befehlsTabelle().zeilen()) {
            // A row may have no edit item, in which case the pointer is null and there is nothing
            // to enable.
            if (QAction* a = l.BefehlsPunkt(z.id)) {
                a->setEnabled(true);
                a->setVisible(true);
            }
        }
    }
    // The key sent to the list's grid as a real key event; the commands it ran.
    static std::vector<Id> Taste(DokumentListeRahmen& l, std::vector<Id>& hits, QKeyCombination k) {
        // Cleared first, so the result belongs to this one key. The items are then made ready
        // again, because a preceding step may have changed their state.
        hits.clear();
        Bereit(l);
        // QTest delivers the key before it returns, so hits is complete on the next line. Two
        // handlers answering one key would give two entries.
        QTest::keyClick(l.SSFeld, k.key(), k.keyboardModifiers());
        return hits;
    }

    // As a member it is built before SetUp and destroyed after TearDown, so it covers the whole of
    // each test.
    zk::DialogRegistryScope dialogs_;
};

// Two keys collide when they are the same key under the same shift state, or
// the same key where one of them is taken under any shift state.
bool Kollidiert(QKeyCombination a, bool jedeA, QKeyCombination b, bool jedeB) {
    // Only these three modifiers count; others, such as the keypad flag, are masked out of the
    // comparison.
    const Qt::KeyboardModifiers m = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    if (a.key() != b.key()) return false;
    // Ctrl+L and Ctrl+Alt+L do not collide, since their masked states differ. If Return is taken
    // under any shift state, it collides with every other entry for Return, whatever modifiers
    // that one has.
    return jedeA || jedeB || (a.keyboardModifiers() & m) == (b.keyboardModifiers() & m);
}

// Runs on probe handlers: first the keys are compared in pairs, then each row is run by key, edit
// item, toolbar key and id, and last the toolbar is checked back against the rows.
TEST_F(ListenBefehlsTabellenTest, EveryRowIsReachedByItsKeysItsItemAndItsButton) {
    for (const Art& art : Arten()) {
        SCOPED_TRACE(art.name);
        std::unique_ptr<DokumentListeRahmen> l = art.machen();
        l->show();
        l->SSFeld->setFocus();
        std::vector<Id> hits;
        Aufnehmen(*l, hits);
        // Taken after Aufnehmen, which sets the table anew. Rows are compared by address further
        // down, so the table must not be set again while t is in use.
        const std::vector<zk::BefehlsZeile>& t = l->befehlsTabelle().zeilen();

        // One key of one row in a flat list. A row with two keys gives two entries with the same
        // zeile, which leads back to the row.
        struct Schluessel {
            QKeyCombination taste;
            bool jede;
            size_t zeile;
        };
        std::vector<Schluessel> alle;
        for (size_t i = 0; i < t.size(); ++i)
            for (const zk::BefehlsTaste& k : t[i].tasten)
                alle.push_back({k.kombination, k.jedeUmschaltung, i});
        // Starting j at i + 1 compares each pair once and no key with itself: four keys make six
        // comparisons. Two keys of the same row are compared as well.
        for (size_t i = 0; i < alle.size(); ++i)
            for (size_t j = i + 1; j < alle.size(); ++j)
                EXPECT_FALSE(Kollidiert(alle[i].taste, alle[i].jede, alle[j].taste, alle[j].jede))
                    << QKeySequence(alle[i].taste).toString().toStdString() << " in rows " << alle[i].zeile
                    << " and " << alle[j].zeile;

        for (const zk::BefehlsZeile& z : t) {
            SCOPED_TRACE(testing::Message() << "command " << z.id.name);
            // Exactly one entry is expected: a key that reaches nothing gives an empty list, and
            // one that runs the command twice gives two entries.
            const std::vector<Id> einmal{z.id};
            for (const Schluessel& s : alle) {
                // Compares addresses, not ids, so just the keys written in this very row are
                // tried.
                if (&t[s.zeile] != &z) continue;
                EXPECT_EQ(Taste(*l, hits, s.taste), einmal) << QKeySequence(s.taste).toString().toStdString();
                if (s.jede) {
                    // A key taken under any shift state is tried once more with Shift and Control,
                    // as a sample beyond its own combination.
                    EXPECT_EQ(Taste(*l, hits,
                                    QKeyCombination(Qt::ShiftModifier | Qt::ControlModifier, s.taste.key())),
                              einmal);
                }
            }
            if (!z.ort.menue.isEmpty()) {
                QAction* a = l->BefehlsPunkt(z.id);
                ASSERT_NE(a, nullptr);
                // The item's position in the menu is also the number in its object name and the
                // argument of menBA_Click, so the three must agree. The item at position 4 is
                // named menBA_4.
                const int platz = int(l->menBAMenue->actions().indexOf(a));
                EXPECT_EQ(a->objectName(), QStringLiteral("menBA_%1").arg(platz));
                EXPECT_EQ(l->findChild<QAction*>(a->objectName()), a);
                EXPECT_EQ(a->text(), z.text);
                // The item shows the row's first key. A row with tasteZeigen set must therefore
                // have at least one key, as front() on an empty list is undefined.
                EXPECT_EQ(a->shortcut(),
                          z.tasteZeigen ? QKeySequence(z.tasten.front().kombination) : QKeySequence());
                hits.clear();
                a->trigger();
                l->menBA_Click(platz);
                // Two entries, one from triggering the item and one from calling menBA_Click with
                // its position.
                EXPECT_EQ(hits, (std::vector<Id>{z.id, z.id}));
            }
            zk::grid::ToolbarUI::Item* knopf =
                z.knopf ? l->ToBa1->itemByKey(QString::fromLatin1(z.knopf)) : nullptr;
            // The e-mail key stands in the toolbar in the maker-internal mode only.
            if (z.knopf && (knopf || QByteArray(z.knopf) != "ID_EMAIL")) {
                // Reached with a null pointer when a row names a toolbar key that the toolbar
                // lacks; ID_EMAIL alone may be absent, but is tested like the others when present.
                ASSERT_NE(knopf, nullptr) << z.knopf;
                ASSERT_NE(knopf->action, nullptr);
                hits.clear();
                knopf->action->trigger();
                EXPECT_EQ(hits, einmal) << z.knopf;
            }
            hits.clear();
            // The direct way by id, without key, item or button; it must report success and run
            // the handler once.
            EXPECT_TRUE(l->BefehlAusfuehren(z.id));
            EXPECT_EQ(hits, einmal);
        }

        // Every toolbar key beside the moving ones is a row's.
        for (int i = 1; i <= l->ToBa1->count(); ++i) {
            // Toolbar items are counted from 1 to count(), not from 0.
            const QString key = l->ToBa1->item(i)->key;
            // Left out are items without a key, separators, the moving keys and the help key,
            // which works without a row, as the last test shows.
            if (key.isEmpty() || key.startsWith(QLatin1String("SEP")) || key == QLatin1String("ID_Help") ||
                key == QLatin1String("ID_HOME") || key == QLatin1String("ID_PGUP") ||
                key == QLatin1String("ID_PGDN") || key == QLatin1String("ID_END"))
                continue;
            bool gebunden = false;
            for (const zk::BefehlsZeile& z : t)
                gebunden = gebunden || (z.knopf && key == QLatin1String(z.knopf));
            // The opposite direction to the check above: there a row without its button fails,
            // here a button that no row names.
            EXPECT_TRUE(gebunden) << key.toStdString();
        }
    }
}

// Adds what the rows alone cannot show: the keys that must not run anything. On the quotes list
// Alt+Insert runs Anlegen, while Ctrl+Alt+Insert must leave hits empty.
TEST_F(ListenBefehlsTabellenTest, TheKeysOfEachListByTheirWholeShiftState) {
    for (const Art& art : Arten()) {
        SCOPED_TRACE(art.name);
        std::unique_ptr<DokumentListeRahmen> l = art.machen();
        l->show();
        l->SSFeld->setFocus();
        std::vector<Id> hits;
        Aufnehmen(*l, hits);
        for (const Fall& f : art.faelle) {
            const QKeyCombination k(f.mods, f.key);
            // F4 on the quotes list expects {Kopieren}, while Shift+F4 has no command and expects
            // an empty vector.
            const std::vector<Id> erwartet = f.befehl ? std::vector<Id>{*f.befehl} : std::vector<Id>{};
            EXPECT_EQ(Taste(*l, hits, k), erwartet) << QKeySequence(k).toString().toStdString();
        }
    }
}

// Rows with their real handlers, seen by what they do: F1 and the help key
// ask the main window for the list's page, Alt+Insert asks for the new
// document's number, Escape closes the list.
TEST_F(ListenBefehlsTabellenTest, RowsSeenByWhatTheirRealHandlersDo) {
    // Switched on before the lists are made, for the Escape check at the end. The checks in this
    // body do not abort it, so the reset after the loop is reached even when one fails.
    zk::inputSettings().MdiChildEscUnload = true;
    for (const Art& art : Arten()) {
        SCOPED_TRACE(art.name);
        std::unique_ptr<DokumentListeRahmen> l = art.machen();
        bool hilfe = false, entladen = false;
        // Whether help and closing are expected is read from the list's own table. Aufnehmen is
        // not called here, so the real handlers stay in place.
        for (const zk::BefehlsZeile& z : l->befehlsTabelle().zeilen()) {
            hilfe = hilfe || z.id == B::Hilfe;
            entladen = entladen || z.id == B::Entladen;
        }
        l->show();
        l->SSFeld->setFocus();
        // A new scope for each list, so the recorded pages start empty, just like erwartet.
        zk::MainWindowServiceSlot::Scope<Hilfe> seiten;
        QStringList erwartet;
        QTest::keyClick(l->SSFeld, Qt::Key_F1, Qt::ControlModifier);
        // Without a help row F1 must ask for nothing, and erwartet stays empty.
        if (hilfe) erwartet << l->objectName();
        EXPECT_EQ(seiten->seiten, erwartet) << "F1";
        // The help key shows the page also where no row names it.
        if (zk::grid::ToolbarUI::Item* knopf = l->ToBa1->itemByKey(QStringLiteral("ID_Help"))) {
            knopf->action->trigger();
            // Appended to what F1 left: a list with a help row now expects its name twice, one
            // without expects it once.
            erwartet << l->objectName();
        }
        EXPECT_EQ(seiten->seiten, erwartet) << "ID_Help";
        // Alt+Insert asks for the new document's number; cancelled, nothing is made.
        QString titel;
        // The answer is prepared before the key is sent, because the number box opens while the
        // key is being handled.
        ui().expectWindow(QStringLiteral("Tq4InputBoxFrm"), [&titel](QObject& o) {
            auto& box = static_cast<Tq4InputBoxFrm&>(o);
            titel = box.windowTitle();
            box.show();
            QTest::mouseClick(box.Cmd[1], Qt::LeftButton);
            return 0;
        });
        QTest::keyClick(l->SSFeld, Qt::Key_Insert, Qt::AltModifier);
        // Fails if Alt+Insert did not open the box, so the title below is one that was really
        // read.
        ui().verifyAllUsed();
        // The leading space requires a word before the verb, as in "Lieferschein anlegen".
        EXPECT_TRUE(titel.endsWith(QStringLiteral(" anlegen"))) << titel.toStdString();
        EXPECT_EQ(l->SS().maxRows(), 0);
        QTest::keyClick(l->SSFeld, Qt::Key_Escape);
        // Escape hides just the lists whose table has the Entladen row; the others must still be
        // visible.
        EXPECT_EQ(l->isVisible(), !entladen);
    }
    zk::inputSettings().MdiChildEscUnload = false;
}

}  // namespace ListenBefehlsTabellenTestDetail

// The command tables of the six header windows, walked row by row: which
// rows each key reaches (in the order they are asked) under its shift
// states, the "&Bearbeiten" items at their places with their captions and
// the key they show, every toolbar key bound to a row and every row's key
// on the toolbar; and the help reached by its key, its menu item and its
// toolbar key alike, as the window's control characters by their key.
#include <QAction>
#include <QMenu>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "appointments/ui/Zk4TerminKopfFrm.h"
#include "deliverynotes/ui/Zk4LiefKopfFrm.h"
#include "documents/ui/KopfBefehle.h"
#include "documents/ui/KopfFensterRahmen.h"
#include "grid/ui/ToolbarBuilder.h"
#include "invoices/ui/Zk4RechKopfFrm.h"
#include "purchaseorders/ui/Zk4BestKopfFrm.h"
#include "quotes/ui/Zk4AnbotsKopfFrm.h"
#include "quotes/ui/Zk4AuftragsKopfFrm.h"
#include "richtext/ui/RichTextControl.h"
#include "shell/core/tests/TestShell.h"
#include "shell/hooks/MainWindowService.h"
#include "testsupport/Fixture.h"
#include "ui/core/DialogRegistry.h"

namespace KopfBefehlsTabellenTestDetail {

namespace B = KopfBefehle;
using Id = zk::BefehlsId;
// Holds what each header window should offer as plain data and compares the real windows with it.
// Arten() puts one Art per window together from shared pieces: Grund() and MitLuecken() for keys,
// MitErfassen() for menu items, kLeiste for the toolbar. The first test asks the window's own
// command table through Zeilen() and needs no key events; the second sends keys and triggers
// actions. A command added to a window or moved in it has to be entered here as well.
constexpr Qt::KeyboardModifier S = Qt::ShiftModifier, C = Qt::ControlModifier, A = Qt::AltModifier;
// Rows are compared by name, so these must be spelled as in the windows' own tables.
constexpr Id kFeldWahl{"FeldWahl"}, kInKontakte{"InKontakte"}, kLandWahl{"LandWahl"},
    kLandLeeren{"LandLeeren"};

// A key and the rows that name it, in the order they are asked.
struct Taste {
    QKeyCombination k;
    // An empty list is a check too: the key must reach no row at all.
    std::vector<Id> zeilen;
};
// An item of "&Bearbeiten" by its place: its row and caption.
struct Punkt {
    // The index into menBA, where a separator takes a place of its own; with one at 2, the third
    // item is at 3.
    int platz;
    Id id;
    const char* text;
};
// The expected state of one header window. It holds a function that makes the window and not the
// window itself, so each test gets a fresh one, created when the application object already
// exists.
struct Art {
    const char* name;
    std::function<std::unique_ptr<KopfFensterRahmen>()> machen;
    std::vector<Taste> tasten;
    std::vector<Punkt> punkte;
    std::vector<const char*> knoepfe;  // the toolbar's keys besides the separators
    // What a disabled F2 or F3 row does with its key. The default passes it on; delivery notes and
    // appointments set Schlucken.
    zk::WennGesperrt suchenGesperrt = zk::WennGesperrt::Weiter;
};

template <class Frm>
std::unique_ptr<KopfFensterRahmen> Machen() {
    // Returned as the base type, so that the six window classes fit into the same std::function.
    return std::make_unique<Frm>();
}

// The keys every header window takes alike.
std::vector<Taste> Grund(std::vector<Taste> eigene) {
    // F1 is expected with and without modifiers, the others in one exact state. Ctrl+Alt+R must
    // reach nothing because Windows reports AltGr as Ctrl+Alt, and plain R must stay free for
    // typing.
    std::vector<Taste> t{{QKeyCombination(Qt::Key_F3), {B::kTextSuchen}},
                         {QKeyCombination(S, Qt::Key_F3), {}},
                         {QKeyCombination(Qt::Key_Escape), {B::kEntladen}},
                         {QKeyCombination(S, Qt::Key_Escape), {}},
                         {QKeyCombination(Qt::Key_F1), {B::kHilfe}},
                         {QKeyCombination(S | C, Qt::Key_F1), {B::kHilfe}},
                         {QKeyCombination(C, Qt::Key_R), {B::kTextPruefen}},
                         {QKeyCombination(C | A, Qt::Key_R), {}},
                         {QKeyCombination(Qt::Key_R), {}}};
    t.insert(t.end(), eigene.begin(), eigene.end());
    return t;
}

// The part after the tab is what Qt shows as the item's key; the first test also compares it with
// the first key of the row.
const std::vector<Punkt> kSuchen{{0, B::kNummerSuchen, "Adresse nach &Nummer suchen\tF2"},
                                 {1, B::kTextSuchen, "Adresse nach &Text suchen\tF3"}};
std::vector<Punkt> MitErfassen(const char* erfassen) {
    // Works on a copy, so kSuchen stays as it is for the next window.
    std::vector<Punkt> p = kSuchen;
    p.push_back({3, B::kPositionen, erfassen});
    return p;
}
// The order counts: it is compared with the toolbar from its first key to its last.
const std::vector<const char*> kLeiste{"ID_F2", "ID_F3", "ID_F9", "ID_ADR", "ID_STR", "ID_RPR", "ID_Help"};
const std::vector<Taste> kF2F9{{QKeyCombination(Qt::Key_F2), {B::kNummerSuchen}},
                               {QKeyCombination(A, Qt::Key_F2), {}},
                               {QKeyCombination(Qt::Key_F9), {B::kPositionen}},
                               {QKeyCombination(C, Qt::Key_F9), {}}};
std::vector<Taste> MitLuecken(std::vector<Taste> t) {
    // For windows where Ctrl+L steps through the gaps of a text. Invoices and delivery notes list
    // the same key with no row instead.
    t.push_back({QKeyCombination(C, Qt::Key_L), {B::kLueckenSchritt}});
    t.push_back({QKeyCombination(S | C, Qt::Key_L), {}});
    return t;
}

const std::vector<Art>& Arten() {
    // Built on the first call, when a test is already running, so the lists above that it copies
    // from are filled. Where F2 names two rows, the first is the one asked first: in quotes
    // FeldWahl comes before the search by number.
    static const std::vector<Art> arten{
        {"quotes", Machen<Zk4AnbotsKopfFrm>,
         Grund(MitLuecken({{QKeyCombination(Qt::Key_F2), {kFeldWahl, B::kNummerSuchen}},
                           {QKeyCombination(A, Qt::Key_F2), {}},
                           {QKeyCombination(Qt::Key_F9), {B::kPositionen}},
                           {QKeyCombination(C, Qt::Key_F9), {}}})),
         MitErfassen("&Anbot erfassen\tF9"), kLeiste},
        {"orders", Machen<Zk4AuftragsKopfFrm>, Grund(MitLuecken(kF2F9)), MitErfassen("&Auftrag erfassen\tF9"),
         kLeiste},
        {"invoices", Machen<Zk4RechKopfFrm>, Grund([] {
             // Takes the common F2 and F9 keys and adds that Ctrl+L must reach nothing here.
             std::vector<Taste> t = kF2F9;
             t.push_back({QKeyCombination(C, Qt::Key_L), {}});
             return t;
         }()),
         MitErfassen("&Rechnung erfassen\tF9"), kLeiste},
        {"purchase orders",
         Machen<Zk4BestKopfFrm>,
         Grund(MitLuecken({{QKeyCombination(Qt::Key_F2), {kLandWahl, B::kNummerSuchen}},
                           {QKeyCombination(C, Qt::Key_Y), {kLandLeeren}},
                           {QKeyCombination(Qt::Key_Y), {}},
                           {QKeyCombination(Qt::Key_F9), {B::kPositionen}}})),
         {{0, B::kNummerSuchen, "Adressen nach &Nummern suchen\tF2"},
          {1, B::kTextSuchen, "Adressen nach &Text suchen\tF3"},
          {3, B::kPositionen, "&Bestellung erfassen\tF9"}},
         kLeiste},
        {"delivery notes",
         Machen<Zk4LiefKopfFrm>,
         Grund({{QKeyCombination(Qt::Key_F2), {kFeldWahl, B::kNummerSuchen}},
                {QKeyCombination(S, Qt::Key_F2), {}},
                {QKeyCombination(Qt::Key_F9), {B::kPositionen}},
                {QKeyCombination(C, Qt::Key_L), {}}}),
         MitErfassen("&Lieferschein erfassen\tF9"),
         {"ID_F2", "ID_F3", "ID_F9", "ID_ADR", "ID_Help"},
         zk::WennGesperrt::Schlucken},
        {"appointments",
         Machen<Zk4TerminKopfFrm>,
         Grund({{QKeyCombination(Qt::Key_F2), {kFeldWahl, B::kNummerSuchen}},
                {QKeyCombination(Qt::Key_F9), {}}}),
         {{0, B::kNummerSuchen, "Adressen nach &Nummern suchen\tF2"},
          {1, B::kTextSuchen, "Adressen nach &Text suchen\tF3"}},
         {"ID_F2", "ID_F3", "ID_COPY2ADR", "ID_ADR", "ID_STR", "ID_RPR", "ID_Help"},
         zk::WennGesperrt::Schlucken},
    };
    return arten;
}

// The rows of `t` one of whose keys `k` is, in table order.
std::vector<Id> Zeilen(const zk::BefehlsTabelle& t, QKeyCombination k) {
    std::vector<Id> ids;
    for (const zk::BefehlsZeile& z : t.zeilen())
        for (const zk::BefehlsTaste& taste : z.tasten)
            if (zk::TasteTrifft(taste, k)) {
                // One matching key is enough; the break goes on to the next row, so a row with two
                // fitting keys is listed once.
                ids.push_back(z.id);
                break;
            }
    return ids;
}

std::vector<std::string> Namen(const std::vector<Id>& ids) {
    // Compared as strings so that a failure prints the names of the rows.
    std::vector<std::string> n;
    for (const Id& id : ids) n.emplace_back(id.name);
    return n;
}

// Gives nullptr if the window has no toolbar; the first test checks this before use.
zk::grid::ToolbarUI* Leiste(QWidget& w) { return w.findChild<zk::grid::ToolbarUI*>(); }

class KopfBefehlsTabellenTest : public zk::test::Fixture {
protected:
    // Both members outlive the windows, which are locals of the tests. dienst_ takes the main
    // window's place and records the calls made to it in its log.
    zk::DialogRegistryScope dialogs_;
    zk::MainWindowServiceSlot::Scope<zk::test::RecordingWindowService> dienst_;
};

TEST_F(KopfBefehlsTabellenTest, EveryRowIsReachedByItsKeysItsItemAndItsToolbarKey) {
    for (const Art& art : Arten()) {
        SCOPED_TRACE(art.name);
        std::unique_ptr<KopfFensterRahmen> w = art.machen();
        // A reference into the window, valid as long as w lives.
        const zk::BefehlsTabelle& t = w->befehlsTabelle();
        for (const Taste& taste : art.tasten)
            EXPECT_EQ(Namen(Zeilen(t, taste.k)), Namen(taste.zeilen))
                << QKeySequence(taste.k).toString().toStdString();
        // A key two rows name: the earlier asks its rule and leaves the key to the later one.
        for (const zk::BefehlsZeile& z : t.zeilen())
            for (const zk::BefehlsTaste& k : z.tasten) {
                const std::vector<Id> ids = Zeilen(t, k.kombination);
                // Looks at a shared key once, from the row that is asked first. With F2 in quotes
                // that is FeldWahl: it needs a rule of its own and must pass the key on when that
                // rule says no, or the search by number would never get it.
                if (ids.size() > 1 && ids.front() == z.id) {
                    EXPECT_TRUE(z.frei) << z.id.name;
                    EXPECT_EQ(k.gesperrt, zk::WennGesperrt::Weiter) << z.id.name;
                }
            }

        // The items by their places, each its row's, showing its first key.
        const auto* menue = w->findChild<QMenu*>();
        ASSERT_NE(menue, nullptr);
        int items = 0;
        // Places in menBA can be null, and separators are not items. The count makes an item that
        // is missing from the expected list show up: three for quotes, two for appointments.
        for (const QAction* a : w->menBA)
            if (a && !a->isSeparator()) ++items;
        EXPECT_EQ(items, int(art.punkte.size()));
        for (const Punkt& p : art.punkte) {
            SCOPED_TRACE(p.id.name);
            QAction* a = w->menBA[size_t(p.platz)];
            // A missing item ends the whole test, so the windows after this one are then not
            // looked at.
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(a->objectName(), QStringLiteral("menBA_%1").arg(p.platz));
            EXPECT_EQ(a->text(), QString::fromUtf8(p.text));
            ASSERT_NE(t.zeile(p.id), nullptr);
            EXPECT_EQ(t.zeile(p.id)->ort.menue, B::kMenue);
            // section() takes what follows the tab: "Adresse nach &Text suchen", tab, "F3" gives
            // "F3". The row's first key is the one to show, so the order of its keys matters.
            EXPECT_EQ(a->text().section(u'\t', 1),
                      QKeySequence(t.zeile(p.id)->tasten.front().kombination).toString());
        }
        // Appointments has just the two search items and therefore no separator at place 2.
        if (art.punkte.size() > 2) {
            EXPECT_TRUE(w->menBA[2]->isSeparator());
        }
        // A disabled F9 item swallows its key; a disabled F2 or F3 item leaves it
        // to the box, where the window's boxes do not pick from lists by F2.
        for (const Id id : {B::kNummerSuchen, B::kTextSuchen, B::kPositionen})
            if (const zk::BefehlsZeile* z = t.zeile(id)) {
                EXPECT_EQ(z->tasten.front().gesperrt,
                          id == B::kPositionen ? zk::WennGesperrt::Schlucken : art.suchenGesperrt)
                    << id.name;
            }

        // The toolbar's keys and the rows' keys are the same.
        zk::grid::ToolbarUI* leiste = Leiste(*w);
        ASSERT_NE(leiste, nullptr);
        std::vector<std::string> aufLeiste, inTabelle, erwartet;
        // Toolbar items are counted from 1, so the last index is count() itself.
        for (int i = 1; i <= leiste->count(); ++i) {
            const QString key = leiste->item(i)->key;
            // Separators have an empty key or one that begins with SEP, and no row belongs to
            // them.
            if (key.isEmpty() || key.startsWith(QLatin1String("SEP"))) continue;
            aufLeiste.push_back(key.toStdString());
            EXPECT_NE(t.zeileZumKnopf(key), nullptr) << key.toStdString();
        }
        for (const zk::BefehlsZeile& z : t.zeilen())
            if (z.knopf && leiste->itemByKey(QString::fromLatin1(z.knopf))) inTabelle.push_back(z.knopf);
        for (const char* k : art.knoepfe) erwartet.push_back(k);
        // Compared before sorting, so the order on the toolbar is checked as well. The rows stand
        // in an order of their own and are therefore compared sorted; two rows for the same
        // toolbar key would still fail, since the name would come twice.
        EXPECT_EQ(aufLeiste, erwartet);
        std::sort(inTabelle.begin(), inTabelle.end());
        std::sort(erwartet.begin(), erwartet.end());
        EXPECT_EQ(inTabelle, erwartet);
        for (const zk::BefehlsZeile& z : t.zeilen()) EXPECT_TRUE(z.tun) << z.id.name;
    }
}

TEST_F(KopfBefehlsTabellenTest, TheHelpByItsKeyItsItemAndItsToolbarKeyAndTheControlCharactersByTheirs) {
    for (const Art& art : Arten()) {
        SCOPED_TRACE(art.name);
        std::unique_ptr<KopfFensterRahmen> w = art.machen();
        w->show();
        // Emptied after show(), so that the log holds just the four requests below.
        dienst_->log.clear();
        QWidget* box = w->findChild<zk::MaskedLineEdit*>();
        ASSERT_NE(box, nullptr);
        // Sent to an input box and not to the window, as the help must also be reached while the
        // cursor is in a box.
        QTest::keyClick(box, Qt::Key_F1);
        QTest::keyClick(box, Qt::Key_F1, S);
        ASSERT_NE(w->menHelp, nullptr);
        w->menHelp->trigger();
        Leiste(*w)->itemByKey(QStringLiteral("ID_Help"))->action->trigger();
        const QString hilfe = QStringLiteral("Hilfe:") + w->objectName();
        // One entry each for F1, Shift+F1, the menu item and the toolbar key, all naming the same
        // window.
        EXPECT_EQ(dienst_->log, QStringList({hilfe, hilfe, hilfe, hilfe}));

        const QList<zk::richtext::RichTextControl*> texte = w->findChildren<zk::richtext::RichTextControl*>();
        // Delivery notes has no such toolbar key, so this part is skipped there.
        if (auto* knopf = Leiste(*w)->itemByKey(QStringLiteral("ID_STR"))) {
            ASSERT_FALSE(texte.isEmpty());
            // Switched off first, so that one press has to turn them on and a box that already
            // showed them cannot pass by chance.
            for (auto* text : texte) text->setControlChars(false);
            knopf->action->trigger();
            for (auto* text : texte) EXPECT_TRUE(text->controlChars());
        }
    }
}

}  // namespace KopfBefehlsTabellenTestDetail

// The blank walk over a list and a header window that take part in it.
#include <gtest/gtest.h>

#include "documents/ui/Zk4LueckenSerachCls.h"
#include "richtext/ui/RichTextControl.h"
#include "testsupport/Fixture.h"

namespace Zk4LueckenSerachClsTestDetail {

struct Liste : Zk4LueckenListe {
    // The commands run, as the edit items that show them: 4 header, 5 positions.
    void LueckenKopfdaten() override { klicks.push_back(4); }
    void LueckenPositionen() override { klicks.push_back(5); }
    bool LueckenListeSichtbar() const override { return sichtbar; }
    std::vector<int> klicks;
    bool sichtbar = true;
};

struct Kopf : Zk4LueckenKopf {
    zk::richtext::RichTextControl* LueckenKopftext() override {
        ++gewaehlt;
        return &text;
    }
    zk::richtext::RichTextControl text;
    int gewaehlt = 0;
};

class Zk4LueckenSerachClsTest : public zk::test::Fixture {
protected:
    Zk4LueckenSerachSlot::Scope<> slot_;
};

// Ctrl+L in the list: header window, head text at its first blank, then the
// positions once the list is shown again; the walk ends there.
TEST_F(Zk4LueckenSerachClsTest, WalksFromTheListOverTheHeadTextToThePositions) {
    Zk4LueckenSerachCls walk;
    Liste liste;
    Kopf kopf;
    kopf.text.setText(QStringLiteral("Menge <$> m, Preis <$> EUR"));
    walk.ListeAnmelden(Zk4LueckenSerachCls::Art::Anbot, &liste);

    walk.SearchInAnbot();
    EXPECT_TRUE(liste.klicks.empty()) << "no walk, no step";

    walk.StartSearch();
    EXPECT_TRUE(walk.aktiv());
    liste.sichtbar = true;
    walk.SearchInAnbot();  // step 0: the list opens its header window
    EXPECT_EQ(liste.klicks, std::vector<int>{4});
    EXPECT_EQ(walk.schritt(), 1);

    liste.sichtbar = false;  // the list hides while its header window is open
    walk.KopfAnmelden(Zk4LueckenSerachCls::Art::Anbot, &kopf);
    walk.SearchInAnbot();  // step 1: the header window's activation
    EXPECT_EQ(kopf.gewaehlt, 1);
    EXPECT_EQ(kopf.text.selText(), QStringLiteral("<$>"));
    EXPECT_EQ(kopf.text.selStart(), 6);
    EXPECT_EQ(walk.schritt(), 2);

    walk.SearchInAnbot();  // the header window activated once more: nothing
    EXPECT_EQ(liste.klicks, std::vector<int>{4});
    EXPECT_EQ(kopf.gewaehlt, 1);

    walk.KopfAbmelden(&kopf);
    liste.sichtbar = true;
    walk.SearchInAnbot();  // step 2: the list shown again
    EXPECT_EQ(liste.klicks, (std::vector<int>{4, 5}));
    EXPECT_FALSE(walk.aktiv());
}

// The next blank from the caret; none left gives a negative position.
TEST_F(Zk4LueckenSerachClsTest, SearchInTextControl) {
    zk::richtext::RichTextControl text;
    text.setText(QStringLiteral("a <$> b <$>"));
    text.setSelStart(0);
    EXPECT_EQ(Zk4LueckenSerachCls::SearchInTextControl(text), 2);
    EXPECT_EQ(Zk4LueckenSerachCls::SearchInTextControl(text), 8);
    EXPECT_LT(Zk4LueckenSerachCls::SearchInTextControl(text), 0);
}

// An empty head text is not searched; the walk of the other kind is not driven.
TEST_F(Zk4LueckenSerachClsTest, EmptyHeadTextAndOtherKind) {
    Zk4LueckenSerachCls walk;
    Liste anbote, auftraege;
    Kopf kopf;
    walk.ListeAnmelden(Zk4LueckenSerachCls::Art::Anbot, &anbote);
    walk.ListeAnmelden(Zk4LueckenSerachCls::Art::Auftrag, &auftraege);
    walk.KopfAnmelden(Zk4LueckenSerachCls::Art::Auftrag, &kopf);
    walk.StartSearch();
    walk.SearchInAuftrag();
    EXPECT_TRUE(anbote.klicks.empty());
    EXPECT_EQ(auftraege.klicks, std::vector<int>{4});
    walk.SearchInAuftrag();
    EXPECT_EQ(kopf.gewaehlt, 1);
    EXPECT_EQ(kopf.text.selLength(), 0) << "an empty head text is not searched";
    walk.EndSearch();
    EXPECT_FALSE(walk.aktiv());
    EXPECT_EQ(walk.schritt(), 0);
    walk.SearchInAuftrag();
    EXPECT_EQ(auftraege.klicks, std::vector<int>{4});
}

// The purchase-order walk: list, header window (its text tab's first text at
// its first blank), positions; the order list registered beside it is not driven.
TEST_F(Zk4LueckenSerachClsTest, PurchaseOrderWalk) {
    Zk4LueckenSerachCls walk;
    Liste bestellungen, auftraege;
    Kopf kopf;
    kopf.text.setText(QStringLiteral("KW <$>"));
    walk.ListeAnmelden(Zk4LueckenSerachCls::Art::Bestellung, &bestellungen);
    walk.ListeAnmelden(Zk4LueckenSerachCls::Art::Auftrag, &auftraege);
    walk.SearchInBestellung();
    EXPECT_TRUE(bestellungen.klicks.empty()) << "no walk, no step";
    walk.StartSearch();
    walk.SearchInBestellung();
    EXPECT_EQ(bestellungen.klicks, std::vector<int>{4});
    bestellungen.sichtbar = false;
    walk.KopfAnmelden(Zk4LueckenSerachCls::Art::Bestellung, &kopf);
    walk.SearchInBestellung();
    EXPECT_EQ(kopf.gewaehlt, 1);
    EXPECT_EQ(kopf.text.selStart(), 3);
    EXPECT_EQ(kopf.text.selText(), QStringLiteral("<$>"));
    walk.SearchInBestellung();  // activated again while the list is hidden
    EXPECT_EQ(bestellungen.klicks, std::vector<int>{4});
    walk.KopfAbmelden(&kopf);
    bestellungen.sichtbar = true;
    walk.SearchInBestellung();
    EXPECT_EQ(bestellungen.klicks, (std::vector<int>{4, 5}));
    EXPECT_FALSE(walk.aktiv());
    EXPECT_TRUE(auftraege.klicks.empty());
}

// A walk without its list ends; a list that went is no longer driven.
TEST_F(Zk4LueckenSerachClsTest, WalkWithoutItsList) {
    Zk4LueckenSerachCls walk;
    Liste liste;
    walk.ListeAnmelden(Zk4LueckenSerachCls::Art::Anbot, &liste);
    walk.ListeAbmelden(&liste);
    walk.StartSearch();
    walk.SearchInAnbot();
    EXPECT_TRUE(liste.klicks.empty());
    EXPECT_FALSE(walk.aktiv());
}

// One walk object in the process: a new one replaces the old, and a list
// that goes releases only the one it made.
TEST_F(Zk4LueckenSerachClsTest, OneProcessWideObject) {
    EXPECT_EQ(Zk4LueckenSerachCls::Aktuell(), nullptr);
    auto erste = Zk4LueckenSerachCls::Neu();
    EXPECT_EQ(Zk4LueckenSerachCls::Aktuell(), erste.get());
    auto zweite = Zk4LueckenSerachCls::Neu();
    EXPECT_EQ(Zk4LueckenSerachCls::Aktuell(), zweite.get());
    Zk4LueckenSerachCls::Freigeben(erste);
    EXPECT_EQ(Zk4LueckenSerachCls::Aktuell(), zweite.get())
        << "the older list's release leaves the newer walk";
    Zk4LueckenSerachCls::Freigeben(zweite);
    EXPECT_EQ(Zk4LueckenSerachCls::Aktuell(), nullptr);
}

}  // namespace Zk4LueckenSerachClsTestDetail

// Two parts of a header window alone: the focus rules (which controls set
// the commands' states on gaining the focus, a text's own step first, a
// box's leave rule and when it stays quiet) and the searches of F2 and F3
// (the rules' choice, what each search is handed, a window that may not
// search).
#include <QObject>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/ui/KopfFokus.h"
#include "documents/ui/KopfSuchen.h"

namespace KopfFokusSuchenTestDetail {

// ---- The focus rules --------------------------------------------------------------

struct Aufzeichnung {
    // Every callback writes into this one list, so comparing it checks the order between steps as
    // well as which of them ran.
    std::vector<std::string> schritte;
    // The controls handed to the states' callback, in call order; null is a valid entry, and the
    // pointers are not owned.
    std::vector<QObject*> befehleFuer;
};

// Builds the rules under test with recording callbacks. Any `befehle` already in `r` is
// overwritten. The returned object's callbacks still refer to `a`, so `a` has to be declared
// before it and outlive it.
KopfFokus FokusMit(Aufzeichnung& a, KopfFokus::Regeln r) {
    r.befehle = [&a](QObject* o) {
        a.schritte.push_back("befehle");
        a.befehleFuer.push_back(o);
    };
    KopfFokus f;
    f.anlegen(std::move(r));
    f.textBetreten([&a](int k) { a.schritte.push_back("text " + std::to_string(k)); });
    // Only box 2 gets a leave rule, which is what makes box 1 the "box without a rule" in the
    // leaving test.
    f.verlassen(2, [&a](int feld) { a.schritte.push_back("verlassen " + std::to_string(feld)); });
    return f;
}

TEST(KopfFokusTest, GainingTheFocusSetsTheStatesForBoxesTextsWhereLetAndNamedControlsOnly) {
    QObject box, text, genannt, anderes;
    const struct {
        const char* fall;
        QObject* o;
        // Index of the box or of the text that `o` is; -1 means it is not one. With both at -1,
        // only the registration through `auch` separates `genannt` from `anderes`.
        int feld, text;
        bool texte;
        std::vector<std::string> erwartet;
    } faelle[] = {
        {"box", &box, 0, -1, true, {"befehle"}},
        {"text", &text, -1, 1, true, {"text 1", "befehle"}},
        {"text, states not by texts", &text, -1, 1, false, {"text 1"}},
        {"named control", &genannt, -1, -1, true, {"befehle"}},
        {"other control", &anderes, -1, -1, true, {}},
        {"none", nullptr, -1, -1, true, {}},
    };
    for (const auto& f : faelle) {
        Aufzeichnung a;
        KopfFokus fokus = FokusMit(a, {.texte = f.texte});
        fokus.auch(&genannt);
        fokus.erhalten(f.o, f.feld, f.text);
        EXPECT_EQ(a.schritte, f.erwartet) << f.fall;
        // Rows that expect no states leave the list empty, and `front()` on an empty vector is
        // undefined.
        if (!a.befehleFuer.empty()) {
            EXPECT_EQ(a.befehleFuer.front(), f.o) << f.fall;
        }
    }
}

TEST(KopfFokusTest, LeavingABoxRunsItsRuleThenTheStatesAndTheRuleStaysQuietWhileFillingOrUnread) {
    QObject box;
    const struct {
        const char* fall;
        int feld;
        bool zeigt;  // the window fills its boxes as the focus goes
        // `stumm` silences the rule while `zeigt` holds, `nurGeladen` while `geladen` is false;
        // neither holds back the states. With `nurGeladen` true and `geladen` false, box 2 records
        // only "befehle". `verlassen` decides whether the states run on leaving at all.
        bool stumm, nurGeladen, geladen, verlassen;
        std::vector<std::string> erwartet;
    } faelle[] = {
        {"box with a rule", 2, false, true, false, true, true, {"verlassen 2", "befehle"}},
        {"box without a rule", 1, false, true, false, true, true, {"befehle"}},
        {"the window fills its boxes", 2, true, true, false, true, true, {"befehle"}},
        {"the window fills its boxes, rules do not wait",
         2,
         true,
         false,
         false,
         true,
         true,
         {"verlassen 2", "befehle"}},
        {"unread, rules wait for the read", 2, false, true, true, false, true, {"befehle"}},
        {"read, rules wait for the read", 2, false, true, true, true, true, {"verlassen 2", "befehle"}},
        {"unread, rules do not wait", 2, false, true, false, false, true, {"verlassen 2", "befehle"}},
        {"states not on leaving", 2, false, true, false, true, false, {"verlassen 2"}},
        {"no box", -1, false, true, false, true, true, {}},
    };
    for (const auto& f : faelle) {
        Aufzeichnung a;
        KopfFokus fokus =
            FokusMit(a, {.verlassen = f.verlassen, .nurGeladen = f.nurGeladen, .stumm = f.stumm});
        // `geladen` is passed before `zeigt`, the reverse of their order in the table; both are
        // bool, so a swap would compile unnoticed.
        fokus.verloren(&box, f.feld, f.geladen, f.zeigt);
        EXPECT_EQ(a.schritte, f.erwartet) << f.fall;
    }
}

TEST(KopfFokusTest, TheStatesRunAnewForNoControlAndWithoutStatesOrRulesNothingRuns) {
    Aufzeichnung a;
    KopfFokus mit = FokusMit(a, {});
    mit.befehle();
    // One entry that is null, not an empty list: the callback ran once, without a control.
    EXPECT_EQ(a.befehleFuer, (std::vector<QObject*>{nullptr}));

    // Never given rules through `anlegen`, so the calls below must cope with an absent states
    // callback.
    KopfFokus fokus;
    QObject box;
    fokus.erhalten(&box, 0, -1);
    fokus.verloren(&box, 0, true, false);
    fokus.befehle();
    int gelaufen = 0;
    // A leave rule works without `anlegen`. The earlier `verloren` came before this registration,
    // so only the one below counts.
    fokus.verlassen(0, [&gelaufen](int) { ++gelaufen; });
    fokus.verloren(&box, 0, true, false);
    EXPECT_EQ(gelaufen, 1);
}

// ---- The searches -----------------------------------------------------------------

enum class Suche { Keine, Datum, Adresse, Text };

using T = KopfSuchen::Taste;

struct Lauf {
    std::string suche;
    T taste;
    int feld, text;
    // Lets the whole vector of runs be compared at once, including order.
    bool operator==(const Lauf&) const = default;
};

TEST(KopfSuchenTest, TheRulesChooseTheSearchWhichGetsTheKeyBoxAndTextAndAnUnlistedOneRunsNothing) {
    std::vector<Lauf> laeufe;
    KopfSuchen suchen;
    // Box 0 a date (F2 only), boxes 1..2 an address, a text its modules, box 3 a search with no row.
    suchen.anlegen([](int feld, int text, bool f3) {
        if (feld == 0) return int(f3 ? Suche::Keine : Suche::Datum);
        if (feld == 1 || feld == 2) return int(Suche::Adresse);
        // Gives 4, one past the last enumerator, a number no search is registered under; box 3
        // therefore makes `suchen` return false.
        if (feld == 3) return int(Suche::Text) + 1;
        return int(text >= 0 ? Suche::Text : Suche::Keine);
    });
    for (const auto& [art, name] : {std::pair{Suche::Datum, "datum"}, std::pair{Suche::Adresse, "adresse"},
                                    std::pair{Suche::Text, "text"}})
        suchen.suche(art, [&laeufe, name](T taste, int feld, int text) {
            // Records the arguments as received: F3 in box 2 has to arrive as {"adresse", F3, 2,
            // -1}.
            laeufe.push_back({name, taste, feld, text});
        });
    const struct {
        T taste;
        int feld, text;
        bool lief;
    } faelle[] = {
        {T::F2, 0, -1, true}, {T::F3, 0, -1, false}, {T::F3, 2, -1, true},
        {T::F2, -1, 1, true}, {T::F2, 3, -1, false}, {T::F2, -1, -1, false},
    };
    // The return value tells whether a search ran, so it is false both for `Keine` and for a
    // choice without a registered search.
    for (const auto& f : faelle) EXPECT_EQ(suchen.suchen(f.taste, f.feld, f.text), f.lief) << f.feld;
    EXPECT_EQ(laeufe, (std::vector<Lauf>{
                          {"datum", T::F2, 0, -1}, {"adresse", T::F3, 2, -1}, {"text", T::F2, -1, 1}}));
}

TEST(KopfSuchenTest, AWindowIsFreeToSearchUnlessItsRuleSaysNotAndWithoutRulesNothingRuns) {
    KopfSuchen ohne;
    EXPECT_TRUE(ohne.frei());
    EXPECT_FALSE(ohne.suchen(T::F2, 0, -1));

    bool gesperrt = true;
    KopfSuchen suchen;
    // The second callback answers whether the window may search. It reads `gesperrt` by reference,
    // so the change below takes effect without another `anlegen`.
    suchen.anlegen([](int, int, bool) { return 1; }, [&gesperrt] { return !gesperrt; });
    EXPECT_FALSE(suchen.frei());
    gesperrt = false;
    EXPECT_TRUE(suchen.frei());
}

}  // namespace KopfFokusSuchenTestDetail

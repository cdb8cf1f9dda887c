// The window command table's dispatcher: which row a key takes under which
// shift state, what a disabled row's key does, swallowed keys of rows
// without handler, running by id and toolbar key, and the watchers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/core/BefehlsTabelle.h"

namespace BefehlsTabelleTest {

using zk::BefehlsTabelle;
using zk::BefehlsZeile;
using zk::WennGesperrt;
using Ergebnis = BefehlsTabelle::Ergebnis;

constexpr zk::BefehlsId kKopf{"Kopf"};
constexpr zk::BefehlsId kDokument{"Dokument"};
constexpr zk::BefehlsId kSuchen{"Suchen"};
constexpr zk::BefehlsId kEnde{"Ende"};
constexpr zk::BefehlsId kSchlucken{"Schlucken"};
constexpr zk::BefehlsId kUnbekannt{"Unbekannt"};

// A table whose handlers write their id into `lauf`; the search row's rule is `sucheFrei`.
struct Tafel {
    std::vector<std::string> lauf;
    bool sucheFrei = true;
    BefehlsTabelle t;

    std::function<void()> schreibt(zk::BefehlsId id) {
        return [this, id] { lauf.emplace_back(id.name); };
    }
    Tafel() {
        t.setzen({
            {.id = kKopf,
             .ort = {.menue = "Bearbeiten", .gruppe = "Dokument"},
             .tasten = {{.kombination = Qt::SHIFT | Qt::Key_F9}},
             .knopf = "ID_AK",
             .tun = schreibt(kKopf)},
            {.id = kDokument,
             .ort = {.menue = "Bearbeiten", .gruppe = "Dokument"},
             .tasten =
                 {{.kombination = Qt::Key_F9, .gesperrt = WennGesperrt::Schlucken},
                  {.kombination = Qt::Key_Return, .jedeUmschaltung = true, .gesperrt = WennGesperrt::Laufen}},
             .tun = schreibt(kDokument)},
            {.id = kSuchen,
             .tasten = {{.kombination = Qt::Key_F2}},
             .frei = [this] { return sucheFrei; },
             .tun = schreibt(kSuchen)},
            {.id = kEnde, .tasten = {{.kombination = Qt::ALT | Qt::Key_End}}, .tun = schreibt(kEnde)},
            {.id = kSchlucken,
             .tasten = {{.kombination = Qt::CTRL | Qt::Key_F7}, {.kombination = Qt::Key_F2}}},
        });
    }
};

TEST(BefehlsTabelle, AKeyTakesTheRowThatNamesItUnderItsShiftState) {
    const struct {
        QKeyCombination taste;
        Ergebnis ergebnis;
        const char* lauf;  // "" none
    } faelle[] = {
        {Qt::Key_F9, Ergebnis::Gelaufen, "Dokument"},
        {Qt::SHIFT | Qt::Key_F9, Ergebnis::Gelaufen, "Kopf"},
        {Qt::CTRL | Qt::Key_F9, Ergebnis::Frei, ""},
        {Qt::ALT | Qt::SHIFT | Qt::Key_F9, Ergebnis::Frei, ""},
        // The keypad and Meta are not compared.
        {Qt::KeypadModifier | Qt::Key_F9, Ergebnis::Gelaufen, "Dokument"},
        {Qt::META | Qt::SHIFT | Qt::Key_F9, Ergebnis::Gelaufen, "Kopf"},
        // Any shift state for a key that says so.
        {Qt::Key_Return, Ergebnis::Gelaufen, "Dokument"},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Return, Ergebnis::Gelaufen, "Dokument"},
        {Qt::Key_End, Ergebnis::Frei, ""},
        {Qt::ALT | Qt::Key_End, Ergebnis::Gelaufen, "Ende"},
        // The first row naming a key takes it.
        {Qt::Key_F2, Ergebnis::Gelaufen, "Suchen"},
        // A row without handler swallows its keys.
        {Qt::CTRL | Qt::Key_F7, Ergebnis::Geschluckt, ""},
        {Qt::Key_F7, Ergebnis::Frei, ""},
        {Qt::Key_A, Ergebnis::Frei, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.taste.toCombined());
        Tafel tafel;
        EXPECT_EQ(tafel.t.taste(f.taste), f.ergebnis);
        EXPECT_EQ(tafel.lauf, *f.lauf ? std::vector<std::string>{f.lauf} : std::vector<std::string>{});
    }
}

TEST(BefehlsTabelle, ADisabledRowsKeyGoesOnIsSwallowedOrRunsAsTheKeySays) {
    Tafel tafel;
    tafel.t.freiSetzen(kDokument, false);
    EXPECT_FALSE(tafel.t.frei(kDokument));
    EXPECT_EQ(tafel.t.taste(Qt::Key_F9), Ergebnis::Geschluckt);
    EXPECT_EQ(tafel.t.taste(Qt::Key_Return), Ergebnis::Gelaufen);
    EXPECT_EQ(tafel.lauf, std::vector<std::string>{"Dokument"});

    // A hidden item is disabled too.
    tafel.t.sichtbarSetzen(kKopf, false);
    EXPECT_TRUE(tafel.t.freiGesetzt(kKopf));
    EXPECT_FALSE(tafel.t.frei(kKopf));
    EXPECT_EQ(tafel.t.taste(Qt::SHIFT | Qt::Key_F9), Ergebnis::Frei);

    // A row without item asks its rule at the moment; disabled, it passes
    // its key on to the rows after it (here one that swallows it).
    tafel.sucheFrei = false;
    EXPECT_EQ(tafel.t.taste(Qt::Key_F2), Ergebnis::Geschluckt);
    tafel.sucheFrei = true;
    EXPECT_EQ(tafel.t.taste(Qt::Key_F2), Ergebnis::Gelaufen);
    EXPECT_EQ(tafel.lauf, (std::vector<std::string>{"Dokument", "Suchen"}));
}

TEST(BefehlsTabelle, AnItemsStateIsTheLastOneSetOrAppliedNotItsRuleNow) {
    bool regel = false;
    BefehlsTabelle t({{.id = kKopf,
                       .ort = {.menue = "Bearbeiten"},
                       .tasten = {{.kombination = Qt::Key_F9}},
                       .frei = [&regel] { return regel; },
                       .tun = [] {}}});
    EXPECT_TRUE(t.frei(kKopf));  // not applied yet
    t.regelnAnwenden();
    EXPECT_FALSE(t.frei(kKopf));
    regel = true;
    EXPECT_FALSE(t.frei(kKopf));
    EXPECT_EQ(t.taste(Qt::Key_F9), Ergebnis::Frei);
    t.regelnAnwenden();
    EXPECT_EQ(t.taste(Qt::Key_F9), Ergebnis::Gelaufen);
}

TEST(BefehlsTabelle, ByIdAndToolbarKeyARowRunsWhateverItsState) {
    Tafel tafel;
    tafel.t.freiSetzen(kKopf, false);
    EXPECT_TRUE(tafel.t.ausfuehren(kKopf));
    EXPECT_TRUE(tafel.t.knopf(u"ID_AK"));
    EXPECT_EQ(tafel.lauf, (std::vector<std::string>{"Kopf", "Kopf"}));
    // No row, no handler, no toolbar key: nothing runs.
    EXPECT_FALSE(tafel.t.ausfuehren(kUnbekannt));
    EXPECT_FALSE(tafel.t.ausfuehren(kSchlucken));
    EXPECT_FALSE(tafel.t.knopf(u"ID_XX"));
    EXPECT_FALSE(tafel.t.frei(kUnbekannt));
    EXPECT_EQ(tafel.lauf.size(), 2u);
    EXPECT_EQ(tafel.t.zeileZumKnopf(u"ID_AK"), tafel.t.zeile(kKopf));
}

TEST(BefehlsTabelle, WatchersHearEachStateSetAndEachRuleApplied) {
    Tafel tafel;
    std::vector<std::string> gehoert;
    tafel.t.beobachten([&gehoert](const BefehlsZeile& z, bool frei, bool sichtbar) {
        gehoert.push_back(std::string(z.id.name) + (frei ? "+" : "-") + (sichtbar ? "" : "v"));
    });
    tafel.t.freiSetzen(kKopf, false);
    tafel.t.sichtbarSetzen(kDokument, false);
    tafel.sucheFrei = false;
    tafel.t.regelnAnwenden();  // only the rows with a rule
    tafel.t.freiSetzen(kUnbekannt, false);
    EXPECT_EQ(gehoert, (std::vector<std::string>{"Kopf-", "Dokument+v", "Suchen-"}));

    // New rows start again.
    tafel.t.setzen({{.id = kKopf, .sichtbar = false}});
    EXPECT_TRUE(tafel.t.freiGesetzt(kKopf));
    EXPECT_FALSE(tafel.t.sichtbar(kKopf));
}

TEST(BefehlsTabelle, AHandlerMayReplaceTheTableItRunsFrom) {
    BefehlsTabelle t;
    int lauf = 0;
    t.setzen({{.id = kKopf, .tasten = {{.kombination = Qt::Key_F9}}, .tun = [&] {
                   ++lauf;
                   t.setzen({});
                   ++lauf;
               }}});
    EXPECT_EQ(t.taste(Qt::Key_F9), Ergebnis::Gelaufen);
    EXPECT_EQ(lauf, 2);
    EXPECT_EQ(t.taste(Qt::Key_F9), Ergebnis::Frei);
}

}  // namespace BefehlsTabelleTest

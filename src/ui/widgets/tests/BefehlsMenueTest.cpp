// A menu built from a window's command table: groups and their
// separators, the items' names and captions, the shown keys, the states in
// step with the table both ways, and the toolbar keys.
#include <QAction>
#include <QMenu>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/widgets/BefehlsMenue.h"

namespace BefehlsMenueTest {

using zk::BefehlsTabelle;

constexpr zk::BefehlsId kAnlegen{"Anlegen"};
constexpr zk::BefehlsId kKopieren{"Kopieren"};
constexpr zk::BefehlsId kKopf{"Kopf"};
constexpr zk::BefehlsId kDokument{"Dokument"};
constexpr zk::BefehlsId kSchrift{"Schrift"};
constexpr zk::BefehlsId kProjekt{"Projekt"};
constexpr zk::BefehlsId kDrucken{"Drucken"};

struct Fenster {
    QWidget fenster;
    QMenu* menue = new QMenu(&fenster);
    BefehlsTabelle t;
    std::vector<std::string> lauf;

    std::function<void()> schreibt(zk::BefehlsId id) {
        return [this, id] { lauf.emplace_back(id.name); };
    }
    // Anlegen, Kopieren | Kopf, Dokument | Schrift (hidden) | Projekt; Drucken in another menu.
    // The project row stands before the font row in the table, its group after it.
    Fenster() {
        const auto ort = [](const char* gruppe) {
            return zk::MenueOrt{.menue = "Bearbeiten", .gruppe = gruppe};
        };
        t.setzen({
            {.id = kAnlegen, .ort = ort("Liste"), .text = "&Anlegen", .tun = schreibt(kAnlegen)},
            {.id = kKopf,
             .ort = ort("Dokument"),
             .text = "Ko&pfdaten",
             .tasten = {{.kombination = Qt::SHIFT | Qt::Key_F9}},
             .tasteZeigen = true,
             .knopf = "ID_AK",
             .tun = schreibt(kKopf)},
            {.id = kKopieren,
             .ort = ort("Liste"),
             .text = "&Kopieren",
             .tasten = {{.kombination = Qt::Key_F4}},
             .tun = schreibt(kKopieren)},
            {.id = kDokument,
             .ort = ort("Dokument"),
             .text = "&Dokument",
             .tasten = {{.kombination = Qt::Key_F9}},
             .tasteZeigen = true,
             .abhakbar = true},
            {.id = kProjekt, .ort = ort("Projekt"), .text = "&Projekt", .knopf = "ID_PRJW"},
            {.id = kDrucken, .ort = {.menue = "Drucken"}, .text = "&Drucken"},
        });
        // The font group's only row comes after the project's first row: its group stands before.
        std::vector<zk::BefehlsZeile> zeilen = t.zeilen();
        zeilen.insert(zeilen.begin() + 4,
                      {.id = kSchrift, .ort = ort("Schrift"), .text = "&Schrift", .sichtbar = false});
        t.setzen(std::move(zeilen));
    }
    zk::BefehlsMenue aufbauen(bool kuerzelAktiv = true) {
        return zk::MenueAufbauen(
            *menue, fenster, t,
            {.menue = "Bearbeiten", .namensAnfang = "menBA_", .kuerzelAktiv = kuerzelAktiv});
    }
    // Each place: its object name, caption (a separator "-"), and "(hidden)" when not shown.
    std::vector<QString> bild() const {
        std::vector<QString> b;
        for (QAction* a : menue->actions())
            b.push_back(a->objectName() + u' ' + (a->isSeparator() ? QStringLiteral("-") : a->text()) +
                        (a->isVisible() ? QString() : QStringLiteral(" (hidden)")));
        return b;
    }
};

TEST(BefehlsMenue, GroupsStandInTheOrderTheyFirstAppearASeparatorBetweenTwo) {
    Fenster f;
    const zk::BefehlsMenue m = f.aufbauen();
    EXPECT_EQ(f.bild(), (std::vector<QString>{"menBA_0 &Anlegen", "menBA_1 &Kopieren", "menBA_2 -",
                                              "menBA_3 Ko&pfdaten", "menBA_4 &Dokument", "menBA_5 - (hidden)",
                                              "menBA_6 &Schrift (hidden)", "menBA_7 -", "menBA_8 &Projekt"}));
    EXPECT_EQ(m.punkt(kDokument), f.menue->actions()[4]);
    EXPECT_EQ(m.amPlatz(5), f.menue->actions()[5]);
    EXPECT_EQ(m.punkt(kDrucken), nullptr);
    EXPECT_EQ(m.amPlatz(9), nullptr);
    EXPECT_TRUE(m.punkt(kDokument)->isCheckable());
    EXPECT_FALSE(m.punkt(kKopf)->isCheckable());

    // Showing the font item shows the separator before it; hiding the
    // project's hides the one before that.
    f.t.sichtbarSetzen(kSchrift, true);
    f.t.sichtbarSetzen(kProjekt, false);
    EXPECT_EQ(f.bild(),
              (std::vector<QString>{"menBA_0 &Anlegen", "menBA_1 &Kopieren", "menBA_2 -",
                                    "menBA_3 Ko&pfdaten", "menBA_4 &Dokument", "menBA_5 -",
                                    "menBA_6 &Schrift", "menBA_7 - (hidden)", "menBA_8 &Projekt (hidden)"}));
    // No shown item before a separator: hidden as well.
    f.t.sichtbarSetzen(kAnlegen, false);
    f.t.sichtbarSetzen(kKopieren, false);
    EXPECT_FALSE(m.amPlatz(2)->isVisible());
    EXPECT_TRUE(m.amPlatz(5)->isVisible());
}

TEST(BefehlsMenue, TheFirstKeyIsShownAsShortcutOrInTheCaption) {
    {
        Fenster f;
        const zk::BefehlsMenue m = f.aufbauen(true);
        EXPECT_EQ(m.punkt(kKopf)->text(), QStringLiteral("Ko&pfdaten"));
        EXPECT_EQ(m.punkt(kKopf)->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F9));
        EXPECT_EQ(m.punkt(kKopf)->shortcutContext(), Qt::WidgetWithChildrenShortcut);
        EXPECT_TRUE(f.fenster.actions().contains(m.punkt(kKopf)));
        // A key not shown is no shortcut.
        EXPECT_TRUE(m.punkt(kKopieren)->shortcut().isEmpty());
        EXPECT_FALSE(f.fenster.actions().contains(m.punkt(kKopieren)));
    }
    Fenster f;
    const zk::BefehlsMenue m = f.aufbauen(false);
    EXPECT_EQ(m.punkt(kKopf)->text(), QStringLiteral("Ko&pfdaten\tShift+F9"));
    EXPECT_EQ(m.punkt(kDokument)->text(), QStringLiteral("&Dokument\tF9"));
    EXPECT_TRUE(m.punkt(kKopf)->shortcut().isEmpty());
    EXPECT_TRUE(f.fenster.actions().isEmpty());
}

TEST(BefehlsMenue, ItemsAndToolbarKeysFollowTheirRowsAndAnItemSetDirectlySetsItsRow) {
    Fenster f;
    std::vector<std::string> knoepfe;
    zk::KnoepfeBinden(f.t, [&knoepfe](const char* knopf, bool an) {
        knoepfe.push_back(std::string(knopf) + (an ? "+" : "-"));
    });
    const zk::BefehlsMenue m = f.aufbauen();

    f.t.freiSetzen(kKopf, false);
    EXPECT_FALSE(m.punkt(kKopf)->isEnabled());
    EXPECT_EQ(f.t.taste(Qt::SHIFT | Qt::Key_F9), BefehlsTabelle::Ergebnis::Frei);

    // A kind enabling or hiding the item directly: the row, and its toolbar key, follow.
    m.punkt(kKopf)->setEnabled(true);
    EXPECT_TRUE(f.t.frei(kKopf));
    m.punkt(kProjekt)->setEnabled(false);
    EXPECT_FALSE(f.t.freiGesetzt(kProjekt));
    m.punkt(kKopieren)->setVisible(false);
    EXPECT_FALSE(f.t.sichtbar(kKopieren));
    EXPECT_EQ(f.t.taste(Qt::Key_F4), BefehlsTabelle::Ergebnis::Frei);
    // A hidden QAction reads as disabled; its row stays enabled and takes its key when shown again.
    EXPECT_TRUE(f.t.freiGesetzt(kKopieren));
    f.t.sichtbarSetzen(kKopieren, true);
    EXPECT_TRUE(m.punkt(kKopieren)->isEnabled());
    EXPECT_EQ(f.t.taste(Qt::Key_F4), BefehlsTabelle::Ergebnis::Gelaufen);
    EXPECT_EQ(knoepfe, (std::vector<std::string>{"ID_AK-", "ID_AK+", "ID_PRJW-"}));

    // A click runs the row.
    m.punkt(kKopf)->trigger();
    m.punkt(kAnlegen)->trigger();
    m.punkt(kProjekt)->trigger();  // disabled: no click
    EXPECT_EQ(f.lauf, (std::vector<std::string>{"Kopieren", "Kopf", "Anlegen"}));
}

}  // namespace BefehlsMenueTest

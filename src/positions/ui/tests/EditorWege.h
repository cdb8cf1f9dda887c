// The ways to a command of a line editor (ZeilenEditorRahmen) that the
// command walks of both editors take: a key in the input box, a key in the
// grid while rows are marked, a menu item by its object name, a toolbar
// button by its key, the row by its id; and taking one. The walk of the
// cases, each way on a fresh editor, and the cases both editors have alike
// (the moves, the article searches). And the check of a menu's items, of a
// walk that leaves no row of the table out, and the rows a way ran.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenuBar>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/core/CurrentProject.h"
#include "base/core/PosZwischenablage.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/ToolbarBuilder.h"
#include "positions/ui/ZeilenEditorBefehle.h"
#include "positions/ui/ZeilenEditorRahmen.h"
#include "testsupport/ScriptedInteraction.h"

namespace EditorWege {

struct Weg {
    enum Art { Box, Gitter, Punkt, Knopf, Id } art;
    QKeyCombination taste = {};
    const char* name = "";
    zk::BefehlsId id = {};
};
inline Weg Box(QKeyCombination t) { return {Weg::Box, t}; }
inline Weg Gitter(QKeyCombination t) { return {Weg::Gitter, t}; }
inline Weg Punkt(const char* name) { return {Weg::Punkt, {}, name}; }
inline Weg Knopf(const char* key) { return {Weg::Knopf, {}, key}; }
// The row of `id` run by its id, as an outside caller runs it.
inline Weg Id(zk::BefehlsId id) { return {Weg::Id, {}, "", id}; }

inline QString Name(const Weg& w) {
    switch (w.art) {
        case Weg::Box: return QStringLiteral("box ") + QKeySequence(w.taste).toString();
        case Weg::Gitter: return QStringLiteral("grid ") + QKeySequence(w.taste).toString();
        case Weg::Punkt: return QStringLiteral("item ") + QString::fromLatin1(w.name);
        case Weg::Knopf: return QStringLiteral("button ") + QString::fromLatin1(w.name);
        case Weg::Id:
            return QStringLiteral("id ") + QString::fromLatin1(w.id.name.data(), qsizetype(w.id.name.size()));
    }
    return {};
}

// Takes way `w` in `frm`; an item or a button must be there, enabled (and the item shown).
inline void Ausloesen(ZeilenEditorRahmen& frm, const Weg& w) {
    switch (w.art) {
        case Weg::Box:
            QTest::keyClick(&frm.editor().editor(), w.taste.key(), w.taste.keyboardModifiers());
            break;
        case Weg::Gitter: QTest::keyClick(frm.SS, w.taste.key(), w.taste.keyboardModifiers()); break;
        case Weg::Punkt: {
            auto* a = frm.findChild<QAction*>(QString::fromLatin1(w.name));
            ASSERT_TRUE(a) << w.name;
            ASSERT_TRUE(a->isEnabled() && a->isVisible()) << w.name;
            a->trigger();
            break;
        }
        case Weg::Knopf: {
            auto* item = frm.ToBa1->itemByKey(QString::fromLatin1(w.name));
            ASSERT_TRUE(item) << w.name;
            ASSERT_TRUE(item->action->isEnabled()) << w.name;
            item->action->trigger();
            break;
        }
        case Weg::Id: ASSERT_TRUE(frm.befehle().ausfuehren(w.id)) << w.id.name; break;
    }
}

// Puts the input box of `frm` on cell (col, row), the focus in it.
inline void Gehen(ZeilenEditorRahmen& frm, int col, int row) {
    frm.editor().gehe(col, row);
    frm.editor().editor().setFocus();
}

// A case's `vorher`: the input box on cell (col, row).
inline std::function<void(ZeilenEditorRahmen&)> ImKasten(int col, int row) {
    return [col, row](ZeilenEditorRahmen& f) { Gehen(f, col, row); };
}

// A case's `vorher`: the input box on column `col` of row 1, the window
// `name` a command opens there cancelled (answered by `ui`).
inline std::function<void(ZeilenEditorRahmen&)> FensterAbgebrochen(zk::test::ScriptedInteraction& ui, int col,
                                                                   QString name) {
    return [&ui, col, name = std::move(name)](ZeilenEditorRahmen& f) {
        Gehen(f, col, 1);
        ui.expectWindow(name, [](QObject&) { return 0; });
    };
}

// Takes each way of each case (befehl, wege, vorher, pruefen) from the
// start: no rows in the clipboard, the editor `frisch(case)` opens (none
// fails the walk), the case's `vorher`, the way, the case's `pruefen`; then
// every answer `ui` was given must have been used, and `schliessen` closes
// the editor.
template <class Fall, class Frisch, class Schliessen>
void Laufen(const std::vector<Fall>& faelle, zk::test::ScriptedInteraction& ui, Frisch frisch,
            Schliessen schliessen) {
    for (const Fall& f : faelle)
        for (const Weg& w : f.wege) {
            SCOPED_TRACE((QString::fromUtf8(f.befehl) + QStringLiteral(" by ") + Name(w)).toStdString());
            zk::currentProject().gPosZwischenablage.clear();
            auto* frm = frisch(f);
            ASSERT_NE(frm, nullptr);
            f.vorher(*frm);
            Ausloesen(*frm, w);
            f.pruefen(*frm);
            ui.verifyAllUsed();
            schliessen(*frm);
        }
}

// The ways of all cases of `listen`.
template <class Fall>
std::vector<Weg> AlleWege(std::initializer_list<std::vector<Fall>> listen) {
    std::vector<Weg> wege;
    for (const std::vector<Fall>& faelle : listen)
        for (const Fall& f : faelle) wege.insert(wege.end(), f.wege.begin(), f.wege.end());
    return wege;
}

// A case both editors' walks have: the command, its ways, what is done
// before, what is looked at after.
struct GemeinsamerFall {
    const char* befehl;
    std::vector<Weg> wege;
    std::function<void(ZeilenEditorRahmen&)> vorher;
    std::function<void(ZeilenEditorRahmen&)> pruefen;
};

// `gemeinsame` as cases of a walk: Fall{befehl, vorne..., wege, vorher, pruefen}.
template <class Fall, class... Vorne>
std::vector<Fall> AlsFaelle(std::vector<GemeinsamerFall> gemeinsame, const Vorne&... vorne) {
    std::vector<Fall> faelle;
    for (GemeinsamerFall& g : gemeinsame)
        faelle.push_back({g.befehl, vorne..., std::move(g.wege), std::move(g.vorher), std::move(g.pruefen)});
    return faelle;
}

// The moves both toolbars have, on a document of lines 1 to 4 (columns
// `typ`, `artNr` and `artBez` of the editor's grid): to the beginning, to
// the end, a page down and a page up.
inline std::vector<GemeinsamerFall> Bewegungen(int typ, int artNr, int artBez) {
    const auto nach = [](int col, int row) {
        return [col, row](ZeilenEditorRahmen& f) {
            EXPECT_EQ(f.model().col(), col);
            EXPECT_EQ(f.model().row(), row);
        };
    };
    namespace Z = ZeilenEditorBefehle;
    return {
        {"to the beginning",
         {Box(Qt::ALT | Qt::Key_Home), Knopf("ID_HOME"), Id(Z::kAnfang)},
         [artBez](ZeilenEditorRahmen& f) { Gehen(f, artBez, 3); },
         nach(typ, 1)},
        {"to the end",
         {Box(Qt::ALT | Qt::Key_End), Knopf("ID_END"), Id(Z::kEnde)},
         [artNr](ZeilenEditorRahmen& f) { Gehen(f, artNr, 1); },
         nach(typ, 5)},
        {"a page down",
         {Box(Qt::Key_PageDown), Knopf("ID_PGDN"), Id(Z::kSeiteRunter)},
         [artBez](ZeilenEditorRahmen& f) { Gehen(f, artBez, 1); },
         [artBez](ZeilenEditorRahmen& f) {
             EXPECT_EQ(f.model().col(), artBez);
             EXPECT_GT(f.model().row(), 2);
         }},
        {"a page up",
         {Box(Qt::Key_PageUp), Knopf("ID_PGUP"), Id(Z::kSeiteHoch)},
         [artBez](ZeilenEditorRahmen& f) { Gehen(f, artBez, 60); },
         [artBez](ZeilenEditorRahmen& f) {
             EXPECT_EQ(f.model().col(), artBez);
             EXPECT_LT(f.model().row(), 59);
         }},
    };
}

// The article searches by number and by text both editors have, from
// column `artNr` of row 1: the search window is opened (answered by `ui`)
// on its tab of numbers or of texts.
inline std::vector<GemeinsamerFall> ArtikelSuchen(zk::test::ScriptedInteraction& ui, int artNr) {
    const auto suche = [&ui, artNr](int tab) {
        return [&ui, artNr, tab](ZeilenEditorRahmen& f) {
            Gehen(f, artNr, 1);
            ui.expectWindow(QStringLiteral("Zk4PrLiSucheFrm"), [tab](QObject& w) {
                EXPECT_EQ(w.property("pAktivTab").toInt(), tab);
                return 0;
            });
        };
    };
    const auto nichts = [](ZeilenEditorRahmen&) {};
    namespace Z = ZeilenEditorBefehle;
    return {
        {"the article search by number",
         {Box(Qt::Key_F2), Punkt("menSuchen0"), Knopf("ID_F2"), Id(Z::kNummerSuchen)},
         suche(1),
         nichts},
        {"the article search by text",
         {Box(Qt::Key_F3), Punkt("menSuchen1"), Knopf("ID_F3"), Id(Z::kTextSuchen)},
         suche(2),
         nichts},
    };
}

// The items of menu `name` by place (`punkte`) as `erwartet` has them: the
// caption ("-" a separator) and the shortcut ("" none), each item named
// `name` and its place, a shortcut working anywhere in `frm`.
inline void MenueVergleichen(ZeilenEditorRahmen& frm, const char* name, std::span<QAction* const> punkte,
                             const std::vector<std::pair<const char*, const char*>>& erwartet) {
    ASSERT_EQ(punkte.size(), erwartet.size()) << name;
    for (size_t i = 0; i < punkte.size(); ++i) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QString::fromLatin1(name)).arg(i).toStdString());
        const QAction* a = punkte[i];
        ASSERT_TRUE(a);
        const QString text = QString::fromUtf8(erwartet[i].first);
        EXPECT_EQ(a->objectName(), QString::fromLatin1(name) + QString::number(i));
        EXPECT_EQ(a->isSeparator(), text == u"-");
        if (!a->isSeparator()) {
            EXPECT_EQ(a->text(), text);
        }
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(erwartet[i].second)));
        EXPECT_EQ(frm.actions().contains(a), !a->shortcut().isEmpty());
    }
}

// The ids of the rows of `frm`'s command table that no way `Id` of `wege` runs.
inline std::vector<std::string> NichtGegangen(ZeilenEditorRahmen& frm, const std::vector<Weg>& wege) {
    std::vector<std::string> fehlt;
    for (const zk::BefehlsZeile& z : frm.befehle().zeilen()) {
        bool gegangen = false;
        for (const Weg& w : wege) gegangen = gegangen || (w.art == Weg::Id && w.id == z.id);
        if (!gegangen) fehlt.emplace_back(z.id.name);
    }
    return fehlt;
}

// The rows of `frm`'s command table note their ids as their handlers run,
// in what this gives back (the table is set anew: its states follow the
// items again as the editor next sets them).
inline std::shared_ptr<std::vector<std::string>> Mitschreiben(ZeilenEditorRahmen& frm) {
    auto gelaufen = std::make_shared<std::vector<std::string>>();
    std::vector<zk::BefehlsZeile> zeilen = frm.befehle().zeilen();
    for (zk::BefehlsZeile& z : zeilen)
        if (z.tun)
            z.tun = [gelaufen, id = z.id, tun = z.tun] {
                gelaufen->emplace_back(id.name);
                tun();
            };
    frm.befehle().setzen(std::move(zeilen));
    return gelaufen;
}

// A key of the input box on cell (col, row) and the rows of the table it runs.
struct TastenZeilen {
    QKeyCombination taste;
    int col = 0, row = 0;
    std::vector<zk::BefehlsId> zeilen;
};

// Presses each case's key in the input box of `frm` on its cell and
// compares the rows it ran with the case's.
inline void TastenZeilenPruefen(ZeilenEditorRahmen& frm, const std::vector<TastenZeilen>& faelle) {
    const std::shared_ptr<std::vector<std::string>> gelaufen = Mitschreiben(frm);
    for (const TastenZeilen& f : faelle) {
        SCOPED_TRACE(QKeySequence(f.taste).toString().toStdString());
        frm.editor().gehe(f.col, f.row);
        frm.editor().editor().setFocus();
        gelaufen->clear();
        QTest::keyClick(&frm.editor().editor(), f.taste.key(), f.taste.keyboardModifiers());
        std::vector<std::string> erwartet;
        for (const zk::BefehlsId id : f.zeilen) erwartet.emplace_back(id.name);
        EXPECT_EQ(*gelaufen, erwartet);
    }
}

// "&Bearbeiten" as both editors begin it (caption, shortcut), then `weitere`.
inline std::vector<std::pair<const char*, const char*>> BearbeitenAnfang(
    std::initializer_list<std::pair<const char*, const char*>> weitere) {
    std::vector<std::pair<const char*, const char*>> p{{"Block &ausschneiden", "Ctrl+X"},
                                                       {"Block &kopieren", "Ctrl+C"},
                                                       {"Block &einfügen", "F7"},
                                                       {"-", ""},
                                                       {"Zeile einfü&gen   Alt+Einfg", ""},
                                                       {"Zeile &löschen    Alt+Entf", ""},
                                                       {"-", ""},
                                                       {"&Darüberliegendes Feld kopieren", "F4"},
                                                       {"-", ""}};
    p.insert(p.end(), weitere);
    return p;
}

}  // namespace EditorWege

// The ways to a command of a line editor (ZeilenEditorRahmen) that the
// command walks of both editors take: a key in the input box, a key in the
// grid while rows are marked, a menu item by its object name, a toolbar
// button by its key, the row by its id; and taking one. And the check of a
// menu's items, of a walk that leaves no row of the table out, and the
// rows a way ran.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenuBar>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/ToolbarBuilder.h"
#include "positions/ui/ZeilenEditorRahmen.h"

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

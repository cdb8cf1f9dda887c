// The ways to a command of a line editor (ZeilenEditorRahmen) that the
// command walks of both editors take: a key in the input box, a key in the
// grid while rows are marked, a menu item by its object name, a toolbar
// button by its key; and taking one. And the check of a menu's items.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenuBar>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/ToolbarBuilder.h"
#include "positions/ui/ZeilenEditorRahmen.h"

namespace EditorWege {

struct Weg {
    enum Art { Box, Gitter, Punkt, Knopf } art;
    QKeyCombination taste = {};
    const char* name = "";
};
inline Weg Box(QKeyCombination t) { return {Weg::Box, t}; }
inline Weg Gitter(QKeyCombination t) { return {Weg::Gitter, t}; }
inline Weg Punkt(const char* name) { return {Weg::Punkt, {}, name}; }
inline Weg Knopf(const char* key) { return {Weg::Knopf, {}, key}; }

inline QString Name(const Weg& w) {
    switch (w.art) {
        case Weg::Box: return QStringLiteral("box ") + QKeySequence(w.taste).toString();
        case Weg::Gitter: return QStringLiteral("grid ") + QKeySequence(w.taste).toString();
        case Weg::Punkt: return QStringLiteral("item ") + QString::fromLatin1(w.name);
        case Weg::Knopf: return QStringLiteral("button ") + QString::fromLatin1(w.name);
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

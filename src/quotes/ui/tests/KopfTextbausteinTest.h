// What the quote's and the order's header-window tests share for the text
// modules: the two modules each test takes (a rich text one and a plain
// one, marked with the kind's flags), the module search registered, a
// choice in the search checked and made, its insertion and the texts written.
#pragma once

#include <QObject>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "grid/ui/GridWidget.h"
#include "richtext/ui/RichTextControl.h"
#include "testsupport/ScriptedInteraction.h"
#include "texts/core/tests/TextbausteinTestSupport.h"
#include "texts/ui/frmTBSuche.h"
#include "ui/core/DialogRegistry.h"

namespace KopfTextbausteinTest {

// Makes module "1" (rich text, "frei Baustelle" in bold) and module "2"
// (the plain "Nur Text"), both marked `flags`, then `weitere`, and registers
// the module search.
inline void Anlegen(const QString& flags, std::vector<TextbausteinTest::Modul> weitere) {
    using Modul = TextbausteinTest::Modul;
    std::vector<Modul> module{
        Modul(QStringLiteral("1"), QStringLiteral("Rtf"), flags,
              QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 {\\b frei Baustelle}}")),
        Modul(QStringLiteral("2"), QStringLiteral("Plain"), flags, QStringLiteral("Nur Text")),
    };
    module.insert(module.end(), weitere.begin(), weitere.end());
    TextbausteinTest::Anlegen(module);
    zk::DialogRegistry::current().add(QStringLiteral("frmTBSuche"),
                                      [] { return std::make_unique<frmTBSuche>(); });
}

// Expects the module search: it filters by `flags` and lists `zeilen`
// modules (`welche` says which); module `nummer` is taken (`nehmen`) or the
// search cancelled.
inline void Waehlen(zk::test::ScriptedInteraction& ui, const QString& flags, int zeilen, const char* welche,
                    const char* nummer, bool nehmen) {
    ui.expectWindow(QStringLiteral("frmTBSuche"), [flags, zeilen, welche, nummer, nehmen](QObject& w) {
        auto& such = static_cast<frmTBSuche&>(w);
        EXPECT_EQ(such.property("pFilter").toString(), flags);
        such.show();
        EXPECT_EQ(such.SS->grid().maxRows(), zeilen) << welche;
        QTest::keyClicks(such.SS, QString::fromLatin1(nummer));
        QTest::keyClick(such.SS, nehmen ? Qt::Key_Return : Qt::Key_Escape);
        return such.result();
    });
}

// F2 in text control `t` inserts the module the search gives (Waehlen
// expected first); the text is `danach` then.
inline void Einfuegen(zk::richtext::RichTextControl& t, const QString& danach) {
    QTest::keyClick(&t, Qt::Key_F2);
    EXPECT_EQ(t.text(), danach);
}

// The header's texts as written: the head text `kopftext` holds the rich
// module, the notes `notizen` are the plain one.
inline void Geschrieben(const QString& kopftext, const QString& notizen) {
    EXPECT_TRUE(kopftext.contains(QStringLiteral("frei Baustelle"))) << kopftext.toStdString();
    EXPECT_EQ(notizen, QStringLiteral("Nur Text"));
}

}  // namespace KopfTextbausteinTest

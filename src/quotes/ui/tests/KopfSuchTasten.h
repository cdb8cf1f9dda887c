// What the quote's and the order's header-window tests share for F2 and
// F3: the address search and another window expected, and a table of
// cases run (a box focused, its key pressed, what it opens used up; a
// cancelled search leaves the customer box as it was).
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

#include "addresses/ui/ADRSuchen3Frm.h"
#include "testsupport/ScriptedInteraction.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace KopfSuchTasten {

// Box `im`, key `taste`, and what the key is to open (expected beforehand).
struct Fall {
    int im;
    Qt::Key taste;
    std::function<void()> erwartet;
};

// Expects the address search opened by F2 (`taste` 113, starting at match
// code `start`) or F3 (114), cancelled.
inline void AdressSuche(zk::test::ScriptedInteraction& ui, int taste, const char* start) {
    ui.expectWindow(QStringLiteral("ADRSuchen3Frm"), [taste, start](QObject& w) {
        auto& suche = static_cast<ADRSuchen3Frm&>(w);
        EXPECT_EQ(suche.pF2F3Key, taste);
        if (taste == 113) {
            EXPECT_EQ(suche.pStartMatch, QString::fromLatin1(start));
        }
        return 0;
    });
}

// Expects window `name`, cancelled.
inline void Fenster(zk::test::ScriptedInteraction& ui, const char* name) {
    ui.expectWindow(QString::fromLatin1(name), [](QObject&) { return 0; });
}

// Runs `faelle` on the boxes `boxen` of a window whose customer box `kunde` shows "HUBER".
template <class Boxen>
void Durchlaufen(zk::test::ScriptedInteraction& ui, const Boxen& boxen, int kunde,
                 std::initializer_list<Fall> faelle) {
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Im(" << f.im << ") key " << f.taste);
        boxen[size_t(f.im)]->setFocus();
        QCoreApplication::processEvents();
        f.erwartet();
        QTest::keyClick(boxen[size_t(f.im)], f.taste);
        ui.verifyAllUsed();
        EXPECT_EQ(boxen[size_t(kunde)]->boxText(), QStringLiteral("HUBER"))
            << "a cancelled search changes nothing";
    }
}

}  // namespace KopfSuchTasten

// The auxiliary sheet as its callers open it: through
// FreieFormel::BerechnungZeigen with lines packed as a chain holds them,
// typed into through the cell editor, left by its buttons, Escape or the
// close box.
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "base/core/FieldPacking.h"
#include "formulas/core/FormelZustand.h"
#include "formulas/ui/Rechenraster.h"
#include "formulas/ui/Tq4BerFrm.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridWidget.h"
#include "testsupport/Fixture.h"
#include "ui/core/DialogRegistry.h"
#include "ui/dialogs/FreieFormelDialogs.h"

namespace {

// Builds one stored line: the formula padded with blanks to 52 bytes, then the packed value. A
// longer formula is not cut by leftJustified and would push the value out of its place.
QByteArray Gepackt(const char* formel, double wert) {
    return QByteArray(formel).leftJustified(52, ' ') + zk::MKD(wert);
}

// Registers the sheet under its name, because the tests open it through the wrapper and not by
// constructing it themselves.
class Tq4BerFrmTest : public zk::test::Fixture {
protected:
    Tq4BerFrmTest() {
        registry_->add(QStringLiteral("Tq4BerFrm"), [] { return std::make_unique<Tq4BerFrm>(); });
        zustand_->still = true;
    }
    // Opens the sheet through the wrapper; `fill` works it.
    struct Antwort {
        // Goes in as the stored lines and comes back as the sheet left them, with index 0 unused.
        QByteArrayList zeilen;
        qint16 anzahl = 0;
        double ergebnis = 0;
        qint16 ok = 0;
    };
    Antwort oeffnen(QByteArrayList zeilen, qint16 anzahl, std::function<void(Tq4BerFrm&)> fill) {
        ui().expectWindow(QStringLiteral("Tq4BerFrm"), [fill](QObject& w) {
            auto& frm = static_cast<Tq4BerFrm&>(w);
            frm.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&frm));
            fill(frm);
            return frm.result();
        });
        // The result and ok start at 0, so a -1 in ok afterwards must have been set by the call.
        Antwort a{std::move(zeilen), anzahl};
        FreieFormel::BerechnungZeigen(a.zeilen, a.anzahl, a.ergebnis, a.ok, QStringLiteral("Lohn"));
        return a;
    }
    static zk::grid::GridCellEditor& editor(Tq4BerFrm& f) { return f.raster().editor(); }
    // Reads the value column as displayed, so an expected text such as 6,00 also covers the number
    // format.
    static QString wert(Tq4BerFrm& f, int zeile) { return f.raster().grid().grid().displayText(2, zeile); }

    zk::DialogRegistryScope registry_;
    FreieFormel::FormelZustandScope zustand_;
};

TEST_F(Tq4BerFrmTest, TypedLineIsEvaluatedShownAndTakenOver) {
    // The list holds nothing but the unused entry 0, so the sheet opens empty.
    const auto a = oeffnen({QByteArray()}, 0, [](Tq4BerFrm& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Hilfsberechnung Lohn"));
        EXPECT_EQ(f.L().text(), QString());
        QTest::keyClicks(&editor(f), QStringLiteral("2*3"));
        QTest::keyClick(&editor(f), Qt::Key_Return);
        EXPECT_EQ(wert(f, 1), QStringLiteral("6,00"));
        EXPECT_EQ(f.L().text(), QStringLiteral("6,00"));
        EXPECT_EQ(f.raster().aktiveZeile(), 2);  // on to the next line's formula
        QTest::mouseClick(&f.Cmd(0), Qt::LeftButton);
    });
    // Accepting is reported as -1; the declining test below gets 0.
    EXPECT_EQ(a.ok, -1);
    EXPECT_EQ(a.ergebnis, 6);
    ASSERT_EQ(a.anzahl, 1);
    ASSERT_GE(a.zeilen.size(), 2);
    EXPECT_EQ(a.zeilen[1], Gepackt("2*3", 6));
}

TEST_F(Tq4BerFrmTest, StoredValuesStandUntilEditedAndTheResultIsTheShownSum) {
    // The stored values deliberately differ from what the formulas give: evaluating 2*3 on opening
    // would turn the 7 into 6. The sum is 7 + 1227.5 = 1234.5, because the third value counts as
    // 0.
    QByteArrayList zeilen{QByteArray(), Gepackt("2*3", 7), Gepackt("1000", 1227.5), Gepackt("9", 2e9)};
    const auto a = oeffnen(zeilen, 3, [](Tq4BerFrm& f) {
        EXPECT_EQ(wert(f, 1), QStringLiteral("7,00"));
        EXPECT_EQ(wert(f, 3), QString());  // beyond 1E9: 0
        EXPECT_EQ(f.L().text(), QStringLiteral("1.234,50"));
        QTest::mouseClick(&f.Cmd(0), Qt::LeftButton);
    });
    EXPECT_EQ(a.ergebnis, 1234.5);
    // The third line still counts, since its formula remains although its value is 0.
    EXPECT_EQ(a.anzahl, 3);
    EXPECT_EQ(a.zeilen[1], Gepackt("2*3", 7));
}

TEST_F(Tq4BerFrmTest, EscapeAndTheCloseBoxKeepTheLinesButNotTheResult) {
    auto a = oeffnen({QByteArray()}, 0, [](Tq4BerFrm& f) {
        QTest::keyClicks(&editor(f), QStringLiteral("4"));
        QTest::keyClick(&editor(f), Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(a.ok, 0);
    ASSERT_EQ(a.anzahl, 1);
    // The 4 was never confirmed with Return; closing the sheet evaluated it and wrote it back,
    // while ok stayed 0.
    EXPECT_EQ(a.zeilen[1], Gepackt("4", 4));
    a = oeffnen({QByteArray()}, 0, [](Tq4BerFrm& f) {
        QTest::keyClicks(&editor(f), QStringLiteral("5+1"));
        f.close();
    });
    EXPECT_EQ(a.ok, 0);
    EXPECT_EQ(a.zeilen[1], Gepackt("5+1", 6));
}

TEST_F(Tq4BerFrmTest, AltInsertIsRefusedWhileTheLastLineHoldsAFormula) {
    // Entry 0 plus 50 lines, so index 50 is the last line of the sheet.
    QByteArrayList zeilen(51);
    zeilen[1] = Gepackt("1", 1);
    zeilen[2] = Gepackt("2", 2);
    // A line holding only a comment has the value 0 but still counts as filled, and inserting
    // would push it off the end.
    zeilen[50] = Gepackt("; nur Kommentar", 0);
    oeffnen(zeilen, 50, [](Tq4BerFrm& f) {
        QTest::keyClick(&editor(f), Qt::Key_Insert, Qt::AltModifier);
        EXPECT_EQ(f.logik().zeilen().zeile(50).formel.trimmed(), QStringLiteral("; nur Kommentar"));
        EXPECT_EQ(f.logik().zeilen().zeile(1).formel.trimmed(), QStringLiteral("1"));
        // With the last line empty the line is inserted; Alt+Delete takes it out again.
        f.logik().zeilen().setzen(50, QString(), QString(), 0);
        // The line was emptied directly in the logic, so the grid has to be told to show it again.
        f.raster().zeigen(50);
        QTest::keyClick(&editor(f), Qt::Key_Insert, Qt::AltModifier);
        // The new empty line stands at 1 and the old first line has moved to 2; the sum stays 1 +
        // 2 = 3.
        EXPECT_EQ(f.logik().zeilen().zeile(1).formel, QString());
        EXPECT_EQ(f.logik().zeilen().zeile(2).formel.trimmed(), QStringLiteral("1"));
        EXPECT_EQ(f.L().text(), QStringLiteral("3,00"));
        QTest::keyClick(&editor(f), Qt::Key_Delete, Qt::AltModifier);
        EXPECT_EQ(f.logik().zeilen().zeile(1).formel.trimmed(), QStringLiteral("1"));
        // F4 copies the formula above; Alt+End reaches line 50.
        QTest::keyClick(&editor(f), Qt::Key_Down);
        QTest::keyClick(&editor(f), Qt::Key_F4);
        EXPECT_EQ(editor(f).text().trimmed(), QStringLiteral("1"));
        QTest::keyClick(&editor(f), Qt::Key_End, Qt::AltModifier);
        EXPECT_EQ(f.raster().aktiveZeile(), 50);
        QTest::mouseClick(&f.Cmd(1), Qt::LeftButton);
    });
}

}  // namespace

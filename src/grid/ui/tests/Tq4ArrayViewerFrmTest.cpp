// The array viewer window through its wrapper: keys, clicks and the answer.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "grid/ui/GridWidget.h"
#include "grid/ui/Tq4ArrayViewerFrm.h"
#include "testsupport/Fixture.h"
#include "ui/widgets/WindowHelp.h"

namespace zk::grid {
namespace {

// Records the windows whose help was asked for.
struct ArrayViewerHelp : WindowHelp {
    // Joins window and topic with a slash, so a request for topic 0 of the viewer is recorded as
    // "Tq4ArrayViewerFrm/0".
    void show(const QString& window, qint32 topic) override {
        asked << window + u'/' + QString::number(topic);
    }
    QStringList asked;
};

class Tq4ArrayViewerFrmTest : public test::Fixture {
protected:
    // googletest builds a new fixture object for each test, so this scope lasts for one test and
    // no longer.
    ArrayViewerGedaechtnisSlot::Scope<> gedaechtnis_;
    // Five rows with an empty first column, the code in the second and the name in the third. The
    // viewer counts rows from 1, so codes[3], "DE", is answered as row 4. "AT   " carries trailing
    // blanks on purpose of the data, the other codes none.
    static WerteFeld Laender() {
        WerteFeld w;
        const QStringList codes{"AT   ", "BE", "CH", "DE", "DK"};
        const QStringList namen{"Österreich", "Belgien", "Schweiz", "Deutschland", "Dänemark"};
        for (int i = 0; i < codes.size(); ++i) w.zeilen.push_back({QVariant(), codes[i], namen[i]});
        return w;
    }
};

// The keys add up to one search text: "d" alone fits both DE and DK, and the "k" after it leaves
// only DK, the fifth row.
TEST_F(Tq4ArrayViewerFrmTest, TypedTextFindsARowAndEnterChoosesIt) {
    ui().expectWindow(QStringLiteral("Tq4ArrayViewerFrm"), [](QObject& w) {
        auto& frm = static_cast<Tq4ArrayViewerFrm&>(w);
        frm.show();
        QTest::keyClicks(&frm.SS(), QStringLiteral("d"));
        EXPECT_EQ(frm.L().text(), QStringLiteral("D"));
        QTest::keyClicks(&frm.SS(), QStringLiteral("k"));
        QTest::keyClick(&frm.SS(), Qt::Key_Return);
        return 1;
    });
    // Both variables start with values other than the expected ones, so the checks below prove
    // that the call wrote them.
    qint32 elem = 0;
    qint16 ok = 0;
    FreieFormel::ArrayViewerZeigen(2, QStringLiteral("Ländercode suchen"), Laender(), elem, ok);
    EXPECT_EQ(elem, 5);
    EXPECT_EQ(ok, -1);
}

TEST_F(Tq4ArrayViewerFrmTest, PresetRowF1AndEscapeOnRelease) {
    WindowHelpSlot::Scope<ArrayViewerHelp> help;
    ui().expectWindow(QStringLiteral("Tq4ArrayViewerFrm"), [&help](QObject& w) {
        auto& frm = static_cast<Tq4ArrayViewerFrm&>(w);
        frm.show();
        // The 3 passed in `elem` arrives as the current row, before any key is sent.
        EXPECT_EQ(frm.SS().currentRow(), 3);
        QTest::keyClick(&frm.SS(), Qt::Key_F1);
        EXPECT_EQ(help->asked, QStringList{QStringLiteral("Tq4ArrayViewerFrm/0")});
        EXPECT_TRUE(frm.isVisible());
        // The press alone must leave the window open; only the release closes it.
        QTest::keyPress(&frm.SS(), Qt::Key_Escape);
        EXPECT_TRUE(frm.isVisible());
        QTest::keyRelease(&frm.SS(), Qt::Key_Escape);
        EXPECT_FALSE(frm.isVisible());
        return 0;
    });
    // Cancelling has to clear the preset row as well as the answer, hence starting values that are
    // both not zero.
    qint32 elem = 3;
    qint16 ok = -1;
    FreieFormel::ArrayViewerZeigen(2, QString(), Laender(), elem, ok);
    EXPECT_EQ(elem, 0);
    EXPECT_EQ(ok, 0);
}

TEST_F(Tq4ArrayViewerFrmTest, FilterAndShowAll) {
    ui().expectWindow(QStringLiteral("Tq4ArrayViewerFrm"), [this](QObject& w) {
        auto& frm = static_cast<Tq4ArrayViewerFrm&>(w);
        frm.show();
        // The answer has to be waiting before F3 is sent, because that key opens the input at
        // once.
        ui().expectInput(QString(), QStringLiteral("land"));
        QTest::keyClick(&frm.SS(), Qt::Key_F3);
        EXPECT_EQ(frm.L().text(), QStringLiteral("LAND"));
        EXPECT_TRUE(frm.Cmd(2).isVisible());
        EXPECT_TRUE(frm.SS().rowShownHidden(1));   // Österreich
        EXPECT_FALSE(frm.SS().rowShownHidden(4));  // Deutschland
        // Showing all rows also hides the button itself, as there is no filter left to lift.
        QTest::mouseClick(&frm.Cmd(2), Qt::LeftButton);
        EXPECT_FALSE(frm.SS().rowShownHidden(1));
        EXPECT_FALSE(frm.Cmd(2).isVisible());
        QTest::mouseClick(&frm.Cmd(0), Qt::LeftButton);
        return 1;
    });
    qint32 elem = 0;
    qint16 ok = 0;
    FreieFormel::ArrayViewerZeigen(2, QString(), Laender(), elem, ok);
    EXPECT_EQ(elem, 4);  // the first row that held the words stayed active
    EXPECT_EQ(ok, -1);
}

}  // namespace
}  // namespace zk::grid

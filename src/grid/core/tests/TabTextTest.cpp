// Tab-separated text files: bytes, number text and a failed write.
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "base/core/NumberSettings.h"
#include "base/core/Session.h"
#include "grid/core/GridModel.h"
#include "grid/core/TabText.h"
#include "testsupport/Fixture.h"

namespace {

using namespace zk::grid;

// Pins down how a grid becomes a tab-separated file: cells are cleaned and encoded, amounts turned
// into text, and the lines written to disk. TabTextZeilen() takes the rows from a grid, and
// TabTextBytes() encodes such rows.
TEST(TabText, CellsJoinedByTabsInWindows1252WithCrLfAndControlCharactersBlanked) {
    const QList<QStringList> zeilen{
        {QStringLiteral("Müller"), QStringLiteral("a\tb"), QStringLiteral("x\r\ny")},
        {QString(), QStringLiteral("€")}};
    // CR and LF become one blank each, so "x\r\ny" ends up with two.
    EXPECT_EQ(TabTextBytes(zeilen), QByteArray("M\xFCller\ta b\tx  y\r\n\t\x80\r\n"));
    GridModel g;
    g.setMaxCols(2);
    g.setMaxRows(1);
    g.setText(2, 1, QStringLiteral("0042"));
    // The empty first cell still yields its tab, which keeps "0042" in column 2, leading zeros
    // included.
    EXPECT_EQ(TabTextBytes(TabTextZeilen(g)), QByteArray("\t0042\r\n"));
}

TEST(TabText, AmountsWithTwoDecimalsTheSessionSeparatorAndNoThousands) {
    zk::SessionScope session;
    zk::numberSettings().gDezimalTrenner = QStringLiteral(",");
    struct Fall {
        double betrag;
        const char* text;
    };
    // -0.001 rounds to zero and loses its sign; 0.005 rounds up.
    const Fall faelle[] = {{0, "0,00"},     {1234567.891, "1234567,89"}, {-12.5, "-12,50"}, {-0.001, "0,00"},
                           {0.005, "0,01"}, {-1000, "-1000,00"}};
    for (const Fall& f : faelle) EXPECT_EQ(TabTextZahl(f.betrag), QString::fromLatin1(f.text)) << f.betrag;
    zk::numberSettings().gDezimalTrenner = QStringLiteral(".");
    EXPECT_EQ(TabTextZahl(-3.1), QStringLiteral("-3.10"));
}

class TabTextDatei : public zk::test::Fixture {};

TEST_F(TabTextDatei, WritesWholeFileAndKeepsTheOldOneWhenTheWriteFails) {
    const QString pfad = path(QStringLiteral("liste.txt"));
    zk::test::WriteFile(pfad, "alt");
    ASSERT_TRUE(TabTextSchreiben(pfad, {{QStringLiteral("neu")}}).ok);
    EXPECT_EQ(zk::test::ReadFile(pfad), QByteArray("neu\r\n"));
    // The folder "fehlt" was not created, so the write fails with a message.
    const TabTextErgebnis e =
        TabTextSchreiben(path(QStringLiteral("fehlt/liste.txt")), {{QStringLiteral("x")}});
    EXPECT_FALSE(e.ok);
    EXPECT_FALSE(e.fehler.isEmpty());
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList{QStringLiteral("liste.txt")});
}

}  // namespace

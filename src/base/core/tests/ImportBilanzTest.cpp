// The summary of an import: its counts, and the findings it names by line,
// the first twenty of them and how many more there are.
#include <gtest/gtest.h>

#include "base/core/ImportBilanz.h"

TEST(ImportBilanz, CountsAndTheFirstFindingsByLine) {
    zk::ImportBilanz b;
    EXPECT_EQ(b.Text(), QStringLiteral("0 Datensätze neu übernommen, 0 geändert, 0 übersprungen."));
    b.neu();
    b.geaendert();
    b.belassen();
    b.gekuerzt(3, QStringLiteral(" Name "), 308, 40);
    for (int i = 0; i < 25; ++i) b.uebersprungen(10 + i, QStringLiteral("Leer."));
    b.verworfen(40, QStringLiteral("Datum"), QStringLiteral("31.02.2027"),
                QStringLiteral("das Feld bleibt leer"));
    EXPECT_TRUE(b.mitBefunden());
    EXPECT_FALSE(b.Text().contains(QLatin1Char('\r'))) << "a message breaks its lines with \"\\n\"";
    const QStringList zeilen = b.Text().split(QLatin1Char('\n'));
    EXPECT_EQ(zeilen.at(0), QStringLiteral("1 Datensatz neu übernommen, 1 geändert, 25 übersprungen."));
    EXPECT_EQ(zeilen.at(1), QStringLiteral("1 vorhandener Datensatz blieb nach den Optionen unverändert."));
    EXPECT_EQ(zeilen.at(2), QStringLiteral("1 Wert gekürzt."));
    EXPECT_EQ(zeilen.at(3), QStringLiteral("1 Wert nicht übernommen."));
    EXPECT_EQ(zeilen.at(5),
              QStringLiteral("Zeile 3: Der Wert des Feldes \"Name\" wurde von 308 auf 40 Zeichen gekürzt."));
    EXPECT_EQ(zeilen.at(6), QStringLiteral("Zeile 10: Leer. Die Zeile wurde übersprungen."));
    EXPECT_EQ(zeilen.size(), 5 + zk::ImportBilanz::kTextBefunde + 1);
    EXPECT_EQ(zeilen.last(), QStringLiteral("... und 7 weitere."));  // 27 findings, 20 named
}

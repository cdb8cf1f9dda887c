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

// A skipped record is named with its key where the line gives one; the list
// names every finding the text leaves out.
TEST(ImportBilanz, TheKeyOfASkippedRecordAndTheListOfEveryFinding) {
    zk::ImportBilanz b;
    b.uebersprungen(3, QStringLiteral(" Q003 "), QStringLiteral("Anführungszeichen nicht geschlossen."));
    EXPECT_FALSE(b.mitWeiteren());
    EXPECT_TRUE(b.Text().contains(
        QStringLiteral("Zeile 3, Q003: Anführungszeichen nicht geschlossen. Die Zeile wurde übersprungen.")))
        << b.Text().toStdString();
    for (int i = 0; i < 33; ++i) b.gekuerzt(4 + i, QStringLiteral("Branche 1"), 7, 6);
    EXPECT_TRUE(b.mitWeiteren());
    EXPECT_TRUE(b.Text().endsWith(QStringLiteral("... und 14 weitere."))) << b.Text().toStdString();
    const QStringList liste = b.Liste().split(QLatin1Char('\n'));
    ASSERT_EQ(liste.size(), 34);
    EXPECT_EQ(
        liste.first(),
        QStringLiteral("Zeile 3, Q003: Anführungszeichen nicht geschlossen. Die Zeile wurde übersprungen."));
    EXPECT_EQ(
        liste.last(),
        QStringLiteral("Zeile 36: Der Wert des Feldes \"Branche 1\" wurde von 7 auf 6 Zeichen gekürzt."));
}

// A line taken back returns the summary to its mark: counts and findings.
TEST(ImportBilanz, ALineTakenBackReturnsToItsMark) {
    zk::ImportBilanz b;
    b.neu();
    b.gekuerzt(2, QStringLiteral("Name"), 50, 40);
    const zk::ImportBilanz::Marke m = b.marke();
    const QString text = b.Text();
    b.geaendert();
    b.ersetzt(3, QStringLiteral("Name"), QStringLiteral("Dvořák"), QStringLiteral("ř"));
    b.gekuerzt(3, QStringLiteral("Ort"), 50, 40);
    b.zurueck(m);
    EXPECT_EQ(b.Text(), text);
    EXPECT_EQ(b.befunde().size(), 1);
    b.uebersprungen(3, QStringLiteral("Zu kurz."));
    EXPECT_EQ(b.uebersprungenAnzahl(), 1);
    EXPECT_EQ(b.gekuerztAnzahl(), 1);
}

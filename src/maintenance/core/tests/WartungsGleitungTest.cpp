// The index escalation of maintenance amounts: the 2 % threshold, chained
// bases in the explanation, months without an index, missing rows and files,
// a file that does not read, and values escaped for the RTF text.
#include <gtest/gtest.h>

#include "base/core/DateUtil.h"
#include "base/core/FolderSettings.h"
#include "base/core/NumberSettings.h"
#include "internal/core/GleitungstabelleDatei.h"
#include "internal/core/GleitungstabelleFormat.h"
#include "maintenance/core/WartungsGleitung.h"
#include "testsupport/Fixture.h"

namespace WartungsGleitungTestDetail {

using Gleitungstabelle::Zeile;

Zeile Z(const char* monat, double index, double faktor, double neu) {
    return {QStringLiteral("WB"), QString::fromLatin1(monat), index, faktor, neu};
}

int Tag(const char* datum) { return BIBModul01::DateToNum(QString::fromLatin1(datum)); }

class Gleitung : public zk::test::Fixture {
protected:
    void SetUp() override { zk::folderSettings().glAdrPf = folder() + QStringLiteral("/"); }
    QString datei(const char* code) const {
        return Gleitungstabelle::Pfad(zk::folderSettings().glAdrPf, QString::fromLatin1(code));
    }
    WartungsGleitung g;
};

TEST_F(Gleitung, TheTwoPercentThresholdAndAFallingIndex) {
    struct Fall {
        double basisNeu, abrNeu;
        double erwartet;
        bool erklaert;
    } const faelle[] = {
        {100, 104.5, 1254, true},    // the worked example
        {100, 102, 1224, true},      // exactly 2 %
        {100, 101.99, 1200, false},  // just below
        {100, 95, 1200, false},      // falling
    };
    for (const Fall& f : faelle) {
        g.setTables({Z("2023-01", 90, 1.1, f.basisNeu), Z("2024-01", 95, 1.1, f.abrNeu)}, {});
        QString text = QStringLiteral("Modul");
        const auto r =
            g.EscalatedAmount(QStringLiteral("WB"), 1200, Tag("15.01.2023"), QDate(2024, 1, 1), text);
        EXPECT_DOUBLE_EQ(r.wert, f.erwartet) << f.abrNeu;
        EXPECT_FALSE(r.pruefen);
        EXPECT_EQ(text != QStringLiteral("Modul"), f.erklaert) << f.abrNeu;
    }
}

TEST_F(Gleitung, TheExplanationWithGermanSeparatorsAndChainedBases) {
    g.setTables({Z("2010-03", 1234.56, 1.0, 100), Z("2024-01", 130, 1.25, 104.5)}, {});
    QString text;
    EXPECT_DOUBLE_EQ(
        g.EscalatedAmount(QStringLiteral("WB"), 1200, Tag("20.03.2010"), QDate(2024, 1, 15), text).wert,
        1254);
    EXPECT_EQ(text, QStringLiteral(
                        "\\par \\par \\b Indexberechnung:\\b0  Basis Wohnhausbau Baumeister Anteil Lohn\\par "
                        "Preisbasis 2010-03\\par "
                        "Index 01.03.2010   Basis 1990 = 1.234,6\\par "
                        "Index 01.01.2024   Basis 2000 = 130,0 Verkn\\'fcpfungsfaktor 1,250\\par "
                        " Erh\\'f6hungsprozentsatz 4,50%\\par "
                        "Basisbetrag: EUR 1.200,00, Preiserh\\'f6hung in EUR 54,00\\par "
                        "\\b Neuer Wartungsbetrag somit EUR 1.254,00\\b0 "));

    // A basis on the newer base: "Basis 2000" both times, no chain factor line.
    g.setTables({}, {Z("2010-03", 99, 1.1, 100), Z("2024-01", 130, 1.25, 110)});
    text.clear();
    g.EscalatedAmount(QStringLiteral("WG"), 100, Tag("01.03.2010"), QDate(2024, 1, 1), text);
    EXPECT_TRUE(text.contains(QStringLiteral("Basis Gesamtbau Anteil Lohn")));
    EXPECT_TRUE(text.contains(QStringLiteral("Index 01.03.2010   Basis 2000 = 99,0\\par ")));
    EXPECT_TRUE(text.contains(QStringLiteral("Basis 2000 = 130,0 Erh\\'f6hungsprozentsatz 10,00%")));
    EXPECT_FALSE(text.contains(QStringLiteral("Verkn")));
}

TEST_F(Gleitung, SeparatorsThatAreRtfControlCharactersAreEscaped) {
    zk::numberSettings().gTausenderTrenner = QStringLiteral("}");
    zk::numberSettings().gDezimalTrenner = QStringLiteral("\\");
    g.setTables({Z("2020-01", 100, 1.1, 100), Z("2024-01", 105, 1.1, 105)}, {});
    QString text;
    g.EscalatedAmount(QStringLiteral("WB"), 1200, Tag("01.01.2020"), QDate(2024, 1, 1), text);
    EXPECT_TRUE(text.contains(QStringLiteral("EUR 1\\}260\\\\00\\b0 "))) << qPrintable(text);
}

TEST_F(Gleitung, ABillingMonthWithoutIndexTakesTheLastPublishedRow) {
    g.setTables({Z("2020-01", 100, 1.1, 100), Z("2024-01", 110, 1.1, 110), Z("2024-02", 0, 1.1, 0),
                 Z("2024-03", 0, 1.1, 0)},
                {});
    QString text;
    EXPECT_DOUBLE_EQ(
        g.EscalatedAmount(QStringLiteral("WB"), 10, Tag("01.01.2020"), QDate(2024, 3, 1), text).wert, 11);
    EXPECT_TRUE(text.contains(QStringLiteral("Index 01.01.2024   Basis 2000 = 110,0")));
}

TEST_F(Gleitung, MissingIndexRowsOrTablesGiveZeroForChecking) {
    struct Fall {
        const char* name;
        QList<Zeile> tabelle;
        int preisbasis;
    } const faelle[] = {
        {"basis index not published",
         {Z("2020-01", 0, 1, 0), Z("2024-01", 110, 1.1, 110)},
         Tag("01.01.2020")},
        {"basis month not in the table", {Z("2024-01", 110, 1.1, 110)}, Tag("01.01.2020")},
        {"no price basis", {Z("2020-01", 100, 1, 100), Z("2024-01", 110, 1.1, 110)}, 0},
        {"no index at all", {Z("2020-01", 0, 1, 0)}, Tag("01.01.2020")},
        {"no table", {}, Tag("01.01.2020")},
    };
    for (const Fall& f : faelle) {
        g.setTables(f.tabelle, {});
        ui().expectMessage(QStringLiteral("Bitte die Gleitungstabelle aktualisieren."));
        QString text = QStringLiteral("x");
        const auto r = g.EscalatedAmount(QStringLiteral("WB"), 500, f.preisbasis, QDate(2024, 1, 1), text);
        EXPECT_EQ(r.wert, 0) << f.name;
        EXPECT_TRUE(r.pruefen) << f.name;
        EXPECT_EQ(text, QStringLiteral("x")) << f.name;
    }
}

TEST_F(Gleitung, LoadingSkipsTheHeaderAndKeepsEachRuleToItsTable) {
    // The header line looks like data and is skipped all the same.
    zk::test::WriteFile(datei("WB"),
                        "\"WB\",\"2020-01\",1,1,1\r\n\"WB\",\"2020-01\",100,1,100\r\n"
                        "\"WB\",\"2024-01\",110,1.1,110\r\n");
    zk::test::WriteFile(datei("WG"),
                        "Kopf\r\n\"WG\",\"2020-01\",100,1,100\r\n\"WG\",\"2024-01\",150,1.1,150\r\n");
    g.LoadEscalationTables();
    EXPECT_EQ(g.table(QStringLiteral("WB")).size(), 2);
    QString t1, t2;
    EXPECT_DOUBLE_EQ(
        g.EscalatedAmount(QStringLiteral("WB"), 100, Tag("01.01.2020"), QDate(2024, 1, 1), t1).wert, 110);
    EXPECT_DOUBLE_EQ(
        g.EscalatedAmount(QStringLiteral("WG"), 100, Tag("01.01.2020"), QDate(2024, 1, 1), t2).wert, 150);
}

TEST_F(Gleitung, MissingEmptyAndDamagedFilesAreNamedAndLeaveNoRows) {
    zk::test::WriteFile(datei("WG"), "Kopf\r\n\"WG\",\"2020-01\",100,abc,100\r\n");
    ui().expectMessage(QStringLiteral("Konnte die Gleitungstabelle WB nicht Laden"));
    ui().expectMessage(QStringLiteral("Die Gleitungstabelle WG kann nicht gelesen werden: Zeile 2"));
    g.LoadEscalationTables();
    EXPECT_TRUE(g.table(QStringLiteral("WB")).isEmpty());
    EXPECT_TRUE(g.table(QStringLiteral("WG")).isEmpty());
}

}  // namespace WartungsGleitungTestDetail

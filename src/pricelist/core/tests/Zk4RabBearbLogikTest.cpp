// The group tables of a price list: what is read into the grid, what is
// written back and under which letter, hiding unused numbers, the pick list,
// the printout and the cell editor's keys.
#include <gtest/gtest.h>

#include "grid/core/GridModel.h"
#include "pricelist/core/RabattGruppen.h"
#include "pricelist/core/Zk4RabBearbLogik.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "printengine/core/PrintEngine.h"
#include "ui/core/InputMaskRules.h"

namespace Zk4RabBearbLogikTest {

using L = Zk4RabBearbLogik;

class Tabellen : public PlTest::ListeTest {
protected:
    // Opens table `aktion` of the list "Liste" as the table command does (mode 103).
    bool oeffnen(qint16 aktion) {
        QString pfad = prefix() + QStringLiteral(".ZMP");
        qint16 kanal = 0;
        qint32 last = 0;
        bool warOffen = false;
        if (!BIBModul01::DB_Open(pfad, 103, kanal, last, warOffen)) return false;
        return logik.oeffnen(prefix(), kanal, last, warOffen, aktion);
    }
    // The lines of chain `art` from `kopf`, as stored.
    QList<GLTyp::PLGruppe> kette(const QString& art, qint32 kopf) {
        PlTest::Zmf zmf(prefix());
        QStringList zeilen(1001);
        QList<qint32> bloecke(1002, 0);
        bloecke[1] = kopf;
        qint16 anzahl = 0;
        QList<GLTyp::PLGruppe> out;
        if (kopf < 2) return out;
        EXPECT_TRUE(BIBModul01::DB_Folgedaten(1, QString(), PlTest::P::kGruppenZeile, art, QString(),
                                              zmf.kanal, zmf.hoechster, zeilen, bloecke, anzahl));
        for (int i = 1; i <= anzahl; ++i) {
            const QByteArray roh = zk::ToAnsi(zeilen.at(i));
            EXPECT_EQ(roh.size(), PlTest::P::kGruppenZeile);
            out << GLTyp::PLGruppe::fromBytes(roh);
            rohe << roh;
        }
        return out;
    }
    static QList<qint16> nummern(const QList<GLTyp::PLGruppe>& g) {
        QList<qint16> n;
        for (const auto& e : g) n << e.Nr;
        return n;
    }

    zk::grid::GridModel grid;
    L logik{grid};
    QList<QByteArray> rohe;
};

TEST_F(Tabellen, DiscountGroupsAreReadEditedAndWrittenInAscendingOrder) {
    PlTest::StandardListe(prefix());  // groups 1 (10 %), 2 (20 %), 5 (-10 %)
    ASSERT_TRUE(oeffnen(1));
    ASSERT_EQ(grid.maxRows(), 500);
    ASSERT_EQ(grid.maxCols(), 2);
    EXPECT_EQ(grid.text(1, 1), QStringLiteral("Gruppe 1"));
    EXPECT_DOUBLE_EQ(grid.value(2, 2), 20.0);
    EXPECT_DOUBLE_EQ(grid.value(2, 5), -10.0);
    EXPECT_TRUE(grid.text(1, 3).isEmpty());
    EXPECT_EQ(grid.text(0, 7), QStringLiteral("7"));  // the number is the row

    grid.setText(1, 2, QStringLiteral("   "));  // blanks and no percentage: not stored
    grid.setText(2, 2, QString());
    grid.setText(1, 3, QStringLiteral("Ohne Prozent"));  // stored with 0
    grid.setText(2, 4, QStringLiteral("19"));            // stored with a blank name
    grid.setText(1, 500, QStringLiteral("Letzte"));
    grid.setText(2, 500, QStringLiteral("3"));
    ASSERT_TRUE(logik.schliessen());
    EXPECT_FALSE(logik.offen());

    const QList<GLTyp::PLGruppe> g = kette(QStringLiteral("r"), kopf().PtrRGr);
    EXPECT_EQ(nummern(g), (QList<qint16>{1, 3, 4, 5, 500}));
    ASSERT_EQ(g.size(), 5);
    EXPECT_DOUBLE_EQ(g[0].Proz, 10.0);
    EXPECT_EQ(g[1].Bez.trimmed(), QStringLiteral("Ohne Prozent"));
    EXPECT_DOUBLE_EQ(g[1].Proz, 0.0);
    EXPECT_EQ(g[2].Bez, QString(40, QLatin1Char(' ')));
    EXPECT_DOUBLE_EQ(g[2].Proz, 19.0);
    EXPECT_DOUBLE_EQ(g[4].Proz, 3.0);
    // The discount lookup of the editor reads the table written.
    QList<BIBModul01::RabattGruppe> tabelle;
    {
        QString pfad = prefix() + QStringLiteral(".ZMP");
        qint16 kanal = 0;
        qint32 last = 0;
        bool warOffen = false;
        ASSERT_TRUE(BIBModul01::DB_Open(pfad, 101, kanal, last, warOffen));
        PlTest::Zmf zmf(prefix());
        BIBModul01::RabattGruppenLaden(tabelle, kanal, zmf.kanal, zmf.hoechster);
        BIBModul01::DB_Close(kanal, warOffen);
    }
    EXPECT_DOUBLE_EQ(BIBModul01::RabattProzentSuchen(tabelle, 500), 3.0);
    EXPECT_DOUBLE_EQ(BIBModul01::RabattProzentSuchen(tabelle, 4), 19.0);
    EXPECT_DOUBLE_EQ(BIBModul01::RabattProzentSuchen(tabelle, 2), 0.0);
}

TEST_F(Tabellen, EachTableWritesOnlyItsOwnChainAndField) {
    PlTest::StandardListe(prefix());
    const GLTyp::PLKopf vorher = kopf();
    const QList<GLTyp::PLGruppe> rabatt = kette(QStringLiteral("r"), vorher.PtrRGr);
    const struct {
        qint16 aktion;
        const char* art;
        int zeilen;
        int spalten;
        qint32 GLTyp::PLKopf::*feld;
    } faelle[] = {
        {2, "w", 99, 1, &GLTyp::PLKopf::PtrWGr},
        {3, "k", 999, 1, &GLTyp::PLKopf::PtrKoA},
        {4, "u", 99, 2, &GLTyp::PLKopf::PtrUstGr},
    };
    for (const auto& f : faelle) {
        ASSERT_EQ(kopf().*f.feld, 0) << f.aktion;  // no chain yet: an empty grid
        ASSERT_TRUE(oeffnen(f.aktion));
        EXPECT_EQ(grid.maxRows(), f.zeilen);
        EXPECT_EQ(grid.maxCols(), f.spalten);
        for (int r = 1; r <= grid.maxRows(); ++r) ASSERT_TRUE(grid.text(1, r).isEmpty()) << r;
        grid.setText(1, f.zeilen, QStringLiteral("Tabelle %1").arg(f.aktion));
        if (f.spalten == 2) grid.setText(2, 1, QStringLiteral("20"));
        ASSERT_TRUE(logik.schliessen());
        rohe.clear();
        const QList<GLTyp::PLGruppe> g = kette(QString::fromLatin1(f.art), kopf().*f.feld);
        ASSERT_EQ(g.size(), f.spalten == 2 ? 2 : 1) << f.aktion;
        EXPECT_EQ(g.last().Nr, f.zeilen);
        EXPECT_EQ(g.last().Bez.trimmed(), QStringLiteral("Tabelle %1").arg(f.aktion));
        if (f.spalten == 1) {  // goods groups and cost types: 8 zero bytes after the name
            EXPECT_EQ(rohe.last().mid(42, 8), QByteArray(8, '\0'));
        }
        EXPECT_EQ(kopf().PtrRGr, vorher.PtrRGr);  // the discount groups untouched
    }
    EXPECT_EQ(kette(QStringLiteral("r"), kopf().PtrRGr).size(), rabatt.size());
    // Reopened, every table shows what was written, and the chain's blocks are reused.
    const qint32 ust = kopf().PtrUstGr;
    ASSERT_TRUE(oeffnen(4));
    EXPECT_DOUBLE_EQ(grid.value(2, 1), 20.0);
    EXPECT_EQ(grid.text(1, 99), QStringLiteral("Tabelle 4"));
    ASSERT_TRUE(logik.schliessen());
    EXPECT_EQ(kopf().PtrUstGr, ust);
}

TEST_F(Tabellen, NumbersOutsideTheTableAreNeitherShownNorWrittenBack) {
    PlTest::StandardListe(prefix());
    PlTest::RabattGruppen(prefix(), {{1, 5.0}, {0, 7.0}, {600, 8.0}});
    ASSERT_TRUE(oeffnen(1));
    EXPECT_DOUBLE_EQ(grid.value(2, 1), 5.0);
    ASSERT_TRUE(logik.schliessen());
    EXPECT_EQ(nummern(kette(QStringLiteral("r"), kopf().PtrRGr)), (QList<qint16>{1}));
}

TEST_F(Tabellen, HidingUnusedNumbersKeepsRowOneAndUsedRows) {
    PlTest::StandardListe(prefix());
    ASSERT_TRUE(oeffnen(1));
    grid.setText(1, 1, QString());
    grid.setText(2, 1, QString());
    grid.setText(1, 2, QString());  // a percentage alone keeps the row
    logik.Ausblenden(true);
    EXPECT_FALSE(grid.rowHidden(1));
    EXPECT_FALSE(grid.rowHidden(2));
    EXPECT_TRUE(grid.rowHidden(3));
    EXPECT_FALSE(grid.rowHidden(5));
    EXPECT_TRUE(grid.rowHidden(500));
    logik.Ausblenden(false);
    for (int r = 1; r <= grid.maxRows(); ++r) ASSERT_FALSE(grid.rowHidden(r)) << r;
}

TEST_F(Tabellen, PickListByKind) {
    PlTest::StandardListe(prefix());
    ASSERT_TRUE(oeffnen(1));
    QList<int> zeilen;
    qint16 layout = 0;
    zk::grid::WerteFeld w = logik.Auswahl(zeilen, layout);
    EXPECT_EQ(layout, 31);
    EXPECT_EQ(zeilen, (QList<int>{1, 2, 5}));
    ASSERT_EQ(w.zeilen.size(), 3u);
    EXPECT_EQ(w.zeilen[2].size(), 3u);
    EXPECT_EQ(w.zeilen[2][1].toString(), QStringLiteral("Gruppe 5"));
    EXPECT_EQ(w.zeilen[2][2].toString(), grid.text(2, 5));
    ASSERT_TRUE(logik.schliessen());

    ASSERT_TRUE(oeffnen(3));
    w = logik.Auswahl(zeilen, layout);
    EXPECT_EQ(layout, 2);
    EXPECT_TRUE(zeilen.isEmpty());  // no names: no list
    grid.setText(1, 42, QStringLiteral("Fremdleistung"));
    w = logik.Auswahl(zeilen, layout);
    ASSERT_EQ(w.zeilen.size(), 1u);
    EXPECT_EQ(w.zeilen[0][0].toString(), QStringLiteral("42   "));
    EXPECT_EQ(zeilen, (QList<int>{42}));
}

TEST_F(Tabellen, PrintoutLeavesOutEmptyRowsAndNamedGroupsWithoutPercentage) {
    PlTest::StandardListe(prefix());
    ASSERT_TRUE(oeffnen(1));
    grid.setText(1, 3, QStringLiteral("Null Prozent"));
    grid.setText(2, 7, QStringLiteral("4"));  // a percentage without a name
    zk::print::PrintEngine pp;
    ASSERT_TRUE(logik.Drucken(pp, 3));
    QStringList texte;
    for (const auto& p : pp.Document().pages)
        for (const auto& item : p.items)
            if (item.kind == zk::print::ItemKind::Text) texte << item.text;
    EXPECT_TRUE(texte.contains(QStringLiteral("Gruppe 1")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Gruppe 5")));
    EXPECT_TRUE(texte.contains(InputMaskRules::FormatZahl(-10, L::ProzentFormat()) + QStringLiteral(" %")));
    EXPECT_FALSE(texte.contains(QStringLiteral("Null Prozent")));
    EXPECT_FALSE(texte.contains(QStringLiteral("7")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Rabattgruppen")));  // the title
    ASSERT_TRUE(logik.schliessen());

    ASSERT_TRUE(oeffnen(2));  // goods groups: printed by name alone
    grid.setText(1, 9, QStringLiteral("Rohre"));
    zk::print::PrintEngine wgr;
    ASSERT_TRUE(logik.Drucken(wgr, 3));
    QStringList w;
    for (const auto& p : wgr.Document().pages)
        for (const auto& item : p.items)
            if (item.kind == zk::print::ItemKind::Text) w << item.text;
    EXPECT_TRUE(w.contains(QStringLiteral("Rohre")));
    EXPECT_TRUE(w.contains(QStringLiteral("9")));
}

TEST(Zk4RabBearbTasten, KeysByShiftState) {
    using T = L::Taste;
    const struct {
        qint16 key, shift;
        int col, row, cols;
        T::Art art;
        int zielCol, zielRow;
    } faelle[] = {
        {9, 0, 1, 3, 2, T::Bewegen, 2, 3},       // Tab: next column
        {13, 0, 2, 3, 2, T::Bewegen, 1, 4},      // Enter in the last column: next row
        {9, 0, 1, 3, 1, T::Bewegen, 1, 4},       // one column: Tab goes down
        {39, 4, 1, 3, 2, T::Bewegen, 2, 3},      // Alt+Right
        {37, 4, 2, 3, 2, T::Bewegen, 1, 3},      // Alt+Left
        {37, 4, 1, 3, 2, T::Bewegen, 1, 3},      // Alt+Left stops at column 1
        {36, 4, 2, 50, 2, T::Bewegen, 2, 1},     // Alt+Home
        {35, 4, 1, 50, 1, T::Bewegen, 1, 999},   // Alt+End: the last row
        {38, 0, 1, 1, 2, T::Bewegen, 1, 1},      // Up on row 1 stays
        {40, 0, 1, 999, 2, T::Bewegen, 1, 999},  // Down on the last row stays
        {34, 0, 1, 10, 2, T::Bewegen, 1, 30},    // Page Down by the rows shown
        {33, 0, 1, 10, 2, T::Bewegen, 1, 1},     // Page Up clamps
        {115, 0, 2, 5, 2, T::VonOben, 2, 4},     // F4: the cell above
        {115, 0, 2, 1, 2, T::Keine, 2, 1},       // F4 on row 1: nothing
        {113, 0, 1, 5, 2, T::Auswahl, 1, 5},     // F2
        {119, 0, 1, 5, 2, T::Drucken, 1, 5},     // F8
        {9, 1, 1, 5, 2, T::Keine, 1, 5},         // Shift+Tab does not move
        {40, 2, 1, 5, 2, T::Keine, 1, 5},        // Ctrl+Down neither
        {40, 4, 1, 5, 2, T::Keine, 1, 5},        // Alt+Down neither
        {40, 3, 1, 5, 2, T::Bewegen, 1, 6},      // a combination counts as none
        {27, 0, 1, 5, 2, T::Schliessen, 1, 5},   // Esc
    };
    for (const auto& f : faelle) {
        const T t = L::TasteAuswerten(f.key, f.shift, f.col, f.row, f.cols, 999, 20);
        EXPECT_EQ(t.art, f.art) << f.key << "/" << f.shift;
        if (t.art != T::Keine) {
            EXPECT_EQ(t.col, f.zielCol) << f.key << "/" << f.shift;
            EXPECT_EQ(t.row, f.zielRow) << f.key << "/" << f.shift;
        }
    }
}

}  // namespace Zk4RabBearbLogikTest

// The invoice list window over 300 invoices: the rows in view filled at
// opening and the others as they come into view (each written whole), ListeLaden both ways, a
// header-click sort and the marked-rows sum completing the list first, and
// the visible items of its menus; marking many rows of the shown list in one
// selection reads their headers a bounded number of times each.
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QMenu>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/PrintSettings.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "documents/ui/tests/ListenFensterFixture.h"
#include "grid/core/GridModel.h"
#include "grid/ui/GridWidget.h"
#include "invoices/core/Zk4RechListeLogik.h"
#include "invoices/ui/Zk4RechListeFrm.h"
#include "testsupport/FaultyFileIo.h"

namespace Zk4RechListeFrmTestDetail {

constexpr int kRechnungen = 300;
const qint32 kErsterTag = BIBModul01::DateToNum(QStringLiteral("01.01.2025"));

class Zk4RechListeFrmTest : public zk::test::ListenFensterFixture {
protected:
    void SetUp() override {
        ProjektSetzen();
        DateienSchreiben(".Z5R", [](QString&, qint16 kopf, qint32&) {
            for (int i = 1; i <= kRechnungen; ++i) {
                GLTyp::RechnungKopf k;
                modZk4_01::RechnungKopfLeeren(k);
                k.Nr = QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
                k.RBet = i;
                // Dates over two years out of order, every 50th invoice without one.
                k.Dat = i % 50 == 0 ? 0 : kErsterTag + (i * 37) % 700;
                ASSERT_TRUE(zk::storage::PutRecord(kopf, 5 + i, k.toBytes()).ok());
            }
            ASSERT_TRUE(BIBModul01::DB_PutIndex(5 + kRechnungen, kopf));
        });
    }
    static int gefuellt(Zk4RechListeFrm& l) {
        int n = 0;
        for (int r = 1; r <= l.SS().maxRows(); ++r)
            if (!Zk4RechListeLogik::Offen(l.SS(), r)) ++n;
        return n;
    }
};

TEST_F(Zk4RechListeFrmTest, RowsAreFilledAsTheyComeIntoView) {
    Zk4RechListeFrm liste;
    zk::grid::GridModel& g = liste.SS();
    ASSERT_EQ(g.maxRows(), kRechnungen);
    EXPECT_FALSE(liste.ListeKomplett());
    EXPECT_EQ(g.text(1, 1), QStringLiteral("0001"));
    EXPECT_EQ(g.text(1, kRechnungen), QStringLiteral("0300")) << "the last row, active, is in view";
    EXPECT_TRUE(Zk4RechListeLogik::Offen(g, 150));
    const int anfangs = gefuellt(liste);
    EXPECT_LT(anfangs, kRechnungen);

    int angekuendigt = 0;
    const auto zaehler = QObject::connect(&g, &QAbstractItemModel::dataChanged, [&] { ++angekuendigt; });
    g.setTopRow(150);
    QObject::disconnect(zaehler);
    EXPECT_EQ(g.text(1, 150), QStringLiteral("0150"));
    EXPECT_EQ(g.text(8, 150), QStringLiteral("150,00"));
    EXPECT_EQ(g.text(23, 150), QStringLiteral("155"));
    EXPECT_GT(gefuellt(liste), anfangs);
    // A row coming into view is written whole: one announcement a row, not one a cell.
    EXPECT_EQ(angekuendigt, gefuellt(liste) - anfangs);

    // Without refill a filled row stays as it is; with refill it is read again.
    g.setText(2, 150, QStringLiteral("von Hand"));
    liste.ListeLaden(false);
    EXPECT_TRUE(liste.ListeKomplett());
    EXPECT_EQ(gefuellt(liste), kRechnungen);
    EXPECT_EQ(g.text(2, 150), QStringLiteral("von Hand"));
    liste.ListeLaden(true);
    EXPECT_EQ(g.text(2, 150), QString());
    EXPECT_EQ(g.text(1, 200), QStringLiteral("0200"));
}

TEST_F(Zk4RechListeFrmTest, SortingAndTheMarkedSumCompleteTheListFirst) {
    {
        Zk4RechListeFrm liste;
        liste.SpaltenkopfSortieren(Zk4RechListeLogik::kSpalteBetrag);
        EXPECT_TRUE(liste.ListeKomplett());
        EXPECT_EQ(gefuellt(liste), kRechnungen);
        // Descending first: the largest amount on top.
        EXPECT_EQ(liste.SS().text(1, 1), QStringLiteral("0300"));
    }
    Zk4RechListeFrm liste;
    zk::grid::GridModel& g = liste.SS();
    g.setMarked(100, true);
    g.setMarked(101, true);
    liste.MarkierteSumme();
    EXPECT_TRUE(liste.ListeKomplett());
    EXPECT_EQ(g.text(8, 100), QStringLiteral("100,00"));
}

// The dates read as every date of the program ("01.02.2026"), an invoice
// without one shows an empty cell; a header click on the date sorts by the
// day, across the years, the empty ones last.
TEST_F(Zk4RechListeFrmTest, DatesShowDayFirstAndSortByTheDay) {
    Zk4RechListeFrm liste;
    zk::grid::GridModel& g = liste.SS();
    liste.ListeLaden(false);
    EXPECT_EQ(g.text(Zk4RechListeLogik::kSpalteDatum, 1), BIBModul01::NumToDate(kErsterTag + 37));
    EXPECT_EQ(g.text(Zk4RechListeLogik::kSpalteDatum, 50), QString());
    EXPECT_EQ(g.text(Zk4RechListeLogik::kSpaltePlanzahl, 1), QString());
    EXPECT_EQ(g.text(Zk4RechListeLogik::kSpalteIstzahl, 1), QString());
    liste.SpaltenkopfSortieren(Zk4RechListeLogik::kSpalteDatum);
    const int mitDatum = kRechnungen - kRechnungen / 50;
    for (int r = 1; r < mitDatum; ++r) {
        const QString a = g.text(Zk4RechListeLogik::kSpalteDatum, r),
                      b = g.text(Zk4RechListeLogik::kSpalteDatum, r + 1);
        ASSERT_EQ(a.size(), 10) << r;
        ASSERT_EQ(a.at(2), u'.') << a.toStdString();
        ASSERT_GE(BIBModul01::DateToNum(a), BIBModul01::DateToNum(b))
            << r << ": " << a.toStdString() << " before " << b.toStdString();
    }
    for (int r = mitDatum + 1; r <= kRechnungen; ++r)
        EXPECT_TRUE(g.text(Zk4RechListeLogik::kSpalteDatum, r).isEmpty()) << r;
}

TEST_F(Zk4RechListeFrmTest, TheMenusAsTheUserSeesThem) {
    zk::printSettings().glPPLTxtFont.clear();  // no long-text font items
    Zk4RechListeFrm liste;
    const auto sichtbar = [](const QMenu& menu) {
        QStringList out;
        for (const QAction* a : menu.actions())
            if (a->isVisible()) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return out.join(QLatin1Char('|'));
    };
    EXPECT_EQ(
        sichtbar(*liste.menBAMenue),
        QStringLiteral(
            "Rechnung &anlegen  Alt+Einfg|Rechnung &kopieren|Rechnung &löschen   "
            "Alt+Entf|-|Rechnungsko&pfdaten|Rechn&ung|-|Anbot kopieren|Auftrag kopieren|-|Schreibschutz "
            "ein|Schreibschutz aus|-|Rechnungslegungsgesetz ein|-|Projekt &wechseln"));
    EXPECT_EQ(sichtbar(*liste.menDatAust),
              QStringLiteral("&Import LV von  Velmar Tavolin|&Export Rechnung nach Velmar Tavolin|-|&B2063 "
                             "Datenträger importieren ...|-|Rechnungen von Zk4-Projekten übernehmen "
                             "...|-|Export nach E&xcel|Export FIBU_SITE (intern)"));
    EXPECT_EQ(sichtbar(*liste.menDr),
              QStringLiteral("&Rechnung(en)|-|&Liste der offenen "
                             "Posten|&Mahnungen|R&echnungslisten|&Deckungsbeitragsliste|-|&Statistik"));
    EXPECT_EQ(
        sichtbar(*liste.menPopup),
        QStringLiteral(
            "&Rechnungen drucken|R&echnungslisten drucken|&Liste der offenen "
            "Posten|&Mahnungen|&Deckungsbeitragsliste drucken|&Statistik drucken|-|Export nach E&xcel"));
}

// 2,500 invoices, the 1,500th write-protected, in a shown list: one selection
// of many rows asks their headers once after the marking (the reads grow with
// the rows, not with their square) and leaves the protection items as the
// marked rows say.
class Zk4RechListeMarkierenTest : public zk::test::ListenFensterFixture {
protected:
    static constexpr int kViele = 2500, kGeschuetzt = 1500;
    void SetUp() override {
        ProjektSetzen();
        DateienSchreiben(".Z5R", [](QString&, qint16 kopf, qint32&) {
            for (int i = 1; i <= kViele; ++i) {
                GLTyp::RechnungKopf k;
                modZk4_01::RechnungKopfLeeren(k);
                k.Nr = QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'));
                if (i == kGeschuetzt) k.Lock = QStringLiteral("X");
                ASSERT_TRUE(zk::storage::PutRecord(kopf, 5 + i, k.toBytes()).ok());
            }
            ASSERT_TRUE(BIBModul01::DB_PutIndex(5 + kViele, kopf));
        });
    }
};

TEST_F(Zk4RechListeMarkierenTest, OneSelectionOfManyRowsAsksTheirHeadersOnce) {
    struct Fall {
        int zeilen;
        bool ein, aus;
    };
    for (const Fall f : {Fall{2000, true, true}, Fall{1000, true, false}}) {
        SCOPED_TRACE(f.zeilen);
        zk::test::FaultyFileIoScope io;  // counts the reads; fails none
        Zk4RechListeFrm liste;
        liste.resize(1280, 1024);
        liste.show();
        QCoreApplication::processEvents();
        zk::grid::GridModel& g = liste.SS();
        ASSERT_EQ(g.maxRows(), kViele);
        const int vorher = io->count(zk::test::FaultyFileIo::Op::Read);
        QItemSelectionModel& auswahl = *liste.SSFeld->selectionModel();
        auswahl.select(QItemSelection(g.index(0, 0), g.index(f.zeilen - 1, g.maxCols() - 1)),
                       QItemSelectionModel::ClearAndSelect);
        QCoreApplication::processEvents();
        EXPECT_EQ(g.markedCount(), f.zeilen);
        EXPECT_LE(io->count(zk::test::FaultyFileIo::Op::Read) - vorher, 2 * f.zeilen)
            << "each marked header is read a bounded number of times";
        EXPECT_EQ(liste.menBA[Zk4RechListeFrm::kSchutzEin]->isEnabled(), f.ein);
        EXPECT_EQ(liste.menBA[Zk4RechListeFrm::kSchutzAus]->isEnabled(), f.aus);
    }
}

}  // namespace Zk4RechListeFrmTestDetail

// The exchange run for the further kinds: the component lines of price
// elements in a text file and in a workbook, and the price sheets of
// position amounts.
#include <deque>

#include <QList>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/NumberFormats.h"
#include "base/core/NumberSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/records/BillOfQuantitiesRecords.h"
#include "base/records/PriceListRecords.h"
#include "base/storage/ChainTables.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "base/workbook/Workbook.h"
#include "office/core/ExImContrLogik.h"
#include "office/core/tests/WeitereArtenFakes.h"
#include "testsupport/Fixture.h"

namespace ExImWeitereLaufTestDetail {

using zk::office::ExImContrLogik;
using zk::office::UebernahmeOptionen;

class ExImWeitereLaufTest : public zk::test::Fixture {
protected:
    void TearDown() override {
        for (Kanal& k : offen_) BIBModul01::DB_Close(k.kanal, k.warOffen);
    }
    struct Kanal {
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool warOffen = false;
    };
    Kanal& oeffnen(const QString& name, qint16 modus) {
        offen_.push_back({});
        Kanal& k = offen_.back();
        QString p = path(name);
        EXPECT_TRUE(BIBModul01::DB_Open(p, modus, k.kanal, k.letzter, k.warOffen));
        return k;
    }

    // A wage list of three elements: 4711 with three components (the second
    // without a number), 4712 with one, 4713 with none.
    void elemente() {
        Kanal& liste = oeffnen(QStringLiteral("Liste.BML"), 100);
        Kanal& kette = oeffnen(QStringLiteral("Elemente.ZMF"), 200);
        const QString pfad = path(QStringLiteral("Liste.BML"));
        for (const char* nr : {"4711", "4712", "4713"}) {
            QString key = QString::fromLatin1(nr);
            qint32 recNo = 0;
            bool done = false;
            ASSERT_TRUE(BIBModul01::DB_InsertKey(pfad, key, 1, liste.kanal, liste.letzter, recNo, done));
            GLTyp::PLSatz satz;
            GLTyp::ArtikelLLeeren(satz);
            satz.ArtNr = key;
            satz.ArtBez = (QStringLiteral("Element ") + QString::fromLatin1(nr)).leftJustified(40);
            ASSERT_TRUE(zk::storage::PutRecord(liste.kanal, recNo, satz.toBytes()).ok());
        }
        const auto bestandteil = [](const char* nr, const char* ansatz, double ergebnis, double stunden) {
            BIBModul01::FolgedatenSatz f;
            f.Nummer = QString::fromLatin1(nr).leftJustified(15);
            f.Text = QString::fromLatin1(ansatz).leftJustified(40);
            f.Zahl1 = ergebnis;
            f.Zahl2 = stunden;
            return f;
        };
        const auto schreiben = [&](const QList<BIBModul01::FolgedatenSatz>& liste) {
            QList<BIBModul01::FolgedatenSatz> saetze = {BIBModul01::FolgedatenSatz()};
            saetze += liste;
            QList<qint32> bloecke(502, 0);
            qint16 anzahl = static_cast<qint16>(liste.size());
            EXPECT_TRUE(BIBModul01::DB_FolgedatenSatzTabelle(2, QStringLiteral("K"),
                                                             QString(15, QLatin1Char(' ')), kette.kanal,
                                                             kette.letzter, saetze, bloecke, anzahl));
            return bloecke[1];
        };
        e_.bestandteile[QStringLiteral("4711")] =
            schreiben({bestandteil("M-1", "2 x 3", 6.0, 0.5), bestandteil("", "leer", 1.0, 1.0),
                       bestandteil("M-3", "0", 0.0, 0.25)});
        e_.bestandteile[QStringLiteral("4712")] = schreiben({bestandteil("M-9", "1", 1.5, 0.0)});
        e_.art = 1;
        e_.liste = {pfad, liste.kanal, liste.letzter};
        e_.kette = {path(QStringLiteral("Elemente.ZMF")), kette.kanal, kette.letzter};
        zk::numberSettings().gLVRechenNk = 4;
        zk::numberSettings().gLVStdNk = 2;
        BIBModul01::G_InitZahlenFormate();
    }
    void exportieren(const QString& datei) {
        zk::test::InteractionScope antworten;
        antworten->expectMessage(zk::Txt(6150));
        ExImContrLogik s;
        s.Aufsetzen(1, 1);
        s.Titel = QStringLiteral("Lohnelemente");
        s.Elemente = &e_;
        s.SatzRoutinen = &routinen_;
        s.DateiName = path(datei);
        s.FeldZuordnung = {s.FeldNamen.at(0), s.FeldNamen.at(1), zk::Txt(9675), QString()};
        UebernahmeOptionen o;
        s.RunExchange(o);
        ASSERT_FALSE(s.Abbruch);
    }

    WeitereTest::Elemente e_;
    WeitereTest::SatzRoutinen routinen_;
    std::deque<Kanal> offen_;  // references stay valid as it grows
};

TEST_F(ExImWeitereLaufTest, ComponentLinesInATextFile) {
    elemente();
    exportieren(QStringLiteral("aus.txt"));
    const QByteArray teil1 = QByteArray("Teil M-1").leftJustified(60);
    const QByteArray teil3 = QByteArray("Teil M-3").leftJustified(60);
    const QByteArray teil9 = QByteArray("Teil M-9").leftJustified(60);
    const QByteArray erwartet =
        "Nummer\tBezeichnung\t\r\n"
        "4711\tElement 4711\t\r\n"
        "4711.#0001\tM-1            \t" +
        teil1 + "\t" + QByteArray("2 x 3").leftJustified(40) +
        "\t6,0000\tStd \t0,5000\t \t \t\r\n"
        "4711.#0003\tM-3            \t" +
        teil3 + "\t" + QByteArray("0").leftJustified(40) +
        "\t \tStd \t0,2500\t \t \t\r\n"
        "4712\tElement 4712\t\r\n"
        "4712.#0001\tM-9            \t" +
        teil9 + "\t" + QByteArray("1").leftJustified(40) +
        "\t1,5000\tStd \t \t \t \t\r\n"
        "4713\tElement 4713\t\r\n";
    const QByteArray datei = zk::test::ReadFile(path(QStringLiteral("aus.txt")));
    EXPECT_EQ(datei.toStdString(), erwartet.toStdString());
    for (const QByteArray& zeile : datei.split('\n'))
        if (zeile.contains(".#")) {
            EXPECT_EQ(zeile.count('\t'), 9) << "ten positions, the last one empty";
        }
}

TEST_F(ExImWeitereLaufTest, ComponentLinesInAWorkbookFollowTheirElements) {
    elemente();
    exportieren(QStringLiteral("aus.xlsx"));
    zk::workbook::Workbook buch;
    ASSERT_TRUE(zk::workbook::ReadWorkbook(path(QStringLiteral("aus.xlsx")), buch));
    ASSERT_EQ(buch.sheets.size(), 1u);
    const zk::workbook::Sheet& b = buch.sheets[0];
    const QStringList kopf = {QStringLiteral("Nummer"),        QStringLiteral("Bezeichnung"),
                              QStringLiteral("WK: BM-Nummer"), QStringLiteral("WK: Bezeichnung"),
                              QStringLiteral("WK: Ansatz"),    QStringLiteral("WK: Ergebnis"),
                              QStringLiteral("WK: Einheit"),   QStringLiteral("WK: Stunden"),
                              QStringLiteral("WK: Kosten"),    QStringLiteral("WK: Preis")};
    for (int c = 0; c < kopf.size(); ++c) EXPECT_EQ(b.cell(0, c).toString(), kopf.at(c)) << c;
    ASSERT_EQ(b.rows.size(), 7u);
    const QStringList schluessel = {QStringLiteral("4711"),       QStringLiteral("4711.#0001"),
                                    QStringLiteral("4711.#0003"), QStringLiteral("4712"),
                                    QStringLiteral("4712.#0001"), QStringLiteral("4713")};
    for (int r = 0; r < schluessel.size(); ++r) EXPECT_EQ(b.cell(r + 1, 0).toString(), schluessel.at(r)) << r;
    EXPECT_EQ(b.cell(2, 2).toString(), QStringLiteral("M-1").leftJustified(15)) << "texts as stored";
    EXPECT_EQ(b.cell(2, 4).toString(), QStringLiteral("2 x 3").leftJustified(40));
    EXPECT_DOUBLE_EQ(b.cell(2, 5).toDouble(), 6.0);
    EXPECT_EQ(b.cell(2, 6).toString(), QStringLiteral("Std "));
    EXPECT_DOUBLE_EQ(b.cell(2, 7).toDouble(), 0.5);
    EXPECT_EQ(b.cell(3, 5).typeId(), QMetaType::Double) << "a zero result is the number 0";
    EXPECT_DOUBLE_EQ(b.cell(3, 5).toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(b.cell(3, 8).toDouble(), 0.0);
    EXPECT_EQ(b.cell(4, 1).toString().trimmed(), QStringLiteral("Element 4712"));
    EXPECT_FALSE(b.cell(2, 1).isValid()) << "a component row has no element columns";
}

TEST_F(ExImWeitereLaufTest, PriceSheetsOfPositionAmounts) {
    zk::currentProject().gProjekt = path(QStringLiteral("BAU"));
    {
        Kanal& plv = oeffnen(QStringLiteral("BAU.PLV"), 100);
        qint32 n = 41;
        for (const char* nr : {"01.0010", "01.0020", "01.0030"}) {
            GLTyp::LVPosSatz p;
            GLTyp::LVPositionLeeren(p);
            p.PosNr = QString::fromLatin1(nr).leftJustified(14);
            p.Menge = 2.0;
            ASSERT_TRUE(zk::storage::PutRecord(plv.kanal, n++, p.toBytes()).ok());
        }
        ASSERT_TRUE(BIBModul01::DB_PutIndex(43, plv.kanal));
        BIBModul01::DB_Close(plv.kanal, plv.warOffen);
        offen_.pop_back();
    }
    using Row = zk::workbook::Row;
    const QString preis = zk::Txt(11555);
    const auto zeile = [](std::initializer_list<std::pair<int, QVariant>> zellen) {
        Row r(11);
        for (const auto& [c, v] : zellen) r[static_cast<size_t>(c - 1)] = v;
        return r;
    };
    const std::vector<Row> zeilen = {
        zeile({{1, QStringLiteral("Bez")}, {2, QStringLiteral("OZ")}, {9, preis}, {11, preis.toUpper()}}),
        zeile({{1, QStringLiteral("x")}, {2, QStringLiteral("01.0010")}}),
        zeile({{1, QStringLiteral("Pos.: 01.0020")}, {11, 12.5}}),
        zeile({{1, QStringLiteral("POS.:_01.0030")}, {9, 3.0}, {11, QStringLiteral("7")}}),
        zeile({{1, QStringLiteral("Summe")}, {11, 99.0}}),
        zeile({}),
        zeile({{2, QStringLiteral("01.0030")}}),
    };
    struct Fall {
        const char* blatt1;
        const char* blatt2;
        bool preisblatt;
    };
    const Fall faelle[] = {{"Angebotspreise", "Zusammenstellung", true}, {"Tabelle1", "Tabelle2", false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.blatt1);
        zk::workbook::Workbook buch;
        buch.sheets.push_back({QString::fromLatin1(f.blatt1), zeilen, {}, false, {}});
        buch.sheets.push_back({QString::fromLatin1(f.blatt2), {}, {}, false, {}});
        ASSERT_TRUE(zk::workbook::WriteWorkbook(path(QStringLiteral("preise.xlsx")), buch));

        WeitereTest::Raster raster;
        raster.zeilen = 5;
        raster.SetValue(1, 2, QStringLiteral("Pos.: 01.0010 Mauerwerk"));
        raster.SetValue(2, 2, QStringLiteral("  Pos.: 01.0020 Putz"));
        raster.SetValue(3, 1, QStringLiteral("01.0010"));
        raster.SetValue(4, 2, QStringLiteral("Pos.: 01.00300 andere"));
        raster.SetValue(5, 2, QStringLiteral("Pos.: 01.0030 Estrich"));
        WeitereTest::SatzRoutinen routinen;
        zk::test::InteractionScope antworten;
        antworten->expectMessage(zk::Txt(6150));
        ExImContrLogik s;
        s.Aufsetzen(200, 0);
        s.Titel = QStringLiteral("Positionsmengen");
        s.Raster = &raster;
        s.SatzRoutinen = &routinen;
        s.DateiName = path(QStringLiteral("preise.xlsx"));
        s.FeldZuordnung = {s.FeldNamen.at(0) + QStringLiteral(" <==> OZ"), QString()};
        UebernahmeOptionen o;
        s.RunExchange(o);
        ASSERT_FALSE(s.Abbruch);
        EXPECT_TRUE(raster.wert(3, 6).isValid()) << "the keyed row updates its position";
        if (f.preisblatt) {
            EXPECT_EQ(raster.wert(2, 11), QVariant(12.5));
            EXPECT_EQ(raster.wert(5, 11), QVariant(7.0))
                << "the position named from the seventh character on";
            EXPECT_FALSE(raster.wert(4, 11).isValid()) << "a longer number is another position";
        } else {
            EXPECT_FALSE(raster.wert(2, 11).isValid()) << "no price sheet: the empty key ends the data";
        }
        EXPECT_FALSE(raster.wert(1, 11).isValid());
    }
}

}  // namespace ExImWeitereLaufTestDetail

// Printed quotes, orders and purchase orders on the display list: the rows
// by kind (headings with their group sums, alternatives, subtotals, page
// breaks, discounts, prices off, quantity 0 left out), the recapitulation at
// each grand-total row, the total written back into the header alone and
// into the list, the missing-total message and the head texts.
#include <gtest/gtest.h>

#include <cstddef>
#include <map>

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "docprint/core/AnbotsKoerper.h"
#include "docprint/core/KoerperTeile.h"
#include "docprint/core/tests/DruckLaufTestSupport.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DruckAuswahl.h"
#include "printengine/core/PrintEngine.h"

namespace AnbotsKoerperTestDetail {

namespace A = modZk4_01::DokumentArt;
using zk::test::Pos;
using zk::test::TestBeleg;

class AnbotsKoerper : public zk::test::Fixture {
protected:
    AnbotsKoerper() {
        zk::currentProject().gProjekt = projekt;
        zk::folderSettings().glTmpPf = folder();
        for (qint16 k : {A::Anbot, A::Auftrag, A::Bestellung})
            druck.setKoerper(k, std::make_shared<zk::docprint::AnbotsKoerper>());
    }
    // Prints the documents (all marked) and returns every page's text lines.
    QStringList drucken(qint16 art, std::vector<TestBeleg> belege) {
        return zk::test::BelegeDrucken(projekt, art, std::move(belege), liste, druck);
    }
    double bet(qint16 art, const QString& nr) {
        const modZk4_01::DokumentArtInfo& info = *modZk4_01::DokumentArtVon(art);
        return modZk4_01::DokumentKopf(info, zk::test::KopfLesen(projekt, art, nr))
            .f64(modZk4_01::KopfRolle::Betrag);
    }

    QString projekt = path(QStringLiteral("BAU"));
    zk::grid::GridModel liste;
    zk::print::PrintOutputSlot::Scope<zk::test::AusgabeAufzeichnung> ausgabe;
    zk::docprint::Zk4DruckenCls druck;
};

TEST_F(AnbotsKoerper, AQuoteWithGroupsASubtotalAndItsRecapitulation) {
    const QStringList z =
        drucken(A::Anbot, {{QStringLiteral("0001"),
                            {Pos("*", "1", "Erdarbeiten"), Pos("", "A1", "Aushub", 10, 20),
                             Pos("", "A2", "Transport", 2, 50), Pos("*", "2", "Mauerwerk"),
                             Pos("", "B1", "Ziegel", 100, 3), Pos("SZ", "", ""), Pos("SG", "", "")}}});
    EXPECT_EQ(z, (QStringList{"Bezeichnung Menge EH Preis in EUR Betrag in EUR", "Erdarbeiten",
                              "Aushub 10,00 Stk 20,00 200,00", "Transport 2,00 Stk 50,00 100,00",
                              "Erdarbeiten 300,00", "Mauerwerk", "Ziegel 100,00 Stk 3,00 300,00",
                              "ZWISCHENSUMME 300,00", "Mauerwerk 300,00", "ZUSAMMENSTELLUNG",
                              "Erdarbeiten 300,00", "Mauerwerk 300,00", "LEISTUNGSSUMME 600,00",
                              "zzgl. USt 20,00 % 120,00", "ANGEBOTSPREIS 720,00"}));
    EXPECT_DOUBLE_EQ(bet(A::Anbot, QStringLiteral("0001")), 720);
    EXPECT_EQ(liste.text(8, 1), QStringLiteral("720,00"));
}

// An alternative group sums in brackets and stays out of the total, also
// past an unnumbered heading; an alternative position shows "(Wahlpos.)".
// A purchase order knows neither.
TEST_F(AnbotsKoerper, AlternativesStayOutOfTheTotalOfQuotesOnly) {
    const std::vector<GLTyp::PosSatz> positionen = {Pos("", "A1", "Grund", 1, 100),
                                                    Pos("*", "2", "Variante", 0, 0, "W"),
                                                    Pos("", "A2", "Extra", 1, 40),
                                                    Pos("*", "", "Ohne Nummer"),
                                                    Pos("", "A3", "Noch Variante", 1, 5),
                                                    Pos("", "A4", "Wahl", 2, 7, "W"),
                                                    Pos("SG", "", "")};
    const QStringList anbot = drucken(A::Anbot, {{QStringLiteral("0001"), positionen}});
    EXPECT_TRUE(anbot.contains(QStringLiteral("Variante (40,00)")));
    EXPECT_TRUE(anbot.contains(QStringLiteral("Wahl 2,00 Stk 7,00 (Wahlpos.)")));
    EXPECT_TRUE(anbot.contains(QStringLiteral("LEISTUNGSSUMME 100,00")));
    EXPECT_FALSE(anbot.contains(QStringLiteral("ZUSAMMENSTELLUNG")));  // one group sum only

    const QStringList bestellung = drucken(A::Bestellung, {{QStringLiteral("B001"), positionen}});
    EXPECT_TRUE(bestellung.contains(QStringLiteral("Variante 40,00")));
    EXPECT_TRUE(bestellung.contains(QStringLiteral("Wahl 2,00 Stk 7,00")));
    EXPECT_TRUE(bestellung.contains(QStringLiteral("LEISTUNGSSUMME 145,00")));
    EXPECT_DOUBLE_EQ(bet(A::Bestellung, QStringLiteral("B001")), 174);
}

// One position by its options: the discount folded into the price or
// shown, prices off, quantity 0 left out on request.
TEST_F(AnbotsKoerper, APositionByItsOptions) {
    struct Fall {
        const char* name;
        std::map<int, QVariant> optionen;
        double mg;
        QStringList erwartet;
    };
    const Fall faelle[] = {
        {"discount folded", {{16, 0}}, 2, {"Pos 2,00 Stk 90,00 180,00"}},
        {"discount shown", {}, 2, {"Pos 2,00 Stk 100,00", "-10,00 % 180,00"}},
        {"prices off",
         {{3, 0}},
         2,
         {"Pos 2,00 Stk ........................", "........ ........................ %"}},
        {"quantity 0 left out", {{28, -1}}, 0, {}},
        {"quantity 0 printed", {}, 0, {"Pos Stk 100,00", "-10,00 %"}},
        {"article numbers", {{1, -1}, {16, 0}}, 1, {"X9 Pos 1,00 Stk 90,00 90,00"}},
    };
    int n = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString nr = QStringLiteral("P%1").arg(++n);
        TestBeleg b{nr, {Pos("", "X9", "Pos", f.mg, 100, "", 10), Pos("SG", "", "")}, f.optionen};
        QStringList z = drucken(A::Auftrag, {b});
        int ende = 0;
        while (ende < z.size() && !z.at(ende).startsWith(QStringLiteral("LEISTUNGSSUMME"))) ++ende;
        EXPECT_EQ(z.mid(1, ende - 1), f.erwartet);
    }
}

// Two grand totals: two recapitulations, each of its own stretch, the
// header keeps the second; a document without one says so, keeps its total
// and leaves the next document's sums alone.
TEST_F(AnbotsKoerper, EachGrandTotalRecapsItsStretchAndAMissingOneIsReported) {
    ui().expectMessage(QStringLiteral("Das Anbot 0001 enthält keine Gesamtsumme!"));
    const QStringList z =
        drucken(A::Anbot, {{QStringLiteral("0001"), {Pos("", "A1", "Ohne Summe", 1, 50, "", 10)}},
                           {QStringLiteral("0002"),
                            {Pos("", "A1", "Erste", 1, 100), Pos("SG", "", ""),
                             Pos("", "A2", "Zweite", 1, 10, "", 50), Pos("SG", "", "")}}});
    EXPECT_DOUBLE_EQ(bet(A::Anbot, QStringLiteral("0001")), 0);
    EXPECT_DOUBLE_EQ(bet(A::Anbot, QStringLiteral("0002")), 6);
    EXPECT_EQ(liste.text(8, 1), QString());
    EXPECT_EQ(liste.text(8, 2), QStringLiteral("6,00"));
    EXPECT_EQ(z.filter(QStringLiteral("LEISTUNGSSUMME")),
              (QStringList{"LEISTUNGSSUMME 100,00", "LEISTUNGSSUMME 5,00"}));
    EXPECT_EQ(z.filter(QStringLiteral("Rabatte")),
              (QStringList{"Rabatte von 5,00 EUR auf die Preise sind bereits berücksichtigt."}));
    ASSERT_EQ(ui().shownMessages().size(), 1u);
    EXPECT_EQ(ui().shownMessages()[0].title, QStringLiteral("Achtung"));
}

// A page break before a numbered heading ends the open group on the old
// page; before a position it just breaks.
TEST_F(AnbotsKoerper, APageBreakBeforeAGroupEndsTheOpenGroupFirst) {
    drucken(A::Anbot, {{QStringLiteral("0001"),
                        {Pos("*", "1", "Eins"), Pos("", "A1", "Erste", 1, 10), Pos("U", "", ""),
                         Pos("*", "2", "Zwei"), Pos("", "A2", "Zweite", 1, 20), Pos("U", "", ""),
                         Pos("", "A3", "Dritte", 1, 30), Pos("SG", "", "")}}});
    const auto& seiten = druck.PP()->Document().pages;
    ASSERT_EQ(seiten.size(), 3u);
    EXPECT_EQ(seiten[0].textLines().last().simplified(), QStringLiteral("Eins 10,00"));
    EXPECT_EQ(seiten[1].textLines().last().simplified(), QStringLiteral("Zweite 1,00 Stk 20,00 20,00"));
    EXPECT_TRUE(seiten[2].textLines().join(u'|').simplified().contains(QStringLiteral("Zwei 50,00")));
}

// A purchase order's head texts each with its label; a blank text row is
// an empty line there and no line in a quote.
TEST_F(AnbotsKoerper, PurchaseOrderHeadTextsAndBlankTextRows) {
    TestBeleg b{QStringLiteral("B001"), {Pos("SG", "", "")}};
    b.kopftext = QStringLiteral("{\\rtf1 Nach Plan\\par}");
    b.kopftextFeld = "PtrTxB";
    b.kopftextKette = "b";
    EXPECT_EQ(drucken(A::Bestellung, {b}).first(), QStringLiteral("Bestellgrundlagen"));

    // The sum line's height on the page of a document with a blank text row
    // and on that of one without.
    const auto hoehen = [this](qint16 art, const QString& nr) {
        drucken(art, {{nr + QLatin1Char('1'), {Pos("T", "", ""), Pos("SG", "", "")}},
                      {nr + QLatin1Char('2'), {Pos("SG", "", "")}}});
        std::vector<double> y;
        for (const zk::print::PrintPage& seite : druck.PP()->Document().pages)
            for (const zk::print::PrintItem& i : seite.items)
                if (i.text.startsWith(QStringLiteral("LEISTUNGSSUMME"))) y.push_back(i.box.top());
        return y;
    };
    const std::vector<double> bestellung = hoehen(A::Bestellung, QStringLiteral("C"));
    const std::vector<double> anbot = hoehen(A::Anbot, QStringLiteral("Q"));
    ASSERT_EQ(bestellung.size(), 2u);
    ASSERT_EQ(anbot.size(), 2u);
    EXPECT_GT(bestellung[0] - bestellung[1], 20);
    EXPECT_NEAR(anbot[0], anbot[1], 0.5);
}

// A run needs no list: it prints the numbers it is given in their order,
// shows and passes over one the file lacks, and reports each printed
// document's new total with its place among the numbers.
TEST_F(AnbotsKoerper, ARunOverGivenNumbersPrintsInTheirOrderAndReportsEachTotal) {
    std::vector<TestBeleg> belege{
        {QStringLiteral("0001"), {Pos("", "A1", "Aushub", 10, 20), Pos("SG", "", "")}},
        {QStringLiteral("0002"), {Pos("", "B1", "Ziegel", 100, 3), Pos("SG", "", "")}}};
    for (TestBeleg& b : belege)
        for (auto [n, v] : std::map<int, QVariant>{{1, 0}, {2, 0}, {3, -1}, {16, -1}})
            b.optionen.try_emplace(n, v);
    zk::test::BelegeAnlegen(projekt, A::Anbot, belege);
    QStringList gemeldet;
    modZk4_01::DruckAuswahl auswahl{
        {QStringLiteral("0002"), QStringLiteral("0099"), QStringLiteral("0001")},
        [&gemeldet](std::size_t index, modZk4_01::ListenWert wert, const QString& text) {
            gemeldet << QStringLiteral("%1 %2 %3").arg(index).arg(int(wert)).arg(text);
        }};
    ui().expectMessage(QStringLiteral("´0099´ nicht gefunden"));
    druck.Zk4DruckStart(auswahl, A::Anbot, true, false, false);
    EXPECT_EQ(gemeldet, (QStringList{"0 0 360,00", "2 0 240,00"}));
    QStringList zeilen;
    for (const zk::print::PrintPage& seite : druck.PP()->Document().pages)
        for (const QString& zeile : seite.textLines())
            if (zeile.contains(QStringLiteral("Ziegel")) || zeile.contains(QStringLiteral("Aushub")))
                zeilen << zeile.simplified();
    EXPECT_EQ(zeilen, (QStringList{"Ziegel 100,00 Stk 3,00 300,00", "Aushub 10,00 Stk 20,00 200,00"}));
    EXPECT_DOUBLE_EQ(bet(A::Anbot, QStringLiteral("0001")), 240);
}

// The total goes into `Bet` alone, at the record that holds the number
// now: another copy's insertion moved it, another user's lock stays.
TEST_F(AnbotsKoerper, TheTotalIsWrittenAloneAtTheRecordHoldingTheNumber) {
    zk::test::BelegeAnlegen(projekt, A::Anbot, {{QStringLiteral("0005")}});
    const modZk4_01::DokumentArtInfo& info = *modZk4_01::DokumentArtVon(A::Anbot);
    QString datei = projekt + QStringLiteral(".Z5A");
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    ASSERT_TRUE(BIBModul01::DB_Open(datei, 100, kanal, letzter, offen));
    QByteArray alt;
    ASSERT_TRUE(zk::storage::GetRecord(kanal, 6, alt).ok());
    zk::docprint::DruckArt art = *zk::docprint::DruckArtVon(A::Anbot);
    qint32 hoechster = 0;
    const modZk4_01::DruckAuswahl auswahl{{QStringLiteral("0005")}, {}};
    zk::docprint::DruckDokument dok{art,   auswahl, 0,        6, modZk4_01::DokumentKopf(info, alt),
                                    kanal, 0,       hoechster};
    // Meanwhile: another copy inserts a quote before it and a user locks it.
    BIBModul01::DB_Close(kanal, offen);
    zk::test::BelegeAnlegen(projekt, A::Anbot, {{QStringLiteral("0001")}});
    ASSERT_TRUE(BIBModul01::DB_Open(datei, 100, kanal, letzter, offen));
    dok.kopfKanal = kanal;
    QByteArray verschoben;
    ASSERT_TRUE(zk::storage::GetRecord(kanal, 7, verschoben).ok());
    modZk4_01::DokumentKopf gesperrt(info, verschoben);
    gesperrt.setText(modZk4_01::KopfRolle::Sperre, QStringLiteral("USER2"));
    ASSERT_TRUE(zk::storage::PutRecord(kanal, 7, gesperrt.bytes()).ok());

    EXPECT_TRUE(zk::docprint::KopfAendern(
        dok, [](modZk4_01::DokumentKopf& k) { k.setF64(modZk4_01::KopfRolle::Betrag, 99.5); }));
    EXPECT_EQ(dok.satzNr, 7);
    QByteArray neu;
    ASSERT_TRUE(zk::storage::GetRecord(kanal, 7, neu).ok());
    modZk4_01::DokumentKopf erwartet = gesperrt;
    erwartet.setF64(modZk4_01::KopfRolle::Betrag, 99.5);
    EXPECT_EQ(neu, erwartet.bytes());
    BIBModul01::DB_Close(kanal, offen);
}

}  // namespace AnbotsKoerperTestDetail

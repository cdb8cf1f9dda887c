// The positions of a maintenance invoice: the four passes under their
// headings, summed plain lines, an escalated line raised from its own
// amount, package members in the long text, the closing texts, the
// options, and the billing marks with and without marking.
#include <memory>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/OffenerKanal.h"
#include "documents/core/Positionen.h"
#include "internal/core/Liz2004Cls.h"
#include "internal/core/tests/LizenzTestSupport.h"
#include "maintenance/core/WartungsDaten.h"
#include "maintenance/core/WartungsGleitung.h"
#include "maintenance/core/WartungsPositionen.h"
#include "maintenance/core/WartungsRechnen.h"
#include "testsupport/Fixture.h"

namespace WartungsPositionenTestDetail {

using LizenzTest::Mit;
using LizenzTest::Modul;

// Bills one customer through Wartung::GenerateInvoiceLines and reads the stored result back from
// the project's file. SetUp writes the customer, the price list, Wartungsdaten.ini and the index
// tables, then opens the licence data and the P.Z5F channel that writing and reading share.
// erzeugen returns the start of the position chain, gelesen follows it, and a position's PtrTx
// leads langtext to its long text. The tests change auftrag or the tables before they call
// erzeugen, and they check billing marks by slot, so the order of the module lines in SetUp is
// part of what they expect.
qint32 T(const char* d) {
    return Wartung::DatumTag(QDate::fromString(QString::fromLatin1(d), QStringLiteral("dd.MM.yyyy")));
}

class Positionen : public zk::test::Fixture {
protected:
    // A failed ASSERT here keeps the test body from running, so the tests use liz() and z5f
    // without checking them again.
    void SetUp() override {
        zk::programIdentity().glUsr = QStringLiteral("ANNA");
        const qint32 vj = T("31.12.2023");
        // Slots count from 1 in this order: 2 to 4 are equal WS-LV lines, 5 has its own amount and
        // index, 6 is the data module, 7 and 8 share P1, 9 has LizTyp D and 10 has no billing mark
        // yet. A line inserted in between shifts the slots the tests name.
        const LizenzTest::Kunde huber{
            QStringLiteral("HUBER"),
            {Mit(Modul("WS-BASIS", 1, vj), [](auto& z) { z.WBetrag = 10; }), Modul("WS-LV", 1, vj),
             Modul("WS-LV", 1, vj), Modul("WS-LV", 1, vj),
             Mit(Modul("WS-LV", 1, vj),
                 [](auto& z) {
                     z.WBetrag = 10;
                     z.Gleitung = QStringLiteral("WB");
                     z.Preisbasis = T("15.01.2020");
                 }),
             Mit(Modul("WD-PREIS", 2, vj),
                 [](auto& z) {
                     z.WBetrag = 120;
                     z.ffliz = 1;
                 }),
             Mit(Modul("PA-SW", 1, vj, "P1"), [](auto& z) { z.WBetrag = 5; }), Modul("WS-KALK", 2, 0, "P1"),
             Mit(Modul("WS-LV", 1, vj), [](auto& z) { z.LizTyp = QStringLiteral("D"); }),
             Mit(Modul("WS-AB", 1, 0), [](auto& z) { z.WAb = T("01.04.2024"); })}};
        // PA-SW has no article here, which is why its position is expected with question marks as
        // its name.
        LizenzTest::Anlegen(
            folder() + QStringLiteral("/"), path(QStringLiteral("PL")), {huber},
            {PlTest::Artikel(QStringLiteral("WS-BASIS"), QStringLiteral("Basis {Paket}"), 1200),
             PlTest::Artikel(QStringLiteral("WS-LV"), QStringLiteral("Leistungsverzeichnis"), 1200),
             PlTest::Artikel(QStringLiteral("WS-KALK"), QStringLiteral("Kalkulation"), 100),
             PlTest::Artikel(QStringLiteral("WS-AB"), QStringLiteral("Abrechnung"), 1200),
             PlTest::Artikel(QStringLiteral("WD-PREIS"), QStringLiteral("Preisdaten"), 600)});
        zk::test::WriteFile(
            folder() + QStringLiteral("/Wartungsdaten.ini"),
            "[Bank]\r\nName=Bank\r\nIBAN=AT1\r\nBIC=B\r\n[Zentralrabatt]\r\nMatchcodes=HUBER\r\n");
        // The line with Preisbasis 15.01.2020 meets index 100, and 2024-01 has 110, so its 10 x 12
        // = 120 becomes 120 x 110 / 100 = 132.
        gleitung.setTables({{QStringLiteral("WB"), QStringLiteral("2020-01"), 100, 1.1, 100},
                            {QStringLiteral("WB"), QStringLiteral("2024-01"), 110, 1.1, 110}},
                           {});
        lizHalter = std::make_unique<Liz2004Cls>();  // after the folder is set
        ASSERT_TRUE(liz().OpenLizenz());
        qint32 n = liz().LizSatzNrvonMatch(QStringLiteral("HUBER"));
        ASSERT_TRUE(liz().GetLizenz(n));
        ASSERT_TRUE(z5f.oeffnen(folder() + QStringLiteral("/P.Z5F"), 200));
        auftrag.von = QDate(2024, 1, 1);
        auftrag.bis = QDate(2024, 12, 31);
    }
    Wartung::PositionenErgebnis erzeugen() {
        return Wartung::GenerateInvoiceLines(liz(), gleitung, Wartung::WartungsDaten::Lesen(), auftrag,
                                             QStringLiteral("00001"), z5f.nr, z5f.letzter);
    }
    // The chain is read under the number padded to ten characters, while erzeugen passes it
    // without blanks. The start block goes into bloecke[1], as entry 0 is not used.
    QList<GLTyp::PosSatz> gelesen(qint32 kette) {
        QList<GLTyp::PosSatz> p(300);
        QList<qint32> bloecke(300, 0);
        bloecke[1] = kette;
        qint16 n = 0;
        EXPECT_TRUE(modZk4_01::PositionenLesenSchreiben(1, QStringLiteral("R"), QStringLiteral("00001     "),
                                                        z5f.nr, z5f.letzter, p, bloecke, n)
                        .ok);
        // n is the index of the last position read, and positions start at 1, so the result has n
        // + 1 entries with an unused one in front.
        return p.mid(0, n + 1);
    }
    QString langtext(qint32 kopf) {
        QList<qint32> bloecke(200, 0);
        bloecke[1] = kopf;
        QString t;
        EXPECT_TRUE(BIBModul01::DB_TextLines(1, 135, QStringLiteral("t"), QString(14, u' '), z5f.nr,
                                             z5f.letzter, bloecke, t, 32));
        return t;
    }
    WartungsGleitung gleitung;
    // Held by pointer because the object may only be built once SetUp has the folder ready; a
    // plain member would be built before that.
    std::unique_ptr<Liz2004Cls> lizHalter;
    Liz2004Cls& liz() { return *lizHalter; }
    zk::OffenerKanal z5f;
    Wartung::PositionenAuftrag auftrag;
};

TEST_F(Positionen, TheFourPassesUnderTheirHeadingsAndTheClosingTexts) {
    auftrag.rechnungsMatch = QStringLiteral("HUBER");
    auftrag.uid = QStringLiteral("DE1");
    const auto e = erzeugen();
    ASSERT_TRUE(e.ok);
    const QList<GLTyp::PosSatz> p = gelesen(e.kette);
    // The price ep is per unit. Slots 2 to 4 become one position of quantity 3 at 144 each; WS-AB
    // has the same list price and gets 144 x 9 / 12 = 108. For WD-PREIS, 2 x 720 = 1440 equals its
    // 120 a month over twelve months. Slot 9 gets no position.
    struct Erwartet {
        const char *zTyp, *artNr, *artBez, *eh;
        double mg, ep;
    } const erwartet[] = {
        {"*", ".", "Programmwartung", "", 0, 0},
        {"", "PA-SW", "??????", "PA", 1, 5 * 12},
        {"", "WS-BASIS", "Basis {Paket}", "ST", 1, 120},
        {"", "WS-LV", "Leistungsverzeichnis", "ST", 3, 144},
        {"", "WS-LV", "Leistungsverzeichnis", "ST", 1, 132},  // 10 x 12 raised by 10 %
        {"", "WS-AB", "Abrechnung", "ST", 1, 108},            // nine months from its start
        {"*", ".", "Datenwartung", "", 0, 0},
        {"", "WD-PREIS", "Preisdaten", "ST", 2, 720},
        {"SG", "", "GESAMTSUMME", "", 0, 0},
        {"T", "", "[Bankverbindung]", "", 0, 0},
        {"T", "", "[Zahlungsbedingungen]", "", 0, 0},
    };
    // Must be fatal, as the loop below indexes erwartet by i - 1 and would run past its end if
    // there were more positions.
    ASSERT_EQ(p.size(), std::size(erwartet) + 1);
    for (int i = 1; i < p.size(); ++i) {
        const Erwartet& x = erwartet[i - 1];
        EXPECT_EQ(p[i].ZTyp.trimmed(), QString::fromLatin1(x.zTyp)) << i;
        EXPECT_EQ(p[i].ArtNr.trimmed(), QString::fromLatin1(x.artNr)) << i;
        EXPECT_EQ(p[i].ArtBez.trimmed(), QString::fromLatin1(x.artBez)) << i;
        EXPECT_EQ(p[i].EH.trimmed(), QString::fromLatin1(x.eh)) << i;
        EXPECT_NEAR(p[i].Mg, x.mg, 1e-9) << i;
        EXPECT_NEAR(p[i].EP, x.ep, 1e-9) << i;
        EXPECT_EQ(p[i].Lo, p[i].EP) << i;
    }
    EXPECT_FALSE(e.preisNull);
    // WS-KALK in slot 8 shares P1 with PA-SW, so it shows up only in that position's long text,
    // with its quantity 2.
    EXPECT_TRUE(langtext(p[2].PtrTx).contains(QStringLiteral("Kalkulation (2 St.)\\par }")));
    EXPECT_EQ(p[3].PtrTx, 0);
    EXPECT_TRUE(langtext(p[5].PtrTx).contains(QStringLiteral("Neuer Wartungsbetrag somit EUR 132,00")));
    EXPECT_TRUE(
        langtext(p[6].PtrTx).contains(QStringLiteral("Verrechnungszeitraum: 01.04.2024 bis 31.12.2024")));
    EXPECT_TRUE(langtext(p[10].PtrTx).contains(QStringLiteral("Leistungsempf")));
    EXPECT_TRUE(langtext(p[11].PtrTx).contains(QStringLiteral("Zentralrabatt")));
    // Without marking every billing mark stays, the never billed line's 0 too.
    EXPECT_EQ(liz().WVerBis(1), T("31.12.2023"));
    EXPECT_EQ(liz().WVerBis(3), T("31.12.2023"));
    // LineBillingPeriod moves a mark of 0 to the day before the line's start, which would be
    // 31.03.2024 here. Without marking, that value must not remain in the record.
    EXPECT_EQ(liz().WVerBis(10), 0);
}

TEST_F(Positionen, ProgramsOnlyWithMarkingAndATextModuleKeyNotFound) {
    auftrag.daten = false;
    auftrag.markieren = true;
    auftrag.textbausteinKey = QStringLiteral("FEHLT");
    const auto e = erzeugen();
    ASSERT_TRUE(e.ok);
    const QList<GLTyp::PosSatz> p = gelesen(e.kette);
    // The unused entry 0, five program positions, then the total and two texts. Fatal because p[8]
    // is read below.
    ASSERT_EQ(p.size(), 1 + 5 + 3);
    EXPECT_EQ(p[1].ArtNr.trimmed(), QStringLiteral("PA-SW"));  // no heading
    EXPECT_EQ(p[6].ZTyp.trimmed(), QStringLiteral("SG"));
    EXPECT_EQ(p[8].ArtNr.trimmed(), QStringLiteral("FEHLT"));
    // An unknown key still gives a text position under that key, but without a long text.
    EXPECT_EQ(p[8].PtrTx, 0);
    for (int slot : {1, 2, 3, 4, 5, 7, 10}) EXPECT_EQ(liz().WVerBis(slot), T("31.12.2024")) << slot;
    EXPECT_EQ(liz().WVerBis(6), T("31.12.2023"));  // the data line was not invoiced
    EXPECT_EQ(liz().WVerBis(9), T("31.12.2023"));  // a dormant line is never billed
}

TEST_F(Positionen, AnIndexNotPublishedGivesThePriceZero) {
    // Replaces the tables from SetUp, so the index WB of slot 5 has no value to be found.
    gleitung.setTables({}, {});
    auftrag.daten = false;
    ui().expectMessage(QStringLiteral("Bitte die Gleitungstabelle aktualisieren."));
    const auto e = erzeugen();
    ASSERT_TRUE(e.ok);
    // The missing index does not fail the call: ok stays true, and preisNull alone tells the
    // caller about the zero price.
    EXPECT_TRUE(e.preisNull);
}

}  // namespace WartungsPositionenTestDetail

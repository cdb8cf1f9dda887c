// Loading a purchase-order header into the window's values and saving them
// back: the field table both ways, a cleared header, the lock and its
// release at every close, the read-only view, "&Abbrechen", the reload only
// after the window's own saves, a header another copy moved or deleted, and
// the address take-over into the three blocks.
#include <gtest/gtest.h>

#include "base/core/DateUtil.h"
#include "purchaseorders/core/tests/BestKopfTestSupport.h"

namespace Zk4BestKopfLogikTestDetail {

using BestKopfTest::Fenster;
using BestKopfTest::kSatzB002;
using BestKopfTest::kSatzB003;
using L = Zk4BestKopfLogik;

class Zk4BestKopfLogikTest : public BestKopfTest::Projekt {
protected:
    // "B-002" with every field the window shows filled, and some it does not.
    GLTyp::BestellungKopf voll() {
        GLTyp::BestellungKopf k = bestellung(kSatzB002);
        k.Tit = QStringLiteral("Fliesen Bad");
        k.Zei = QStringLiteral("HM");
        k.AOrt = QStringLiteral("Graz");
        k.Dat = BIBModul01::DateToNum(QStringLiteral("15.03.2026"));
        k.Ort0 = QStringLiteral("KW 14");
        k.KdNr = QStringLiteral("LIEF1");
        k.Adr1 = QStringLiteral("Fliesen Maier");
        k.Adr2 = QStringLiteral("GmbH");
        k.Adr3 = QStringLiteral("Herr Berger");
        k.Str = QStringLiteral("Gasse 5");
        k.Plz = QStringLiteral("8010");
        k.Ort1 = QStringLiteral("Graz");
        k.Ort2 = QStringLiteral("Lend");
        k.LandID = QStringLiteral("AT");
        k.ZuLo = 12.5;
        k.ZuSo = 0;
        k.Mwst = 20;
        k.FWaeh = QStringLiteral("CHF");
        k.FWaehF = 1.08;
        k.pa = 1;
        k.Rund = 3;
        k.Stat = 2;
        k.RabJN = -1;
        k.RabShow = -1;
        k.LKdNr = QStringLiteral("BAU1");
        k.LUIDNr = QStringLiteral("ATU123456789");
        k.LUIDNr2 = QStringLiteral("0123");
        k.LAdr1 = QStringLiteral("Baustelle");
        k.LStr = QStringLiteral("Ring 1");
        k.LPlz = QStringLiteral("1010");
        k.LOrt1 = QStringLiteral("Wien");
        k.LLandID = QStringLiteral("DE");
        k.WKdNr = QStringLiteral("FIRMA");
        k.WUIDNr = QStringLiteral("ATU99");
        k.WAdr1 = QStringLiteral("Eigene Firma");
        k.WOrt2 = QStringLiteral("Zentrale");
        k.Bet = 1234.5;
        k.PtrPos = 77;
        k.PtrDrForm = 88;
        k.Ref = QStringLiteral("REF");
        bestellungSchreiben(kSatzB002, k);
        return bestellung(kSatzB002);
    }
};

TEST_F(Zk4BestKopfLogikTest, TheFieldTableLoadsEveryControlFromItsField) {
    voll();
    Fenster f(kSatzB002);
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    const BestKopfWerte& w = f.werte;
    const struct {
        int im;
        const char* text;
    } faelle[] = {
        {0, "Fliesen Bad"},
        {1, "HM"},
        {2, "Graz"},
        {3, "15.03.2026"},
        {4, "KW 14"},
        {5, "LIEF1"},
        {6, "Fliesen Maier"},
        {7, "GmbH"},
        {8, "Herr Berger"},
        {9, "Gasse 5"},
        {10, "8010"},
        {11, "Graz"},
        {12, "Lend"},
        {13, "12,50"},
        {14, " "},
        {15, "20,00"},
        {16, "BAU1"},
        {17, "ATU1234567890123"},
        {18, "Baustelle"},
        {19, ""},
        {21, "Ring 1"},
        {22, "1010"},
        {23, "Wien"},
        {25, "FIRMA"},
        {26, "ATU99"},
        {27, "Eigene Firma"},
        {33, "Zentrale"},
        {34, "AT"},
        {35, "DE"},
        {36, ""},
        {37, "1,08000"},
        {38, "CHF"},
    };
    for (const auto& c : faelle) EXPECT_EQ(w.Im[size_t(c.im)], QString::fromUtf8(c.text)) << c.im;
    EXPECT_EQ(w.L1, QStringLiteral("B-002     "));
    EXPECT_EQ(w.L32, QStringLiteral("Österreich"));
    EXPECT_EQ(w.L34, QStringLiteral("Deutschland"));
    EXPECT_EQ(w.L36, QString());
    EXPECT_EQ(w.L37, QStringLiteral("EUR"));
    EXPECT_EQ(w.Cmb1[1], 1);
    EXPECT_EQ(w.Cmb1[2], 3);
    EXPECT_EQ(w.Cmb1[3], 2);
    EXPECT_EQ(w.Chk[0], 1);
    EXPECT_EQ(w.Chk[1], 1);
    EXPECT_TRUE(f.logik.Chk1Frei());
}

TEST_F(Zk4BestKopfLogikTest, TheFieldTableWritesEveryFieldAtItsOffsetAndKeepsTheOthers) {
    const GLTyp::BestellungKopf vorher = voll();
    Fenster f(kSatzB002);
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    BestKopfWerte& w = f.werte;
    w.Im[0] = QStringLiteral("Ein Titel, der länger ist als die vierzig Zeichen des Feldes");
    w.Im[3] = QStringLiteral("__.__.____");
    w.Im[13] = QStringLiteral("abc");
    w.Im[14] = QStringLiteral("");
    w.Im[15] = QStringLiteral("10,00");
    w.Im[17] = QStringLiteral("DE12345678901234XYZ");  // beyond 16 characters
    w.Im[26] = QStringLiteral("ATU123456789");         // exactly 12
    w.Im[37] = QStringLiteral("2,5");
    w.Im[34] = QString();
    w.Cmb1 = {0, 0, 4, 1};
    w.Chk = {0, 0};
    ASSERT_EQ(f.ok(), L::Gespeichert::Ja);
    const QByteArray b = roh(kSatzB002);
    const GLTyp::BestellungKopf k = GLTyp::BestellungKopf::fromBytes(b);
    EXPECT_EQ(k.Tit, w.Im[0].left(40)) << "cut to the field";
    EXPECT_EQ(k.Dat, 0) << "an empty date box stores 0";
    EXPECT_EQ(k.ZuLo, 0.0) << "a box that is no number stores 0";
    EXPECT_EQ(k.ZuSo, 0.0);
    EXPECT_EQ(k.Mwst, 10.0);
    EXPECT_EQ(k.FWaehF, 2.5);
    EXPECT_EQ(k.LUIDNr, QStringLiteral("DE1234567890"));
    EXPECT_EQ(k.LUIDNr2, QStringLiteral("1234"));
    EXPECT_EQ(k.WUIDNr, QStringLiteral("ATU123456789"));
    EXPECT_EQ(k.WUIDNr2, QStringLiteral("    "));
    EXPECT_EQ(k.LandID, QStringLiteral("  "));
    EXPECT_EQ(k.pa, 0);
    EXPECT_EQ(k.Rund, 4);
    EXPECT_EQ(k.Stat, 1);
    EXPECT_EQ(k.RabJN, 0);
    EXPECT_EQ(k.RabShow, 0);
    EXPECT_EQ(b.mid(967, 6), QByteArray("      ")) << "the lock is gone at the close";
    // What the window does not show passes through.
    EXPECT_EQ(k.Nr, vorher.Nr);
    EXPECT_EQ(k.Bet, vorher.Bet);
    EXPECT_EQ(k.PtrPos, vorher.PtrPos);
    EXPECT_EQ(k.PtrDrForm, vorher.PtrDrForm);
    EXPECT_EQ(k.Ref, vorher.Ref);
    EXPECT_EQ(k.Adr1, vorher.Adr1);
    EXPECT_EQ(k.Ort0, vorher.Ort0);

    // And back: the stored values show as the boxes show them.
    Fenster g(kSatzB002);
    ASSERT_EQ(g.laden(), L::Geladen::Ja);
    EXPECT_EQ(g.werte.Im[3], QString());
    EXPECT_EQ(g.werte.Im[13], QStringLiteral(" "));
    EXPECT_EQ(g.werte.Im[17], QStringLiteral("DE12345678901234"));
    EXPECT_EQ(g.werte.Im[37], QStringLiteral("2,50000"));
    EXPECT_EQ(g.werte.Chk[1], 0);
    EXPECT_FALSE(g.logik.Chk1Frei());
}

TEST_F(Zk4BestKopfLogikTest, AClearedHeaderLoadsEmptyDefaults) {
    Fenster f(kSatzB003);
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    const BestKopfWerte& w = f.werte;
    EXPECT_EQ(w.Im[3], QString());
    for (int i : {13, 14, 15, 37}) EXPECT_EQ(w.Im[size_t(i)], QStringLiteral(" ")) << i;
    EXPECT_EQ(w.Cmb1[1], 0);
    EXPECT_EQ(w.Cmb1[2], 0);
    EXPECT_EQ(w.Cmb1[3], 0);
    EXPECT_EQ(w.Chk[0], 0);
    EXPECT_EQ(w.Chk[1], 0);
    EXPECT_TRUE(w.L32.isEmpty() && w.L34.isEmpty() && w.L36.isEmpty());
}

TEST_F(Zk4BestKopfLogikTest, TheLockIsTakenAtLoadingKeptThroughOwnSavesAndGoneAtEveryClose) {
    {
        Fenster f(kSatzB002);
        ASSERT_EQ(f.laden(), L::Geladen::Ja);
        EXPECT_EQ(bestellung(kSatzB002).Lock, QStringLiteral("TST   "));
        f.werte.Im[0] = QStringLiteral("Getippt");
        EXPECT_EQ(f.laden(), L::Geladen::Unveraendert) << "a plain switch keeps the edits";
        EXPECT_EQ(f.werte.Im[0], QStringLiteral("Getippt"));
        ASSERT_EQ(f.zwischendurch(), L::Gespeichert::Ja);  // F9, "ID_ADR"
        EXPECT_EQ(bestellung(kSatzB002).Lock, QStringLiteral("TST   ")) << "the lock stays through the save";
        EXPECT_EQ(bestellung(kSatzB002).Tit.trimmed(), QStringLiteral("Getippt"));
        // Back from the position editor, which changed the header meanwhile.
        f.logik.KopfNeuLaden = true;
        GLTyp::BestellungKopf k = bestellung(kSatzB002);
        k.Zei = QStringLiteral("PE");
        bestellungSchreiben(kSatzB002, k);
        ASSERT_EQ(f.laden(), L::Geladen::Ja);
        EXPECT_FALSE(f.logik.KopfNeuLaden);
        EXPECT_EQ(f.werte.Im[1], QStringLiteral("PE"));
        EXPECT_FALSE(f.logik.nurLesen()) << "the user's own lock does not make it read-only";
        ASSERT_EQ(f.ok(), L::Gespeichert::Ja);
        EXPECT_EQ(bestellung(kSatzB002).Lock, QStringLiteral("      "));
    }
    // "&Abbrechen": only the lock field is written.
    Fenster f(kSatzB002);
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    QByteArray vorher = roh(kSatzB002);
    f.werte.Im[0] = QStringLiteral("Verworfen");
    f.werte.Cmb1[3] = 2;
    ASSERT_EQ(f.abbrechen(), L::Gespeichert::NurSperre);
    vorher.replace(967, 6, QByteArray("      "));
    EXPECT_EQ(roh(kSatzB002), vorher);
}

TEST_F(Zk4BestKopfLogikTest, AHeaderHeldByAnotherUserOrWriteProtectedShowsReadOnlyAndWritesNothing) {
    for (const char* sperre : {"XY", "******"}) {
        SCOPED_TRACE(sperre);
        GLTyp::BestellungKopf k = voll();
        k.Lock = BIBModul01::PadRight(QString::fromLatin1(sperre), 6);
        bestellungSchreiben(kSatzB002, k);
        const QByteArray vorher = roh(kSatzB002);
        Fenster f(kSatzB002);
        ASSERT_EQ(f.laden(), L::Geladen::Ja);
        EXPECT_TRUE(f.logik.nurLesen());
        EXPECT_EQ(f.werte.Chk[0], 1);
        EXPECT_FALSE(f.logik.Chk1Frei()) << "\"Rabatt darstellen\" stays disabled";
        f.werte.Im[0] = QStringLiteral("Nicht gespeichert");
        EXPECT_EQ(f.zwischendurch(), L::Gespeichert::NurLesen);
        const auto texte =
            f.texteVerlassen({QStringLiteral("x"), QString(), QString()}, {true, false, false});
        EXPECT_EQ(texte[0], L::Text::Unveraendert);
        EXPECT_EQ(f.ok(), L::Gespeichert::NurSperre);
        EXPECT_EQ(roh(kSatzB002), vorher);
    }
}

// A read-only view whose later activation got the lock (the other user had
// left meanwhile) stays read-only and removes that mark when it closes.
TEST_F(Zk4BestKopfLogikTest, TheReadOnlyViewRemovesAMarkALaterActivationTook) {
    bestellungSperren(kSatzB002, QStringLiteral("XY"));
    Fenster f(kSatzB002);
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    ASSERT_TRUE(f.logik.nurLesen());
    bestellungSperren(kSatzB002, QString());
    EXPECT_EQ(f.zwischendurch(), L::Gespeichert::NurLesen);  // F9 from the read-only view
    f.logik.KopfNeuLaden = true;
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    EXPECT_EQ(bestellung(kSatzB002).Lock, QStringLiteral("TST   "));
    EXPECT_TRUE(f.logik.nurLesen()) << "the view stays read-only until it closes";
    GLTyp::BestellungKopf erwartet = bestellung(kSatzB002);
    erwartet.Lock = QStringLiteral("      ");
    EXPECT_EQ(f.ok(), L::Gespeichert::NurSperre);
    EXPECT_EQ(bestellung(kSatzB002), erwartet);
}

TEST_F(Zk4BestKopfLogikTest, WithoutAUserCodeNothingIsMarkedOrRefused) {
    zk::programIdentity().glUsr.clear();
    Fenster f(kSatzB002);
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    EXPECT_FALSE(f.logik.nurLesen());
    EXPECT_EQ(bestellung(kSatzB002).Lock, QStringLiteral("      "));
    f.werte.Im[0] = QStringLiteral("Ohne Benutzer");
    ASSERT_EQ(f.ok(), L::Gespeichert::Ja);
    EXPECT_EQ(bestellung(kSatzB002).Tit.trimmed(), QStringLiteral("Ohne Benutzer"));
}

TEST_F(Zk4BestKopfLogikTest, AHeaderMovedByAnotherCopyIsWrittenWhereItsNumberIsNow) {
    Fenster f(kSatzB003);
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    // Pushed beyond the last record the window knew at its opening.
    andererPlatz([&](qint16, qint16) {
        mitBestellungen([&](qint16 k) {
            for (const char* nr : {"A-001", "A-002"}) bestellungEinfuegen(QString::fromLatin1(nr), k);
        });
    });
    f.werte.Im[0] = QStringLiteral("Weitergerückt");
    ASSERT_EQ(f.ok(), L::Gespeichert::Ja);
    EXPECT_EQ(f.logik.pCurrSaNr, kSatzB003 + 2);
    EXPECT_EQ(bestellung(kSatzB003 + 2).Tit.trimmed(), QStringLiteral("Weitergerückt"));
    EXPECT_EQ(bestellung(kSatzB003).Nr.trimmed(), QStringLiteral("B-001"));
    EXPECT_EQ(bestellung(kSatzB003).Tit.trimmed(), QString());
}

TEST_F(Zk4BestKopfLogikTest, AHeaderDeletedMeanwhileIsReportedAndNothingIsWritten) {
    for (bool speichern : {true, false}) {
        SCOPED_TRACE(speichern);
        Fenster f(kSatzB002);
        ASSERT_EQ(f.laden(), L::Geladen::Ja);
        andererPlatz([&](qint16, qint16) {
            qint32 weg = kSatzB002;
            ASSERT_TRUE(BIBModul01::DB_Delete(z5b, weg));
        });
        const QByteArray b = zk::test::ReadFile(z5b), fdatei = zk::test::ReadFile(z5f);
        const QString meldung = QStringLiteral(
            "Die Bestellung mit der Nummer ´B-002´ ist nicht mehr vorhanden !\n\n"
            "Die vorgenommenen Änderungen können nicht gespeichert werden !");
        ui().expectMessage(meldung);
        const auto texte =
            f.texteVerlassen({QStringLiteral("Text"), QString(), QString()}, {true, false, false});
        EXPECT_EQ(texte[0], L::Text::Abgelehnt);
        ui().expectMessage(meldung);
        EXPECT_EQ(speichern ? f.ok() : f.abbrechen(), L::Gespeichert::Fehlt);
        EXPECT_EQ(ui().shownMessages().back().style, zk::MsgStyle::vbCritical);
        EXPECT_EQ(zk::test::ReadFile(z5b), b);
        EXPECT_EQ(zk::test::ReadFile(z5f), fdatei);
        mitBestellungen([&](qint16 k) { bestellungEinfuegen(QStringLiteral("B-002"), k); });
    }
}

TEST_F(Zk4BestKopfLogikTest, TheTakeOverFillsEachBlockByTheTable) {
    const qint32 satz = adresse(QStringLiteral("LIEF2"), QStringLiteral("Maier"), QStringLiteral("DE"));
    ASSERT_NO_FATAL_FAILURE(KopfDateiTest::UidSetzen(satz, QStringLiteral("DE999")));
    struct Fall {
        int block;
        std::array<int, 10> boxen;  // number, VAT, name 1..3, street, postcode, place 1..2, country
        QString BestKopfWerte::*name;
    } const faelle[] = {
        {1, {5, -1, 6, 7, 8, 9, 10, 11, 12, 34}, &BestKopfWerte::L32},
        {2, {16, 17, 18, 19, 20, 21, 22, 23, 24, 35}, &BestKopfWerte::L34},
        {3, {25, 26, 27, 28, 29, 30, 31, 32, 33, 36}, &BestKopfWerte::L36},
    };
    Fenster f(kSatzB002);
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.block);
        BestKopfWerte w = f.werte;
        for (auto& t : w.Im) t = QStringLiteral("vorher");
        ASSERT_TRUE(f.logik.AdresseUebernehmen(c.block, satz, w));
        const char* erwartet[10] = {"LIEF2",         "DE999", "Maier", "Maier 2", "",
                                    "Hauptstraße 1", "1010",  "Wien",  "vorher",  "DE"};
        for (int i = 0; i < 10; ++i)
            if (c.boxen[size_t(i)] >= 0) {
                EXPECT_EQ(w.Im[size_t(c.boxen[size_t(i)])], QString::fromUtf8(erwartet[i])) << i;
            }
        EXPECT_EQ(w.*c.name, QStringLiteral("Deutschland"));
        EXPECT_EQ(w.Im[0], QStringLiteral("vorher")) << "outside the block nothing changes";
    }
    BestKopfWerte w = f.werte;
    ASSERT_TRUE(f.logik.AdresseUebernehmen(4, satz, w));
    EXPECT_EQ(w.Im, f.werte.Im) << "no such block: nothing changes";
}

TEST_F(Zk4BestKopfLogikTest, ATypedNumberIsTakenOverOnlyWhenChangedNotBlankAndKnown) {
    const qint32 satz = adresse(QStringLiteral("LIEF2"), QStringLiteral("Maier"));
    EXPECT_EQ(L::GetippteAdresse(QStringLiteral("LIEF2"), QString()), satz);
    EXPECT_EQ(L::GetippteAdresse(QStringLiteral("LIEF2"), QStringLiteral("LIEF2")), 0) << "unchanged";
    EXPECT_EQ(L::GetippteAdresse(QStringLiteral("   "), QStringLiteral("LIEF2")), 0) << "cleared to blanks";
    EXPECT_EQ(L::GetippteAdresse(QStringLiteral("NIEMAND"), QString()), 0) << "unknown";
}

}  // namespace Zk4BestKopfLogikTestDetail

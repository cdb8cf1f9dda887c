// Showing an address in the address editor and writing it back: every
// control from a fully filled address, the warning panel, the grids, the
// record range, the edit lock in all its cases, and the write-back rules.
#include "addresseditor/core/ADRBearbeitenLogik.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "addresseditor/core/tests/AdrEditorFixture.h"
#include "base/core/ProgramModes.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Registry.h"
#include "testsupport/OtherProgram.h"

namespace ADRBearbeitenLogikTest {

using AdrEditorTest::Laden;
using AdrEditorTest::Neu;
using AdrEditorTest::SperreAufDisk;

QString Voll(int n, QChar c) { return QString(n, c); }

// Fills every field of the current record to its full width and writes it.
void AllesFuellen(ADRV3Cls& s) {
    s.KdNr(Voll(10, u'k'));
    s.UIDNr(QStringLiteral("ATU123456789ABC"));
    s.Anr(QStringLiteral("Firma"));
    s.Nam1(QStringLiteral("Bau Muster GmbH"));
    s.Nam2(QStringLiteral("Zweite Zeile"));
    s.Nam3(QStringLiteral("Dritte"));
    s.Str(QStringLiteral("Hauptstraße 1"));
    s.pf(QStringLiteral("PF 12"));
    s.PLZ(QStringLiteral("5020"));
    s.Ort(QStringLiteral("Salzburg"));
    s.Tel1(QStringLiteral("+43 (662) 1234"));
    s.Tel2(QStringLiteral("0662 99"));
    s.Fax(QStringLiteral("0662 98"));
    s.Email(QStringLiteral("office@muster.at"));
    s.www(QStringLiteral("www.muster.at"));
    s.LndKen(QStringLiteral("AT"));
    s.AdrArt(2);
    s.ExpOutL(1);
    s.ImpOutL(0);
    s.BaNa(QStringLiteral("Bank"));
    s.Blz(QStringLiteral("20404"));
    s.Ktn(QStringLiteral("1234"));
    s.Bic(QStringLiteral("SBGSAT2S"));
    s.Iban(QStringLiteral("AT611904300234573201"));
    s.s1t(14);
    s.s2t(1234);
    s.s3t(0);
    s.s1p(3.0);
    s.s2p(1234.5);
    s.s3p(0.0);
    s.ZA(QStringLiteral("Z"));
    s.KuKa(QStringLiteral("KAT"));
    s.ReMatch(QStringLiteral("RE"));
    s.MtgNr(QStringLiteral("M1"));
    s.KoStNr(QStringLiteral("K100"));
    s.KreditorenNr(QStringLiteral("KR9"));
    s.Herold(QStringLiteral("H1"));
    s.KSV(QStringLiteral("KSV1"));
    s.FBNr(QStringLiteral("FN1"));
    s.Bon(250);
    s.FGr(0);
    s.QKen(7);
    s.LiefNr(QStringLiteral("L1"));
    s.KdSeit(QStringLiteral("01.02.2003"));
    s.DeBiKtn(QStringLiteral("2000"));
    s.KoStNrWart(QStringLiteral("W1"));
    for (int i = 1; i <= 10; ++i) s.Zuo(i, static_cast<qint16>(i % 3));
}

class Logik : public AdrEditorTest::Fixture {
protected:
    // Two addresses "A1" (fully filled) and "B2" (names only).
    void Anlegen() {
        ADRV3Cls s;
        ASSERT_TRUE(s.OpenADR(100));
        QList<zk::adr::BranchenEintrag> verz = {{},
                                                {QStringLiteral("000010"), QStringLiteral("Maurer"), {}},
                                                {QStringLiteral("000020"), QStringLiteral("Tischler"), {}}};
        ASSERT_TRUE(s.PutBRA(verz));
        Neu(s, QStringLiteral("A1"));
        AllesFuellen(s);
        ASSERT_TRUE(s.AnmTxt(QStringLiteral("Zahlt spät {[Achtung]\nNur gegen Vorkasse\n}")));
        s.DimAdrBraPtr();
        ASSERT_TRUE(s.PutAdrBra({QString(), QStringLiteral("000010"), QString(), QStringLiteral("999999")}));
        s.DimAnspPers();
        s.apAnr(1, QStringLiteral("Herr"));
        s.apNam1(1, QStringLiteral("Hans"));
        s.apNam2(1, QStringLiteral("Maier"));
        s.apTel1(1, QStringLiteral("0662 1"));
        s.apSex(1, QStringLiteral("m"));
        s.apZuo(1, 3, 2);
        s.apNam2(2, QStringLiteral("Huber"));
        ASSERT_TRUE(s.PutAnspPers());
        s.koDat(1, QStringLiteral("03.04.2020"));
        s.koThem(1, QStringLiteral("Angebot"));
        s.koArt(1, 2);
        s.koStat(1, 1);
        s.koThem(2, QStringLiteral("Rechnung"));
        ASSERT_TRUE(s.PutKont());
        QList<zk::adr::WeitereAdresse> wadr(ADRV3Cls::pAnzWAdr() + 1);
        wadr[1] = {QStringLiteral("B2"), QStringLiteral("Lieferadresse")};
        wadr[3] = {QStringLiteral("XX"), QStringLiteral("fehlt")};
        ASSERT_TRUE(s.PutwAdr(wadr));
        ASSERT_TRUE(s.PutADR());
        Neu(s, QStringLiteral("B2"));
        s.Nam1(QStringLiteral("Zweite Firma"));
        s.PLZ(QStringLiteral("1010"));
        s.Ort(QStringLiteral("Wien"));
        ASSERT_TRUE(s.PutADR());
        s.CloseADR();
    }

    void SetUp() override {
        AdrEditorTest::Fixture::SetUp();
        Anlegen();
    }
};

TEST_F(Logik, ShowsEveryControlOfAFullyFilledAddress) {
    ADRBearbeitenLogik l;
    ASSERT_TRUE(l.Oeffnen());
    l.AktSatzNr = 3;
    l.RecordToScreen();
    const AdressMaske& m = l.maske;
    EXPECT_EQ(m.LMatch, QStringLiteral("A1"));
    const QStringList tab0 = {Voll(10, u'k'), "ATU123456789ABC",  "Firma",          "Bau Muster GmbH",
                              "Zweite Zeile", "Dritte",           "Hauptstraße 1",  "PF 12",
                              "5020",         "Salzburg",         "+43 (662) 1234", "0662 99",
                              "0662 98",      "office@muster.at", "www.muster.at",  "AT"};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(m.Im[static_cast<std::size_t>(i)], tab0.at(i)) << i;
    EXPECT_EQ(m.L11, QStringLiteral("Österreich"));
    EXPECT_EQ(m.CmbAdrArt, 2);
    EXPECT_EQ(m.Chk1[0], 1);
    EXPECT_EQ(m.Chk1[1], 0);
    // Bank and payment terms: the store's widths (full width for these six).
    EXPECT_EQ(m.Im1[0], QStringLiteral("Bank").leftJustified(40));
    EXPECT_EQ(m.Im1[1], QStringLiteral("20404").leftJustified(10));
    EXPECT_EQ(m.Im1[2], QStringLiteral("1234").leftJustified(16));
    EXPECT_EQ(m.Im1[9], QStringLiteral("Z").leftJustified(2));
    EXPECT_EQ(m.Im1[10], QStringLiteral("KAT").leftJustified(6));
    EXPECT_EQ(m.Im1[11], QStringLiteral("RE").leftJustified(10));
    EXPECT_EQ(m.Im1[3], QStringLiteral("14"));
    EXPECT_EQ(m.Im1[4], QStringLiteral("1.234"));
    EXPECT_TRUE(m.Im1[5].trimmed().isEmpty());
    EXPECT_EQ(m.Im1[6], QStringLiteral("3,00"));
    EXPECT_EQ(m.Im1[7], QStringLiteral("1.234,50"));
    EXPECT_TRUE(m.Im1[8].trimmed().isEmpty());
    EXPECT_EQ(m.Im1[12], QStringLiteral("M1"));
    EXPECT_EQ(m.Im1[13], QStringLiteral("K100"));
    EXPECT_EQ(m.Im1[14], QStringLiteral("SBGSAT2S"));
    EXPECT_EQ(m.Im1[15], QStringLiteral("AT611904300234573201"));
    EXPECT_EQ(m.Im1[16], QStringLiteral("KR9"));
    // Quality features: numbers through the display value (0 empty).
    EXPECT_EQ(m.Im2[0], QStringLiteral("H1"));
    EXPECT_EQ(m.Im2[3], QStringLiteral("250"));
    EXPECT_EQ(m.Im2[4], QString());
    EXPECT_EQ(m.Im2[5], QStringLiteral("7"));
    EXPECT_EQ(m.Im2[7], QStringLiteral("01.02.2003"));
    EXPECT_EQ(m.Im2[8], QStringLiteral("2000"));
    EXPECT_EQ(m.Im2[9], QStringLiteral("K100"));
    EXPECT_EQ(m.Im2[10], QStringLiteral("W1"));
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(l.AdrZuo[static_cast<std::size_t>(i)], i % 3);
    EXPECT_TRUE(m.TX.startsWith(QStringLiteral("Zahlt spät")));
    EXPECT_EQ(m.LD0, QStringLiteral("A1"));
    EXPECT_EQ(m.LD1, QStringLiteral("Bau Muster GmbH 5020 Salzburg"));
    EXPECT_EQ(m.Warnung, QStringLiteral(" Achtung: Nur gegen Vorkasse"));
    EXPECT_TRUE(m.WarnungRot);

    // Branches: number and name; an unknown number keeps an empty name.
    EXPECT_EQ(l.SSBra.text(1, 1), QStringLiteral("000010"));
    EXPECT_EQ(l.SSBra.text(2, 1), QStringLiteral("Maurer"));
    EXPECT_EQ(l.SSBra.text(1, 3), QStringLiteral("999999"));
    EXPECT_EQ(l.SSBra.text(2, 3), QString());
    // Contact persons: the name column, the fields, the flags; row 1 in the details.
    EXPECT_EQ(l.SSAnsp.text(1, 1), QStringLiteral("Herr Hans Maier"));
    EXPECT_EQ(l.SSAnsp.text(1, 2), QStringLiteral("Huber"));
    EXPECT_EQ(l.SSAnsp.text(17, 1), QStringLiteral("2"));
    EXPECT_EQ(m.Im3[0], QStringLiteral("Herr"));
    EXPECT_EQ(m.Im3[2], QStringLiteral("Maier"));
    EXPECT_EQ(m.Im3[6], QStringLiteral("0662 1"));
    EXPECT_EQ(m.Im3[10], QStringLiteral("m"));
    // Further addresses: an entry of an unknown match code shows no names,
    // an empty one keeps its row empty.
    EXPECT_EQ(l.SSwAdr.text(1, 1), QStringLiteral("B2"));
    EXPECT_EQ(l.SSwAdr.text(3, 1), QStringLiteral("Zweite Firma"));
    EXPECT_EQ(l.SSwAdr.text(4, 1), QStringLiteral("1010"));
    EXPECT_EQ(l.SSwAdr.text(5, 1), QStringLiteral("Wien"));
    EXPECT_EQ(l.SSwAdr.text(1, 2), QString());
    EXPECT_EQ(l.SSwAdr.text(1, 3), QStringLiteral("XX"));
    EXPECT_EQ(l.SSwAdr.text(3, 3), QString());
    // Contacts and the detail fields of row 1.
    EXPECT_EQ(l.SSKont.text(4, 1), QStringLiteral("Angebot"));
    EXPECT_EQ(l.SSKont.text(12, 1), QString());
    EXPECT_EQ(m.Im5[0], QStringLiteral("03.04.2020"));
    EXPECT_EQ(m.Im5[2], QStringLiteral("Angebot"));
    EXPECT_EQ(m.Cmb5[0], 2);
    EXPECT_EQ(m.Cmb5[2], 1);
    // Whole rows as the grids hold them, hidden columns and zeros included.
    const auto zeile = [](const zk::grid::GridModel& g, int row) {
        QStringList out;
        for (int c = 1; c <= g.maxCols(); ++c) out << g.text(c, row);
        return out;
    };
    const auto felder = [](const char* text) { return QString::fromUtf8(text).split(u'|'); };
    EXPECT_EQ(zeile(l.SSAnsp, 1),
              felder("Herr Hans Maier|Herr|Hans|Maier||||0662 1||||m|||0|0|2|0|0|0|0|0|0|0|0||"));
    EXPECT_EQ(zeile(l.SSAnsp, 2), felder("Huber|||Huber|||||||||||0|0|0|0|0|0|0|0|0|0|0||"));
    EXPECT_EQ(zeile(l.SSwAdr, 1),
              (QStringList{QStringLiteral("B2"), QStringLiteral("Lieferadresse").leftJustified(40),
                           QStringLiteral("Zweite Firma"), QStringLiteral("1010"), QStringLiteral("Wien")}));
    EXPECT_EQ(zeile(l.SSwAdr, 3),
              (QStringList{QStringLiteral("XX"), QStringLiteral("fehlt").leftJustified(40), {}, {}, {}}));
    EXPECT_EQ(zeile(l.SSKont, 1), felder("03.04.2020||2|Angebot|||||0||1||0||"));
    EXPECT_EQ(zeile(l.SSKont, 2), felder("||0|Rechnung|||||0||0||0||"));
    l.Schliessen(true);
}

TEST_F(Logik, RecordNumberIsBroughtIntoTheRangeOfTheFile) {
    ADRBearbeitenLogik l;
    ASSERT_TRUE(l.Oeffnen());
    l.AktSatzNr = 0;
    l.RecordToScreen();
    EXPECT_EQ(l.AktSatzNr, 3);
    EXPECT_EQ(l.maske.LMatch, QStringLiteral("A1"));
    EXPECT_TRUE(l.ScreenToRecord());
    l.AktSatzNr = 99;
    l.RecordToScreen();
    EXPECT_EQ(l.AktSatzNr, 4);
    EXPECT_EQ(l.maske.LMatch, QStringLiteral("B2"));
    // An address without related data leaves grids and details empty.
    EXPECT_EQ(l.SSAnsp.text(1, 1), QString());
    EXPECT_EQ(l.maske.Im3[2], QString());
    EXPECT_EQ(l.maske.Im5[0], QString());
    EXPECT_EQ(l.maske.Cmb5[0], 0);
    EXPECT_EQ(l.maske.Warnung, QString());
    EXPECT_FALSE(l.maske.WarnungRot);
    l.Schliessen(true);
}

TEST_F(Logik, WarningPanelInItsThreeCases) {
    const struct {
        const char* notiz;
        const char* panel;
        bool rot;
    } faelle[] = {
        {"Ohne Warnung", "", false},
        {"x {[Achtung]Vorkasse}", " Achtung: Vorkasse", true},
        {"x {Nur bar}", " Nur bar", true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.notiz);
        {
            ADRV3Cls s;
            ASSERT_TRUE(s.OpenADR(100));
            ASSERT_TRUE(Laden(s, QStringLiteral("B2")));
            ASSERT_TRUE(s.AnmTxt(QString::fromUtf8(f.notiz)));
            ASSERT_TRUE(s.PutADR());
            s.CloseADR();
        }
        ADRBearbeitenLogik l;
        ASSERT_TRUE(l.Oeffnen());
        l.AktSatzNr = 4;
        l.RecordToScreen();
        EXPECT_EQ(l.maske.Warnung, QString::fromUtf8(f.panel));
        EXPECT_EQ(l.maske.WarnungRot, f.rot);
        l.Schliessen(true);
    }
}

TEST_F(Logik, CaptionNamesThePartnerInTheMakerInternalMode) {
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, zk::programIdentity().gProgramKey,
                             QStringLiteral("VelmarLVW"), QStringLiteral("VLW-INTERN"));
    zk::test::WriteFile(
        path(QStringLiteral("Zk4_Partner.xml")),
        "<Partner><P><Nr>0000</Nr><Company>Partner Nord</Company><Name>N</Name></P></Partner>");
    ADRBearbeitenLogik l;
    ASSERT_TRUE(l.Oeffnen());
    l.RecordToScreen();  // A1 carries branch 000010, which begins with the partner's number
    EXPECT_EQ(l.Titel, l.FensterTitel + QStringLiteral(" (Partner Nord)"));
    l.Blaettern(1);  // B2: no branch, no partner
    EXPECT_EQ(l.Titel, l.FensterTitel);
    l.Schliessen(true);
}

TEST_F(Logik, CaptionNamesTheCrmId) {
    zk::programModes().glCRMSupportEnabled = true;
    ADRBearbeitenLogik l;
    ASSERT_TRUE(l.Oeffnen());
    l.AktSatzNr = 4;
    l.RecordToScreen();
    EXPECT_EQ(l.Titel, QStringLiteral("--"));
    l.Schliessen(true);
    zk::programModes().glCRMSupportEnabled = false;
    ADRBearbeitenLogik ohne;
    ASSERT_TRUE(ohne.Oeffnen());
    ohne.RecordToScreen();
    EXPECT_EQ(ohne.Titel, ohne.FensterTitel);
    ohne.Schliessen(true);
}

// ---- The edit lock ------------------------------------------------------------

TEST_F(Logik, LockOfAFreeAddressIsTakenAndReleasedOnSave) {
    ADRBearbeitenLogik l;
    std::vector<bool> modi;
    l.editModeGeaendert = [&](bool e) { modi.push_back(e); };
    ASSERT_TRUE(l.Oeffnen());
    l.RecordToScreen();
    EXPECT_EQ(l.SperreBeimAnzeigen(), ADRBearbeitenLogik::Sperre::Genommen);
    EXPECT_EQ(SperreAufDisk(QStringLiteral("A1")), QStringLiteral("TST"));
    EXPECT_EQ(modi, std::vector<bool>{true});
    // PageDown: saved and released, the next one locked.
    EXPECT_TRUE(l.Blaettern(1));
    EXPECT_EQ(SperreAufDisk(QStringLiteral("A1")), QString());
    EXPECT_EQ(SperreAufDisk(QStringLiteral("B2")), QStringLiteral("TST"));
    EXPECT_FALSE(l.Blaettern(1));  // the last address
    // Shown again with its own mark: no change of the mode.
    l.RecordToScreen();
    EXPECT_EQ(l.SperreBeimAnzeigen(), ADRBearbeitenLogik::Sperre::Eigene);
    EXPECT_EQ(modi.size(), 2u);
    l.Schliessen(false);
    EXPECT_EQ(SperreAufDisk(QStringLiteral("B2")), QString());
}

TEST_F(Logik, AddressOfAnotherUserIsReadOnlyAndNamesTheHolder) {
    AdrEditorTest::FremdSperren(QStringLiteral("A1"), QStringLiteral("MUE"));
    const QByteArray adrVorher = adr(), adfVorher = adf();
    ADRBearbeitenLogik l;
    ASSERT_TRUE(l.Oeffnen());
    l.RecordToScreen();
    EXPECT_EQ(l.SperreBeimAnzeigen(), ADRBearbeitenLogik::Sperre::Fremd);
    EXPECT_FALSE(l.Editierbar());
    EXPECT_TRUE(kommentar().contains(QStringLiteral("MUE")));
    // No change mark can be set: a header sort or an edit marks nothing.
    l.KontAendern();
    l.AnspAendern();
    l.AnmAendern();
    EXPECT_FALSE(l.KontGeaendert || l.AnspGeaendert || l.AnmGeaendert);
    EXPECT_FALSE(l.ZeileEinfuegen(l.SSAnsp, 1));
    // Even marks set before (by a window that forgot to ask) write nothing.
    l.KontGeaendert = l.AnspGeaendert = l.AnmGeaendert = l.BraGeaendert = l.wAdrGeaendert = true;
    l.maske.Im[3] = QStringLiteral("Fremd geändert");
    EXPECT_TRUE(l.ScreenToRecord());
    EXPECT_EQ(adr(), adrVorher);
    EXPECT_EQ(adf(), adfVorher);
    EXPECT_EQ(SperreAufDisk(QStringLiteral("A1")), QStringLiteral("MUE"));
    // The next address (free) switches back to editing.
    EXPECT_TRUE(l.Blaettern(1));
    EXPECT_TRUE(l.Editierbar());
    EXPECT_TRUE(kommentar().isEmpty());
    l.Schliessen(true);
    EXPECT_EQ(SperreAufDisk(QStringLiteral("B2")), QString());
}

TEST_F(Logik, LockTakenByAnotherUserBetweenReadAndLockIsRespected) {
    ADRBearbeitenLogik l;
    ASSERT_TRUE(l.Oeffnen());
    l.gelesen = [] { AdrEditorTest::FremdSperren(QStringLiteral("A1"), QStringLiteral("MUE")); };
    l.RecordToScreen();
    l.gelesen = nullptr;
    EXPECT_EQ(l.SperreBeimAnzeigen(), ADRBearbeitenLogik::Sperre::Fremd);
    EXPECT_FALSE(l.Editierbar());
    EXPECT_TRUE(kommentar().contains(QStringLiteral("MUE")));
    l.maske.Im[3] = QStringLiteral("Verloren");
    EXPECT_TRUE(l.ScreenToRecord());
    ASSERT_EQ(SperreAufDisk(QStringLiteral("A1")), QStringLiteral("MUE"));
    ADRV3Cls s;
    ASSERT_TRUE(s.OpenADR(102));
    ASSERT_TRUE(Laden(s, QStringLiteral("A1")));
    EXPECT_EQ(s.Nam1(), QStringLiteral("Bau Muster GmbH"));
    s.CloseADR();
    l.Schliessen(true);
}

// Another desk inserts an address in front and saves this one after the
// editor read it and before it took the lock: the lock is taken where the
// address stands now, the editor shows that save and keeps it when it writes.
TEST_F(Logik, AnAddressSavedByAnotherDeskBetweenReadAndLockIsShownAndKept) {
    ADRBearbeitenLogik l;
    ASSERT_TRUE(l.Oeffnen());
    l.gelesen = [] {
        zk::test::ForkedDesk platz([](int, int) {
            bool ok = false;
            {
                const zk::test::OtherProgram andere;
                ADRV3Cls s;
                QString neu = QStringLiteral("0A");
                if (s.OpenADR(100) && s.NewADR(neu) > 0 && Laden(s, QStringLiteral("A1"))) {
                    s.Nam1(QStringLiteral("Vom anderen Platz"));
                    ok = s.PutADR();
                }
                s.CloseADR();
            }
            ::_exit(ok ? 0 : 1);
        });
        const int status = platz.stop();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    };
    l.RecordToScreen();
    l.gelesen = nullptr;
    EXPECT_EQ(l.SperreBeimAnzeigen(), ADRBearbeitenLogik::Sperre::Genommen);
    EXPECT_EQ(l.maske.LMatch.trimmed(), QStringLiteral("A1"));
    EXPECT_EQ(l.maske.Im[3], QStringLiteral("Vom anderen Platz"));
    EXPECT_EQ(SperreAufDisk(QStringLiteral("A1")), QStringLiteral("TST"));
    l.maske.Im[9] = QStringLiteral("Graz");
    EXPECT_TRUE(l.ScreenToRecord());
    ADRV3Cls s;
    ASSERT_TRUE(s.OpenADR(102));
    ASSERT_TRUE(Laden(s, QStringLiteral("A1")));
    EXPECT_EQ(s.Nam1(), QStringLiteral("Vom anderen Platz"));
    EXPECT_EQ(s.Ort(), QStringLiteral("Graz"));
    s.CloseADR();
    l.Schliessen(true);
}

// Three desks change and save one address in turn, each raising a counter
// in its second name line, while a fourth inserts addresses in front of it:
// every save done is in the counter.
TEST_F(Logik, SavesInTurnWhileAnotherDeskInsertsInFrontLoseNothing) {
    constexpr int kDurchgaenge = 60;
    {
        ADRV3Cls s;
        ASSERT_TRUE(s.OpenADR(100));
        ASSERT_TRUE(Laden(s, QStringLiteral("B2")));
        s.Nam2(QStringLiteral("0"));
        ASSERT_TRUE(s.PutADR());
        s.CloseADR();
    }
    const auto ende = [](zk::test::ForkedDesk& platz) {
        const int status = platz.stop();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    zk::test::ForkedDesk einfuegen([](int stop, int started) {
        int code = 0;
        {
            const zk::test::OtherProgram andere;
            ADRV3Cls s;
            if (!s.OpenADR(100)) code = 1;
            if (::write(started, "o", 1) != 1) code = 1;
            for (int i = 0; code == 0 && i < 5000; ++i) {
                struct pollfd p {
                    stop, POLLIN, 0
                };
                if (::poll(&p, 1, 0) > 0) break;
                QString match = QStringLiteral("0A%1").arg(i, 4, 10, QLatin1Char('0'));
                if (s.NewADR(match) <= 0) code = 1;
            }
            s.CloseADR();
        }
        ::_exit(code);
    });
    ASSERT_TRUE(einfuegen.started());
    std::vector<std::unique_ptr<zk::test::ForkedDesk>> plaetze;
    for (const char* benutzer : {"U1", "U2", "U3"}) {
        plaetze.push_back(std::make_unique<zk::test::ForkedDesk>([benutzer](int, int started) {
            int ja = 0;
            {
                const zk::test::OtherProgram andere;
                zk::programIdentity().glUsr = QString::fromLatin1(benutzer);
                if (::write(started, "o", 1) != 1) ::_exit(255);
                for (int d = 0; d < kDurchgaenge; ++d) {
                    ADRBearbeitenLogik l;
                    if (!l.Oeffnen()) continue;
                    // The address's record now, as the list would give it.
                    QString match = QStringLiteral("B2");
                    l.AktSatzNr = l.cADR().SucheADR(match);
                    l.RecordToScreen();
                    if (l.maske.LMatch.trimmed() == QStringLiteral("B2") &&
                        l.SperreBeimAnzeigen() == ADRBearbeitenLogik::Sperre::Genommen) {
                        l.maske.Im[4] = QString::number(l.maske.Im[4].trimmed().toInt() + 1);
                        if (l.ScreenToRecord()) ++ja;
                    }
                    l.Schliessen(true);
                }
            }
            ::_exit(ja);
        }));
    }
    int ja = 0;
    for (auto& p : plaetze) {
        ASSERT_TRUE(p->started());
        ja += ende(*p);
    }
    EXPECT_EQ(ende(einfuegen), 0);
    EXPECT_GT(ja, 0);
    ADRV3Cls s;
    ASSERT_TRUE(s.OpenADR(102));
    ASSERT_TRUE(Laden(s, QStringLiteral("B2")));
    EXPECT_EQ(s.Nam2().trimmed().toInt(), ja);
    EXPECT_TRUE(s.LockFlg().trimmed().isEmpty());
    s.CloseADR();
}

TEST_F(Logik, UserWithoutCodeEditsButNeverOverwritesATakenAddress) {
    zk::programIdentity().glUsr = QString();
    const QByteArray adrVorher = adr();
    ADRBearbeitenLogik l;
    ASSERT_TRUE(l.Oeffnen());
    l.RecordToScreen();
    EXPECT_EQ(l.SperreBeimAnzeigen(), ADRBearbeitenLogik::Sperre::OhneCode);
    EXPECT_TRUE(l.Editierbar());
    EXPECT_EQ(adr(), adrVorher);  // no mark written
    // Free at the save: written.
    l.maske.Im[3] = QStringLiteral("Ohne Kürzel");
    l.AnmAendern();
    l.maske.TX = QStringLiteral("neu");
    EXPECT_TRUE(l.ScreenToRecord());
    {
        ADRV3Cls s;
        ASSERT_TRUE(s.OpenADR(102));
        ASSERT_TRUE(Laden(s, QStringLiteral("A1")));
        EXPECT_EQ(s.Nam1(), QStringLiteral("Ohne Kürzel"));
        EXPECT_EQ(s.AnmTxt(), QStringLiteral("neu"));
        s.CloseADR();
    }
    // Taken by another user meanwhile: neither the record nor its note.
    l.RecordToScreen();
    AdrEditorTest::FremdSperren(QStringLiteral("A1"), QStringLiteral("MUE"));
    const QByteArray adfVorher = adf();
    l.maske.Im[3] = QStringLiteral("Darf nicht");
    l.AnmAendern();
    l.maske.TX = QStringLiteral("auch nicht");
    EXPECT_TRUE(l.ScreenToRecord());
    EXPECT_EQ(adf(), adfVorher);
    ADRV3Cls s;
    ASSERT_TRUE(s.OpenADR(102));
    ASSERT_TRUE(Laden(s, QStringLiteral("A1")));
    EXPECT_EQ(s.Nam1(), QStringLiteral("Ohne Kürzel"));
    EXPECT_EQ(s.LockFlg(), QStringLiteral("MUE"));
    s.CloseADR();
    l.Schliessen(true);
}

TEST_F(Logik, ReadOnlyFileStaysReadOnlyAndWritesNothing) {
    ADRBearbeitenLogik l;
    std::vector<bool> modi;
    l.editModeGeaendert = [&](bool e) { modi.push_back(e); };
    ASSERT_TRUE(l.Oeffnen(102));
    ASSERT_TRUE(l.cADR().FileReadOnly());
    l.DateiNurLesen();
    EXPECT_TRUE(l.AdrFileReadOnly());
    const QByteArray adrVorher = adr();
    l.RecordToScreen();
    EXPECT_FALSE(l.Editierbar());
    EXPECT_EQ(modi, std::vector<bool>{false});
    l.SetEditMode(true);
    EXPECT_FALSE(l.Editierbar());
    EXPECT_EQ(SperreAufDisk(QStringLiteral("A1")), QString());
    l.Schliessen(false);
    EXPECT_EQ(adr(), adrVorher);
}

// ---- Write-back -----------------------------------------------------------------

TEST_F(Logik, EveryFieldGoesBackAndOnlyTheRecordIsWritten) {
    const QByteArray adfVorher = adf();
    ADRBearbeitenLogik l;
    ASSERT_TRUE(l.Oeffnen());
    l.RecordToScreen();
    AdressMaske& m = l.maske;
    for (int i = 0; i < 15; ++i) m.Im[static_cast<std::size_t>(i)] = QStringLiteral("n%1").arg(i);
    m.Im[15] = QStringLiteral("DE");
    m.CmbAdrArt = 1;
    m.Chk1 = {0, 1};
    m.Im1[0] = QStringLiteral("Neue Bank");
    m.Im1[3] = QStringLiteral("abc");
    m.Im1[4] = QStringLiteral("1.234");
    m.Im1[7] = QStringLiteral("12,5");
    m.Im1[13] = QStringLiteral("KS-NEU");
    m.Im1[16] = QStringLiteral("KR-NEU");
    m.Im2[3] = QStringLiteral("12");
    m.Im2[4] = QStringLiteral("abc");
    m.Im2[7] = QStringLiteral("05.06.2007");
    m.Im2[9] = QStringLiteral("NICHT");
    m.Im2[10] = QStringLiteral("W2");
    l.AdrZuo[4] = 9;
    EXPECT_TRUE(l.ScreenToRecord());
    EXPECT_EQ(adf(), adfVorher);  // no related data changed
    ADRV3Cls s;
    ASSERT_TRUE(s.OpenADR(102));
    ASSERT_TRUE(Laden(s, QStringLiteral("A1")));
    EXPECT_EQ(s.KdNr(), QStringLiteral("n0"));
    EXPECT_EQ(s.Nam1(), QStringLiteral("n3"));
    EXPECT_EQ(s.www(), QStringLiteral("n14"));
    EXPECT_EQ(s.LndKen(), QStringLiteral("DE"));
    EXPECT_EQ(s.AdrArt(), 1);
    EXPECT_EQ(s.ExpOutL(), 0);
    EXPECT_EQ(s.ImpOutL(), 1);
    EXPECT_EQ(s.BaNa(), QStringLiteral("Neue Bank").leftJustified(40));
    EXPECT_EQ(s.s1t(), 0);
    EXPECT_EQ(s.s2t(), 1234);
    EXPECT_DOUBLE_EQ(s.s2p(), 12.5);
    EXPECT_EQ(s.KoStNr(), QStringLiteral("KS-NEU"));  // normal mode: the payment frame's box
    EXPECT_EQ(s.KreditorenNr(), QStringLiteral("KR-NEU"));
    EXPECT_EQ(s.Bon(), 12);
    EXPECT_EQ(s.FGr(), 0);
    EXPECT_EQ(s.KdSeit(), QStringLiteral("05.06.2007"));
    EXPECT_EQ(s.KoStNrWart(), QStringLiteral("W2"));
    EXPECT_EQ(s.Zuo(4), 9);
    EXPECT_EQ(s.LockFlg(), QString());
    s.CloseADR();
}

TEST_F(Logik, ATypedSkontoOutsideNoughtToAHundredIsRefused) {
    ADRBearbeitenLogik l;
    ASSERT_TRUE(l.Oeffnen());
    l.RecordToScreen();
    ASSERT_EQ(l.maske.Im1[7], QStringLiteral("1.234,50"));  // stored so: shown and left alone, not refused
    const struct {
        const char* text;
        bool gilt;
    } faelle[] = {{"-3,00", false}, {"150,50", false}, {"100,01", false}, {"0,00", true},
                  {"100,00", true}, {"", true},        {"2,5", true}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        l.maske.Im1[6] = QString::fromLatin1(f.text);
        if (!f.gilt) ui().expectMessage(QStringLiteral("Der Skonto muss zwischen 0 und 100 % liegen."));
        int falsch = 0;
        EXPECT_EQ(l.SkontoPruefen(&falsch), f.gilt);
        EXPECT_EQ(falsch, f.gilt ? 0 : 6);
    }
    l.Schliessen(true);
}

TEST_F(Logik, CostCentreComesFromTheQualityFrameInTheMakerInternalMode) {
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, zk::programIdentity().gProgramKey,
                             QStringLiteral("VelmarLVW"), QStringLiteral("VLW-INTERN"));
    ADRBearbeitenLogik l;
    ASSERT_TRUE(l.cADR().IntLizVW());
    ASSERT_TRUE(l.Oeffnen());
    l.RecordToScreen();
    l.maske.Im1[13] = QStringLiteral("NICHT");
    l.maske.Im2[9] = QStringLiteral("VERKAUF");
    EXPECT_TRUE(l.ScreenToRecord());
    ADRV3Cls s;
    ASSERT_TRUE(s.OpenADR(102));
    ASSERT_TRUE(Laden(s, QStringLiteral("A1")));
    EXPECT_EQ(s.KoStNr(), QStringLiteral("VERKAUF"));
    s.CloseADR();
}

TEST_F(Logik, CountryCodeCheck) {
    ADRBearbeitenLogik l;
    ASSERT_TRUE(l.Oeffnen());
    const struct {
        const char* code;
        bool meldung;
        const char* name;
        const char* bleibt;
    } faelle[] = {
        {"", false, "", ""},   {"   ", false, "", "   "},           {"AT", false, "Österreich", "AT"},
        {"at", true, "", ""},  {"AUT", false, "Österreich", "AUT"}, {"XY", true, "", ""},
        {" AT", true, "", ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.code);
        l.maske.Im[15] = QString::fromUtf8(f.code);
        l.maske.L11 = QStringLiteral("alt");
        if (f.meldung) ui().expectMessage(zk::Txt(31320));
        EXPECT_EQ(l.LaenderNameAnzeigen(), !f.meldung);
        EXPECT_EQ(l.maske.L11, QString::fromUtf8(f.name));
        EXPECT_EQ(l.maske.Im[15], QString::fromUtf8(f.bleibt));
    }
    // Saved with an unknown code: the message, an empty code stored.
    l.RecordToScreen();
    l.maske.Im[15] = QStringLiteral("ZZ");
    ui().expectMessage(zk::Txt(31320));
    EXPECT_TRUE(l.ScreenToRecord());
    ADRV3Cls s;
    ASSERT_TRUE(s.OpenADR(102));
    ASSERT_TRUE(Laden(s, QStringLiteral("A1")));
    EXPECT_EQ(s.LndKen(), QString());
    s.CloseADR();
    l.Schliessen(true);
}

// A person moves up from row 2 on and down only onto a row with a person;
// the arrows are enabled by the same answer.
TEST_F(Logik, ContactPersonsMoveOnlyWhereThereIsRoom) {
    ADRBearbeitenLogik l;
    ASSERT_TRUE(l.Oeffnen());
    l.RecordToScreen();
    ASSERT_EQ(l.SSAnsp.text(1, 3).trimmed(), QString());  // two persons
    const struct {
        int zeile, richtung;
        bool geht;
    } faelle[] = {{1, -1, false}, {1, 1, true}, {2, -1, true}, {2, 1, false}, {3, -1, true}, {0, 1, false}};
    for (const auto& f : faelle)
        EXPECT_EQ(l.AnspVerschiebbar(f.zeile, f.richtung), f.geht) << f.zeile << " " << f.richtung;
    ASSERT_TRUE(l.AnspVerschieben(1, 1));
    EXPECT_EQ(l.SSAnsp.text(1, 2), QStringLiteral("Herr Hans Maier"));
    EXPECT_FALSE(l.AnspVerschieben(2, 1));
    EXPECT_EQ(l.SSAnsp.text(1, 2), QStringLiteral("Herr Hans Maier"));
    l.Schliessen(false);
}

TEST_F(Logik, ContactPersonsAreStoredByRow) {
    ADRBearbeitenLogik l;
    ASSERT_TRUE(l.Oeffnen());
    l.RecordToScreen();
    // A third person; then person 2 emptied: it stays as an empty entry.
    l.SSAnsp.setActiveCell(1, 3);
    l.AnspFeldUebernehmen(2, QStringLiteral("Dritter"));
    l.SSAnsp.setActiveCell(1, 2);
    l.AnspFeldUebernehmen(2, QString());
    EXPECT_TRUE(l.ScreenToRecord());
    EXPECT_FALSE(l.AnspGeaendert);
    ADRV3Cls s;
    ASSERT_TRUE(s.OpenADR(102));
    ASSERT_TRUE(Laden(s, QStringLiteral("A1")));
    qint16 n = 0;
    s.GetAnspPers(n);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(s.apNam2(2), QString());
    EXPECT_EQ(s.apNam2(3), QStringLiteral("Dritter"));
    EXPECT_EQ(s.apZuo(1, 3), 2);
    s.CloseADR();

    // Deleting row 2 moves person 3 up; emptying the last shortens the list.
    l.RecordToScreen();
    ASSERT_TRUE(l.ZeileLoeschen(l.SSAnsp, 2));
    EXPECT_TRUE(l.ScreenToRecord());
    ASSERT_TRUE(s.OpenADR(102));
    ASSERT_TRUE(Laden(s, QStringLiteral("A1")));
    s.GetAnspPers(n);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(s.apNam2(2), QStringLiteral("Dritter"));
    s.CloseADR();
    l.RecordToScreen();
    l.SSAnsp.setActiveCell(1, 2);
    l.AnspFeldUebernehmen(2, QString());
    EXPECT_TRUE(l.ScreenToRecord());
    ASSERT_TRUE(s.OpenADR(102));
    ASSERT_TRUE(Laden(s, QStringLiteral("A1")));
    s.GetAnspPers(n);
    EXPECT_EQ(n, 1);
    s.CloseADR();
    l.Schliessen(true);
}

TEST_F(Logik, NoteOfAContactPersonIsWrittenOnSaveAndDroppedOnCancel) {
    {
        ADRBearbeitenLogik l;
        ASSERT_TRUE(l.Oeffnen());
        l.RecordToScreen();
        const QByteArray adfVorher = adf();
        l.AnspNotizSetzen(2, QStringLiteral("Verworfen"));
        EXPECT_EQ(l.AnspNotiz(2), QStringLiteral("Verworfen"));
        EXPECT_EQ(adf(), adfVorher);  // not yet written
        l.Schliessen(true);
        EXPECT_EQ(adf(), adfVorher);
    }
    ADRBearbeitenLogik l;
    ASSERT_TRUE(l.Oeffnen());
    l.RecordToScreen();
    // The note travels with its row when a row is inserted above it.
    l.AnspNotizSetzen(2, QStringLiteral("Ruft nur vormittags an"));
    ASSERT_TRUE(l.ZeileEinfuegen(l.SSAnsp, 1));
    l.SSAnsp.setActiveCell(1, 1);
    l.AnspFeldUebernehmen(2, QStringLiteral("Neu"));
    EXPECT_TRUE(l.ScreenToRecord());
    ADRV3Cls s;
    ASSERT_TRUE(s.OpenADR(102));
    ASSERT_TRUE(Laden(s, QStringLiteral("A1")));
    qint16 n = 0;
    s.GetAnspPers(n);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(s.apNam2(3), QStringLiteral("Huber"));
    qint32 kopf = s.apzAnm(3);
    ASSERT_NE(kopf, 0);
    QString text;
    ASSERT_TRUE(s.apAnmTxt(1, kopf, text));
    EXPECT_EQ(text, QStringLiteral("Ruft nur vormittags an"));
    s.CloseADR();
    l.Schliessen(true);
}

TEST_F(Logik, TwoNewNotesOfContactPersonsInOneSaveKeepTheirOwnText) {
    ADRBearbeitenLogik l;
    ASSERT_TRUE(l.Oeffnen());
    l.RecordToScreen();
    l.AnspNotizSetzen(1, QStringLiteral("Notiz von Maier"));
    l.AnspNotizSetzen(2, QStringLiteral("Notiz von Huber"));
    EXPECT_TRUE(l.ScreenToRecord());
    l.Schliessen(true);
    ADRV3Cls s;
    ASSERT_TRUE(s.OpenADR(102));
    ASSERT_TRUE(Laden(s, QStringLiteral("A1")));
    qint16 n = 0;
    s.GetAnspPers(n);
    ASSERT_EQ(n, 2);
    for (const auto& [row, erwartet] : {std::pair{1, "Notiz von Maier"}, std::pair{2, "Notiz von Huber"}}) {
        qint32 kopf = s.apzAnm(row);
        QString text;
        ASSERT_TRUE(s.apAnmTxt(1, kopf, text));
        EXPECT_EQ(text, QString::fromUtf8(erwartet)) << row;
    }
    EXPECT_NE(s.apzAnm(1), s.apzAnm(2));
    s.CloseADR();
}

TEST_F(Logik, FullGridRefusesAnInsertion) {
    ADRBearbeitenLogik l;
    ASSERT_TRUE(l.Oeffnen());
    l.RecordToScreen();
    for (zk::grid::GridModel* g : {&l.SSBra, &l.SSAnsp, &l.SSwAdr}) {
        const int letzte = g->maxRows();
        g->setText(1, letzte, QStringLiteral("LETZT"));
        ui().expectMessage(zk::Txt(96005));
        EXPECT_FALSE(l.ZeileEinfuegen(*g, 1));
        EXPECT_EQ(g->maxRows(), letzte);
        EXPECT_EQ(g->text(1, letzte), QStringLiteral("LETZT"));
        g->setText(1, letzte, QString());
        EXPECT_TRUE(l.ZeileEinfuegen(*g, 1));
        EXPECT_EQ(g->maxRows(), letzte);
    }
    EXPECT_EQ(l.SSBra.text(1, 2), QStringLiteral("000010"));
    l.Schliessen(true);
}

TEST_F(Logik, ContactsResortedKeepTheirNotes) {
    {
        ADRV3Cls s;
        ASSERT_TRUE(s.OpenADR(100));
        ASSERT_TRUE(Laden(s, QStringLiteral("A1")));
        qint16 n = 0;
        s.GetKont(n);
        qint32 kopf = 0;
        QString t = QStringLiteral("Notiz zur Rechnung");
        ASSERT_TRUE(s.KoAnmTxt(2, kopf, t));
        s.KozAnm(2, kopf);
        ASSERT_TRUE(s.PutKont());
        ASSERT_TRUE(s.PutADR());
        s.CloseADR();
    }
    ADRBearbeitenLogik l;
    ASSERT_TRUE(l.Oeffnen());
    l.RecordToScreen();
    EXPECT_EQ(l.SSKont.text(12, 2), QStringLiteral("X"));
    l.SSKont.sortRows({zk::grid::SortKey{4, 2}}, 1, 2);  // "Rechnung" first
    l.KontAendern();
    EXPECT_TRUE(l.ScreenToRecord());
    ADRV3Cls s;
    ASSERT_TRUE(s.OpenADR(102));
    ASSERT_TRUE(Laden(s, QStringLiteral("A1")));
    qint16 n = 0;
    s.GetKont(n);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(s.koThem(1), QStringLiteral("Rechnung"));
    qint32 kopf = s.KozAnm(1);
    QString text;
    ASSERT_TRUE(s.KoAnmTxt(1, kopf, text));
    EXPECT_EQ(text, QStringLiteral("Notiz zur Rechnung"));
    EXPECT_EQ(s.koArt(2), 2);
    s.CloseADR();
    l.Schliessen(true);
}

TEST_F(Logik, BranchesAndFurtherAddressesAreWrittenWhenMarked) {
    ADRBearbeitenLogik l;
    ASSERT_TRUE(l.Oeffnen());
    l.RecordToScreen();
    l.SSBra.setText(1, 2, QStringLiteral("000020"));
    l.BraNameAuffrischen(2);
    EXPECT_EQ(l.SSBra.text(2, 2), QStringLiteral("Tischler"));
    l.SSBra.setText(1, 2, QStringLiteral("123"));
    l.BraNameAuffrischen(2);
    EXPECT_EQ(l.SSBra.text(2, 2), QString());
    l.SSBra.setText(1, 2, QStringLiteral("000020"));
    l.BraAendern();
    l.SSwAdr.setText(1, 2, QStringLiteral("A1"));
    l.wAdrAuffrischen(2);
    EXPECT_EQ(l.SSwAdr.text(3, 2), QStringLiteral("Bau Muster GmbH Zweite Zeile Dritte"));
    l.wAdrAendern();
    EXPECT_TRUE(l.ScreenToRecord());
    ADRV3Cls s;
    ASSERT_TRUE(s.OpenADR(102));
    s.BRAVerzInit();
    ASSERT_TRUE(Laden(s, QStringLiteral("A1")));
    QList<zk::adr::AdrBranche> bra(61);
    qint16 anz = 0;
    s.GetAdrBra(bra, anz);
    EXPECT_EQ(bra[2].nr, QStringLiteral("000020"));
    QList<zk::adr::WeitereAdresse> w(51);
    s.GetwAdr(w);
    EXPECT_EQ(w[2].match.trimmed(), QStringLiteral("A1"));
    EXPECT_EQ(w[3].match.trimmed(), QStringLiteral("XX"));
    s.CloseADR();
    l.Schliessen(true);
}

TEST_F(Logik, DebtorNumberOfAnotherAddressIsRefused) {
    ADRBearbeitenLogik l;
    ASSERT_TRUE(l.Oeffnen());
    l.AktSatzNr = 4;
    l.RecordToScreen();
    l.maske.Im2[8] = QString();
    EXPECT_TRUE(l.DebitorNrPruefen());
    l.maske.Im2[8] = QStringLiteral("2000");
    ui().expectMessage(zk::Txt(36670));
    EXPECT_FALSE(l.DebitorNrPruefen());
    l.maske.Im2[8] = QStringLiteral("2001");
    EXPECT_TRUE(l.DebitorNrPruefen());
    l.Schliessen(true);
    // Its own number is no conflict.
    ADRBearbeitenLogik a1;
    ASSERT_TRUE(a1.Oeffnen());
    a1.RecordToScreen();
    EXPECT_TRUE(a1.DebitorNrPruefen());
    // The proposal: the highest number plus one.
    EXPECT_EQ(a1.cADR().CreateNewDebitNr(), QStringLiteral("2001"));
    a1.Schliessen(true);
}

}  // namespace ADRBearbeitenLogikTest

// The maintenance quote run: the project base, the qualifying lines with
// their prices and discounts by version, the quotes numbered in match-code
// order with their positions, texts and header fields, the veto, the error
// log, an existing project and a number the quote file refuses.
#include <iostream>

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/OffenerKanal.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/Positionen.h"
#include "grid/core/GridModel.h"
#include "internal/core/Liz2004Cls.h"
#include "internal/core/tests/LizenzTestSupport.h"
#include "maintenance/core/WartungsAnbote.h"
#include "maintenance/core/WartungsDaten.h"
#include "testsupport/Fixture.h"
#include "testsupport/KilledRun.h"
#include "testsupport/SourceTree.h"

namespace WartungsAnboteTestDetail {

using LizenzTest::Mit;
using LizenzTest::Modul;

// A module line of kind `typ` with version `ver` (maintenance kind "W").
GLTyp::LizZeileSatz Zeile(const char* nr, double mg, const char* typ, const char* ver, double faktor = 0,
                          const char* wartTyp = "W") {
    // Changes a copy of a plain module line. Kind and version are filled with blanks to 1 and 8
    // characters, so an empty version becomes eight blanks. `faktor` matters for the kinds "F" and
    // "T", where it takes the place of the quantity `mg`.
    return Mit(Modul(nr, mg, 0, "", wartTyp), [&](auto& z) {
        z.LizTyp = QString::fromLatin1(typ).leftJustified(1);
        z.VerNr = QString::fromLatin1(ver).leftJustified(8);
        z.ffliz = faktor;
    });
}

// Sets up customers, articles and settings in a test folder, runs the quote run and then reads the
// new project back from its files. The expectations thus rest on what was stored, not just on the
// result the run returns. A test calls anlegen before the run; koepfe, positionen and text need
// the files the run has made.
class Anbote : public zk::test::Fixture {
protected:
    void SetUp() override {
        zk::currentProject().gProjekt = folder() + QStringLiteral("/Bau1");
        // The fixed letter and position texts are read from the source tree.
        // AMissingFixedTextMakesNoProject points this folder elsewhere to make them missing.
        zk::folderSettings().glExePf = zk::test::SourcePath("src/maintenance/programmordner/");
        // Each version has two discounts: the first applies to modules such as WS-BASIS, the
        // second to WS25P1. "8.2" and "8.20" are separate keys with different values, so versions
        // must be compared as text and not as numbers. "8.2" has no second value, which for WS25P1
        // counts as a missing version.
        zk::test::WriteFile(folder() + QStringLiteral("/Wartungsdaten.ini"),
                            "[Versionsrabatt]\r\nNG=80;80\r\n2024R=70;70\r\n9.5=20;20\r\n9.50=20;20\r\n"
                            "8.20=10;15\r\n8.2=10;\r\n8.10=10;\r\n"
                            "[Partnernamen]\r\n040=Ost GmbH\r\n050=West GmbH\r\n");
        // WS25 and WS25F1 stand at 999 in the price list while the tests expect 400 and 120. This
        // shows that their prices do not come from the list.
        artikel = {PlTest::Artikel(QStringLiteral("WS-BASIS"), QStringLiteral("Basis"), 100),
                   PlTest::Artikel(QStringLiteral("WS25"), QStringLiteral("Kalkulation"), 999),
                   PlTest::Artikel(QStringLiteral("WS25F1"), QStringLiteral("Formular"), 999),
                   PlTest::Artikel(QStringLiteral("WS25P1"), QStringLiteral("Preisdienst"), 50),
                   PlTest::Artikel(QStringLiteral("WS-NETZ"), QStringLiteral("Netzwerk"), 200)};
    }
    // Creates the licence data and the price list and, unless told otherwise, one address per
    // customer named "Firma " and the match code. A test that calls this repeatedly passes false
    // after the first time, when the addresses are already there.
    void anlegen(const QList<LizenzTest::Kunde>& kunden, bool mitAdressen = true) {
        LizenzTest::Anlegen(folder() + QStringLiteral("/"), path(QStringLiteral("PL")), kunden, artikel);
        if (!mitAdressen) return;
        QList<LizenzTest::Adresse> adressen;
        for (const LizenzTest::Kunde& k : kunden)
            adressen.push_back({k.match, QStringLiteral("Firma ") + k.match, {}, {}});
        LizenzTest::Adressen(adressen);
    }
    // For runs that are expected to succeed: the closing message is announced before the run shows
    // it. Tests of a refusal call GenerateMaintenanceQuotes themselves and announce their own
    // message.
    Wartung::AnboteErgebnis lauf() {
        ui().expectMessage(QStringLiteral("Die Wartungsanbote wurden erstellt."));
        auftrag.basis = path(QStringLiteral("Neu"));
        return Wartung::GenerateMaintenanceQuotes(auftrag, Wartung::WartungsDaten::Lesen());
    }
    // The quote headers of the new project from record 6 on.
    QList<GLTyp::AnbotKopf> koepfe() {
        zk::OffenerKanal z5a;
        EXPECT_TRUE(z5a.oeffnen(path(QStringLiteral("Neu.Z5A")), 102));
        QList<GLTyp::AnbotKopf> k;
        // Goes by record number, so the headers come in the order they were appended, which need
        // not be the order of their numbers.
        for (qint32 s = 6; s <= z5a.letzter; ++s) {
            QByteArray b(GLTyp::AnbotKopf::kSize, '\0');
            EXPECT_TRUE(zk::storage::GetRecord(z5a.nr, s, b).ok());
            k << GLTyp::AnbotKopf::fromBytes(b);
        }
        return k;
    }
    // Follows the chain from the header's PtrPos. The chain is read under the kind "A" and the
    // quote's number, so it must belong to this quote.
    QList<GLTyp::PosSatz> positionen(const GLTyp::AnbotKopf& k) {
        zk::OffenerKanal z5f;
        EXPECT_TRUE(z5f.oeffnen(path(QStringLiteral("Neu.Z5F")), 102));
        QList<GLTyp::PosSatz> pos(1000);
        QList<qint32> bloecke(1002, 0);
        bloecke[1] = k.PtrPos;
        qint16 anzahl = 0;
        EXPECT_TRUE(modZk4_01::PositionenLesenSchreiben(1, QStringLiteral("A"), k.Nr, z5f.nr, z5f.letzter,
                                                        pos, bloecke, anzahl)
                        .ok);
        // Entry 0 of the list is not used; the positions read start at 1.
        return pos.mid(1, anzahl);
    }
    // `art`, `schluessel` and `breite` must be those the chain was written with: "a", the quote's
    // number and 139 for the letter, "t", 14 blanks and 135 for a position's text.
    QString text(qint32 start, const char* art, const QString& schluessel, qint16 breite) {
        zk::OffenerKanal z5f;
        EXPECT_TRUE(z5f.oeffnen(path(QStringLiteral("Neu.Z5F")), 102));
        QList<qint32> bloecke(1002, 0);
        bloecke[1] = start;
        QString t;
        EXPECT_TRUE(BIBModul01::DB_TextLines(1, breite, QString::fromLatin1(art), schluessel, z5f.nr,
                                             z5f.letzter, bloecke, t, 32));
        return t;
    }
    QList<GLTyp::PLSatz> artikel;
    Wartung::AnboteAuftrag auftrag;
};

TEST(AnbotBasis, ProposedFromTheProjectAndTakenFromTheChosenFile) {
    // The proposal keeps the project's folder and replaces its name.
    EXPECT_EQ(Wartung::AnbotBasisVorschlag(QStringLiteral("/P/Bau1")), QStringLiteral("/P/Wartungsanbote"));
    EXPECT_EQ(Wartung::AnbotBasisAusDatei(QStringLiteral("/X/Neu.Z5A")), QStringLiteral("/X/Neu"));
    // A name typed without the extension is the base itself, never its folder.
    EXPECT_EQ(Wartung::AnbotBasisAusDatei(QStringLiteral("/X/Neu")), QStringLiteral("/X/Neu"));
    // Blanks around the name and a lower-case extension are taken off as well.
    EXPECT_EQ(Wartung::AnbotBasisAusDatei(QStringLiteral(" /X/Neu.z5a ")), QStringLiteral("/X/Neu"));
}

// Each line alone: which qualify, their quantity, price, discount and
// total, and the two marks of the error log.
TEST_F(Anbote, TheLinesOfACustomerWithTheirPricesAndDiscounts) {
    // The total is quantity times price less the discount: 2 x 100 less 70 % is 60, and 1 x 50
    // less 15 % is 42.50. An unknown version gives 100 % discount and so the total 0, but WS25
    // keeps its 400 without discount and is still marked. For "F" and "T" the factor replaces the
    // quantity 5: 1.5 x 200 less 80 % is 60, while 0.0001 gives 0.004 and is expected as 0. A
    // factor of 0 is marked as missing, 0.0001 is not.
    struct Fall {
        GLTyp::LizZeileSatz zeile;
        bool zaehlt;
        double menge = 0, preis = 0, rabatt = 0, gesamt = 0;
        bool faktorFehlt = false, versionFehlt = false;
    } const faelle[] = {
        {Zeile("WS-BASIS", 2, " ", "2024R"), true, 2, 100, 70, 60, false, false},
        {Zeile("WS-BASIS", 1, " ", "9.5"), true, 1, 100, 20, 80, false, false},
        {Zeile("WS-BASIS", 1, " ", "9.50"), true, 1, 100, 20, 80, false, false},
        {Zeile("WS25", 3, " ", "7.0"), true, 3, 400, 0, 1200, false, true},
        {Zeile("WS25F1", 2, " ", "NG"), true, 2, 120, 0, 240, false, false},
        {Zeile("WS25P1", 1, " ", "8.2"), true, 1, 50, 100, 0, false, true},
        {Zeile("WS25P1", 1, " ", "8.20"), true, 1, 50, 15, 42.5, false, false},
        {Zeile("WS-BASIS", 1, " ", "8.2"), true, 1, 100, 10, 90, false, false},
        {Zeile("WS-BASIS", 1, " ", ""), true, 1, 100, 100, 0, false, true},
        {Zeile("WS-NETZ", 5, "F", "NG", 0), true, 0, 200, 80, 0, true, false},
        {Zeile("WS-NETZ", 5, "T", "NG", 0.0001), true, 0.0001, 200, 80, 0, false, false},
        {Zeile("WS-NETZ", 5, "F", "NG", 1.5), true, 1.5, 200, 80, 60, false, false},
        {Zeile("WSGES", 1, " ", "NG"), false},
        {Zeile("WS42S", 1, " ", "NG"), false},
        {Zeile("WS45", 1, " ", "NG"), false},
        {Zeile("XS-BASIS", 1, " ", "NG"), false},
        {Zeile("ws-basis", 1, " ", "NG"), false},
        {Zeile("WS-BASIS", 1, "D", "NG"), false},
        {Zeile("WS-BASIS", 1, "G", "NG"), false},
    };
    bool erster = true;
    for (const Fall& f : faelle) {
        // The licence data is made anew for each case, so that a line is judged without the
        // others.
        anlegen({{QStringLiteral("AUER"), {f.zeile}}}, erster);
        erster = false;
        Liz2004Cls liz;
        ASSERT_TRUE(liz.OpenLizenz());
        // The customers start at record 2.
        qint32 n = 2;
        ASSERT_TRUE(liz.GetLizenz(n));
        const Wartung::AnbotKundenZeilen k =
            Wartung::AnbotZeilenSammeln(liz, Wartung::WartungsDaten::Lesen());
        // Closed before the next case writes the same files again.
        liz.CloseLizenz();
        const QString was = f.zeile.ModulNr + f.zeile.LizTyp + f.zeile.VerNr;
        // Ends the test on a wrong count, because first() below needs an entry.
        ASSERT_EQ(k.zeilen.size(), f.zaehlt ? 1 : 0) << qPrintable(was);
        // The lines that do not count fail by module number (WSGES, WS42S, WS45, another prefix,
        // lower case) or by the kinds "D" and "G". Their remaining fields are defaults and are not
        // compared.
        if (!f.zaehlt) continue;
        const Wartung::AnbotZeile& z = k.zeilen.first();
        EXPECT_DOUBLE_EQ(z.menge, f.menge) << qPrintable(was);
        EXPECT_DOUBLE_EQ(z.preis, f.preis) << qPrintable(was);
        EXPECT_DOUBLE_EQ(z.rabatt, f.rabatt) << qPrintable(was);
        EXPECT_DOUBLE_EQ(z.gesamt, f.gesamt) << qPrintable(was);
        // The two marks belong to the customer, not to the line; with one line per case they can
        // still be traced to it.
        EXPECT_EQ(k.faktorFehlt, f.faktorFehlt) << qPrintable(was);
        EXPECT_EQ(k.versionFehlt, f.versionFehlt) << qPrintable(was);
        EXPECT_EQ(z.modulNr, f.zeile.ModulNr);
    }
}

// Three quoted customers numbered in match-code order, one between them
// without qualifying lines, one withheld by the veto "X"; each quote's
// positions, texts and header fields; the error log in customer order,
// the factor entry first; the work table holding the last customer.
TEST_F(Anbote, QuotesInMatchCodeOrderWithTheirPositionsTextsAndLog) {
    // CERNY is given before AUER, so the order of the quotes cannot come from the order of entry.
    // BERG has a "D" line and a foreign prefix, neither of which counts. BRAUN's first line would
    // qualify, but the "X" on the second withholds the whole customer, and its unknown version "7"
    // is not logged either.
    anlegen(
        {{QStringLiteral("CERNY"), {Zeile("WS-BASIS", 1, " ", "NG")}},
         {QStringLiteral("AUER"),
          {Zeile("WS-BASIS", 2, " ", "2024R"), Zeile("WS-NETZ", 1, "F", "", 0), Zeile("WS45", 1, " ", "NG")}},
         {QStringLiteral("BERG"), {Zeile("WS-BASIS", 1, "D", "NG"), Zeile("XS-BASIS", 1, " ", "NG")}},
         {QStringLiteral("BRAUN"), {Zeile("WS-BASIS", 1, " ", "NG"), Zeile("WS-NETZ", 1, " ", "7", 0, "X")}},
         {QStringLiteral("DORN"), {Zeile("WS25", 1, " ", "1.0")}}});
    LizenzTest::AdresseAendern(QStringLiteral("AUER"), [](ADRV3Cls& a) {
        a.Nam2(QStringLiteral("Bau & Co"));
        a.Str(QStringLiteral("Gasse 1"));
        a.PLZ(QStringLiteral("1010"));
        a.LndKen(QStringLiteral("AT"));
        // The branch code stands at index 1, entry 0 staying empty. Code 040 is looked up under
        // [Partnernamen], and the name found is expected in the quote's BauVorh.
        QStringList b{QString(), QStringLiteral("040")};
        ASSERT_TRUE(a.PutAdrBra(b));
    });
    zk::grid::GridModel ss;
    Wartung::AnbotTabelleEinrichten(ss);
    auftrag.ss = &ss;
    QList<qint32> schritte;
    // Five customers take the records 2 to 6. The progress is reported for each of them, including
    // the two that get no quote.
    auftrag.fortschritt = [&](qint32 von, qint32 bis, qint32 n) {
        EXPECT_EQ(von, 2);
        EXPECT_EQ(bis, 6);
        schritte << n;
    };
    const Wartung::AnboteErgebnis e = lauf();
    ASSERT_EQ(e.stand, Wartung::AnboteStand::Erstellt);
    EXPECT_EQ(e.nummern, (QStringList{"00001/AUER", "00002/CERNY", "00003/DORN"}));
    EXPECT_EQ(schritte, (QList<qint32>{2, 3, 4, 5, 6}));
    // AUER's WS-NETZ line causes both of its entries, having factor 0 and a blank version. DORN is
    // logged for version 1.0 although its WS25 line is quoted at the full price.
    const QList<Wartung::AnbotProtokollEintrag> log{
        {QStringLiteral("AUER"), QString::fromUtf8(Wartung::kFaktorFehlt)},
        {QStringLiteral("AUER"), QString::fromUtf8(Wartung::kVersionFehlt)},
        {QStringLiteral("DORN"), QString::fromUtf8(Wartung::kVersionFehlt)}};
    EXPECT_EQ(e.protokoll, log);
    // DORN's single line is what remains in the table; nothing of AUER's two lines may be left
    // over.
    EXPECT_EQ(ss.text(1, 1).trimmed(), QStringLiteral("WS25"));
    EXPECT_EQ(ss.text(4, 1), QStringLiteral("400.00"));
    EXPECT_TRUE(ss.text(5, 1).isEmpty());

    const QList<GLTyp::AnbotKopf> k = koepfe();
    ASSERT_EQ(k.size(), 3);
    const GLTyp::AnbotKopf& auer = k.at(0);
    EXPECT_EQ(auer.Nr.trimmed(), QStringLiteral("00001"));
    EXPECT_EQ(auer.Tit.trimmed(), QStringLiteral("Angebot"));
    // Compared without trimming: the match code is filled with blanks to 10 characters.
    EXPECT_EQ(auer.KdNr, QStringLiteral("AUER      "));
    EXPECT_EQ(auer.Adr1.trimmed(), QStringLiteral("Firma AUER"));
    EXPECT_EQ(auer.Adr2.trimmed(), QStringLiteral("Bau & Co"));
    EXPECT_EQ(auer.Str.trimmed(), QStringLiteral("Gasse 1"));
    EXPECT_EQ(auer.Plz.trimmed(), QStringLiteral("1010"));
    EXPECT_EQ(auer.Ort1.trimmed(), QStringLiteral("Wien"));
    EXPECT_EQ(auer.LandID, QStringLiteral("AT"));
    EXPECT_EQ(auer.BauVorh.trimmed(), QStringLiteral("Ost GmbH"));
    // CERNY has no branch code and so no partner name.
    EXPECT_EQ(k.at(1).BauVorh.trimmed(), QString());
    // The header's amount is 0 although the first position alone comes to 60.
    EXPECT_DOUBLE_EQ(auer.Bet, 0);
    EXPECT_EQ(auer.Stat, 0);
    EXPECT_TRUE(text(auer.PtrTxA, "a", auer.Nr, 139).contains(QStringLiteral("Updateangebot")));

    const QList<GLTyp::PosSatz> p = positionen(auer);
    // AUER's two qualifying lines are followed by four fixed positions: one of type "SG" and three
    // texts. The WS45 line is left out.
    ASSERT_EQ(p.size(), 2 + 4);
    EXPECT_EQ(p.at(0).ArtNr.trimmed(), QStringLiteral("WS-BASIS"));
    EXPECT_EQ(p.at(0).ArtBez.trimmed(), QStringLiteral("Basis"));
    EXPECT_DOUBLE_EQ(p.at(0).Mg, 2);
    EXPECT_DOUBLE_EQ(p.at(0).EP, 100);
    EXPECT_DOUBLE_EQ(p.at(0).Rab, 70);
    EXPECT_EQ(p.at(0).EH.trimmed(), QStringLiteral("ST"));
    EXPECT_EQ(p.at(0).ZTyp.trimmed(), QString());
    // The line with the missing factor is still quoted, with quantity 0 and, for its blank
    // version, 100 % discount.
    EXPECT_DOUBLE_EQ(p.at(1).Mg, 0);
    EXPECT_DOUBLE_EQ(p.at(1).Rab, 100);
    EXPECT_EQ(p.at(2).ZTyp.trimmed(), QStringLiteral("SG"));
    // `titel` and `inhalt` run in parallel: the title in the position's line and a phrase its long
    // text must contain.
    const char* titel[] = {"[Hardwarevoraussetzungen]", "[Installation und Schulung]",
                           "[Zahlungsbedingungen]"};
    const char* inhalt[] = {"Hardwarevoraussetzungen", "Installation und Schulung", "Zahlungsbedingungen"};
    for (int i = 0; i < 3; ++i) {
        // The texts follow the two lines and the "SG" position, hence the indexes 3 to 5.
        const GLTyp::PosSatz& t = p.at(3 + i);
        EXPECT_EQ(t.ZTyp.trimmed(), QStringLiteral("T"));
        EXPECT_EQ(t.ArtBez.trimmed(), QLatin1String(titel[i]));
        const QString rtf = text(t.PtrTx, "t", QString(14, u' '), 135);
        EXPECT_TRUE(rtf.startsWith(QLatin1String("{\\rtf1"))) << i;
        EXPECT_TRUE(rtf.contains(QLatin1String(inhalt[i]))) << i;
        // The page size, A4 in twips, shows that the stored text has kept its page settings.
        EXPECT_TRUE(rtf.contains(QLatin1String("\\paperw11906\\paperh16837"))) << i;
    }
}

// A customer with every one of its 250 lines qualifying: 254 positions.
TEST_F(Anbote, TwoHundredFiftyLinesGiveTwoHundredFiftyFourPositions) {
    QList<GLTyp::LizZeileSatz> zeilen;
    for (int i = 0; i < Liz2004Cls::MaxFolgeZ(); ++i) zeilen << Zeile("WS-BASIS", 1, " ", "NG");
    anlegen({{QStringLiteral("AUER"), zeilen}});
    EXPECT_EQ(lauf().nummern, QStringList{"00001/AUER"});
    // value(0) gives an empty header if no quote was written, where at(0) would be out of range.
    const QList<GLTyp::PosSatz> p = positionen(koepfe().value(0));
    ASSERT_EQ(p.size(), 254);
    // The lines fill the indexes 0 to 249, so "SG" stands at 250 and the last text at 253.
    EXPECT_EQ(p.at(250).ZTyp.trimmed(), QStringLiteral("SG"));
    EXPECT_EQ(p.at(253).ArtBez.trimmed(), QStringLiteral("[Zahlungsbedingungen]"));
}

// An existing quote file refuses the run and is left as it is; an existing
// chain file is taken and appended to.
TEST_F(Anbote, AnExistingProjectIsRefusedAndAnExistingChainFileAppendedTo) {
    anlegen({{QStringLiteral("AUER"), {Zeile("WS-BASIS", 1, " ", "NG")}}});
    // The content is no valid quote file; its mere presence must refuse the run.
    zk::test::WriteFile(path(QStringLiteral("Neu.Z5A")), "alt");
    auftrag.basis = path(QStringLiteral("Neu"));
    ui().expectMessage(
        QStringLiteral("Projekt ") + path(QStringLiteral("Neu")) +
        QStringLiteral(".Z5A  existiert bereits!\nWartungsangebote können nicht erstellt werden!"));
    EXPECT_EQ(Wartung::GenerateMaintenanceQuotes(auftrag, Wartung::WartungsDaten::Lesen()).stand,
              Wartung::AnboteStand::Vorhanden);
    EXPECT_EQ(zk::test::ReadFile(path(QStringLiteral("Neu.Z5A"))), QByteArray("alt"));
    // The refusal comes before the chain file is made, so no half project is left behind.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Neu.Z5F"))));

    // Out of the way for the second half, where the chain file alone exists.
    QFile::remove(path(QStringLiteral("Neu.Z5A")));
    {
        // The inner braces end the channel's life before the size is taken and the run opens the
        // file.
        zk::OffenerKanal z5f;
        ASSERT_TRUE(z5f.oeffnen(path(QStringLiteral("Neu.Z5F")), 200));
    }
    const qint64 vorher = QFileInfo(path(QStringLiteral("Neu.Z5F"))).size();
    EXPECT_EQ(lauf().nummern, QStringList{"00001/AUER"});
    // Growth shows that the run has added to the file; the quote's own chains are part of it.
    EXPECT_GT(QFileInfo(path(QStringLiteral("Neu.Z5F"))).size(), vorher);
    EXPECT_EQ(koepfe().size(), 1);
}

// A missing fixed text refuses the run before any file is made.
TEST_F(Anbote, AMissingFixedTextMakesNoProject) {
    anlegen({{QStringLiteral("AUER"), {Zeile("WS-BASIS", 1, " ", "NG")}}});
    // The test folder holds none of the fixed texts. The message must name the letter's file.
    zk::folderSettings().glExePf = folder() + QStringLiteral("/");
    auftrag.basis = path(QStringLiteral("Neu"));
    ui().expectMessage(QStringLiteral("Wartungsanbot_Anschreiben.rtf"));
    EXPECT_EQ(Wartung::GenerateMaintenanceQuotes(auftrag, Wartung::WartungsDaten::Lesen()).stand,
              Wartung::AnboteStand::TexteFehlen);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Neu.Z5A"))));
}

// A record another program appended, whose number comes before one in the
// file: the number that follows it is refused, nothing is written over, and the
// customer is listed instead of quoted; the refusal is told in the run's log
// only, not in a box of its own in the middle of the run.
TEST_F(Anbote, ARefusedNumberWritesNothingOverAndIsLogged) {
    anlegen({{QStringLiteral("AUER"), {Zeile("WS-BASIS", 1, " ", "NG")}},
             {QStringLiteral("BERG"), {Zeile("WS-BASIS", 3, " ", "NG")}}});
    // The progress callback serves as a hook into the middle of the run. At record 3, BERG's turn,
    // AUER's quote 00001 is already written.
    auftrag.fortschritt = [&](qint32, qint32, qint32 n) {
        if (n != 3) return;
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool offen = false;
        QString pfad = path(QStringLiteral("Neu.Z5A"));
        ASSERT_TRUE(BIBModul01::DB_Open(pfad, 101, kanal, letzter, offen));
        GLTyp::AnbotKopf fremd;
        // "00000" is followed by 00001, the number AUER already holds. BERG's quote would take it,
        // and that is the collision under test.
        fremd.Nr = QStringLiteral("00000");
        fremd.KdNr = QStringLiteral("FREMD");
        // The record is stored before it is entered in the index, which then refers to an existing
        // record.
        ASSERT_TRUE(zk::storage::PutRecord(kanal, letzter + 1, fremd.toBytes()).ok());
        ASSERT_TRUE(BIBModul01::DB_PutIndex(letzter + 1, kanal));
        // Closed again before the run goes on to write BERG's quote.
        BIBModul01::DB_Close(kanal, offen);
    };
    const Wartung::AnboteErgebnis e = lauf();
    // The closing message of lauf() is the one box expected; the refusal is looked for in the log
    // below.
    ui().verifyAllUsed();
    EXPECT_EQ(e.nummern, QStringList{"00001/AUER"});
    ASSERT_EQ(e.protokoll.size(), 1);
    EXPECT_EQ(e.protokoll.first().match, QStringLiteral("BERG"));
    EXPECT_TRUE(e.protokoll.first().meldung.contains(QStringLiteral("00001")))
        << qPrintable(e.protokoll.first().meldung);
    const QList<GLTyp::AnbotKopf> k = koepfe();
    // AUER's record is unchanged and the foreign one follows it. BERG has left no third record,
    // not even a blank one.
    ASSERT_EQ(k.size(), 2);
    EXPECT_EQ(k.at(0).KdNr.trimmed(), QStringLiteral("AUER"));
    EXPECT_EQ(k.at(1).KdNr.trimmed(), QStringLiteral("FREMD"));
}

// The run killed just before each of its changes in turn: every quote that
// stands in the new project stands whole, with its customer and positions;
// none is left blank.
TEST_F(Anbote, KilledAtAnyStepNoBlankQuoteStands) {
    anlegen({{QStringLiteral("AUER"), {Zeile("WS-BASIS", 1, " ", "NG")}},
             {QStringLiteral("BERG"), {Zeile("WS-BASIS", 3, " ", "NG")}}});
    // Taken after the customers are set up and before any run, so that each run starts from the
    // same files.
    const zk::test::FolderSnapshot vorher(folder());
    // Turns the outcome into an exit code, 0 for success. It does not go through lauf(), as a
    // killed run never reaches the closing message.
    const auto kind = [this] {
        auftrag.basis = path(QStringLiteral("Neu"));
        return Wartung::GenerateMaintenanceQuotes(auftrag, Wartung::WartungsDaten::Lesen()).stand ==
                       Wartung::AnboteStand::Erstellt
                   ? 0
                   : 1;
    };
    // Step 0 kills nothing; this full run counts the changes that the loop then interrupts one by
    // one.
    const zk::test::KilledRun ganz = zk::test::RunKilledAt(0, kind);
    ASSERT_TRUE(ganz.ended && ganz.code == 0) << "the run failed without a kill";
    int kills = 0, leer = 0;
    for (int k = 1; k <= ganz.changes; ++k) {
        // Also removes the project of the run before, whose quote file would otherwise refuse this
        // one.
        vorher.restore();
        // A run that ends without being killed would prove nothing about its step, so it stops the
        // test.
        ASSERT_TRUE(zk::test::RunKilledAt(k, kind).killed) << "change " << k << " of " << ganz.changes;
        ++kills;
        // The quote file not begun yet.
        if (QFileInfo(path(QStringLiteral("Neu.Z5A"))).size() == 0) continue;
        // A quote counts as blank if it lacks its customer or the start of its positions. A run
        // killed early may leave fewer quotes, but not such a one.
        for (const GLTyp::AnbotKopf& kopf : koepfe())
            if (kopf.KdNr.trimmed().isEmpty() || kopf.PtrPos <= 0) {
                // Reports the first three in detail and goes on counting the rest for the total
                // checked at the end.
                if (++leer <= 3)
                    ADD_FAILURE() << "killed before change " << k << " of " << ganz.changes
                                  << ": a blank quote " << kopf.Nr.toStdString();
            }
    }
    vorher.restore();
    std::cout << "[ kill     ] maintenance quotes: " << kills << " killed runs, " << leer
              << " blank quotes left" << std::endl;
    EXPECT_EQ(leer, 0);
}

}  // namespace WartungsAnboteTestDetail

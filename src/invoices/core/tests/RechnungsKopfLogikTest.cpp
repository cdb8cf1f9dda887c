// The invoice header logic on disk: every field shown and taken back, the
// fields without a meaning passed through byte for byte, the VAT number of
// 16 characters, the four texts and the customer data, the payments, the
// locks, the invoicing law's sent invoice, and the sent mark told to the CRM link.
#include <gtest/gtest.h>

#include "base/core/DateUtil.h"
#include "documents/core/CRMOpportunity.h"
#include "documents/core/RechnungKundenDaten.h"
#include "invoices/core/tests/RechnungsKopfTestSupport.h"

namespace RechnungsKopfLogikTestDetail {

using RechnungsKopfTest::Fenster;
using RechnungsKopfTest::kSatz0002;
using L = RechnungsKopfLogik;

// Text fields on disk are padded with blanks to their width, so the padding is cut before a
// comparison with plain text.
QString T(const QString& s) { return zk::QPRTrim(s); }
// The counterpart for raw bytes: pads the expected text to the field's width. An empty text
// becomes a field of blanks, so leftovers of an older value are noticed. A longer text would not
// be cut.
QByteArray A(const char* s, int breite) { return QByteArray(s).leftJustified(breite, ' '); }

// The tests work on invoice "0002" in record `kSatz0002`. A `Fenster` stands in for the header
// window: `laden()` reads and locks the record and fills `werte`, the test edits `werte` as a user
// would, and `ok()` writes them back and releases the lock. What counts is then read from disk, as
// a header or as raw bytes.
class RechnungsKopfLogikTest : public RechnungsKopfTest::Projekt {
protected:
    // Invoice "0002" with every field the window shows and odd bytes in the others.
    void voll() {
        // Starts from the record on disk, so the number and whatever is not set below stay valid.
        GLTyp::RechnungKopf k = rechnung(kSatz0002);
        const auto p = [](const char* s, int n) { return BIBModul01::PadRight(QString::fromUtf8(s), n); };
        k.Tit = p("Schlussrechnung", 40);
        k.KdNr = p("HUBER", 10);
        k.UIDNr = p("ATU123456789", 12);
        // Goes on where `UIDNr` ends: the window shows the 12 and the 4 characters as one VAT
        // number.
        k.UIDNr2 = p("0123", 4);
        k.RAdr1 = p("Huber Bau", 40);
        k.RAdr2 = p("GmbH", 40);
        k.RAdr3 = p("Abt. Einkauf", 40);
        k.RAdr4 = p("z. H. Frau Huber", 40);
        k.RStr = p("Hauptstraße 1", 40);
        k.RPlz = p("1010", 7);
        k.ROrt1 = p("Wien", 40);
        k.ROrt2 = p("Innere Stadt", 40);
        k.RLndCode = p("AT", 2);
        k.LKdNr = p("BERGER", 10);
        k.lADR1 = p("Berger", 40);
        k.lADR2 = p("Baustelle", 40);
        k.lADR3 = p("Halle 3", 40);
        k.LStr = p("Feldweg 2", 40);
        k.LPlz = p("3100", 7);
        k.LOrt1 = p("St. Pölten", 40);
        k.LOrt2 = p("Nord", 40);
        k.LLndCode = p("DE", 2);
        k.Zei = p("MK", 10);
        k.Ort = p("Wien", 15);
        k.Dat = zk::EDate2Num(QStringLiteral("14.03.2026"));
        k.BauVorh = p("BAU1", 10);
        k.BasAnb = p("0020", 10);
        k.NrVerweis = p("0001", 10);
        k.KstNr = p("KST-77", 20);
        k.ZuLo = 5;
        k.ZuSo = 7.5;
        k.Mwst = 20;
        k.FWaeh = p("CHF", 3);
        k.FWaehF = 0.95;
        k.pa = 1;
        k.Rund = 3;
        // Flags are stored as -1 for true and 0 for false.
        k.RabJN = -1;
        k.RabShow = -1;
        k.ManMa = -1;
        k.ManStuf = 2;
        k.ManDat = 16500;
        k.RBet = 1200;
        k.ZBet = 50;
        k.PDat = zk::EDate2Num(QStringLiteral("01.04.2026"));
        rechnungSchreiben(kSatz0002, k);
        // The fields without a meaning here: bytes no save may change.
        QByteArray b = roh(kSatz0002);
        // The pairs are byte offsets, the end not included. The pattern runs from 0x40 to 0x71,
        // for example 0x68 at offset 590, so it holds neither zeros nor blanks and a save that
        // clears or pads these bytes shows up. It must be written after the header, because `k`
        // was read before and would put the old bytes back.
        for (const auto& [von, bis] : {std::pair{590, 594}, std::pair{641, 651}, std::pair{709, 711},
                                       std::pair{729, 735}, std::pair{854, 896}, std::pair{633, 635}})
            for (int i = von; i < bis; ++i) b[i] = char(0x40 + (i % 50));
        rohSchreiben(kSatz0002, b);
    }
};

TEST_F(RechnungsKopfLogikTest, EveryFieldIsShownAndAnUnchangedOkLeavesTheRecordAsItWas) {
    // The building client's name is not in the invoice. It is looked up under "BAU1", so the
    // address has to exist before the window loads.
    adresse(QStringLiteral("BAU1"), QStringLiteral("Baugesellschaft"), QStringLiteral("AT"));
    voll();
    // Read before the window opens, since loading writes the user's lock into the record. The
    // comparison at the end therefore also shows that OK took the lock out again.
    const QByteArray vorher = roh(kSatz0002);
    Fenster f(kSatz0002);
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    const RechnungsKopfWerte& w = f.werte;
    // Numbers appear as the user types them, with a decimal comma: amounts and percentages with
    // two places, the currency rate with five. The VAT number is joined from "ATU123456789" and
    // "0123".
    const std::pair<int, const char*> erwartet[] = {
        {L::ImTit, "Schlussrechnung"},
        {L::ImZei, "MK"},
        {L::ImOrt, "Wien"},
        {L::ImDat, "14.03.2026"},
        {L::ImBauVorh, "BAU1"},
        {L::ImBasAnb, "0020"},
        {L::ImNrVerweis, "0001"},
        {L::ImKstNr, "KST-77"},
        {L::ImKdNr, "HUBER"},
        {L::ImRAdr1, "Huber Bau"},
        {L::ImRAdr2, "GmbH"},
        {L::ImRAdr3, "Abt. Einkauf"},
        {L::ImRAdr4, "z. H. Frau Huber"},
        {L::ImRStr, "Hauptstraße 1"},
        {L::ImRPlz, "1010"},
        {L::ImROrt1, "Wien"},
        {L::ImROrt2, "Innere Stadt"},
        {L::ImRLndCode, "AT"},
        {L::ImUID, "ATU1234567890123"},
        {L::ImLKdNr, "BERGER"},
        {L::ImLAdr1, "Berger"},
        {L::ImLAdr2, "Baustelle"},
        {L::ImLAdr3, "Halle 3"},
        {L::ImLStr, "Feldweg 2"},
        {L::ImLPlz, "3100"},
        {L::ImLOrt1, "St. Pölten"},
        {L::ImLOrt2, "Nord"},
        {L::ImLLndCode, "DE"},
        {L::ImZuLo, "5,00"},
        {L::ImZuSo, "7,50"},
        {L::ImMwst, "20,00"},
        {L::ImFWaeh, "CHF"},
        {L::ImFWaehF, "0,95000"},
    };
    for (const auto& [im, text] : erwartet) EXPECT_EQ(w.Im[size_t(im)], QString::fromUtf8(text)) << im;
    EXPECT_EQ(T(w.Nr), QStringLiteral("0002"));
    // The country names are derived from the codes AT and DE, as the header holds only the codes.
    EXPECT_EQ(w.RLandName, QStringLiteral("Österreich"));
    EXPECT_EQ(w.LLandName, QStringLiteral("Deutschland"));
    EXPECT_EQ(w.BauVorhName, QStringLiteral("Baugesellschaft"));
    EXPECT_EQ(w.pa, 1);
    EXPECT_EQ(w.Rund, 3);
    EXPECT_TRUE(w.RabJN);
    EXPECT_TRUE(w.RabShow);
    EXPECT_FALSE(w.VersFlag);
    EXPECT_TRUE(w.ManMa);
    EXPECT_EQ(w.ManStuf, QStringLiteral("2"));
    EXPECT_EQ(w.ManDat, BIBModul01::NumToDate(16500));
    EXPECT_DOUBLE_EQ(w.zahlung.RBet, 1200);
    EXPECT_DOUBLE_EQ(w.zahlung.ZBet, 50);
    EXPECT_FALSE(f.logik.nurLesen());
    EXPECT_FALSE(f.logik.versandtGesperrt());

    ASSERT_EQ(f.ok(), L::Gespeichert::Ja);
    // For the record to stay the same, each text shown must turn back into the value it came from,
    // such as "0,95000" into 0.95, and the bytes without a meaning must survive the round trip.
    EXPECT_EQ(roh(kSatz0002), vorher);
}

TEST_F(RechnungsKopfLogikTest, ChangedFieldsAreWrittenAndTheOthersStayByteForByte) {
    voll();
    const QByteArray vorher = roh(kSatz0002);
    Fenster f(kSatz0002);
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    f.werte.Im[L::ImTit] = QStringLiteral("Teilrechnung 1");
    f.werte.Im[L::ImLOrt2] = QStringLiteral("Süd");
    f.werte.Im[L::ImMwst] = QStringLiteral("10,00");
    f.werte.Im[L::ImDat] = QStringLiteral("15.03.2026");
    f.werte.Rund = 1;
    f.werte.RabShow = false;
    // `voll()` leaves the invoice unsent, so this is the step from unsent to sent that
    // `neuVersandt()` reports after the save.
    f.werte.VersFlag = true;
    f.werte.ManMa = false;
    ASSERT_EQ(f.ok(), L::Gespeichert::Ja);

    const GLTyp::RechnungKopf k = rechnung(kSatz0002);
    EXPECT_EQ(T(k.Tit), QStringLiteral("Teilrechnung 1"));
    EXPECT_EQ(T(k.LOrt2), QStringLiteral("Süd"));
    EXPECT_DOUBLE_EQ(k.Mwst, 10);
    EXPECT_EQ(k.Dat, zk::EDate2Num(QStringLiteral("15.03.2026")));
    EXPECT_EQ(k.Rund, 1);
    EXPECT_EQ(k.RabShow, 0);
    EXPECT_EQ(k.VersFlag, -1);
    EXPECT_EQ(k.ManMa, 0);
    EXPECT_TRUE(f.logik.neuVersandt());
    // Every byte outside the changed fields is as it was.
    QByteArray nachher = roh(kSatz0002);
    // Puts the old bytes back over the fields meant to change, using offset and width from the
    // field table. Whatever still differs was written by mistake. A field changed above has to be
    // named here too.
    for (const char* feld : {"Tit", "LOrt2", "Mwst", "Dat", "Rund", "RabShow", "VersFlag", "ManMa"}) {
        const GLTyp::FieldInfo* fi = GLTyp::FindField(GLTyp::RechnungKopf::kFields, feld);
        // Ends the test if a name is not in the field table, as the pointer is used in the next
        // step.
        ASSERT_TRUE(fi);
        nachher.replace(fi->offset, fi->width, vorher.mid(fi->offset, fi->width));
    }
    EXPECT_EQ(nachher, vorher);
}

TEST_F(RechnungsKopfLogikTest, TheVatNumberOfSixteenCharactersIsSplitTwelveAndFour) {
    struct Fall {
        const char* eingabe;
        const char* teil1;
        const char* teil2;
    };
    // The cases run on the same record, and their order matters: the first fills both fields, so
    // "ATU99" also proves that the old "1234" is blanked, and the empty entry that the first part
    // is cleared too.
    for (const Fall& fall :
         {Fall{"DE12345678901234", "DE1234567890", "1234"}, Fall{"ATU99", "ATU99", ""}, Fall{"", "", ""}}) {
        {
            Fenster f(kSatz0002);
            ASSERT_EQ(f.laden(), L::Geladen::Ja);
            f.werte.Im[L::ImUID] = QString::fromLatin1(fall.eingabe);
            ASSERT_EQ(f.ok(), L::Gespeichert::Ja);
        }
        const QByteArray b = roh(kSatz0002);
        // Compares the raw fields at offsets 60 and 765, because trimmed texts would hide wrong
        // padding or a part that landed in the neighbouring field.
        EXPECT_EQ(b.mid(60, 12), A(fall.teil1, 12)) << fall.eingabe;
        EXPECT_EQ(b.mid(765, 4), A(fall.teil2, 4)) << fall.eingabe;
        Fenster wieder(kSatz0002);
        ASSERT_EQ(wieder.laden(), L::Geladen::Ja);
        // Reopening must join the parts without the padding between or after them: "ATU99" comes
        // back with five characters.
        EXPECT_EQ(wieder.werte.Im[L::ImUID], QString::fromLatin1(fall.eingabe));
    }
}

TEST_F(RechnungsKopfLogikTest, TheFourTextsAndTheCustomerDataGoToTheirChains) {
    const qint32 alt =
        ketteSchreiben(QStringLiteral("l"), QStringLiteral("0002"), QStringLiteral("März 2026"));
    GLTyp::RechnungKopf k = rechnung(kSatz0002);
    // A chain belongs to the invoice only once the header points to its first block, so the start
    // returned above is stored here.
    k.PtrTxL = alt;
    rechnungSchreiben(kSatz0002, k);
    {
        Fenster f(kSatz0002);
        ASSERT_EQ(f.laden(), L::Geladen::Ja);
        EXPECT_EQ(f.werte.Txt[L::Leistungszeitraum], QStringLiteral("März 2026"));
        f.werte.Txt[L::Fuer] = QStringLiteral("Errichtung der Lagerhalle");
        f.werte.Txt[L::Vertragsgrundlagen] = QStringLiteral("Angebot 0020");
        f.werte.Txt[L::Unterlagen] = QStringLiteral("nicht geändert");
        // The first and third flags mark `Fuer` and `Vertragsgrundlagen`. `Unterlagen` got a new
        // text but no flag, which shows that the flag decides about writing and not a comparison
        // of the texts.
        f.geaendert = {true, false, true, false};
        // The internal number, the category and the date since when have no flag among the four.
        // They are saved with the header into the chain at `PtrKd`.
        f.werte.Im[L::ImKdIntern] = QStringLiteral("4711");
        f.werte.KdKategorie = QStringLiteral("A");
        f.werte.KdSeit = QStringLiteral("01.02.2020");
        ASSERT_EQ(f.ok(), L::Gespeichert::Ja);
    }
    k = rechnung(kSatz0002);
    EXPECT_EQ(kette(QStringLiteral("f"), QStringLiteral("0002"), k.PtrTxF).trimmed(),
              QStringLiteral("Errichtung der Lagerhalle"));
    // A text that is not marked keeps its chain where it was, and the header still points to it.
    EXPECT_EQ(k.PtrTxL, alt);
    EXPECT_EQ(kette(QStringLiteral("v"), QStringLiteral("0002"), k.PtrTxV).trimmed(),
              QStringLiteral("Angebot 0020"));
    EXPECT_EQ(k.PtrTxR, 0);  // not marked as changed: not written
    ASSERT_NE(k.PtrKd, 0);
    Fenster wieder(kSatz0002);
    ASSERT_EQ(wieder.laden(), L::Geladen::Ja);
    EXPECT_EQ(wieder.werte.Txt[L::Fuer].trimmed(), QStringLiteral("Errichtung der Lagerhalle"));
    EXPECT_EQ(wieder.werte.Im[L::ImKdIntern], QStringLiteral("4711"));
    EXPECT_EQ(wieder.werte.KdKategorie, QStringLiteral("A"));
    EXPECT_EQ(wieder.werte.KdSeit, QStringLiteral("01.02.2020"));
}

TEST_F(RechnungsKopfLogikTest, TheCustomerTakeOverFillsBlockRAndTheDeliveryTakeOverBlockL) {
    qint32 huber = adresse(QStringLiteral("HUBER"), QStringLiteral("Huber Bau"), QStringLiteral("AT"));
    {
        // Category and customer date are set in the address register itself. The record is fetched
        // first, so that writing it back keeps its other fields, and the register is closed before
        // the window takes the address over.
        ADRV3Cls a;
        ASSERT_TRUE(a.OpenADR(100));
        a.GetADR(huber);
        a.KuKa(QStringLiteral("B"));
        a.KdSeit(QStringLiteral("03.04.2019"));
        ASSERT_TRUE(a.PutADR());
        a.CloseADR();
    }
    Fenster f(kSatz0002);
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    f.werte.Im[L::ImRAdr4] = QStringLiteral("bleibt");
    // The flag picks the target: false fills the invoice address, true the delivery address.
    ASSERT_TRUE(f.logik.AdresseUebernehmen(huber, false, f.werte));
    EXPECT_EQ(f.werte.Im[L::ImKdNr], QStringLiteral("HUBER"));
    EXPECT_EQ(f.werte.Im[L::ImRAdr1], QStringLiteral("Huber Bau"));
    EXPECT_EQ(f.werte.Im[L::ImRAdr3], QStringLiteral("Huber Bau 3"));
    EXPECT_EQ(f.werte.Im[L::ImRAdr4], QStringLiteral("bleibt"));
    EXPECT_EQ(f.werte.Im[L::ImROrt1], QStringLiteral("Wien"));
    EXPECT_EQ(f.werte.RLandName, QStringLiteral("Österreich"));
    EXPECT_EQ(f.werte.KdKategorie, QStringLiteral("B"));
    EXPECT_EQ(f.werte.KdSeit, QStringLiteral("03.04.2019"));
    // The first take-over must not touch the delivery block, which is still empty here and is
    // filled by the second call.
    EXPECT_TRUE(f.werte.Im[L::ImLKdNr].isEmpty());
    ASSERT_TRUE(f.logik.AdresseUebernehmen(huber, true, f.werte));
    EXPECT_EQ(f.werte.Im[L::ImLKdNr], QStringLiteral("HUBER"));
    EXPECT_EQ(f.werte.Im[L::ImLAdr2], QStringLiteral("Huber Bau 2"));
    EXPECT_EQ(f.werte.Im[L::ImLLndCode], QStringLiteral("AT"));
}

TEST_F(RechnungsKopfLogikTest, PaymentsAreWrittenWithTheHeaderSkoAsOneOrZeroAndTheCancelBit) {
    GLTyp::RechnungKopf k = rechnung(kSatz0002);
    k.RBet = 500;
    // Another flag bit (bit 9, the second byte's highest) that the window leaves alone.
    k.Bit = QByteArray("\x00\x80", 2);
    rechnungSchreiben(kSatz0002, k);
    struct Fall {
        bool skonto, storniert;
        double sko;
        // Needs its length given when it is turned into bytes: the second value starts with a zero
        // byte and would otherwise end up empty.
        const char* bit;
    };
    // Both cases use the same record. The first sets the discount and the cancel bit (0x40 in the
    // first byte), the second takes them back, and the 0x80 in the second byte has to stay through
    // both.
    for (const Fall& fall : {Fall{true, true, 1.0, "\x40\x80"}, Fall{false, false, 0.0, "\x00\x80"}}) {
        Fenster f(kSatz0002);
        ASSERT_EQ(f.laden(), L::Geladen::Ja);
        ZahlungenMaske m = ZahlungenLogik::Zeigen(f.werte.zahlung);
        EXPECT_EQ(m.RBet, QStringLiteral("500,00"));
        m.ZBet = QStringLiteral("450,00");
        m.IDat = QStringLiteral("20.03.2026");
        m.Skonto = fall.skonto;
        m.Storniert = fall.storniert;
        // Turns the mask's texts back into values, on top of the payments loaded before.
        // `stornoFest()` tells it whether a cancellation already saved may still be undone.
        f.werte.zahlung = ZahlungenLogik::Nehmen(m, f.werte.zahlung, f.logik.stornoFest());
        ASSERT_EQ(f.ok(), L::Gespeichert::Ja);
        const GLTyp::RechnungKopf n = rechnung(kSatz0002);
        EXPECT_DOUBLE_EQ(n.ZBet, 450);
        EXPECT_DOUBLE_EQ(n.SKo, fall.sko);
        EXPECT_EQ(n.IDat, zk::EDate2Num(QStringLiteral("20.03.2026")));
        // Entering the one date must not fill the other.
        EXPECT_EQ(n.PDat, 0);
        EXPECT_EQ(roh(kSatz0002).mid(725, 2), QByteArray(fall.bit, 2));
        EXPECT_DOUBLE_EQ(n.RBet, 500);
    }
}

TEST_F(RechnungsKopfLogikTest, AHeaderHeldByAnotherUserOpensReadOnlyAndWritesNothing) {
    // "ABC" is not the user of this window, who locks as "TST".
    sperren(kSatz0002, QStringLiteral("ABC"));
    const QByteArray vorher = roh(kSatz0002);
    Fenster f(kSatz0002);
    // A lock held by someone else does not make loading fail. The header is shown, and
    // `nurLesen()` carries the restriction.
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    EXPECT_TRUE(f.logik.nurLesen());
    // Changes a header field, a payment and the texts, since these are saved in different ways and
    // none of them may get through.
    f.werte.Im[L::ImTit] = QStringLiteral("anders");
    f.werte.zahlung.ZBet = 99;
    f.geaendert = {true, true, true, true};
    f.werte.Txt[0] = QStringLiteral("neu");
    EXPECT_EQ(f.ok(), L::Gespeichert::NurLesen);
    // The comparison takes in the lock field, so the other user's lock is neither replaced nor
    // released.
    EXPECT_EQ(roh(kSatz0002), vorher);
}

// Another desk deleted the invoice while the window was open: the save says
// so and writes neither the header nor a chain (its blocks may belong to
// another document by now).
TEST_F(RechnungsKopfLogikTest, AnInvoiceDeletedMeanwhileIsReportedAndNothingIsWritten) {
    Fenster f(kSatz0002);
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    // The deletion has to come after loading. The window then holds values of a record that no
    // longer is its invoice, which the save must find out by looking at the file again.
    andererPlatz([&](qint16, qint16) {
        qint32 weg = kSatz0002;
        ASSERT_TRUE(BIBModul01::DB_Delete(z5r, weg));
    });
    // Taken after the deletion, so a difference can only come from the save. The file of the
    // chains is included because a text is marked as changed below and would be written there.
    const QByteArray r = zk::test::ReadFile(z5r), fdatei = zk::test::ReadFile(z5f);
    f.werte.Im[L::ImTit] = QStringLiteral("Verloren");
    f.werte.Txt[L::Fuer] = QStringLiteral("Text");
    f.geaendert = {true, false, false, false};
    ui().expectMessage(
        QStringLiteral("Die Rechnung mit der Nummer ´0002´ ist nicht mehr vorhanden !\n\n"
                       "Die vorgenommenen Änderungen können nicht gespeichert werden !"));
    EXPECT_EQ(f.ok(), L::Gespeichert::Fehlt);
    ui().verifyAllUsed();
    EXPECT_EQ(ui().shownMessages().back().style, zk::MsgStyle::vbCritical);
    EXPECT_EQ(zk::test::ReadFile(z5r), r);
    EXPECT_EQ(zk::test::ReadFile(z5f), fdatei);
}

TEST_F(RechnungsKopfLogikTest, TheLockStaysThroughASaveThatLeavesTheWindowOpen) {
    Fenster f(kSatz0002);
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    EXPECT_EQ(T(rechnung(kSatz0002).Lock), QStringLiteral("TST"));
    // A save with the window still open has to keep the lock, or another user could start editing
    // an invoice that is still on this screen.
    ASSERT_EQ(f.zwischendurch(), L::Gespeichert::Ja);
    EXPECT_EQ(T(rechnung(kSatz0002).Lock), QStringLiteral("TST"));
    // Cancelling writes no values and only gives the lock back, which the result says.
    ASSERT_EQ(f.abbrechen(), L::Gespeichert::NurSperre);
    EXPECT_EQ(T(rechnung(kSatz0002).Lock), QString());
}

TEST_F(RechnungsKopfLogikTest, ASentInvoiceUnderTheLawChangesOnlyItsPaymentsAndDunningMark) {
    voll();
    GLTyp::RechnungKopf k = rechnung(kSatz0002);
    k.VersFlag = -1;
    // `voll()` sets the dunning mark. It is cleared here so that setting it in the window makes a
    // change to look for.
    k.ManMa = 0;
    k.Bit = QByteArray("\x40\x00", 2);  // cancelled and saved so
    rechnungSchreiben(kSatz0002, k);
    gesetz(-1);
    const QByteArray vorher = roh(kSatz0002);
    Fenster f(kSatz0002);
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    // The invoice is locked as sent but not read-only: the save goes through and returns `Ja`, and
    // drops what may no longer change.
    EXPECT_TRUE(f.logik.versandtGesperrt());
    EXPECT_TRUE(f.logik.stornoFest());
    EXPECT_FALSE(f.logik.nurLesen());
    // The title, the customer data, a text and the sent mark are tried together. The save must
    // ignore them without failing, as the payment is still to be written.
    f.werte.Im[L::ImTit] = QStringLiteral("geändert");
    f.werte.Im[L::ImKdIntern] = QStringLiteral("12");
    f.werte.Txt[L::Fuer] = QStringLiteral("neu");
    f.geaendert = {true, false, false, false};
    f.werte.VersFlag = false;
    f.werte.ManMa = true;
    ZahlungenMaske m = ZahlungenLogik::Zeigen(f.werte.zahlung);
    // The point separates thousands and the comma decimals, so this is read as 1200.
    m.ZBet = QStringLiteral("1.200,00");
    // Has no effect, because `stornoFest()` is true for a cancellation already saved under the
    // law.
    m.Storniert = false;
    f.werte.zahlung = ZahlungenLogik::Nehmen(m, f.werte.zahlung, f.logik.stornoFest());
    ASSERT_EQ(f.ok(), L::Gespeichert::Ja);

    const GLTyp::RechnungKopf n = rechnung(kSatz0002);
    EXPECT_DOUBLE_EQ(n.ZBet, 1200);
    EXPECT_EQ(n.ManMa, -1);
    EXPECT_EQ(n.VersFlag, -1);
    EXPECT_EQ(roh(kSatz0002).mid(725, 2), QByteArray("\x40\x00", 2));
    QByteArray nachher = roh(kSatz0002);
    // Only these two fields may differ. Once their old bytes are put back the record must match,
    // which also proves that the pointers to the text and customer chains were not set.
    for (const char* feld : {"ZBet", "ManMa"}) {
        const GLTyp::FieldInfo* fi = GLTyp::FindField(GLTyp::RechnungKopf::kFields, feld);
        nachher.replace(fi->offset, fi->width, vorher.mid(fi->offset, fi->width));
    }
    EXPECT_EQ(nachher, vorher);
}

TEST_F(RechnungsKopfLogikTest, WithTheLawOffASentMarkAndACancellationCanBeCleared) {
    GLTyp::RechnungKopf k = rechnung(kSatz0002);
    k.VersFlag = -1;
    k.Bit = QByteArray("\x40\x00", 2);
    rechnungSchreiben(kSatz0002, k);
    // `gesetz()` is not called here, so the invoice file still has the law off. The same sent and
    // cancelled invoice can then be edited freely.
    Fenster f(kSatz0002);
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    EXPECT_FALSE(f.logik.versandtGesperrt());
    EXPECT_FALSE(f.logik.stornoFest());
    f.werte.VersFlag = false;
    f.werte.Im[L::ImTit] = QStringLiteral("frei");
    f.werte.zahlung.setStorniert(false);
    ASSERT_EQ(f.ok(), L::Gespeichert::Ja);
    const GLTyp::RechnungKopf n = rechnung(kSatz0002);
    EXPECT_EQ(n.VersFlag, 0);
    EXPECT_EQ(T(n.Tit), QStringLiteral("frei"));
    // With the law off the cancel bit really goes to 0 on disk.
    EXPECT_EQ(roh(kSatz0002).mid(725, 2), QByteArray("\x00\x00", 2));
}

TEST_F(RechnungsKopfLogikTest, TheLawSwitchedOnByAnotherCopyMeanwhileHoldsAtTheSave) {
    GLTyp::RechnungKopf k = rechnung(kSatz0002);
    k.VersFlag = -1;
    rechnungSchreiben(kSatz0002, k);
    Fenster f(kSatz0002);
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    // At loading the law was still off, so the window let the user edit. A save that relied on
    // this earlier answer would clear the sent mark.
    EXPECT_FALSE(f.logik.versandtGesperrt());
    gesetz(1);  // any value but 0 is on
    f.werte.VersFlag = false;
    f.werte.Im[L::ImTit] = QStringLiteral("zu spät");
    // The save still reports success. The edits are left out, as for an invoice that was locked
    // from the start.
    ASSERT_EQ(f.ok(), L::Gespeichert::Ja);
    const GLTyp::RechnungKopf n = rechnung(kSatz0002);
    EXPECT_EQ(n.VersFlag, -1);
    EXPECT_EQ(T(n.Tit), QString());
}

TEST_F(RechnungsKopfLogikTest, TheProjectsQuotesAreOfferedForTheBaseQuote) {
    mitKanal([&](qint16 a, qint16) {
        GLTyp::AnbotKopf q;
        // The header is emptied first, so the fields not set below hold defined values when the
        // whole record is written.
        modZk4_01::AnbotKopfLeeren(q);
        q.Nr = BIBModul01::PadRight(QStringLiteral("0020"), 10);
        q.KdNr = BIBModul01::PadRight(QStringLiteral("HUBER"), 10);
        q.Tit = BIBModul01::PadRight(QStringLiteral("Halle"), 40);
        EXPECT_TRUE(zk::storage::PutRecord(a, KopfDateiTest::kAnbotSatz0020, q.toBytes()).ok());
    });
    // Called on the class without a window: the offer depends on the project's quotes and not on
    // the invoice being edited.
    const QList<L::Anbot> anbote = L::Anbote();
    ASSERT_EQ(anbote.size(), 3);
    // Number, customer and title come without their padding, although they were written at widths
    // of 10, 10 and 40.
    EXPECT_EQ(anbote[1].nr, QStringLiteral("0020"));
    EXPECT_EQ(anbote[1].kdNr, QStringLiteral("HUBER"));
    EXPECT_EQ(anbote[1].tit, QStringLiteral("Halle"));
}

}  // namespace RechnungsKopfLogikTestDetail

// Loading an order header into the window's values and saving them back:
// the fields, the lock, read-only orders, Cancel, the head text and notes by
// their changed flags, the reload after the position editor, an order
// another copy moved or deleted, and the address of the VAT-number check.
#include <gtest/gtest.h>

#include "base/core/DateUtil.h"
#include "quotes/core/tests/AuftragsKopfTestSupport.h"
#include "quotes/core/tests/KopfTestFelder.h"

namespace AuftragsKopfLogikTestDetail {

using AuftragsKopfTest::Fenster;
using AuftragsKopfTest::kSatz0020;
using AuftragsKopfTest::kSatz0030;
using L = AuftragsKopfLogik;

// Offset of the six-character lock field within a 512-byte order record, counted from 0. The
// Cancel test uses it to build the expected file byte by byte.
constexpr int kLockFeld = 464;

// Tests work through `Fenster`, which holds the logic together with the window's values and
// changed flags, and compare the result with the order record on disk.
class AuftragsKopfLogikTest : public AuftragsKopfTest::Projekt {
protected:
    // Order "0020" with every field the window shows filled, and some it does not.
    GLTyp::AuftragKopf voll() {
        GLTyp::AuftragKopf k = auftrag(kSatz0020);
        // The shared filling comes first; the lines after it set the status, VAT number and
        // rounding the tests below count on.
        KopfTestFelder::Fuellen(k);
        k.Stat = 1;
        k.UIDNr = BIBModul01::PadRight(QStringLiteral("ATU12345678"), 14);
        k.Rund = 3;
        auftragSchreiben(kSatz0020, k);
        // Returned as written, so a test can keep it as the state before the save.
        return k;
    }
};

TEST_F(AuftragsKopfLogikTest, LoadingFillsEveryControlAndBothTextsFromTheRecord) {
    // The address has to exist before the load, because `L4` shows its name, looked up from the
    // order.
    adresse(QStringLiteral("BAU1"), QStringLiteral("Baustelle Ring"));
    GLTyp::AuftragKopf k = voll();
    // The chains are written first, since the header needs their pointers before it is stored.
    k.PtrTxD = ketteSchreiben(QStringLiteral("d"), QStringLiteral("0020"), QStringLiteral("{\\rtf1 Kopf}"));
    k.PtrTxE = ketteSchreiben(QStringLiteral("e"), QStringLiteral("0020"), QStringLiteral("Notiz"));
    auftragSchreiben(kSatz0020, k);
    Fenster f(kSatz0020);
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    const AuftragsKopfWerte& w = f.werte;
    for (const KopfTestFelder::Box& c : KopfTestFelder::Gezeigt<L>(L::ImAdr4))
        EXPECT_EQ(w.Im[c.im], QString::fromUtf8(c.text)) << c.im;
    EXPECT_EQ(w.Im[L::ImUIDNr], QStringLiteral("ATU12345678"));
    // The label keeps the number's padding to ten characters, unlike the boxes checked above.
    EXPECT_EQ(w.L1, QStringLiteral("0020      "));
    EXPECT_EQ(w.L4, QStringLiteral("Baustelle Ring"));
    EXPECT_EQ(w.L15, QStringLiteral("Österreich"));
    EXPECT_EQ(w.L22, QStringLiteral("EUR"));
    EXPECT_EQ(w.Cmb1[L::CmbStat], 1);
    EXPECT_EQ(w.Cmb1[L::CmbPa], 1);
    EXPECT_EQ(w.Cmb1[L::CmbRund], 3);
    EXPECT_EQ(w.Chk[0], 1);
    EXPECT_EQ(w.Chk[1], 1);
    EXPECT_TRUE(f.logik.Chk1Frei());
    EXPECT_EQ(w.Txt[L::Kopftext], QStringLiteral("{\\rtf1 Kopf}"));
    EXPECT_EQ(w.Txt[L::Notizen], QStringLiteral("Notiz"));
    EXPECT_EQ(f.logik.StatusBeimLaden(), 1);
    // `StatusChanged` compares its argument with the status at loading, here 1: 1 is no change, 0
    // is one.
    EXPECT_FALSE(f.logik.StatusChanged(1));
    EXPECT_TRUE(f.logik.StatusChanged(0));
    EXPECT_EQ(auftrag(kSatz0020).Lock, QStringLiteral("TST   ")) << "the lock is taken";
}

TEST_F(AuftragsKopfLogikTest, OddStoredValuesShowAsTheListsAndBoxesAllow) {
    const struct {
        // The first three columns are stored in the record, the others are what the window must
        // make of them. Rounding 7 and -1 both fall back to entry 0, while 4 is kept. The second
        // box is free only when the first is ticked, and a stored `RabShow` of -1 shows as 0 if
        // `RabJN` is 0.
        qint16 rund, rabJN, rabShow;
        int rundListe, chk0, chk1;
        bool chk1Frei;
    } faelle[] = {
        {7, 0, -1, 0, 0, 0, false},  // rounding outside the list; showing without calculating
        {-1, -1, 0, 0, 1, 0, true},  // a negative rounding; calculating without showing
        {4, 1, 1, 4, 1, 1, true},    // a stored 1 counts as ticked
    };
    for (const auto& c : faelle) {
        GLTyp::AuftragKopf k = auftrag(kSatz0020);
        k.Rund = c.rund;
        k.RabJN = c.rabJN;
        k.RabShow = c.rabShow;
        // A blank lock lets each case open the order for editing.
        k.Lock = QStringLiteral("      ");
        auftragSchreiben(kSatz0020, k);
        Fenster f(kSatz0020);
        ASSERT_EQ(f.laden(), L::Geladen::Ja);
        EXPECT_EQ(f.werte.Cmb1[L::CmbRund], c.rundListe) << c.rund;
        EXPECT_EQ(f.werte.Chk[0], c.chk0) << c.rund;
        EXPECT_EQ(f.werte.Chk[1], c.chk1) << c.rund;
        EXPECT_EQ(f.logik.Chk1Frei(), c.chk1Frei) << c.rund;
        // Cancel gives the lock back, and its result also proves that the order was not opened
        // read-only.
        EXPECT_EQ(f.abbrechen(), L::Gespeichert::NurSperre);
    }
}

TEST_F(AuftragsKopfLogikTest, SavingTakesEachControlBackIntoItsField) {
    const GLTyp::AuftragKopf vorher = voll();
    Fenster f(kSatz0020);
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    AuftragsKopfWerte& w = f.werte;
    w.Im[L::ImTit] = QStringLiteral("Neubau");
    w.Im[L::ImBauVorh].clear();  // emptied: stored empty
    // The empty mask of the date box, not an empty string; it has to be stored as 0.
    w.Im[L::ImDat] = QStringLiteral("__.__.____");
    w.Im[L::ImUIDNr] = QStringLiteral("DE1234567890123456");  // longer than the field
    w.Im[L::ImAdr4] = QStringLiteral("Vierte Zeile");
    w.Im[L::ImOrt2] = QStringLiteral("Zweiter Ort");
    // Text that is no number is stored as 0, while "3,25" below is read with its decimal comma as
    // 3.25.
    w.Im[L::ImZuLo] = QStringLiteral("abc");
    w.Im[L::ImZuSo] = QStringLiteral("3,25");
    w.Im[L::ImFaktor] = QStringLiteral("1,5");
    w.Cmb1[L::CmbStat] = 0;
    w.Cmb1[L::CmbPa] = 0;
    w.Cmb1[L::CmbRund] = 2;
    // Ticked is stored as -1 and unticked as 0, so this pair must come back as `RabJN` -1 and
    // `RabShow` 0.
    w.Chk = {1, 0};
    ASSERT_EQ(f.ok(), L::Gespeichert::Ja);
    const GLTyp::AuftragKopf k = auftrag(kSatz0020);
    EXPECT_EQ(k.Tit.trimmed(), QStringLiteral("Neubau"));
    EXPECT_EQ(k.BauVorh.trimmed(), QString());
    EXPECT_EQ(k.Dat, 0) << "an empty date box stores no day";
    EXPECT_EQ(k.UIDNr, QStringLiteral("DE123456789012")) << "the first 14 characters";
    EXPECT_EQ(k.Adr4.trimmed(), QStringLiteral("Vierte Zeile"));
    EXPECT_EQ(k.Ort2.trimmed(), QStringLiteral("Zweiter Ort"));
    EXPECT_EQ(k.ZuLo, 0.0);
    EXPECT_EQ(k.ZuSo, 3.25);
    // This box was not touched: the value goes into the window and back to the record without
    // loss.
    EXPECT_EQ(k.Mwst, 20.0);
    EXPECT_EQ(k.FWaehF, 1.5);
    EXPECT_EQ(k.Stat, 0);
    EXPECT_EQ(k.pa, 0);
    EXPECT_EQ(k.Rund, 2);
    EXPECT_EQ(k.RabJN, -1);
    EXPECT_EQ(k.RabShow, 0);
    // OK also releases the lock taken by the load, leaving six blanks.
    EXPECT_EQ(k.Lock, QStringLiteral("      "));
    // What the window does not show passes through.
    EXPECT_EQ(k.Waeh, vorher.Waeh);
    EXPECT_EQ(k.Bet, vorher.Bet);
    EXPECT_EQ(k.PtrPos, vorher.PtrPos);
    EXPECT_EQ(k.PtrDrOpt, vorher.PtrDrOpt);
    EXPECT_EQ(k.PtrDrForm, vorher.PtrDrForm);
    EXPECT_EQ(k.PtrCRM, vorher.PtrCRM);
    EXPECT_EQ(k.Bit, vorher.Bit);
    EXPECT_EQ(k.PtrTxD, 0) << "an unchanged text keeps its pointer";
}

TEST_F(AuftragsKopfLogikTest, AnOrderHeldElsewhereOpensReadOnlyAndIsNeverWritten) {
    // One name of another user and the row of asterisks that marks a protected order; both must
    // lead to the same read-only window.
    for (const char* sperre : {"XY", "******"}) {
        SCOPED_TRACE(sperre);
        auftragSperren(kSatz0020, QString::fromLatin1(sperre));
        // Read after the lock is set, so the comparison also proves that the foreign lock is
        // neither replaced nor cleared.
        const QByteArray vorher = zk::test::ReadFile(z5g), fdatei = zk::test::ReadFile(z5f);
        Fenster f(kSatz0020);
        ASSERT_EQ(f.laden(), L::Geladen::Ja);
        EXPECT_TRUE(f.logik.nurLesen());
        EXPECT_FALSE(f.logik.Chk1Frei());
        f.werte.Im[L::ImTit] = QStringLiteral("Darf nicht");
        f.werte.Txt[L::Kopftext] = QStringLiteral("Darf nicht");
        // The flags are set as for a real edit, so nothing but the read-only state can keep the
        // texts from being written.
        f.geaendert = {true, true};
        EXPECT_EQ(f.ok(), L::Gespeichert::NurLesen);
        // Cancel has no lock of its own to release here and must leave the record alone as well.
        EXPECT_EQ(f.abbrechen(), L::Gespeichert::NurLesen);
        EXPECT_EQ(zk::test::ReadFile(z5g), vorher);
        EXPECT_EQ(zk::test::ReadFile(z5f), fdatei);
    }
}

TEST_F(AuftragsKopfLogikTest, CancelWritesOnlyTheLockField) {
    voll();
    // Read again to add a head text to the filled record, so that there is a chain Cancel could
    // wrongly overwrite.
    GLTyp::AuftragKopf k = auftrag(kSatz0020);
    k.PtrTxD = ketteSchreiben(QStringLiteral("d"), QStringLiteral("0020"), QStringLiteral("Alt"));
    auftragSchreiben(kSatz0020, k);
    Fenster f(kSatz0020);
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    // Taken after the load, so the copy already contains this user's lock, which is the one thing
    // Cancel may change.
    const QByteArray gesperrt = zk::test::ReadFile(z5g), fdatei = zk::test::ReadFile(z5f);
    f.werte.Im[L::ImTit] = QStringLiteral("Verworfen");
    f.werte.Cmb1[L::CmbStat] = 0;
    f.werte.Txt[L::Kopftext] = QStringLiteral("Neuer Kopftext");
    f.geaendert = {true, true};
    EXPECT_EQ(f.abbrechen(), L::Gespeichert::NurSperre);
    QByteArray erwartet = gesperrt;
    // Records count from 1, so record n begins at byte (n - 1) * 512: for record 2 the lock would
    // lie at 512 + 464 = 976.
    erwartet.replace((kSatz0020 - 1) * 512 + kLockFeld, 6, "      ");
    EXPECT_EQ(zk::test::ReadFile(z5g), erwartet) << "only the lock field changed";
    EXPECT_EQ(zk::test::ReadFile(z5f), fdatei) << "no text written";
    EXPECT_TRUE(f.logik.StatusChanged(0)) << "the list still learns of the status chosen";
}

TEST_F(AuftragsKopfLogikTest, TextsAreWrittenByTheirChangedFlagsThroughTheBlocksTheyWereReadWith) {
    GLTyp::AuftragKopf k = auftrag(kSatz0020);
    k.PtrTxD = ketteSchreiben(QStringLiteral("d"), QStringLiteral("0020"), QStringLiteral("Alter Kopf"));
    k.PtrTxE = ketteSchreiben(QStringLiteral("e"), QStringLiteral("0020"), QStringLiteral("Alte Notiz"));
    auftragSchreiben(kSatz0020, k);
    // Each row: what the controls hold, which flags are set, and what the header then points to.
    const struct {
        const char* kopf;
        const char* notiz;
        // A text is written if its flag is set, whatever the control holds. The first row changes
        // both texts without a flag, and both old ones stay.
        bool kopfGeaendert, notizGeaendert;
        const char* kopfDanach;   // nullptr: pointer 0
        const char* notizDanach;  // nullptr: pointer 0
    } faelle[] = {
        {"Geändert, kein Merker", "Auch", false, false, "Alter Kopf", "Alte Notiz"},
        {"Neuer Kopf", "Alte Notiz", true, false, "Neuer Kopf", "Alte Notiz"},
        {"Neuer Kopf", "\n", false, true, "Neuer Kopf", nullptr},  // a single line end is no text
        {"   ", "Wieder eine Notiz", true, true, nullptr, "Wieder eine Notiz"},
    };
    // Follows the head text's pointer from row to row, to show that a rewritten text begins at the
    // same block as before.
    qint32 altKopf = k.PtrTxD;
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.kopf);
        Fenster f(kSatz0020);
        ASSERT_EQ(f.laden(), L::Geladen::Ja);
        f.werte.Txt = {QString::fromUtf8(c.kopf), QString::fromUtf8(c.notiz)};
        f.geaendert = {c.kopfGeaendert, c.notizGeaendert};
        ASSERT_EQ(f.ok(), L::Gespeichert::Ja);
        const GLTyp::AuftragKopf n = auftrag(kSatz0020);
        if (c.kopfDanach) {
            ASSERT_NE(n.PtrTxD, 0);
            EXPECT_EQ(kette(QStringLiteral("d"), QStringLiteral("0020"), n.PtrTxD),
                      QString::fromUtf8(c.kopfDanach));
            if (altKopf != 0) {
                EXPECT_EQ(n.PtrTxD, altKopf) << "the chain's blocks are reused";
            }
            altKopf = n.PtrTxD;
        } else {
            // A text of nothing but blanks counts as none, and the header then points to no chain.
            EXPECT_EQ(n.PtrTxD, 0);
        }
        if (c.notizDanach) {
            ASSERT_NE(n.PtrTxE, 0);
            EXPECT_EQ(kette(QStringLiteral("e"), QStringLiteral("0020"), n.PtrTxE),
                      QString::fromUtf8(c.notizDanach));
        } else {
            EXPECT_EQ(n.PtrTxE, 0);
        }
    }
}

TEST_F(AuftragsKopfLogikTest, OnlyTheReturnFromThePositionsLoadsAgainAndTheLockStays) {
    Fenster f(kSatz0020);
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    f.werte.Im[L::ImTit] = QStringLiteral("Getippt");
    EXPECT_EQ(f.laden(), L::Geladen::Unveraendert) << "a plain switch keeps the edits";
    // Saves without closing, as before opening another editor: the edits reach the record, the
    // lock remains.
    ASSERT_EQ(f.zwischendurch(), L::Gespeichert::Ja);  // "ID_ADR"
    EXPECT_EQ(auftrag(kSatz0020).Lock, QStringLiteral("TST   ")) << "the lock stays through the save";
    EXPECT_EQ(f.laden(), L::Geladen::Unveraendert) << "back from the address editor: nothing read";
    // The position editor changed the status meanwhile.
    ASSERT_EQ(f.zwischendurch(), L::Gespeichert::Ja);
    // Set after the save and before the next load. Without it the load answers `Unveraendert` and
    // the status written below would not be noticed.
    f.logik.KopfNeuLaden = true;
    GLTyp::AuftragKopf k = auftrag(kSatz0020);
    k.Stat = 1;
    auftragSchreiben(kSatz0020, k);
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    // The load clears the request itself, so a later plain switch does not read the record again.
    EXPECT_FALSE(f.logik.KopfNeuLaden);
    // The typed title survives the reload because the save in between had already stored it.
    EXPECT_EQ(f.werte.Im[L::ImTit], QStringLiteral("Getippt"));
    EXPECT_EQ(f.logik.StatusBeimLaden(), 1) << "renewed by the load";
    EXPECT_FALSE(f.logik.nurLesen()) << "the user's own lock does not make it read-only";
    ASSERT_EQ(f.ok(), L::Gespeichert::Ja);
    EXPECT_EQ(auftrag(kSatz0020).Lock, QStringLiteral("      "));
}

TEST_F(AuftragsKopfLogikTest, AnOrderDeletedMeanwhileIsReportedAndNoChainIsWritten) {
    Fenster f(kSatz0020);
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    // Deletes the order as another desk while this window still holds its values.
    andererPlatz([&](qint16, qint16) {
        qint32 weg = kSatz0020;
        ASSERT_TRUE(BIBModul01::DB_Delete(z5g, weg));
    });
    // Copied after the deletion, so any later difference would come from the attempt to save.
    const QByteArray g = zk::test::ReadFile(z5g), fdatei = zk::test::ReadFile(z5f);
    f.werte.Txt[L::Notizen] = QStringLiteral("Notiz");
    // A changed text makes the order of steps matter: the record must be found before the chain is
    // written, or a chain would be left that no header points to.
    f.geaendert = {false, true};
    ui().expectMessage(
        QStringLiteral("Der Auftrag mit der Nummer ´0020´ ist nicht mehr vorhanden !\n\n"
                       "Die vorgenommenen Änderungen können nicht gespeichert werden !"));
    EXPECT_EQ(f.ok(), L::Gespeichert::Fehlt);
    EXPECT_EQ(ui().shownMessages().back().style, zk::MsgStyle::vbCritical);
    EXPECT_EQ(zk::test::ReadFile(z5g), g);
    EXPECT_EQ(zk::test::ReadFile(z5f), fdatei);
}

TEST_F(AuftragsKopfLogikTest, AnOrderPushedBeyondTheLastRecordKnownAtOpeningIsStillSaved) {
    Fenster f(kSatz0030);
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    // Both numbers sort before 0030, so each insert moves the open order up by one record.
    mitAuftraegen([&](qint16 k) {
        for (const char* nr : {"0001", "0002"}) auftragEinfuegen(QString::fromLatin1(nr), k);
    });
    f.werte.Im[L::ImTit] = QStringLiteral("Weitergerückt");
    ASSERT_EQ(f.ok(), L::Gespeichert::Ja);
    // The save finds the order by its number and corrects the remembered record number; writing to
    // the old place would have overwritten another order.
    EXPECT_EQ(f.logik.pCurrSaNr, kSatz0030 + 2);
    EXPECT_EQ(auftrag(kSatz0030 + 2).Tit.trimmed(), QStringLiteral("Weitergerückt"));
}

TEST_F(AuftragsKopfLogikTest, TheTakeOverFillsTheOrderAddressAndKeepsTheFourthLineAndTheSecondTown) {
    const qint32 satz = adresse(QStringLiteral("KUNDE2"), QStringLiteral("Maier"), QStringLiteral("DE"));
    // The VAT number is added to the address separately; a fatal failure in the helper must end
    // this test too, hence the wrapper.
    ASSERT_NO_FATAL_FAILURE(KopfDateiTest::UidSetzen(satz, QStringLiteral("DE999")));
    Fenster f(kSatz0020);
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    f.werte.Im[L::ImAdr4] = QStringLiteral("bleibt");
    f.werte.Im[L::ImOrt2] = QStringLiteral("bleibt auch");
    // Fills the window's values from the address record. The fourth line and second town typed
    // above must survive, so they differ from anything the address supplies.
    ASSERT_TRUE(f.logik.AdresseUebernehmen(satz, f.werte));
    const struct {
        int im;
        const char* text;
    } faelle[] = {{L::ImKdNr, "KUNDE2"},       {L::ImUIDNr, "DE999"},  {L::ImAdr1, "Maier"},
                  {L::ImAdr2, "Maier 2"},      {L::ImAdr3, "Maier 3"}, {L::ImAdr4, "bleibt"},
                  {L::ImStr, "Hauptstraße 1"}, {L::ImPlz, "1010"},     {L::ImOrt1, "Wien"},
                  {L::ImOrt2, "bleibt auch"},  {L::ImLandID, "DE"}};
    for (const auto& c : faelle) EXPECT_EQ(f.werte.Im[c.im], QString::fromUtf8(c.text)) << c.im;
    // The country name has to follow the new country code, not stay at that of the order loaded.
    EXPECT_EQ(f.werte.L15, QStringLiteral("Deutschland"));
}

TEST_F(AuftragsKopfLogikTest, TheVatCheckOpensOnlyWebAddressesOfTheMachineWideSetting) {
    // Fetched once at the start as the expected value for each setting that is not accepted.
    const QString eingebaut = L::UidNrAdresseEingebaut();
    const struct {
        const char* wert;      // nullptr: not set
        const char* erwartet;  // nullptr: the built-in address
    } faelle[] = {
        {nullptr, nullptr},
        {"", nullptr},
        {"http://pruefung.example.org/uid", "http://pruefung.example.org/uid"},
        {"https://pruefung.example.org/?lang=de", "https://pruefung.example.org/?lang=de"},
        {"file:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"/usr/bin/xterm", nullptr},
        {"https://", nullptr},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.wert ? c.wert : "(none)");
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, zk::programIdentity().gCommonKey,
                                 QStringLiteral("UIDNrCheck"), QString::fromUtf8(c.wert ? c.wert : ""));
        EXPECT_EQ(L::UidNrAdresse(), c.erwartet ? QString::fromUtf8(c.erwartet) : eingebaut);
        // Falling back must not replace the stored setting, so it is read again after the call.
        const QVariant danach = BIBModul01::Reg_GetValue(
            BIBModul01::HKEY_LOCAL_MACHINE, zk::programIdentity().gCommonKey, QStringLiteral("UIDNrCheck"));
        EXPECT_EQ(danach.toString(), QString::fromUtf8(c.wert ? c.wert : ""))
            << "the setting is never written back";
    }
    // The user's own scope does not count.
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, zk::programIdentity().gCommonKey,
                             QStringLiteral("UIDNrCheck"), QString());
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gCommonKey,
                             QStringLiteral("UIDNrCheck"), QStringLiteral("https://benutzer.example.org/"));
    // The machine-wide value was emptied just before, so the user's address is the only one set
    // and would show here if it counted.
    EXPECT_EQ(L::UidNrAdresse(), eingebaut);
}

}  // namespace AuftragsKopfLogikTestDetail

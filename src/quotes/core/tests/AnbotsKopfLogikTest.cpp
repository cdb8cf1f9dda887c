// Loading a quote header into the window's values and saving them back:
// the fields, the lock, read-only quotes, Cancel, the head text and notes,
// and a quote that another copy moved or deleted while the window was open.
#include <gtest/gtest.h>

#include "quotes/core/tests/AnbotsKopfTestSupport.h"
#include "quotes/core/tests/KopfTestFelder.h"

namespace AnbotsKopfLogikTestDetail {

using AnbotsKopfTest::Fenster;
using AnbotsKopfTest::kSatz0020;
using AnbotsKopfTest::kSatz0030;
using L = AnbotsKopfLogik;

// The tests drive a window's values and its logic through a Fenster, then read the record back
// from the file. Nearly all of them use quote 0020; those about moved records use 0030, the last
// one.
class AnbotsKopfLogikTest : public AnbotsKopfTest::Projekt {
protected:
    // Quote "0020" with every field the window shows filled, and some it does not.
    GLTyp::AnbotKopf voll() {
        GLTyp::AnbotKopf k = satz(kSatz0020);
        // The general filling comes first, so that the assignments below replace its values with
        // special cases.
        KopfTestFelder::Fuellen(k);
        k.Stat = 3;
        k.ZusNr = BIBModul01::PadRight(QStringLiteral("FV"), 10);
        k.ZusDat = 0;
        k.EriDat = 50000;  // beyond the dates the program keeps
        k.Rund = 7;
        // Lets the save test notice a field that gets lost because no control stands for it.
        k.PtrGlob = 79;  // not shown either: passes through
        schreiben(kSatz0020, k);
        return k;
    }

    // Quote "0020" with the head text `text` in a chain of its own; the chain's first block.
    qint32 kopftextSetzen(const QString& text) {
        // The chain is written first, since its first block is the number the header has to point
        // to.
        const qint32 block = ketteSchreiben(QStringLiteral("a"), QStringLiteral("0020"), text);
        GLTyp::AnbotKopf k = satz(kSatz0020);
        k.PtrTxA = block;
        schreiben(kSatz0020, k);
        return block;
    }
};

TEST_F(AnbotsKopfLogikTest, LoadingFillsEveryControlFromTheRecord) {
    // The address has to exist before loading, because the label beside the building site is
    // looked up by its code.
    adresse(QStringLiteral("BAU1"), QStringLiteral("Baustelle Nord"));
    voll();
    Fenster f(kSatz0020);
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    const AnbotsKopfWerte& w = f.werte;
    // The shared table pairs each box with the text expected for the filled header. The boxes
    // whose fields voll() overrides are checked separately below.
    for (const KopfTestFelder::Box& b : KopfTestFelder::Gezeigt<L>(L::ImNam3))
        EXPECT_EQ(w.Im[b.im], QString::fromUtf8(b.text)) << "Im(" << b.im << ")";
    const KopfTestFelder::Box eigene[] = {
        {L::ImFreigVon, "FV"},
        {L::ImFreigAm, ""},           // day 0: no date
        {L::ImEriDat, "          "},  // a day the program does not keep: ten blanks
    };
    for (const auto& b : eigene) EXPECT_EQ(w.Im[b.im], QString::fromUtf8(b.text)) << "Im(" << b.im << ")";
    EXPECT_EQ(w.Im[L::ImZuSo].trimmed(), QString()) << "a zero percentage shows blank";
    // The number is shown as stored, padded to ten characters.
    EXPECT_EQ(w.L2, QStringLiteral("0020      "));
    EXPECT_EQ(w.L18, QStringLiteral("Baustelle Nord"));
    EXPECT_EQ(w.L21, QStringLiteral("Österreich"));
    EXPECT_EQ(w.L22, QStringLiteral("EUR"));
    EXPECT_EQ(w.Cmb1[L::CmbStat], 3);
    EXPECT_EQ(w.Cmb1[L::CmbPa], 1);
    EXPECT_EQ(w.Cmb1[L::CmbRund], 0) << "rounding 7 is not in the list: \"D - Dynamisch\"";
    // The file holds true as -1, while a ticked box is 1.
    EXPECT_EQ(w.Chk, 1);
    EXPECT_EQ(w.Chk1, 1);
    EXPECT_FALSE(f.logik.freigaben().nurLesen);
    EXPECT_TRUE(f.logik.freigaben().Chk1);
    // The lock is already in the file after loading, before any save, so that other users are kept
    // out while this one types.
    EXPECT_EQ(satz(kSatz0020).Lock, QStringLiteral("TST   ")) << "the user's lock is taken at once";
}

TEST_F(AnbotsKopfLogikTest, WithoutDiscountTheShowBoxIsClearAndDisabled) {
    const struct {
        qint16 rabJN, rabShow;
        int chk, chk1;
        bool chk1Frei;
    } faelle[] = {{0, 0, 0, 0, false}, {0, -1, 0, 0, false}, {-1, 0, 1, 0, true}, {-1, -1, 1, 1, true}};
    for (const auto& c : faelle) {
        // Gives each row its own trace number: 0, -1, -10 and -11.
        SCOPED_TRACE(c.rabJN * 10 + c.rabShow);
        GLTyp::AnbotKopf k = satz(kSatz0020);
        k.RabJN = c.rabJN;
        k.RabShow = c.rabShow;
        k.Lock = QStringLiteral("      ");
        schreiben(kSatz0020, k);
        Fenster f(kSatz0020);
        ASSERT_EQ(f.laden(), L::Geladen::Ja);
        EXPECT_EQ(f.werte.Chk, c.chk);
        EXPECT_EQ(f.werte.Chk1, c.chk1);
        EXPECT_EQ(f.logik.freigaben().Chk1, c.chk1Frei);
        ASSERT_EQ(f.ok(), L::Gespeichert::Ja);
        // Ticked 1 is stored as -1 and clear 0 as 0. The second row goes from 0/-1 in the file to
        // 0/0, so saving also tidies the contradiction.
        EXPECT_EQ(satz(kSatz0020).RabJN, -c.chk);
        EXPECT_EQ(satz(kSatz0020).RabShow, -c.chk1) << "a discount not shown is saved as 0";
    }
}

TEST_F(AnbotsKopfLogikTest, SavingTakesEachControlBackIntoItsField) {
    // Kept for the fields the window does not show, which are compared at the end.
    const GLTyp::AnbotKopf vorher = voll();
    Fenster f(kSatz0020);
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    // A reference, so the edits below land in the values that Ok saves.
    AnbotsKopfWerte& w = f.werte;
    w.Im[L::ImTit] = QString(45, QLatin1Char('T'));  // longer than the field
    w.Im[L::ImBauVorh] = QStringLiteral("BAU2");
    w.Im[L::ImZei] = QStringLiteral("XY");
    w.Im[L::ImAOrt] = QStringLiteral("Graz");
    w.Im[L::ImDat] = QStringLiteral("05.10.2034");
    w.Im[L::ImFreigVon] = QStringLiteral("Chef");
    w.Im[L::ImFreigAm] = QStringLiteral("31.12.2099");
    w.Im[L::ImEriDat] = QStringLiteral("__.__.____");  // the empty date box
    w.Im[L::ImKdNr] = QStringLiteral("KUNDE2");
    w.Im[L::ImAdr1] = QStringLiteral("Neu 1");
    w.Im[L::ImAdr2] = QString();
    w.Im[L::ImAdr3] = QStringLiteral("Neu 3");
    w.Im[L::ImNam3] = QStringLiteral("Neu 4");
    w.Im[L::ImStr] = QStringLiteral("Straße 9");
    w.Im[L::ImPlz] = QStringLiteral("8010");
    w.Im[L::ImOrt1] = QStringLiteral("Graz");
    w.Im[L::ImOrt2] = QStringLiteral("Süd");
    w.Im[L::ImLandID] = QStringLiteral("DE");
    w.Im[L::ImZuLo] = QStringLiteral("abc");
    // German notation: the dot groups thousands and the comma is the decimal sign, giving 1234.5.
    w.Im[L::ImZuSo] = QStringLiteral("1.234,50");
    // Blanks around a number are ignored, unlike the letters in "abc", which make it 0.
    w.Im[L::ImMwst] = QStringLiteral(" 10 ");
    w.Im[L::ImFremdWaeh] = QStringLiteral("USD");
    w.Im[L::ImFaktor] = QStringLiteral("0,91234");
    w.Cmb1[L::CmbPa] = 0;
    w.Cmb1[L::CmbStat] = 11;
    w.Chk = 0;
    w.Chk1 = 0;
    ASSERT_EQ(f.ok(), L::Gespeichert::Ja);

    // Read afresh from the file, so the checks see what was stored and not the window's values.
    const GLTyp::AnbotKopf k = satz(kSatz0020);
    // 45 characters were typed and the field takes 40, so the last five are cut off.
    EXPECT_EQ(k.Tit, QString(40, QLatin1Char('T')));
    EXPECT_EQ(k.BauVorh, QStringLiteral("BAU2      "));
    EXPECT_EQ(k.Zei, QStringLiteral("XY        "));
    EXPECT_EQ(k.AOrt.trimmed(), QStringLiteral("Graz"));
    EXPECT_EQ(k.Dat, zk::EDate2Num(QStringLiteral("05.10.2034")));
    EXPECT_EQ(k.ZusNr.trimmed(), QStringLiteral("Chef"));
    EXPECT_EQ(k.ZusDat, zk::EDate2Num(QStringLiteral("31.12.2099")));
    EXPECT_EQ(k.EriDat, 0) << "an empty date box stores 0";
    EXPECT_EQ(k.KdNr.trimmed(), QStringLiteral("KUNDE2"));
    EXPECT_EQ(k.Adr1.trimmed(), QStringLiteral("Neu 1"));
    // An emptied box is stored as 40 blanks, so the old address line does not survive.
    EXPECT_EQ(k.Adr2, QString(40, QLatin1Char(' ')));
    EXPECT_EQ(k.Adr3.trimmed(), QStringLiteral("Neu 3"));
    // The box ImNam3 belongs to the field Adr4, while ImAdr3 goes to Adr3. Mixing them up would
    // swap two address lines.
    EXPECT_EQ(k.Adr4.trimmed(), QStringLiteral("Neu 4"));
    EXPECT_EQ(k.Str.trimmed(), QStringLiteral("Straße 9"));
    EXPECT_EQ(k.Plz, QStringLiteral("8010   "));
    EXPECT_EQ(k.Ort1.trimmed(), QStringLiteral("Graz"));
    EXPECT_EQ(k.Ort2.trimmed(), QStringLiteral("Süd"));
    EXPECT_EQ(k.LandID, QStringLiteral("DE"));
    EXPECT_EQ(k.ZuLo, 0.0) << "a percentage \"abc\" is saved as 0";
    EXPECT_EQ(k.ZuSo, 1234.5);
    EXPECT_EQ(k.Mwst, 10.0);
    EXPECT_EQ(k.FWaeh, QStringLiteral("USD"));
    // Compared with a tolerance, since the factor comes from parsing decimal text.
    EXPECT_DOUBLE_EQ(k.FWaehF, 0.91234);
    EXPECT_EQ(k.pa, 0);
    // The 7 matches no entry, so the list stood at index 0 from loading on, and that index is what
    // gets saved.
    EXPECT_EQ(k.Rund, 0) << "the untouched rounding list stores 0 over the 7 of the file";
    EXPECT_EQ(k.Stat, 11);
    EXPECT_EQ(k.RabJN, 0);
    EXPECT_EQ(k.RabShow, 0);
    EXPECT_EQ(k.Lock, QStringLiteral("      ")) << "closing removes the lock";
    // What the window does not show stays as it was.
    EXPECT_EQ(k.Nr, vorher.Nr);
    EXPECT_EQ(k.Waeh, vorher.Waeh);
    EXPECT_EQ(k.Bet, vorher.Bet);
    // The pointers lead to data outside the header. If a save cleared one, the positions or texts
    // behind it would no longer be reachable from the quote.
    EXPECT_EQ(k.PtrPos, vorher.PtrPos);
    EXPECT_EQ(k.PtrDrOpt, vorher.PtrDrOpt);
    EXPECT_EQ(k.PtrGlob, vorher.PtrGlob);
    EXPECT_EQ(k.PtrDrForm, vorher.PtrDrForm);
    EXPECT_EQ(k.PtrCRM, vorher.PtrCRM);
    // No text was handed over with TextMerken in this test, so the text pointers have to stay
    // untouched too.
    EXPECT_EQ(k.PtrTxA, vorher.PtrTxA);
    EXPECT_EQ(k.PtrNotiz, vorher.PtrNotiz);
    EXPECT_EQ(k.Bit, vorher.Bit);
    EXPECT_EQ(k.Reserve, vorher.Reserve);
}

TEST_F(AnbotsKopfLogikTest, AQuoteHeldElsewhereOpensReadOnlyAndIsNeverWritten) {
    const struct {
        const char* benutzer;
        const char* sperre;
    } faelle[] = {{"TST", "******"}, {"TST", "XY"}, {"", "XY"}, {"", "******"}};
    for (const auto& c : faelle) {
        SCOPED_TRACE(std::string(c.benutzer) + "/" + c.sperre);
        zk::programIdentity().glUsr = QString::fromLatin1(c.benutzer);
        sperreSetzen(kSatz0020, QString::fromLatin1(c.sperre));
        // Taken before the window opens, so loading must not change a byte either, for example by
        // putting its own lock over the foreign one.
        const QByteArray a = zk::test::ReadFile(z5a), fdatei = zk::test::ReadFile(z5f);
        Fenster f(kSatz0020);
        ASSERT_EQ(f.laden(), L::Geladen::Ja);
        EXPECT_TRUE(f.logik.nurLesen());
        EXPECT_TRUE(f.logik.freigaben().nurLesen);
        EXPECT_FALSE(f.logik.freigaben().Chk1);
        f.werte.Im[L::ImTit] = QStringLiteral("Darf nicht");
        // Marked as changed, so that a save which overlooked the read-only state would show up in
        // the .Z5F file.
        f.logik.TextMerken(L::Kopftext, QStringLiteral("Darf nicht"), true);
        EXPECT_EQ(f.zwischendurch(), L::Gespeichert::NurLesen);
        EXPECT_EQ(f.ok(), L::Gespeichert::NurLesen);
        EXPECT_EQ(zk::test::ReadFile(z5a), a) << "Ok writes nothing";
        EXPECT_EQ(zk::test::ReadFile(z5f), fdatei);
    }
}

TEST_F(AnbotsKopfLogikTest, WithoutAUserCodeTheQuoteIsEditableAndNoLockIsWritten) {
    zk::programIdentity().glUsr.clear();
    Fenster f(kSatz0020);
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    EXPECT_FALSE(f.logik.nurLesen());
    // There is no code to enter, so the field stays blank and the quote is not reserved for this
    // user.
    EXPECT_EQ(satz(kSatz0020).Lock, QStringLiteral("      "));
    f.werte.Im[L::ImTit] = QStringLiteral("Ohne Kürzel");
    ASSERT_EQ(f.ok(), L::Gespeichert::Ja);
    EXPECT_EQ(satz(kSatz0020).Tit.trimmed(), QStringLiteral("Ohne Kürzel"));
    EXPECT_EQ(satz(kSatz0020).Lock, QStringLiteral("      "));
}

TEST_F(AnbotsKopfLogikTest, WithoutAUserCodeAnotherUsersLaterLockIsNotOverwritten) {
    zk::programIdentity().glUsr.clear();
    Fenster f(kSatz0020);
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    // The function gets its own channels, the first being that of the header file. It plays
    // another desk that takes the lock while this window has none.
    andererPlatz([&](qint16 a, qint16) {
        QByteArray b;
        ASSERT_TRUE(zk::storage::GetRecord(a, kSatz0020, b).ok());
        GLTyp::AnbotKopf k = GLTyp::AnbotKopf::fromBytes(b);
        k.Lock = QStringLiteral("XY    ");
        ASSERT_TRUE(zk::storage::PutRecord(a, kSatz0020, k.toBytes()).ok());
    });
    // Taken after the foreign lock was set, so the comparison also proves that this lock is still
    // there.
    const QByteArray vorher = zk::test::ReadFile(z5a);
    f.werte.Im[L::ImTit] = QStringLiteral("Meins");
    ui().expectMessage(QStringLiteral("´XY´"));
    // The lock is looked at again when saving. Trusting the state seen at loading would overwrite
    // a quote that somebody else is now editing.
    EXPECT_EQ(f.ok(), L::Gespeichert::Gesperrt);
    EXPECT_EQ(zk::test::ReadFile(z5a), vorher);
}

TEST_F(AnbotsKopfLogikTest, CancelWritesOnlyTheLockField) {
    voll();
    // Runs after voll() and rereads the record, so the other fields stay filled and just the text
    // pointer is replaced.
    const qint32 alterText = kopftextSetzen(QStringLiteral("Alt"));
    Fenster f(kSatz0020);
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    // Taken after loading, so the header file already contains this user's lock.
    const QByteArray gesperrt = zk::test::ReadFile(z5a), fdatei = zk::test::ReadFile(z5f);
    f.werte.Im[L::ImTit] = QStringLiteral("Verworfen");
    f.werte.Cmb1[L::CmbStat] = 8;
    f.logik.StatusGewaehlt(8);
    // The head text was changed and its tab left before Cancel.
    f.logik.TextMerken(L::Kopftext, QStringLiteral("Neuer Kopftext"), true);
    EXPECT_EQ(f.abbrechen(), L::Gespeichert::NurSperre);
    QByteArray erwartet = gesperrt;
    // Records count from 1 and are 512 bytes long, with the lock at offset 418. For record 7 that
    // is 6 * 512 + 418 = 3490.
    erwartet.replace((kSatz0020 - 1) * 512 + 418, 6, "      ");
    EXPECT_EQ(zk::test::ReadFile(z5a), erwartet) << "only the lock field changed";
    EXPECT_EQ(zk::test::ReadFile(z5f), fdatei) << "the changed head text is not written";
    // The header still points to the old chain, and its text can still be read.
    EXPECT_EQ(kette(QStringLiteral("a"), QStringLiteral("0020"), alterText), QStringLiteral("Alt"));
}

TEST_F(AnbotsKopfLogikTest, TheLockStaysThroughSavesThatLeaveTheWindowOpen) {
    Fenster f(kSatz0020);
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    f.werte.Im[L::ImTit] = QStringLiteral("Zwischenstand");
    ASSERT_EQ(f.zwischendurch(), L::Gespeichert::Ja);  // F9, the address editor, the calendar export
    EXPECT_EQ(satz(kSatz0020).Tit.trimmed(), QStringLiteral("Zwischenstand"));
    // The save writes the whole header, so it has to keep the user's code in the lock field while
    // the window stays open.
    EXPECT_EQ(satz(kSatz0020).Lock, QStringLiteral("TST   "));
    // Another user trying meanwhile is refused.
    andererPlatz([&](qint16, qint16) {
        // The user code is shared by the whole program, so it is switched for the second window
        // and set back before the first one continues.
        zk::programIdentity().glUsr = QStringLiteral("XY");
        AnbotsKopfLogik anderer;
        anderer.pCurrSaNr = kSatz0020;
        ASSERT_TRUE(anderer.oeffnen());
        AnbotsKopfWerte w;
        // Loading a locked quote still counts as loaded. That it may not be changed is told by
        // nurLesen, not by this result.
        EXPECT_EQ(anderer.aktivieren(w), L::Geladen::Ja);
        EXPECT_TRUE(anderer.nurLesen());
        anderer.schliessen();
        zk::programIdentity().glUsr = QStringLiteral("TST");
    });
    ASSERT_EQ(f.laden(), L::Geladen::Ja) << "after such a save the next activation reads again";
    // The lock found at this reload is the user's own "TST" and must not make the quote read-only.
    EXPECT_FALSE(f.logik.nurLesen());
    ASSERT_EQ(f.ok(), L::Gespeichert::Ja);
    EXPECT_EQ(satz(kSatz0020).Lock, QStringLiteral("      "));
}

TEST_F(AnbotsKopfLogikTest, AnActivationWithoutASaveKeepsTheUsersEdits) {
    Fenster f(kSatz0020);
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    f.werte.Im[L::ImTit] = QStringLiteral("Getippt");
    // The user switches to another window and back.
    EXPECT_EQ(f.laden(), L::Geladen::Unveraendert);
    // Reading the record again here would have replaced the typed title with the stored one.
    EXPECT_EQ(f.werte.Im[L::ImTit], QStringLiteral("Getippt"));
    ASSERT_EQ(f.ok(), L::Gespeichert::Ja);
    EXPECT_EQ(satz(kSatz0020).Tit.trimmed(), QStringLiteral("Getippt"));
}

TEST_F(AnbotsKopfLogikTest, AnActivationAfterRecordsMovedShowsAndLocksTheSameQuote) {
    Fenster f(kSatz0030);
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    // After this save the next activation reads from the file again, which is the moment the moved
    // record matters.
    ASSERT_EQ(f.zwischendurch(), L::Gespeichert::Ja);  // F9: off to the position editor
    // Meanwhile another copy inserts a quote in front of it.
    andererPlatz([&](qint16 a, qint16) { einfuegen(QStringLiteral("0005"), a); });
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    EXPECT_EQ(f.werte.L2.trimmed(), QStringLiteral("0030"));
    // 0005 sorts before 0030 and pushes it back by one record. The logic finds the quote by its
    // number and corrects its record number.
    EXPECT_EQ(f.logik.pCurrSaNr, kSatz0030 + 1);
    EXPECT_EQ(satz(kSatz0030).Lock, QStringLiteral("      "))
        << "the quote now at the old record is not locked";
    // The old record now holds 0020. Loading by the old record number would have shown and locked
    // that quote.
    EXPECT_EQ(satz(kSatz0030).Nr.trimmed(), QStringLiteral("0020"));
    f.werte.Im[L::ImTit] = QStringLiteral("Richtig");
    ASSERT_EQ(f.ok(), L::Gespeichert::Ja);
    EXPECT_EQ(satz(kSatz0030 + 1).Tit.trimmed(), QStringLiteral("Richtig"));
    // The neighbour's title is still empty, so the save did not land in the old record.
    EXPECT_EQ(satz(kSatz0030).Tit.trimmed(), QString());
}

TEST_F(AnbotsKopfLogikTest, AQuotePushedBeyondTheLastRecordKnownAtOpeningIsStillSaved) {
    Fenster f(kSatz0030);  // the file's last record when the window opened its files
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    // Both numbers sort in front, so 0030 ends up two records behind the last one the window knew
    // of. A search limited to the old count would miss it.
    andererPlatz([&](qint16 a, qint16) {
        einfuegen(QStringLiteral("0001"), a);
        einfuegen(QStringLiteral("0002"), a);
    });
    f.werte.Im[L::ImTit] = QStringLiteral("Gerettet");
    ASSERT_EQ(f.ok(), L::Gespeichert::Ja);
    EXPECT_EQ(f.logik.pCurrSaNr, kSatz0030 + 2);
    EXPECT_EQ(satz(kSatz0030 + 2).Tit.trimmed(), QStringLiteral("Gerettet"));
    // The lock moved along with the record, so it has to be removed at the new place.
    EXPECT_EQ(satz(kSatz0030 + 2).Lock, QStringLiteral("      ")) << "the lock does not stay for good";
}

TEST_F(AnbotsKopfLogikTest, AQuoteDeletedMeanwhileIsReportedAndNothingIsWritten) {
    Fenster f(kSatz0020);
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    // Gives the save something to write to the .Z5F file as well; without it, the check of that
    // file would prove little.
    f.logik.TextMerken(L::Notizen, QStringLiteral("Notiz"), true);
    andererPlatz([&](qint16, qint16) {
        qint32 weg = kSatz0020;
        ASSERT_TRUE(BIBModul01::DB_Delete(z5a, weg));
    });
    // Taken after the deletion. The records behind have moved up, so a write to the old record
    // number would destroy the neighbouring quote.
    const QByteArray a = zk::test::ReadFile(z5a), fdatei = zk::test::ReadFile(z5f);
    f.werte.Im[L::ImTit] = QStringLiteral("Verloren");
    ui().expectMessage(
        QStringLiteral("Das Anbot mit der Nummer ´0020´ ist nicht mehr vorhanden !\n\n"
                       "Die vorgenommenen Änderungen können nicht gespeichert werden !"));
    EXPECT_EQ(f.ok(), L::Gespeichert::Fehlt);
    EXPECT_EQ(ui().shownMessages().back().title, QStringLiteral("Achtung"));
    EXPECT_EQ(ui().shownMessages().back().style, zk::MsgStyle::vbCritical);
    EXPECT_EQ(zk::test::ReadFile(z5a), a);
    EXPECT_EQ(zk::test::ReadFile(z5f), fdatei);
}

TEST_F(AnbotsKopfLogikTest, TheTextsAreKeptInTheWindowAndWrittenWithTheHeader) {
    const qint32 alt = kopftextSetzen(QStringLiteral("Alter Kopftext"));
    Fenster f(kSatz0020);
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    // With nothing kept in the window yet, the text comes from the chain in the file. The notes
    // have no chain and give an empty text.
    EXPECT_EQ(f.logik.TextLesen(L::Kopftext), QStringLiteral("Alter Kopftext"));
    EXPECT_EQ(f.logik.TextLesen(L::Notizen), QString());
    const QByteArray fdatei = zk::test::ReadFile(z5f);
    f.logik.TextMerken(L::Kopftext, QStringLiteral("{\\rtf1 Neu}"), true);
    f.logik.TextMerken(L::Notizen, QStringLiteral("Erste Notiz"), true);
    // Leaving the tab writes nothing yet; coming back shows the kept text.
    EXPECT_EQ(zk::test::ReadFile(z5f), fdatei);
    EXPECT_EQ(f.logik.TextLesen(L::Kopftext), QStringLiteral("{\\rtf1 Neu}"));
    // Left again unchanged: the kept text stays.
    f.logik.TextMerken(L::Kopftext, QStringLiteral("{\\rtf1 Neu}"), false);
    // The last call before this one passed "unchanged", but that refers to the kept text, not to
    // the file. The text kept earlier still has to be written.
    ASSERT_EQ(f.ok(), L::Gespeichert::Ja);
    const GLTyp::AnbotKopf n = satz(kSatz0020);
    EXPECT_EQ(n.PtrTxA, alt) << "the head text is written over its old chain";
    EXPECT_EQ(kette(QStringLiteral("a"), QStringLiteral("0020"), n.PtrTxA), QStringLiteral("{\\rtf1 Neu}"));
    // The notes had no chain before, so the save has to create one and put its first block into
    // the header.
    ASSERT_GT(n.PtrNotiz, 0);
    EXPECT_EQ(kette(QStringLiteral("n"), QStringLiteral("0020"), n.PtrNotiz), QStringLiteral("Erste Notiz"));
}

TEST_F(AnbotsKopfLogikTest, ABlankTextLeavesTheHeaderWithoutText) {
    const struct {
        const char* text;
        bool geaendert;
    } faelle[] = {{"", true}, {"   ", false}, {"\n", true}, {"  \r\n ", false}};
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.text);
        GLTyp::AnbotKopf k = satz(kSatz0020);
        // Every row gets notes of its own first, since the row before it has cleared the pointer.
        k.PtrNotiz = ketteSchreiben(QStringLiteral("n"), QStringLiteral("0020"), QStringLiteral("Notiz"));
        k.Lock = QStringLiteral("      ");
        schreiben(kSatz0020, k);
        Fenster f(kSatz0020);
        ASSERT_EQ(f.laden(), L::Geladen::Ja);
        f.logik.TextMerken(L::Notizen, QString::fromLatin1(c.text), c.geaendert);
        // A blank text counts as kept too. Otherwise the save could not tell an emptied text from
        // a tab that was never opened.
        EXPECT_TRUE(f.logik.TextGemerkt(L::Notizen));
        ASSERT_EQ(f.ok(), L::Gespeichert::Ja);
        EXPECT_EQ(satz(kSatz0020).PtrNotiz, 0);
    }
}

TEST_F(AnbotsKopfLogikTest, AHeadTextTheChainRefusesKeepsItsOldPointer) {
    const qint32 alt = kopftextSetzen(QStringLiteral("Bleibt"));
    Fenster f(kSatz0020);
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    // More lines than the chain's block list holds.
    f.logik.TextMerken(L::Kopftext, QString(139 * 1001, QLatin1Char('x')), true);
    f.werte.Im[L::ImTit] = QStringLiteral("Titel gespeichert");
    ui().expectMessage(QString());  // the storage layer's own message
    // A refused text does not stop the header: the title is stored, and the result is Ja.
    ASSERT_EQ(f.ok(), L::Gespeichert::Ja);
    // The old chain has to remain complete as well, because the header goes on pointing to it.
    EXPECT_EQ(satz(kSatz0020).PtrTxA, alt);
    EXPECT_EQ(kette(QStringLiteral("a"), QStringLiteral("0020"), alt), QStringLiteral("Bleibt"));
    EXPECT_EQ(satz(kSatz0020).Tit.trimmed(), QStringLiteral("Titel gespeichert"));
}

TEST_F(AnbotsKopfLogikTest, ARecordNumberOutsideTheFileLoadsNothingAndSaysSo) {
    // Both edges of the valid range: record 5 is the last one before the first quote, and the
    // other number lies just behind the last quote.
    for (const qint32 satzNr : {5, kSatz0030 + 1}) {
        SCOPED_TRACE(satzNr);
        const QByteArray vorher = zk::test::ReadFile(z5a);
        Fenster f(satzNr);
        ui().expectMessage(QStringLiteral("Das Anbot ist nicht mehr vorhanden"));
        EXPECT_EQ(f.laden(), L::Geladen::Fehlt);
        EXPECT_FALSE(f.logik.geladen());
        // The result differs from the Fehlt of a quote deleted while open, because here no quote
        // was loaded that could have gone missing.
        EXPECT_EQ(f.ok(), L::Gespeichert::Fehler) << "nothing loaded, nothing to save";
        EXPECT_EQ(zk::test::ReadFile(z5a), vorher);
    }
}

}  // namespace AnbotsKopfLogikTestDetail

// The contact a sent quote leaves in its customer's address, and the
// customer taken over into the quote by its match code.
#include <gtest/gtest.h>

#include "quotes/core/tests/AnbotsKopfTestSupport.h"

namespace AnbotsKopfKontaktTestDetail {

using AnbotsKopfTest::Fenster;
using AnbotsKopfTest::kSatz0020;
using L = AnbotsKopfLogik;

// Every test starts with the address KUNDE1 and with quote 0020 assigned to it, carrying the title
// and the sign that a contact is built from. The clock is fixed so that the contact's date and
// time can be compared as text.
class AnbotsKopfKontaktTest : public AnbotsKopfTest::Projekt {
protected:
    void SetUp() override {
        // The base class comes first, because the lines below already read and write the project's
        // files.
        Projekt::SetUp();
        // The 30 seconds are deliberate input: the contact is expected with 14:25:00, so the time
        // is stored to the minute.
        clock().set(QDateTime(QDate(2026, 12, 17), QTime(14, 25, 30)));
        adresse(QStringLiteral("KUNDE1"), QStringLiteral("Huber"));
        // The record is read, changed and written back whole, which keeps the fields not set here.
        // The texts are padded to their field widths.
        GLTyp::AnbotKopf k = satz(kSatz0020);
        k.Tit = BIBModul01::PadRight(QStringLiteral("Dachsanierung"), 40);
        k.KdNr = BIBModul01::PadRight(QStringLiteral("KUNDE1"), 10);
        k.Zei = BIBModul01::PadRight(QStringLiteral("HM"), 10);
        schreiben(kSatz0020, k);
    }
    void status(qint16 stat) {
        GLTyp::AnbotKopf k = satz(kSatz0020);
        k.Stat = stat;
        schreiben(kSatz0020, k);
    }
    // The contacts of the address `match`: subject, date, time and who, one line each.
    QStringList kontakte(const QString& match = QStringLiteral("KUNDE1")) {
        ADRV3Cls a;
        // EXPECT is used because ASSERT returns without a value and therefore cannot stand in a
        // function that returns a list.
        EXPECT_TRUE(a.OpenADR(102));
        QString m = match;
        qint32 n = a.SucheADR(m);
        EXPECT_GT(n, 0);
        a.GetADR(n);
        qint16 anzahl = 0;
        // The contacts belong to the address read just before, so the search, GetADR and GetKont
        // have to run in this order. The entries count from 1.
        a.GetKont(anzahl);
        QStringList r;
        for (int i = 1; i <= anzahl; ++i)
            r << (a.koThem(i).trimmed() + QLatin1Char('|') + a.koDat(i) + QLatin1Char('|') + a.koZeit(i) +
                  QLatin1Char('|') + a.koWer(i).trimmed());
        a.CloseADR();
        return r;
    }
    // Sets the subjects of contacts 1 to `anzahl`, over any already there, and stores the contacts
    // and then the address.
    void kontakteFuellen(int anzahl) {
        ADRV3Cls a;
        ASSERT_TRUE(a.OpenADR(100));
        QString m = QStringLiteral("KUNDE1");
        qint32 n = a.SucheADR(m);
        a.GetADR(n);
        qint16 da = 0;
        a.GetKont(da);
        for (int i = 1; i <= anzahl; ++i) a.koThem(i, QStringLiteral("Alt %1").arg(i));
        ASSERT_TRUE(a.PutKont());
        ASSERT_TRUE(a.PutADR());
        a.CloseADR();
    }
};

TEST_F(AnbotsKopfKontaktTest, AContactIsWrittenOnlyWhenTheUserChoseVersandtHere) {
    const struct {
        const char* fall;
        bool intern;
        qint16 gespeichert;   // the status in the file at opening
        QList<int> gewaehlt;  // the user's choices in the status list, in order
        bool abbrechen;
        int neue;  // contacts added
    } faelle[] = {
        {"chosen and Ok", true, 0, {8}, false, 1},
        {"stored already, not chosen", true, 8, {}, false, 0},
        {"chosen, then another", true, 0, {8, 2}, false, 0},
        {"another, then chosen", true, 0, {2, 8}, false, 1},
        {"outside the maker-internal mode", false, 0, {8}, false, 0},
        {"chosen, then Cancel", true, 0, {8}, true, 0},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.fall);
        // The mode is written for every row, as the registry value outlives a row: the fifth row
        // switches it off and the sixth needs it on again.
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, zk::programIdentity().gProgramKey,
                                 QStringLiteral("VelmarLVW"),
                                 c.intern ? QString::fromLatin1(ADRV3ClsIntern::kInternWort) : QString());
        status(c.gespeichert);
        // The contacts of earlier rows stay in the address, so a row is judged by the difference.
        // The fourth row, for example, goes from one contact to two.
        const int vorher = int(kontakte().size());
        Fenster f(kSatz0020);
        ASSERT_EQ(f.laden(), L::Geladen::Ja);
        EXPECT_FALSE(f.logik.StatusVersandt()) << "loading a stored status is no choice";
        for (int g : c.gewaehlt) {
            // Two things happen on a choice in the window: the list shows the new entry, and the
            // logic is told of it. Loading does just the first, which is how a stored status 8
            // differs from a chosen one.
            f.werte.Cmb1[L::CmbStat] = g;
            f.logik.StatusGewaehlt(g);
        }
        if (c.abbrechen)
            EXPECT_EQ(f.abbrechen(), L::Gespeichert::NurSperre);
        else
            EXPECT_EQ(f.ok(), L::Gespeichert::Ja);
        const QStringList nachher = kontakte();
        ASSERT_EQ(nachher.size(), vorher + c.neue);
        if (c.neue) {
            // The newest contact is the last one. Its subject is the title without its padding
            // plus the quote number, and the last part comes from the header's Zei field.
            EXPECT_EQ(nachher.back(), QStringLiteral("Dachsanierung 0020|17.12.2026|14:25:00|HM"));
        }
    }
}

TEST_F(AnbotsKopfKontaktTest, OneChoiceGivesOneContactAlsoOverSeveralSaves) {
    internerModus();
    Fenster f(kSatz0020);
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    f.werte.Cmb1[L::CmbStat] = 8;
    f.logik.StatusGewaehlt(8);
    // This save writes the contact and uses up the choice. The reload then finds status 8 in the
    // file, which is no new choice, so Ok adds nothing.
    ASSERT_EQ(f.zwischendurch(), L::Gespeichert::Ja);  // F9
    ASSERT_EQ(f.laden(), L::Geladen::Ja);              // back from the position editor
    ASSERT_EQ(f.ok(), L::Gespeichert::Ja);
    EXPECT_EQ(kontakte().size(), 1);
}

TEST_F(AnbotsKopfKontaktTest, AnAddressWithTheMostContactsGetsNoneMoreAndTheUserIsTold) {
    internerModus();
    kontakteFuellen(ADRV3Cls::kAnzKont);
    const QStringList vorher = kontakte();
    // Makes sure the address really is full; otherwise the test would pass without reaching the
    // limit.
    ASSERT_EQ(vorher.size(), ADRV3Cls::kAnzKont);
    Fenster f(kSatz0020);
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    f.werte.Cmb1[L::CmbStat] = 8;
    f.logik.StatusGewaehlt(8);
    // The message names the customer's match code. The save still returns Ja, because a contact
    // that finds no room must not hold back the quote.
    ui().expectMessage(QStringLiteral("´KUNDE1´"));
    ASSERT_EQ(f.ok(), L::Gespeichert::Ja);
    EXPECT_EQ(kontakte(), vorher);
    EXPECT_EQ(satz(kSatz0020).Stat, 8) << "the quote itself is saved";
}

TEST_F(AnbotsKopfKontaktTest, WithoutACustomerNoContactIsWritten) {
    internerModus();
    Fenster f(kSatz0020);
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    // Blanks instead of an empty text: a code that is empty after trimming counts as no customer.
    f.werte.Im[L::ImKdNr] = QStringLiteral("   ");
    f.logik.StatusGewaehlt(8);
    ASSERT_EQ(f.ok(), L::Gespeichert::Ja);
    EXPECT_EQ(f.logik.KontaktEintragen(), L::Kontakt::Keiner);
    // KUNDE1 was the customer when the quote was opened, so this also shows that the contact does
    // not go to the former customer.
    EXPECT_TRUE(kontakte().isEmpty());
}

TEST_F(AnbotsKopfKontaktTest, LeavingTheCustomerBoxTakesAnotherExistingAddressOver) {
    adresse(QStringLiteral("KUNDE2"), QStringLiteral("Maier"), QStringLiteral("DE"));
    Fenster f(kSatz0020);
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    const struct {
        const char* getippt;
        const char* vorher;  // the box's text when it got the focus
        bool uebernommen;
    } faelle[] = {
        {"KUNDE1", "KUNDE1", false},   // the code it already had
        {"", "KUNDE1", false},         // emptied
        {"NIEMAND", "KUNDE1", false},  // no such address
        {"KUNDE2", "KUNDE1", true},
    };
    // The row that takes an address over stands last, because it ends with Ok, which closes the
    // window the rows share.
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.getippt);
        // Each row works on a copy, so the hand-typed lines below are fresh every time. They show
        // which boxes a takeover fills, empties or leaves alone.
        AnbotsKopfWerte w = f.werte;
        w.Im[L::ImKdNr] = QString::fromLatin1(c.getippt);
        w.Im[L::ImAdr1] = QStringLiteral("von Hand");
        w.Im[L::ImAdr3] = QStringLiteral("z. H. Herrn Gruber");
        w.Im[L::ImOrt2] = QStringLiteral("2. Stock");
        // The first argument is the text at focus time. An unchanged code is not taken over again,
        // which protects address lines edited by hand.
        EXPECT_EQ(f.logik.KundeVerlassen(QString::fromLatin1(c.vorher), w), c.uebernommen);
        if (!c.uebernommen) {
            EXPECT_EQ(w.Im[L::ImKdNr], QString::fromLatin1(c.getippt)) << "the typed code stays";
            EXPECT_EQ(w.Im[L::ImAdr1], QStringLiteral("von Hand"));
            continue;
        }
        EXPECT_EQ(w.Im[L::ImKdNr], QStringLiteral("KUNDE2"));
        EXPECT_EQ(w.Im[L::ImAdr1], QStringLiteral("Maier"));
        EXPECT_EQ(w.Im[L::ImAdr2], QStringLiteral("Maier 2"));
        EXPECT_EQ(w.Im[L::ImNam3], QStringLiteral("Maier 3"));
        EXPECT_EQ(w.Im[L::ImAdr3], QString()) << "the third line is emptied";
        EXPECT_EQ(w.Im[L::ImStr], QStringLiteral("Hauptstraße 1"));
        EXPECT_EQ(w.Im[L::ImPlz], QStringLiteral("1010"));
        EXPECT_EQ(w.Im[L::ImOrt1], QStringLiteral("Wien"));
        EXPECT_EQ(w.Im[L::ImOrt2], QStringLiteral("2. Stock")) << "the second town line stays";
        EXPECT_EQ(w.Im[L::ImLandID], QStringLiteral("DE"));
        EXPECT_EQ(w.L21, QStringLiteral("Deutschland"));
        // The header receives it with the next save.
        f.werte = w;
        ASSERT_EQ(f.ok(), L::Gespeichert::Ja);
        EXPECT_EQ(satz(kSatz0020).KdNr.trimmed(), QStringLiteral("KUNDE2"));
        EXPECT_EQ(satz(kSatz0020).Adr1.trimmed(), QStringLiteral("Maier"));
    }
}

TEST_F(AnbotsKopfKontaktTest, TheBuildingSiteAndCountryLabelsFollowTheirCodes) {
    adresse(QStringLiteral("BAU1"), QStringLiteral("Baustelle Nord"));
    // No quote is loaded here: the country name needs just the object, and the building site's
    // name not even that.
    Fenster f(kSatz0020);
    const struct {
        const char* code;
        const char* name;
    } laender[] = {{"AT", "Österreich"}, {"DE", "Deutschland"}, {"XX", ""}, {"", ""}};
    // An unknown code and an empty one both give an empty label, not an error or the code itself.
    for (const auto& c : laender)
        EXPECT_EQ(f.logik.LaenderName(QString::fromLatin1(c.code)), QString::fromUtf8(c.name)) << c.code;
    EXPECT_EQ(L::BauvorhabenName(QStringLiteral("BAU1")), QStringLiteral("Baustelle Nord"));
    // The empty result covers both a code without an address and an empty code, so a caller cannot
    // tell them apart.
    EXPECT_EQ(L::BauvorhabenName(QStringLiteral("NIEMAND")), QString());
    EXPECT_EQ(L::BauvorhabenName(QString()), QString());
}

}  // namespace AnbotsKopfKontaktTestDetail

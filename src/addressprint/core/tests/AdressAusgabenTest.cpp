// The wizard's rules (modes, layouts and boxes, steps, marks) and its file
// and record outputs: the serial-letter recipients read back through the
// control-file codec, the print flags written field by field, and the match
// codes of the Office export.
#include <optional>

#include <QDir>

#include <gtest/gtest.h>

#include "addresseditor/core/tests/AdrEditorFixture.h"
#include "addresses/core/ADRV3Cls.h"
#include "addressprint/core/ADRDruckenLogik.h"
#include "addressprint/core/AdressAusgaben.h"
#include "addressprint/core/SteuerDatei.h"
#include "base/core/ProgramIdentity.h"
#include "testsupport/FaultyFileIo.h"

namespace AdressAusgabenTestDetail {

using zk::adressdruck::AuswahlZeile;
namespace L = ADRDruckenLogik;

// These rules are called directly with plain numbers and box arrays, without a register or a
// fixture, so a failure here points at ADRDruckenLogik alone.
TEST(ADRDruckenRegeln, ModesLayoutsAndSteps) {
    EXPECT_EQ(L::Fenstertitel(0), QStringLiteral("Adressendruckassistent"));
    // Mode 7 lies beyond the modes 0 to 6 walked below and still has to give the title of mode 0,
    // so a mode outside that range yields a caption as well.
    EXPECT_EQ(L::Fenstertitel(7), QStringLiteral("Adressendruckassistent"));
    EXPECT_EQ(L::AusgabeText(2), QStringLiteral("&Erstellen"));
    // The failing mode is appended to each message. Only mode 0 begins on page 0; modes 1 to 6
    // begin on page 1 and have no earlier page, so on page 1 the back button is offered in mode 0
    // alone.
    for (int m = 0; m <= 6; ++m) {
        EXPECT_EQ(L::DruckerSichtbar(m), m <= 1) << m;
        EXPECT_EQ(L::ErsteSeite(m), m == 0 ? 0 : 1) << m;
        EXPECT_EQ(L::SchrittKnoepfe(m, 1, 0, false).zurueck, m == 0) << m;
    }
    // kLayouts and the text list are kept apart, so a layout added to one and not to the other
    // shows up here.
    EXPECT_EQ(L::LayoutTexte().size(), L::kLayouts);
    // A list entry has no access key: the report layout reads "Report", not "&Report".
    EXPECT_EQ(L::LayoutTexte().last(), QStringLiteral("Report"));
    for (const QString& t : L::LayoutTexte()) EXPECT_FALSE(t.contains(u'&')) << t.toStdString();

    // Layout 2 leaves boxes 0, 1 and 4; layout 0 afterwards enables 2..5 unchecked.
    L::Boxen b = L::NachLayoutwahl(2, {true, true, true, true, true, true});
    EXPECT_EQ(b, (L::Boxen{true, true, false, false, true, false}));
    b = L::NachLayoutwahl(0, b);
    // A box stays checked only if it was checked before and the new layout enables it. Box 1 was
    // checked but layout 0 disables it, so it is cleared; box 4 passes both tests; boxes 2, 3 and
    // 5 are enabled again but come back unchecked.
    EXPECT_EQ(b, (L::Boxen{true, false, false, false, true, false}));
    EXPECT_EQ(L::Aktiviert(0), (L::Boxen{true, false, true, true, true, true}));
    // Layout 4 disables everything but keeps boxes 0 and 1.
    EXPECT_EQ(L::NachLayoutwahl(4, {true, true, true, true, true, true}),
              (L::Boxen{true, true, false, false, false, false}));
    // The start state checks boxes 2 to 5, which layout 0 enables according to the mask above. Box
    // 0 is enabled there too but starts unchecked.
    EXPECT_EQ(L::Vorgabe(), (L::Boxen{false, false, true, true, true, true}));

    // On page 0 the last argument alone decides here: with mode, page and third argument equal,
    // false blocks the next step and true opens it.
    EXPECT_FALSE(L::SchrittKnoepfe(0, 0, 3, false).weiter);
    EXPECT_TRUE(L::SchrittKnoepfe(0, 0, 3, true).weiter);
    EXPECT_FALSE(L::SchrittKnoepfe(0, 0, 0, false).zurueck);
    // On page 2 the value 4 swaps the screen-and-printer pair for the report button, while the
    // value 1 further down brings the pair back. No step follows in the report case.
    const L::Schritte r = L::SchrittKnoepfe(0, 2, 4, false);
    EXPECT_TRUE(r.report);
    EXPECT_FALSE(r.bildschirmUndDrucker);
    EXPECT_FALSE(r.weiter);
    EXPECT_TRUE(L::SchrittKnoepfe(0, 2, 1, false).bildschirmUndDrucker);
}

TEST(ADRDruckenRegeln, Marks) {
    // Default rows come marked, which the first count relies on: marked, unmarked, marked turns
    // into one marked row when inverted. Unmarked defaults would give three.
    QList<AuswahlZeile> z(3);
    z[1].markiert = false;
    // The second argument picks the action: 2 inverts each mark, 0 clears them and 1 sets them,
    // whatever the rows held before.
    L::Markieren(z, 2);
    EXPECT_EQ(L::Markierte(z).size(), 1);
    L::Markieren(z, 0);
    EXPECT_TRUE(L::Markierte(z).isEmpty());
    L::Markieren(z, 1);
    EXPECT_EQ(L::Markierte(z).size(), 3);
}

// Fixture whose register is filled by the test itself through Anlegen, since the tests need
// different record counts. Until Anlegen has run adr_ is empty, and tests that work on rows alone
// leave it so.
class Ausgaben : public AdrEditorTest::Fixture {
protected:
    // Writes the records through a local object, closes it and then opens adr_ on the stored
    // result. It returns void because the ASSERT macros return from the function they stand in; a
    // failed one ends this helper, not the calling test.
    void Anlegen(int anzahl) {
        ADRV3Cls s;
        ASSERT_TRUE(s.OpenADR(100));
        for (int i = 1; i <= anzahl; ++i) {
            // Four padded digits, A0001 to A0500, keep the order of the codes equal to the order
            // of the numbers.
            AdrEditorTest::Neu(s, QStringLiteral("A%1").arg(i, 4, 10, QLatin1Char('0')));
            s.Nam1(QStringLiteral("Name %1").arg(i));
            // Only record 7 starts with its flag set. A register of three records therefore has
            // none, while the one with 500 has exactly one to clear.
            s.PrFl(i == 7 ? -1 : 0);
            // Record 1 alone gets the fields that the recipient columns are checked against. Its
            // second person has nothing but a last name, enough to tell the two rows of this
            // address apart.
            if (i == 1) {
                s.UIDNr(QStringLiteral("NL123456789B01"));
                s.Email(QStringLiteral("a@b.at"));
                s.LndKen(QStringLiteral("NL"));
                s.DimAnspPers();
                s.apAnr(1, QStringLiteral("Frau"));
                s.apNam1(1, QStringLiteral("Eva"));
                s.apNam2(1, QStringLiteral("Egger"));
                s.apSex(1, QStringLiteral("w"));
                s.apNam2(2, QStringLiteral("Zwei"));
                ASSERT_TRUE(s.PutAnspPers());
            }
            ASSERT_TRUE(s.PutADR());
        }
        s.CloseADR();
        adr_.emplace();
        ASSERT_TRUE(adr_->OpenADR(100));
    }
    void TearDown() override {
        if (adr_) adr_->CloseADR();
    }
    // The code is not looked up, so a row may name an address that is not in the register, such as
    // GONE. Person number 0 stands for a row without a contact person.
    static AuswahlZeile Zeile(const char* match, int ansp = 0, bool markiert = true) {
        AuswahlZeile z;
        z.match = QString::fromLatin1(match);
        z.anspNr = ansp;
        z.markiert = markiert;
        return z;
    }
    // Looks the code up again and reads the record by its number, so a test sees what is stored
    // and not what its rows claim. EXPECT is used because ASSERT cannot stand in a function that
    // returns a value.
    GLTyp::ADRSatz Satz(const char* match) {
        QString m = QString::fromLatin1(match);
        GLTyp::ADRSatz satz;
        EXPECT_TRUE(adr_->ReadRecord(adr_->SucheADR(m), satz));
        return satz;
    }
    // Optional because it can be opened only after the records exist, and because a test may close
    // and drop it before opening the register in another way.
    std::optional<ADRV3Cls> adr_;
};

TEST_F(Ausgaben, RecipientsReadBackThroughTheCodec) {
    Anlegen(3);
    // The company name comes from process-wide state, not from the register, so it is set before
    // saving; it turns up in column 23.
    zk::programIdentity().gFirma = QStringLiteral("Firma X");
    const QString pfad = path(QStringLiteral("Empf.SBSt"));
    int n = 0;
    // Five rows give three recipients: persons 1 and 2 of A0001 and the plain A0003. The unmarked
    // A0002 and the unknown GONE are left out, and neither makes the call fail.
    const QList<AuswahlZeile> zeilen = {Zeile("A0001", 1), Zeile("A0001", 2), Zeile("A0002", 0, false),
                                        Zeile("A0003"), Zeile("GONE")};
    // An empty string means success; a failure comes back as text. The row count is returned
    // through the last argument.
    ASSERT_EQ(zk::adressdruck::EmpfaengerListeSpeichern(*adr_, zeilen, pfad, &n), QString());
    EXPECT_EQ(n, 3);
    zk::adressdruck::SteuerDatei d;
    ASSERT_TRUE(zk::adressdruck::SteuerDatei::LesenDatei(pfad, d).ok);
    // This has to stop the test on a mismatch, because the checks below index columns up to 27.
    ASSERT_EQ(d.spalten(), 28);
    EXPECT_EQ(d.kopf[0], QStringLiteral("Matchcode"));
    EXPECT_EQ(d.kopf[9], QString::fromUtf8("Straße"));
    // Column 24 has no heading but keeps its place, so the columns from 25 on do not move up.
    EXPECT_EQ(d.kopf[24], QString());
    EXPECT_EQ(d.kopf[27], QStringLiteral("Land"));
    EXPECT_EQ(d.laengen[2], 16);
    ASSERT_EQ(d.zeilen.size(), 3);
    const QStringList& a = d.zeilen[0];
    EXPECT_EQ(a[0], QStringLiteral("A0001"));
    EXPECT_EQ(a[2], QStringLiteral("NL123456789B01"));
    EXPECT_EQ(a[14] + a[15] + a[16] + a[17], QStringLiteral("FrauEvaEggerw"));
    EXPECT_EQ(a[23], QStringLiteral("Firma X"));
    EXPECT_EQ(a[25], QStringLiteral("TST"));
    EXPECT_EQ(a[26], QStringLiteral("a@b.at"));
    EXPECT_EQ(a[27], QStringLiteral("NL"));
    // The second row repeats the address with person 2, of whom only the last name was stored.
    EXPECT_EQ(d.zeilen[1][16], QStringLiteral("Zwei"));
    EXPECT_EQ(d.zeilen[2][0], QStringLiteral("A0003"));
    EXPECT_TRUE((d.zeilen[2][14] + d.zeilen[2][15] + d.zeilen[2][16]).isEmpty());
}

// The folder is not created on the way: the call returns a message and leaves nothing at the path.
// The count argument can be left out.
TEST_F(Ausgaben, RecipientsIntoAMissingFolderWriteNothing) {
    Anlegen(1);
    const QString pfad = path(QStringLiteral("fehlt/Empf.SBSt"));
    EXPECT_NE(zk::adressdruck::EmpfaengerListeSpeichern(*adr_, {Zeile("A0001")}, pfad), QString());
    EXPECT_FALSE(QFile::exists(pfad));
    EXPECT_EQ(zk::adressdruck::EmpfaengerListeSpeichern(*adr_, {Zeile("A0001")}, QString()), QString());
}

TEST_F(Ausgaben, PrintFlagsWriteOnlyTheFlagWhereItChanges) {
    // With 500 records the run has to reach far beyond the four rows it is given, since flags of
    // addresses outside the list are brought into line too.
    Anlegen(500);
    // Another desk changes an address after the selection was made.
    {
        // A second object changes A0002 while adr_ is already open. Were the flag stored by
        // writing back a whole record read earlier, this new second name line would be lost.
        ADRV3Cls andere;
        ASSERT_TRUE(andere.OpenADR(100));
        ASSERT_TRUE(AdrEditorTest::Laden(andere, QStringLiteral("A0002")));
        andere.Nam2(QStringLiteral("von anderswo"));
        ASSERT_TRUE(andere.PutADR());
        andere.CloseADR();
    }
    const QList<AuswahlZeile> zeilen = {Zeile("A0002"), Zeile("A0003", 0, false), Zeile("A0100"),
                                        Zeile("A0499")};
    const zk::adressdruck::DruckFlagErgebnis e = zk::adressdruck::DruckFlagSetzen(*adr_, zeilen);
    EXPECT_FALSE(e.schreibgeschuetzt);
    EXPECT_EQ(e.fehler, 0);
    // A0002, A0100 and A0499 go from 0 to -1 and A0007, which is in no row, goes from -1 to 0.
    // A0003 is unmarked and already 0, so it is not counted.
    EXPECT_EQ(e.geaendert, 4);  // three set, A0007's cleared
    EXPECT_EQ(Satz("A0002").PrFl, -1);
    EXPECT_EQ(Satz("A0002").Nam2.trimmed(), QStringLiteral("von anderswo"));
    EXPECT_EQ(Satz("A0100").PrFl, -1);
    EXPECT_EQ(Satz("A0003").PrFl, 0);
    EXPECT_EQ(Satz("A0007").PrFl, 0);
    // A second run changes nothing.
    EXPECT_EQ(zk::adressdruck::DruckFlagSetzen(*adr_, zeilen).geaendert, 0);
}

// No register is created, because the export takes the codes from the rows and needs no address
// behind them.
TEST_F(Ausgaben, OfficeExportHoldsTheMarkedCodes) {
    const QString pfad = path(QStringLiteral("Adressexport.tmp"));
    const QList<AuswahlZeile> zeilen = {Zeile("A"), Zeile("B", 0, false), Zeile("C"), Zeile("D", 0, false)};
    ASSERT_EQ(zk::adressdruck::AdressexportSchreiben(zeilen, pfad), QString());
    // Each code ends with CR LF, the last one included, and the unmarked B and D leave no blank
    // line.
    EXPECT_EQ(zk::test::ReadFile(pfad), QByteArray("A\r\nC\r\n"));
    // Writing to the same path replaces the earlier content: with no marked row, A and C must be
    // gone.
    ASSERT_EQ(zk::adressdruck::AdressexportSchreiben({Zeile("B", 0, false)}, pfad), QString());
    EXPECT_EQ(zk::test::ReadFile(pfad), QByteArray());
}

}  // namespace AdressAusgabenTestDetail

namespace AdressAusgabenTestDetail {

// The progress display of the recipient list: started over the rows, advanced at every tenth.
class Fortschritt : public zk::Progress {
public:
    // Only steps keep their value; start and end are merely counted, and other actions are
    // ignored.
    void StatusBar_Handler(int aktion, int wert1, int, const QString&) override {
        if (aktion == zk::StatusAction::Step) schritte << wert1;
        if (aktion == zk::StatusAction::StartProgress) ++starts;
        if (aktion == zk::StatusAction::EndProgress) ++enden;
    }
    QList<int> schritte;
    int starts = 0, enden = 0;
};

TEST_F(Ausgaben, RecipientListShowsItsProgress) {
    Anlegen(3);
    // Installed after Anlegen, so reports made while the register is built cannot get into the
    // counts.
    zk::ProcessWide<zk::Progress>::Scope<Fortschritt> f;
    QList<AuswahlZeile> zeilen;
    // Even numbers give A0003 and odd ones A0002. The repeated codes are kept as rows of their
    // own, so 25 go in and 25 are counted.
    for (int i = 0; i < 25; ++i) zeilen << Zeile(i % 2 ? "A0002" : "A0003");
    int n = 0;
    ASSERT_EQ(zk::adressdruck::EmpfaengerListeSpeichern(*adr_, zeilen, path(QStringLiteral("P.SBSt")), &n),
              QString());
    EXPECT_EQ(n, 25);
    // Of 25 rows the tenth and the twentieth are reported; the end at 25 gets no step, only the
    // single closing call.
    EXPECT_EQ(f->schritte, (QList<int>{10, 20}));
    EXPECT_EQ(f->starts, 1);
    EXPECT_EQ(f->enden, 1);
}

}  // namespace AdressAusgabenTestDetail

namespace AdressAusgabenTestDetail {

// An address file that takes no writes: no write is tried, the flags stay.
TEST_F(Ausgaben, PrintFlagsOnAFileThatTakesNoWrites) {
    Anlegen(3);
    // The object opened with working writes is dropped first, so the one below meets the refusing
    // file from its opening on.
    adr_->CloseADR();
    adr_.reset();
    {
        zk::test::FaultyFileIoScope io;
        // From the first write on, each one fails with EROFS, the error of a read-only file
        // system.
        io->failFrom(zk::test::FaultyFileIo::Op::Write, 1, EROFS);
        ADRV3Cls s;
        ASSERT_TRUE(s.OpenADR(100));
        // Opening still succeeds and the object knows that it cannot write. Without that state the
        // checks below would prove nothing.
        ASSERT_TRUE(s.FileReadOnly());
        // Counted after opening, so that writes tried by OpenADR itself do not blur the
        // comparison.
        const int vorher = io->count(zk::test::FaultyFileIo::Op::Write);
        const zk::adressdruck::DruckFlagErgebnis e = zk::adressdruck::DruckFlagSetzen(s, {Zeile("A0001")});
        EXPECT_TRUE(e.schreibgeschuetzt);
        EXPECT_EQ(e.geaendert, 0);
        EXPECT_EQ(io->count(zk::test::FaultyFileIo::Op::Write), vorher);  // not one write tried
        s.CloseADR();
    }
    // The fault scope has ended, so this reads the file normally; a run that had gone through
    // would have left -1 in A0001.
    adr_.emplace();
    ASSERT_TRUE(adr_->OpenADR(100));
    EXPECT_EQ(Satz("A0001").PrFl, 0);
}

}  // namespace AdressAusgabenTestDetail

// The price-list editor's rows: lazy filling, writing a changed row back,
// text rows and the dependent values.
#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "grid/core/GridModel.h"
#include "pricelist/core/Zk4PreiseListeLogik.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "testsupport/FaultyFileIo.h"

namespace Zk4PreiseListeLogikTest {

using L = Zk4PreiseListeLogik;

class Editor : public PlTest::ListeTest {
protected:
    // Opens the list "Liste" as the editor's opener does (mode 103).
    bool oeffnen() {
        QString pfad = prefix() + QStringLiteral(".ZMP");
        if (!modZk4_01::PreislisteOeffnen(pfad, 103, kanal, last, warOffen)) return false;
        return logik.oeffnen(prefix(), kanal, last, warOffen);
    }
    // A list of `n` articles A00001.. with text rows at every 7th.
    void langeListe(int n) {
        QList<GLTyp::PLSatz> artikel;
        for (int i = 1; i <= n; ++i)
            artikel << PlTest::Artikel(QStringLiteral("A%1").arg(i, 5, 10, QLatin1Char('0')),
                                       QStringLiteral("Artikel %1").arg(i), i, 1, 0,
                                       i % 7 == 0 ? QStringLiteral("--") : QStringLiteral("STK"));
        zk::test::WriteFile(prefix() + QStringLiteral(".ZMP"), PlTest::ZmpBytes(artikel, 2));
    }
    int gefuellt() const {
        int n = 0;
        for (int r = 1; r <= grid.maxRows(); ++r) n += grid.text(L::ArtNr, r).isEmpty() ? 0 : 1;
        return n;
    }

    zk::grid::GridModel grid;
    L logik{grid};
    qint16 kanal = 0;
    qint32 last = 0;
    bool warOffen = false;
};

TEST_F(Editor, RowsShowTheirRecordsWithComputedValues) {
    PlTest::StandardListe(prefix());
    ASSERT_TRUE(oeffnen());
    ASSERT_EQ(grid.maxRows(), 6);
    EXPECT_EQ(grid.colHeaderRows(), 3);
    EXPECT_EQ(grid.text(L::ArtNr, 1).trimmed(), QStringLiteral("1000"));
    EXPECT_EQ(grid.text(L::ArtNr, 1).size(), 14);  // as stored, blanks kept
    EXPECT_DOUBLE_EQ(grid.value(L::Lo, 1), 10.0);
    EXPECT_DOUBLE_EQ(grid.value(L::RabProz, 1), 10.0);
    EXPECT_DOUBLE_EQ(grid.value(L::VK, 1), 13.5);     // (10 + 5) less 10 %
    EXPECT_DOUBLE_EQ(grid.value(L::VK, 3), 33.0);     // group 5 is a surcharge of 10 %
    EXPECT_TRUE(grid.text(L::RabProz, 5).isEmpty());  // group 3 is not in the table
    EXPECT_DOUBLE_EQ(grid.value(L::VK, 5), 1.235);    // wage + other, 3 decimals
    EXPECT_EQ(grid.text(L::HatTx, 1), QStringLiteral("0"));
    EXPECT_TRUE(grid.locked(L::ArtNr, 1));
    EXPECT_TRUE(grid.locked(L::VK, 1));
    EXPECT_FALSE(grid.locked(L::Lo, 1));
    EXPECT_TRUE(grid.colHidden(L::PtrTx));
    // The text row: prices blank and locked, bold.
    EXPECT_TRUE(grid.text(L::Lo, 4).isEmpty());
    EXPECT_TRUE(grid.locked(L::Lo, 4));
    EXPECT_TRUE(grid.locked(L::WGr, 4));
    EXPECT_TRUE(grid.cellFont(L::ArtBez, 4).bold());
    EXPECT_EQ(logik.zeilenZaehler(), QStringLiteral("1/6"));
    logik.schliessen();
}

TEST_F(Editor, LongListsAreFilledPageByPageAndEachRowReadOnce) {
    struct Fall {
        int artikel;
        bool ganz;
    };
    for (const Fall f : {Fall{298, true}, Fall{299, false}}) {
        SCOPED_TRACE(f.artikel);
        langeListe(f.artikel);
        ASSERT_TRUE(oeffnen());
        EXPECT_EQ(grid.maxRows(), f.artikel);
        if (f.ganz) {
            EXPECT_EQ(gefuellt(), f.artikel);
        } else {
            EXPECT_EQ(gefuellt(), 52);  // the top row and the page of 50 below it, and one more
            // Scrolling to the end fills the rows that come into view; the
            // last row is the last record.
            grid.setTopRow(f.artikel - 10);
            zk::test::FaultyFileIoScope io;
            logik.ZeilenNachladen(0);
            const int lesen = io->count(zk::test::FaultyFileIo::Op::Read);
            EXPECT_GT(lesen, 0);
            EXPECT_EQ(grid.text(L::ArtNr, f.artikel).trimmed(),
                      QStringLiteral("A%1").arg(f.artikel, 5, 10, QLatin1Char('0')));
            logik.ZeilenNachladen(0);  // the rows are there: nothing is read again
            EXPECT_EQ(io->count(zk::test::FaultyFileIo::Op::Read), lesen);
        }
        logik.schliessen();
    }
}

TEST_F(Editor, AChangedRowIsWrittenWhenLeftAndUnshownFieldsStay) {
    PlTest::StandardListe(prefix());
    {
        GLTyp::PLSatz vorher = satz(3);
        ASSERT_TRUE(oeffnen());
        clock().set(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
        grid.setActiveCell(L::Lo, 2);
        logik.ZeilenWechsel(-1);
        grid.setText(L::Lo, 2, QStringLiteral("25,5"));
        logik.ZelleGeaendert(L::Lo, 2);
        EXPECT_DOUBLE_EQ(grid.value(L::VK, 2), 20.4);  // 25.5 less 20 %
        EXPECT_EQ(grid.text(L::Datum, 2), QStringLiteral("02.03.2026"));
        EXPECT_EQ(satz(3).Lo, vorher.Lo);  // not yet: the row is still current
        grid.setActiveCell(L::Lo, 3);
        logik.ZeilenWechsel(0);
        const GLTyp::PLSatz nachher = satz(3);
        EXPECT_DOUBLE_EQ(nachher.Lo, 25.5);
        EXPECT_EQ(nachher.Datum, BIBModul01::DateToNum(QStringLiteral("02.03.2026")));
        EXPECT_EQ(nachher.Kenn, vorher.Kenn);
        EXPECT_EQ(nachher.Anleger, vorher.Anleger);
        EXPECT_EQ(nachher.Reserve6, vorher.Reserve6);
        EXPECT_EQ(nachher.ArtNr, vorher.ArtNr);
        EXPECT_FALSE(logik.zeileGeaendert());
        // A change typed just before closing is written too.
        grid.setText(L::ArtBez, 3, QStringLiteral("NEU"));
        logik.ZelleGeaendert(L::ArtBez, 3);
        logik.schliessen();
    }
    EXPECT_EQ(satz(4).ArtBez.trimmed(), QStringLiteral("NEU"));
}

TEST_F(Editor, TextRowsLockAndUnlockWithTheirUnit) {
    PlTest::StandardListe(prefix());
    ASSERT_TRUE(oeffnen());
    // An article becomes a text row: its prices blank and the record holds none.
    grid.setActiveCell(L::EH, 1);
    grid.setText(L::EH, 1, QStringLiteral("--"));
    logik.ZelleGeaendert(L::EH, 1);
    EXPECT_TRUE(grid.locked(L::Lo, 1));
    EXPECT_TRUE(grid.text(L::Lo, 1).isEmpty());
    ASSERT_TRUE(logik.ArtikelZeileSchreiben(1));
    EXPECT_EQ(satz(2).Lo, 0.0);
    EXPECT_EQ(satz(2).So, 0.0);
    // The text row gets a unit: unlocked, normal weight except the sales price.
    grid.setText(L::EH, 4, QStringLiteral("STK"));
    logik.ZelleGeaendert(L::EH, 4);
    EXPECT_FALSE(grid.locked(L::Lo, 4));
    EXPECT_FALSE(grid.locked(L::WGr, 4));
    EXPECT_FALSE(grid.cellFont(L::ArtBez, 4).bold());
    EXPECT_TRUE(grid.cellFont(L::VK, 4).bold());
    EXPECT_TRUE(grid.locked(L::VK, 4));
    logik.schliessen();
}

TEST_F(Editor, AFailedWriteKeepsTheChangeAndTheChannelOpenBeforeStaysOpen) {
    PlTest::StandardListe(prefix());
    // The caller holds the .ZMP open already: closing the editor leaves it open.
    QString pfad = prefix() + QStringLiteral(".ZMP");
    qint16 vorher = 0;
    qint32 l = 0;
    bool w = false;
    ASSERT_TRUE(BIBModul01::DB_Open(pfad, 103, vorher, l, w));
    ASSERT_TRUE(oeffnen());
    EXPECT_TRUE(warOffen);
    grid.setText(L::Lo, 1, QStringLiteral("99"));
    logik.ZelleGeaendert(L::Lo, 1);
    {
        zk::test::FaultyFileIoScope io;
        io->failFrom(zk::test::FaultyFileIo::Op::Write, 1, EIO);
        errors().expect(0);
        EXPECT_FALSE(logik.ArtikelZeileSchreiben(1));
    }
    EXPECT_TRUE(logik.zeileGeaendert());
    EXPECT_DOUBLE_EQ(satz(2).Lo, 10.0);
    EXPECT_TRUE(logik.ArtikelZeileSchreiben(1));
    EXPECT_DOUBLE_EQ(satz(2).Lo, 99.0);
    logik.schliessen();
    GLTyp::PLSatz s;
    EXPECT_TRUE(zk::pricelist::ArtikelLesen(vorher, 2, s));  // still open
    BIBModul01::DB_Close(vorher, w);
}

TEST_F(Editor, LongTextAndNoteOfTheCurrentRow) {
    PlTest::StandardListe(prefix());
    qint32 tx = 0, anm = 0;
    {
        PlTest::Zmf zmf(prefix());
        tx = zmf.Text(QStringLiteral("T"), QStringLiteral("1010"), QStringLiteral("Langer Text"));
        anm = zmf.Text(QStringLiteral("A"), QStringLiteral("1010"), QStringLiteral("Notiz"));
    }
    PlTest::KopfZeiger(prefix(), 3, zk::pricelist::Stelle(GLTyp::PLSatz::kFields, "PtrTx"), tx);
    PlTest::KopfZeiger(prefix(), 3, zk::pricelist::Stelle(GLTyp::PLSatz::kFields, "PtrAnm"), anm);
    ASSERT_TRUE(oeffnen());
    EXPECT_TRUE(logik.langtext().isEmpty());
    EXPECT_EQ(grid.text(L::HatTx, 2), QStringLiteral("1"));
    grid.setActiveCell(L::ArtBez, 2);
    logik.ZeilenWechsel(-1);
    logik.ZeilenWechsel(0);
    EXPECT_EQ(logik.langtext(), QStringLiteral("Langer Text"));
    EXPECT_EQ(logik.anmerkung(), QStringLiteral("Notiz"));
    logik.schliessen();
}

}  // namespace Zk4PreiseListeLogikTest

namespace Zk4PreiseListeLogikTest {

TEST(EditorKeys, TheKeyMap) {
    using T = L::Taste;
    struct Fall {
        int key, shift;
        T erwartet;
    };
    // From column 15 of row 5 in a grid of 100 rows, page 20.
    const Fall faelle[] = {
        {9, 0, {T::Bewegen, 16, 5}},     // Tab: right (the grid routine goes on to the next row)
        {13, 0, {T::Bewegen, 16, 5}},    // Enter
        {9, 1, {}},                      // Shift+Tab does not move
        {37, 0, {}},                     // Left stays in the text
        {37, 4, {T::Bewegen, 14, 5}},    // Alt+Left
        {39, 4, {T::Bewegen, 16, 5}},    // Alt+Right
        {38, 0, {T::Bewegen, 15, 4}},    // Up
        {40, 0, {T::Bewegen, 15, 6}},    // Down
        {33, 0, {T::Bewegen, 15, 1}},    // Page Up, not above row 1
        {34, 0, {T::Bewegen, 15, 25}},   // Page Down
        {36, 4, {T::Bewegen, 15, 1}},    // Alt+Home ("ID_HOME")
        {35, 4, {T::Bewegen, 15, 100}},  // Alt+End
        {36, 0, {}},                     // Home stays in the text
        {45, 4, {T::Anlegen}},           // Alt+Insert
        {46, 4, {T::Loeschen}},          // Alt+Delete
        {46, 0, {T::Geaendert}},         // Delete
        {89, 2, {T::Geaendert}},         // Ctrl+Y
        {90, 2, {}},                     // Ctrl+Z: the grid routine's own
        {115, 0, {T::VonOben, 15, 4}},   // F4 takes the cell above
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(L::TasteAuswerten(f.key, f.shift, 15, 5, 20, 100), f.erwartet) << f.key << "/" << f.shift;
    EXPECT_EQ(L::TasteAuswerten(115, 0, 4, 1, 20, 100), T{});  // no row above row 1
    EXPECT_EQ(L::TasteAuswerten(34, 0, 4, 90, 20, 100), (T{T::Bewegen, 4, 100}));
}

TEST_F(Editor, TypingIsTakenWhenTheEditorLeavesTheCell) {
    PlTest::StandardListe(prefix());
    ASSERT_TRUE(oeffnen());
    logik.ZelleBetreten(L::RGr, 1);
    grid.setText(L::RGr, 1, QStringLiteral("2"));  // what the grid routine writes back
    logik.ZelleBetreten(L::WGr, 1);
    EXPECT_DOUBLE_EQ(grid.value(L::RabProz, 1), 20.0);
    EXPECT_DOUBLE_EQ(grid.value(L::VK, 1), 12.0);
    EXPECT_TRUE(logik.zeileGeaendert());
    logik.ZelleBetreten(L::WGr, 2);  // the row is left: written
    EXPECT_FALSE(logik.zeileGeaendert());
    EXPECT_EQ(satz(2).RGr, 2);
    logik.schliessen();
}

}  // namespace Zk4PreiseListeLogikTest

namespace Zk4PreiseListeLogikTest {

TEST_F(Editor, CaptionsDescriptorsAndTooltips) {
    PlTest::StandardListe(prefix());
    ASSERT_TRUE(oeffnen());
    using zk::grid::kHeaderRow;
    EXPECT_EQ(grid.text(L::Lo, kHeaderRow), QStringLiteral("Listenpreis"));
    EXPECT_EQ(grid.text(L::EKPreis, kHeaderRow), QStringLiteral("EK-Preis"));
    EXPECT_TRUE(grid.text(L::EKPreis, kHeaderRow + 1).isEmpty());
    EXPECT_EQ(grid.text(L::PtrHbSo, kHeaderRow + 1), QStringLiteral(" ZKa"));
    EXPECT_EQ(grid.text(L::ArtBez, kHeaderRow + 2), QStringLiteral("| | |Artikelbezeichnung"));
    EXPECT_EQ(grid.text(L::EH, kHeaderRow + 2), QStringLiteral("| |a|EH"));
    EXPECT_TRUE(grid.text(L::Art, kHeaderRow + 2).isEmpty());
    EXPECT_TRUE(grid.headerRowHidden(2));
    const std::pair<int, const char*> tips[] = {{L::RGr, "Rabattgruppe"},
                                                {L::WGr, "Warengruppe"},
                                                {L::KoA, "Kostenart"},
                                                {L::UstGr, "Umsatzsteuergruppe"},
                                                {L::HatTx, "Langtext"},
                                                {L::HatAnm, "Interne Anmerkung"},
                                                {L::HatHbLo, "Hilfsberechnung für Lohn"},
                                                {L::HatHbSo, "Hilfsberechnung für Sonstiges"},
                                                {L::Lo, ""},
                                                {L::Datum, ""}};
    for (const auto& [col, tip] : tips) EXPECT_EQ(grid.headerToolTip(col), QString::fromUtf8(tip)) << col;
    logik.schliessen();
}

}  // namespace Zk4PreiseListeLogikTest

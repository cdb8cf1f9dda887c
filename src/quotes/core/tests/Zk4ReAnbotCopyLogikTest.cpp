// The copy-source dialog's logic: its texts per source and target kind, the
// list of the source file, the type-ahead search and the chosen row.
#include <gtest/gtest.h>

#include "documents/core/tests/DialogeTestSupport.h"
#include "quotes/core/Zk4ReAnbotCopyLogik.h"
#include "quotes/core/tests/AuftragsListeTestSupport.h"

namespace Zk4ReAnbotCopyLogikTestDetail {

// Checks the copy-source logic from its texts to the row chosen. The caller sets the source and
// target kinds, hands over an open file's channel and last record, and calls ListeFuellen. From
// then on the grid's active row is the shared state: Tippen moves it, and SSRow, SatzNr and
// AuswahlNummer read the choice from it. Typed characters also collect in a buffer that lasts
// until TippenLeeren. The file-based cases share a project of five quotes, and the empty list
// needs no project.
TEST(Zk4ReAnbotCopyTexte, CaptionsFollowTheSourceAndTheTarget) {
    const struct {
        const char* quelle;
        const char* ziel;
        const char* caption;
        const char* auswahl;
        const char* nummer;
        const char* mengen;
        const char* berechnung;
        const char* textFeld;
        const char* spalte1;
        bool rechnungsText;
    } faelle[] = {
        {"A", "G", "Anbot kopieren", "Anbot auswählen", "Neue Auftragsnummer eingeben", "Anbotsmengen",
         "Anbotsmengenberechnung", "Text ´Anbot ...´ in Rechnungsfeld", "Anbot Nr.", false},
        {"A", "R", "Anbot kopieren", "Anbot auswählen", "Neue Rechnungsnummer eingeben", "Anbotsmengen",
         "Anbotsmengenberechnung", "Text ´Anbot ...´ in Rechnungsfeld", "Anbot Nr.", true},
        {"G", "R", "Auftrag kopieren", "Auftrag auswählen", "Neue Rechnungsnummer eingeben", "Auftragsmengen",
         "Auftragsmengenberechnung", "Text ´Auftrag ...´ in Rechnungsfeld", "Auftrag Nr.", true},
        {"A", "B", "Anbot kopieren", "Anbot auswählen", "Neue Bestellungsnummer eingeben", "Anbotsmengen",
         "Anbotsmengenberechnung", "Text ´Anbot ...´ in Rechnungsfeld", "Anbot Nr.", false},
        {"A", "L", "Anbot kopieren", "Anbot auswählen", "Neue Lieferscheinnummer eingeben", "Anbotsmengen",
         "Anbotsmengenberechnung", "Text ´Anbot ...´ in Rechnungsfeld", "Anbot Nr.", false},
        // Another target keeps the designed prompt, without the invoice-text options.
        {"A", "X", "Anbot kopieren", "Anbot auswählen", "Neue Rechnungsnummer eingeben", "Anbotsmengen",
         "Anbotsmengenberechnung", "Text ´Anbot ...´ in Rechnungsfeld", "Anbot Nr.", false},
        {"G", "", "Auftrag kopieren", "Auftrag auswählen", "Neue Rechnungsnummer eingeben", "Auftragsmengen",
         "Auftragsmengenberechnung", "Text ´Auftrag ...´ in Rechnungsfeld", "Auftrag Nr.", false},
    };
    // The source decides the wording for the quote or order, and the target the number prompt.
    // Only target "R" turns on rechnungsText: "A" to "R" gives true, "A" to "X" has the same
    // prompt but gives false.
    for (const auto& f : faelle) {
        Zk4ReAnbotCopyLogik l;
        l.CopyQuelle = QString::fromLatin1(f.quelle);
        l.CopyTo = QString::fromLatin1(f.ziel);
        const Zk4ReAnbotCopyTexte t = l.texte();
        const std::string fall = std::string(f.quelle) + "->" + f.ziel;
        EXPECT_EQ(t.caption, QString::fromUtf8(f.caption)) << fall;
        EXPECT_EQ(t.auswahl, QString::fromUtf8(f.auswahl)) << fall;
        EXPECT_EQ(t.nummer, QString::fromUtf8(f.nummer)) << fall;
        EXPECT_EQ(t.mengen, QString::fromUtf8(f.mengen)) << fall;
        EXPECT_EQ(t.berechnung, QString::fromUtf8(f.berechnung)) << fall;
        EXPECT_EQ(t.textFeld, QString::fromUtf8(f.textFeld)) << fall;
        EXPECT_EQ(t.spalte1, QString::fromUtf8(f.spalte1)) << fall;
        EXPECT_EQ(t.rechnungsText, f.rechnungsText) << fall;
    }
    EXPECT_EQ(Zk4ReAnbotCopyLogik().CopyQuelle, QStringLiteral("A"))
        << "quotes unless the caller says otherwise";
}

// Project with five quotes whose numbers share beginnings, so that a longer search text picks a
// later row: "00" finds row 1, "002" row 2, "0021" row 3. The type-ahead cases name rows by this
// order, so a number added or moved here shifts their expected rows and record numbers.
class Liste : public DialogeTest::Projekt {
protected:
    void SetUp() override {
        Projekt::SetUp();
        for (const char* nr : {"0001", "0020", "0021", "0200", "AB-1"}) anbot(QString::fromLatin1(nr));
    }
    // Sets the channel and last record before the fill, which reads through them. CopyQuelle is
    // left as the caller set it. A failed ASSERT_TRUE ends this helper but not the test that
    // called it.
    void fuellen(Zk4ReAnbotCopyLogik& l, DialogeTest::Offen& k) {
        l.pZFAKan = k.kanal;
        l.pZFAInd = k.letzter;
        l.CopyTo = QStringLiteral("G");
        ASSERT_TRUE(l.ListeFuellen());
    }
};

TEST_F(Liste, EveryDocumentOfTheSourceFileIsListedInFileOrder) {
    DialogeTest::Offen k(z5a(), 100);
    Zk4ReAnbotCopyLogik l;
    fuellen(l, k);
    const zk::grid::GridModel& g = l.grid();
    ASSERT_EQ(g.maxRows(), 5);
    ASSERT_EQ(g.maxCols(), 3);
    // Row 0 holds the captions, so documents start at row 1 and maxRows counts documents alone.
    EXPECT_EQ(g.text(1, 0), QStringLiteral("Anbot Nr."));
    EXPECT_EQ(g.text(2, 0), QStringLiteral("Kd.Nr."));
    EXPECT_EQ(g.text(3, 0), QStringLiteral("Titel"));
    EXPECT_EQ(g.colWidth(1), 10);
    EXPECT_EQ(g.colWidth(2), 12);
    EXPECT_EQ(g.colWidth(3), 30);
    EXPECT_EQ(g.text(1, 2), QStringLiteral("0020      ")) << "as stored, 10 characters";
    EXPECT_EQ(g.text(2, 2).trimmed(), QStringLiteral("HUBER"));
    EXPECT_EQ(g.text(3, 2).trimmed(), QStringLiteral("Wohnhaus 0020"));
    EXPECT_EQ(g.text(1, 5).trimmed(), QStringLiteral("AB-1"));
    // Filling the list already selects its first row. Documents begin at record 6, so the record
    // number is the row plus 5.
    EXPECT_EQ(l.SSRow(), 1);
    EXPECT_EQ(l.SatzNr(), 6);
}

TEST_F(Liste, TypeAheadMovesToTheFirstMatchingRowUntilANavigationKeyEmptiesTheBuffer) {
    DialogeTest::Offen k(z5a(), 100);
    Zk4ReAnbotCopyLogik l;
    fuellen(l, k);
    // Each step: keys typed (after emptying the buffer with "|"), the buffer, the active row.
    const struct {
        // A bar in tasten is a sign of this test for emptying the buffer and is never typed. The
        // literal with \x01 is split in two because a hex escape would otherwise take the
        // following 2 as another digit.
        QString tasten;
        QString puffer;
        int zeile;
    } faelle[] = {
        {QStringLiteral("0"), QStringLiteral("0"), 1},
        {QStringLiteral("00"), QStringLiteral("00"), 1},
        {QStringLiteral("002"), QStringLiteral("002"), 2},
        {QStringLiteral("0021"), QStringLiteral("0021"), 3},
        {QStringLiteral("02"), QStringLiteral("02"), 4},
        {QStringLiteral("09"), QStringLiteral("09"), 1},        // no match: nothing moves
        {QStringLiteral("0029"), QStringLiteral("0029"), 2},    // stays at the last match
        {QStringLiteral("00290"), QStringLiteral("00290"), 2},  // a miss stays in the buffer
        {QStringLiteral("ab"), QStringLiteral("AB"), 5},        // upper-cased
        {QStringLiteral("0\t\x01"
                        "2"),
         QStringLiteral("02"), 4},                          // control characters ignored
        {QStringLiteral("002|X"), QStringLiteral("X"), 2},  // a new buffer after the key
        {QStringLiteral("0029|0200"), QStringLiteral("0200"), 4},
    };
    for (const auto& f : faelle) {
        // Both resets are needed because one object serves all cases. With the old buffer "00"
        // would be added to the "0" before it, and with the old active row the "09" case, which
        // matches nothing, would stay on row 4 instead of 1.
        l.TippenLeeren();
        l.grid().setActiveCell(1, 1);
        // Keys go in one at a time, since the row reached depends on the steps before. "0029" goes
        // to row 1 on "0" and "00", to row 2 on "002", and stays there when the 9 matches nothing.
        // In "002|X" emptying the buffer leaves row 2 active, and the X finds no other.
        for (const QChar c : f.tasten) {
            if (c == u'|')
                l.TippenLeeren();
            else
                l.Tippen(c);
        }
        EXPECT_EQ(l.puffer(), f.puffer) << f.tasten.toStdString();
        EXPECT_EQ(l.SSRow(), f.zeile) << f.tasten.toStdString();
        EXPECT_EQ(l.SatzNr(), f.zeile + 5) << f.tasten.toStdString();
        EXPECT_EQ(l.AuswahlNummer(), l.grid().text(1, f.zeile)) << f.tasten.toStdString();
    }
}

TEST_F(Liste, OrdersAreListedFromTheOrderFile) {
    {
        // The list object lives in a block of its own, so it is gone before the order file is
        // opened for the dialog.
        DialogeTest::AuftragsListe liste(projekt);
        for (const char* nr : {"G-7", "G-8"})
            zk::quotes::AuftragEinfuegen(liste.d, QString::fromLatin1(nr), &ui());
    }
    DialogeTest::Offen k(z5g(), 100);
    Zk4ReAnbotCopyLogik l;
    l.CopyQuelle = QStringLiteral("G");
    // The source kind has to be set before the fill, because the caption of column 1 follows it.
    fuellen(l, k);
    ASSERT_EQ(l.grid().maxRows(), 2);
    EXPECT_EQ(l.grid().text(1, 0), QStringLiteral("Auftrag Nr."));
    EXPECT_EQ(l.grid().text(1, 2).trimmed(), QStringLiteral("G-8"));
    EXPECT_EQ(l.grid().text(3, 2).trimmed(), QStringLiteral("Auftrag"));
}

TEST(Zk4ReAnbotCopyLeer, AFileWithoutDocumentsListsNothingAndChoosesNothing) {
    Zk4ReAnbotCopyLogik l;
    // Record 5 lies just before the first document at 6, so there is nothing to read and no
    // channel is set. An empty file is no failure: ListeFuellen still returns true, and the choice
    // is record 0 with an empty number.
    l.pZFAInd = 5;
    EXPECT_TRUE(l.ListeFuellen());
    EXPECT_EQ(l.grid().maxRows(), 0);
    EXPECT_EQ(l.SatzNr(), 0);
    EXPECT_EQ(l.AuswahlNummer(), QString());
    EXPECT_FALSE(l.Tippen(u'0'));
}

}  // namespace Zk4ReAnbotCopyLogikTestDetail

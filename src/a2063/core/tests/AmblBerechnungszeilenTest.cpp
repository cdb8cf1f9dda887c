// Stored measurement rows as calculation lines: text rows (zero lines,
// comments after semicolons and apostrophes, free formulas with results),
// standard formulas with their variable, the long free formula of number
// 900, rows that give no line, the next row and row flag, the comment line
// before runs of formulas 128 and 129, and an unreadable row; each row also
// made of its payload as a sheet's chain read gives it.
#include <QByteArray>
#include <QList>
#include <QtEndian>

#include <gtest/gtest.h>

#include "a2063/core/ABFComCls.h"
#include "a2063/core/AmblBerechnungszeilen.h"
#include "a2063/core/tests/ONFormelBlock.h"
#include "a2063/library/MemoryExchangeLibrary.h"
#include "base/core/AnsiCodec.h"
#include "base/core/TextCatalogue.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/FieldAccess.h"
#include "base/storage/RecordFileStore.h"
#include "testsupport/Fixture.h"

namespace AmblBerechnungszeilenTestDetail {

using namespace zk::a2063;

// One row as a test writes it down; rechnung() turns it into a 128-byte block. The last members
// have defaults, so a case can stop after the result. If both kette and block are given, block
// wins and kette is not stored.
struct Reihe {
    const char* pos;
    char art;
    qint16 nummer;
    const char* text;
    double ergebnis;
    const char* kette = "";  // the chain "Ö" of the row, a text
    const char* code = "C1";
    QByteArray block = {};  // the row's value block, kept in the chain "Ö"
};

using zk::a2063::test::Block;

// Keeps one measurement file open on two channels during a test: paf_.kan and paf_.ind serve the
// chains, paf_.kanR the rows. Tests write rows with rechnung() and read them back through the same
// paf_.
class AmblBerechnungszeilenTest : public zk::test::Fixture {
protected:
    void SetUp() override {
        QString p = path(QStringLiteral("BAU.PAF"));
        ASSERT_TRUE(BIBModul01::DB_Open(p, 200, paf_.kan, paf_.ind, offen_));
        ASSERT_TRUE(BIBModul01::DB_Open(p, 100, paf_.kanR, letzter_, offenR_));
    }
    void TearDown() override {
        BIBModul01::DB_Close(paf_.kanR, offenR_);
        BIBModul01::DB_Close(paf_.kan, offen_);
    }

    // The rows as one calculation, after the chains they use; the block of
    // the first.
    qint32 rechnung(const std::vector<Reihe>& reihen) {
        // The chains are written before the rows, because a row has to hold the number of its
        // chain's head. A row with neither kette nor block keeps 0, no chain.
        std::vector<qint32> ketten;
        for (const Reihe& r : reihen) {
            qint32 kopf = 0;
            if (*r.kette || !r.block.isEmpty()) {
                // With mode 2 DB_TextLines stores the text and leaves the number of the head in
                // b[1]. A value block goes through FromAnsi first, since the call takes its
                // content as a QString.
                QList<qint32> b(102, 0);
                QString t = r.block.isEmpty() ? QString::fromUtf8(r.kette) : zk::FromAnsi(r.block);
                EXPECT_TRUE(BIBModul01::DB_TextLines(2, 109, QStringLiteral("Ö"), QString(8, u' '), paf_.kan,
                                                     paf_.ind, b, t, 0));
                kopf = b[1];
            }
            ketten.push_back(kopf);
        }
        // The rows go behind the last chain block. paf_.ind is not moved past them here, so a
        // later calculation may land on the same blocks: be done with one before making the next.
        const qint32 erste = paf_.ind + 1;
        for (size_t i = 0; i < reihen.size(); ++i) {
            const Reihe& r = reihen[i];
            // Offsets count from 0: position 19, kind 33, number 34, text 36, result 88, chain
            // head 96, code 104, the letter that comes back as prf 114, next row 119. Bytes not
            // set stay blanks. replace() keeps the length only if the new piece is as long as the
            // old one, so a pos over 14 or a code over 4 characters would shift everything behind
            // it.
            QByteArray b(128, ' ');
            b.replace(11, 8, "00000001");
            b.replace(19, 14, QByteArray(r.pos).leftJustified(14));
            b[33] = r.art;
            qToLittleEndian<qint16>(r.nummer, b.data() + 34);
            // The last argument cuts the text at 52, so a long one cannot push the result away
            // from offset 88. Padding comes after the conversion to ANSI because the field is
            // counted in bytes, and an umlaut has two of them in UTF-8.
            b.replace(36, 52, zk::ToAnsi(QString::fromUtf8(r.text)).leftJustified(52, ' ', true));
            qToLittleEndian<double>(r.ergebnis, b.data() + 88);
            qToLittleEndian<qint32>(ketten[i], b.data() + 96);
            b.replace(104, 4, QByteArray(r.code).leftJustified(4));
            b[114] = 'K';
            // A row points at the block after it, the last one at 0: three rows from block 5 hold
            // 6, 7 and 0.
            qToLittleEndian<qint32>(i + 1 < reihen.size() ? erste + qint32(i) + 1 : 0, b.data() + 119);
            EXPECT_TRUE(zk::storage::PutRecord(paf_.kanR, erste + qint32(i), b).ok());
        }
        return erste;
    }

    // The one line of a one-row calculation.
    std::shared_ptr<AbfComBerechnungszeile> zeile(const Reihe& r, bool aufloesen = false) {
        qint32 p = rechnung({r});
        QString prf;
        std::shared_ptr<AbfComMengenberechnung> extra;
        bool fehler = false;
        // The reader replaces p by the number of the next row, here 0, so the start is kept for
        // the second reading.
        const qint32 block = p;
        auto l = BerechnungszeileLesen(p, prf, aufloesen, paf_, extra, &fehler);
        // These checks hold for rows without a line too: an empty pointer is not a failure.
        EXPECT_FALSE(fehler);
        EXPECT_EQ(p, 0);
        EXPECT_EQ(prf, QStringLiteral("K"));
        gleichAusZeile(block, aufloesen, l, extra);
        return l;
    }

    // The row's payload as a chain read of its sheet gives it makes the same
    // line as the row read from its block.
    void gleichAusZeile(qint32 block, bool aufloesen, const std::shared_ptr<AbfComBerechnungszeile>& erwartet,
                        const std::shared_ptr<AbfComMengenberechnung>& erwartetExtra) {
        QByteArray r(128, '\0');
        ASSERT_TRUE(zk::storage::GetRecord(paf_.kanR, block, r).ok());
        // The payload is the block without its first 19 bytes: 19 + 109 = 128.
        const GLTyp::FolgeZeile gelesen = GLTyp::FolgeZeile::fromBytes(r.mid(19, 109));
        qint32 p = block;
        QString prf;
        std::shared_ptr<AbfComMengenberechnung> extra;
        bool fehler = false;
        const auto l = BerechnungszeileAusZeile(gelesen, p, prf, aufloesen, paf_, extra, &fehler);
        EXPECT_FALSE(fehler);
        EXPECT_EQ(p, 0);
        EXPECT_EQ(prf, QStringLiteral("K"));
        // Both readings must agree on whether there is a line before either is dereferenced. An
        // ASSERT needs a function returning void and leaves just this helper; the calling test
        // goes on.
        ASSERT_EQ(bool(l), bool(erwartet));
        // extra has to exist even if the row put nothing into it. Its lines are compared by
        // number, not by content.
        ASSERT_TRUE(extra && erwartetExtra);
        EXPECT_EQ(extra->Zeilen.Count(), erwartetExtra->Zeilen.Count());
        if (!l) return;
        EXPECT_EQ(l->Kennzeichen(), erwartet->Kennzeichen());
        EXPECT_EQ(l->Inhalt->Kommentar, erwartet->Inhalt->Kommentar);
        EXPECT_EQ(l->Inhalt->FreieFormel, erwartet->Inhalt->FreieFormel);
        EXPECT_EQ(l->Inhalt->Ergebnis, erwartet->Inhalt->Ergebnis);
        EXPECT_EQ(l->Inhalt->Variable, erwartet->Inhalt->Variable);
        ASSERT_EQ(bool(l->Inhalt->ONFormel), bool(erwartet->Inhalt->ONFormel));
        if (!l->Inhalt->ONFormel) return;
        EXPECT_EQ(l->Inhalt->ONFormel->Nummer, erwartet->Inhalt->ONFormel->Nummer);
        EXPECT_EQ(l->Inhalt->ONFormel->Kommentar, erwartet->Inhalt->ONFormel->Kommentar);
    }

    PafKanaele paf_;
    qint32 letzter_ = 0;
    bool offen_ = false, offenR_ = false;
};

TEST_F(AmblBerechnungszeilenTest, TextRows) {
    struct Fall {
        Reihe reihe;
        const char* kommentar;
        const char* formel;
        double ergebnis;
    };
    // The result is the stored one, not worked out: "2*1,25" kept with 0.0 stays 0.0. An empty
    // text or a lone semicolon at position "1" gives the formula "0" and drops the stored 3.0. The
    // plus before the semicolon goes away, and the text after it comes back in apostrophes. "3^2"
    // becomes "3**2", but "b=3^2" under position "#" keeps its power sign.
    const Fall faelle[] = {
        {{"1", ' ', 0, "", 3.0}, "", "0", 0.0},
        {{"1", ' ', 0, " ; ", 3.0}, "", "0", 0.0},
        {{"", ' ', 0, "Wand; Nord", 0.0}, "Wand 'Nord'", "", 0.0},
        {{"1", ' ', 0, "'Hinweis", 0.0}, "'Hinweis'", "", 0.0},
        {{"1", ' ', 0, "2*1,25+; Achse A", 2.5}, "", "2*1,25 'Achse A'", 2.5},
        {{"1", ' ', 0, "2*1,25", 0.0}, "", "2*1,25", 0.0},
        {{"1", ' ', 0, "3^2", 9.0}, "", "3**2", 9.0},
        {{"#", ' ', 0, "b=3^2", 9.0}, "", "b=3^2", 9.0},
        {{"#", ' ', 0, "a=2*3", 6.0}, "", "a=2*3", 6.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.reihe.text);
        // Even with aufloesen set, "a=2*3" stays whole in FreieFormel and its name does not go to
        // Variable.
        const auto l = zeile(f.reihe, true);
        ASSERT_TRUE(l);
        EXPECT_EQ(l->Kennzeichen(), QStringLiteral("C1"));
        EXPECT_EQ(l->Inhalt->Kommentar, QString::fromUtf8(f.kommentar));
        EXPECT_EQ(l->Inhalt->FreieFormel, QString::fromUtf8(f.formel));
        EXPECT_EQ(l->Inhalt->Ergebnis, f.ergebnis);
        EXPECT_TRUE(l->Inhalt->Variable.isEmpty()) << "a text row sets no variable";
        EXPECT_FALSE(l->Inhalt->ONFormel);
    }
}

TEST_F(AmblBerechnungszeilenTest, FormulaRowsAndTheLongFreeFormula) {
    // With number 12 a blank kind works like '1'. The text is split: the name before "=" goes to
    // Variable, and the part from the semicolon on goes to Kommentar with the semicolon kept.
    for (char art : {'1', ' '}) {
        const auto l = zeile({"#", art, 12, "a=3*4 ; Wand", 12.0});
        ASSERT_TRUE(l);
        EXPECT_EQ(l->Inhalt->Variable, QStringLiteral("a"));
        ASSERT_TRUE(l->Inhalt->ONFormel);
        EXPECT_EQ(l->Inhalt->ONFormel->Nummer, 12);
        EXPECT_EQ(l->Inhalt->ONFormel->Kommentar, QStringLiteral("; Wand"));
        EXPECT_EQ(l->Inhalt->Ergebnis, 12.0);
    }
    struct Fall {
        Reihe reihe;
        const char* formel;
    };
    // The formula comes from the chain, and a missing chain reads as "0". The text "h=" under "#"
    // is put in front of it. In "2*", tab, "3 " the tab turns into a blank and the last blank
    // goes, which gives "h=2* 3". Under "1" the text "x" leaves no trace.
    const Fall faelle[] = {
        {{"1", '1', 900, "", 4.0}, "0"},
        {{"#", '1', 900, "h=", 0.0}, "h=0"},
        {{"#", '1', 900, "h=", 0.0, "2*\t3 "}, "h=2* 3"},
        {{"1", '1', 900, "x", 6.0, "  (1+2)*2"}, "(1+2)*2"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.formel);
        const auto l = zeile(f.reihe);
        ASSERT_TRUE(l);
        EXPECT_EQ(l->Inhalt->FreieFormel, QString::fromUtf8(f.formel));
        EXPECT_EQ(l->Inhalt->Ergebnis, f.reihe.ergebnis);
    }
    // Rows that give no line.
    EXPECT_FALSE(zeile({"1", '2', 12, "x", 1.0}));
    // Kind '1' needs a formula number: 0 gives nothing here, while 0 with a blank kind is a text
    // row.
    EXPECT_FALSE(zeile({"1", '1', 0, "x", 1.0}));
}

TEST_F(AmblBerechnungszeilenTest, NumbersAbove900GoToTheExtraLines) {
    // An empty return does not mean that the row was dropped: its line is in extra. There "v=7" is
    // split into name and formula, unlike in a text row.
    qint32 p = rechnung({{"#", '1', 950, "v=7", 7.0}});
    QString prf;
    std::shared_ptr<AbfComMengenberechnung> extra;
    EXPECT_FALSE(BerechnungszeileLesen(p, prf, false, paf_, extra));
    ASSERT_TRUE(extra);
    ASSERT_EQ(extra->Zeilen.Count(), 1);
    EXPECT_EQ(extra->Zeilen.GetItem(0)->Inhalt->FreieFormel, QStringLiteral("7"));
    EXPECT_EQ(extra->Zeilen.GetItem(0)->Inhalt->Variable, QStringLiteral("v"));
}

TEST_F(AmblBerechnungszeilenTest, CalculationsWithTheNotesBeforeFormula128And129) {
    // Six rows give a line and three notes are added, nine in all. The first 128 opens a run and
    // gets a note; the next two belong to it. 129 starts another run. The text row ends that one,
    // so the last 129 gets a note again.
    const qint32 erste = rechnung({
        {"1", '1', 128, "x", 1.0},
        {"1", '1', 128, "x", 1.0},
        {"1", '1', 950, "x", 1.0},  // no line: the run goes on
        {"1", '1', 128, "x", 1.0},
        {"1", '1', 129, "x", 1.0},
        {"1", ' ', 0, "2*3", 6.0},
        {"1", '1', 129, "x", 1.0},
    });
    bool fehler = false;
    const auto m = BerechnungszeilenLesen(erste, false, paf_, &fehler);
    EXPECT_FALSE(fehler);
    ASSERT_TRUE(m);
    // The note is catalogue text 49150 in apostrophes. Each line is reduced to a letter or its
    // formula number, so that one comparison covers the order and the places of the notes.
    const QString notiz = QLatin1Char('\'') + zk::Txt(49150) + QLatin1Char('\'');
    QStringList art;
    for (int i = 0; i < m->Zeilen.Count(); ++i) {
        const auto& c = m->Zeilen.GetItem(i)->Inhalt;
        art << (c->ONFormel             ? QString::number(c->ONFormel->Nummer)
                : c->Kommentar == notiz ? QStringLiteral("N")
                                        : QStringLiteral("T"));
    }
    EXPECT_EQ(art, QStringList({"N", "128", "128", "128", "N", "129", "T", "N", "129"}));
    // A first row of 0 gives a null pointer, while a calculation whose rows yield no line, as
    // below, exists and is empty. Callers have to expect both.
    EXPECT_FALSE(BerechnungszeilenLesen(0, false, paf_));

    const auto leer = BerechnungszeilenLesen(rechnung({{"1", '1', 950, "x", 1.0}}), false, paf_);
    ASSERT_TRUE(leer);
    EXPECT_EQ(leer->Zeilen.Count(), 0);
}

TEST_F(AmblBerechnungszeilenTest, EngineMembersAndAnUnreadableRow) {
    ABFComCls engine([](AbfComStatus&) -> std::unique_ptr<AbfComObj> {
        return std::make_unique<MemoryExchangeLibrary>();
    });
    qint32 p = rechnung({{"1", ' ', 0, "2*3", 6.0}, {"", ' ', 0, "Hinweis", 0.0}});
    QString prf, rowId, posBlock;
    std::shared_ptr<AbfComMengenberechnung> extra;
    // This call moves p on to the second row, so the call for the whole calculation below starts
    // there and finds one line.
    auto l = engine.GetBerechnungszeile(p, prf, false, paf_.kanR, paf_.kan, paf_.ind, extra, rowId, posBlock);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->Inhalt->FreieFormel, QStringLiteral("2*3"));
    EXPECT_GT(p, 0);
    const auto m = engine.GetBerechnungszeilen(p, false, paf_.kanR, paf_.kan, paf_.ind);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Zeilen.Count(), 1);
    EXPECT_TRUE(rowId.isEmpty());

    // A row pointing back at an earlier one: the calculation ends.
    const qint32 a = rechnung({{"1", ' ', 0, "1", 1.0}, {"1", ' ', 0, "2", 2.0}});
    // DB_WriteByte counts from 1, so 120 is the next-row number at offset 119. The rows now lead
    // from a to a + 1 and back to a: both are kept, once each, and the flag reports the loop.
    ASSERT_TRUE(BIBModul01::DB_WriteByte(paf_.kanR, a + 1, 128, 120, 4, QVariant::fromValue(a)));
    bool schleife = false;
    const auto s = BerechnungszeilenLesen(a, false, paf_, &schleife);
    EXPECT_TRUE(schleife);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Zeilen.Count(), 2);

    // The failed read also sets weg to 0, so a caller going from row to row by this number stops.
    qint32 weg = 9999;
    bool fehler = false;
    EXPECT_FALSE(BerechnungszeileLesen(weg, prf, false, paf_, extra, &fehler));
    EXPECT_TRUE(fehler);
    EXPECT_EQ(weg, 0);
}

// Formula rows whose values come from their chains.
TEST_F(AmblBerechnungszeilenTest, FormulaValuesFromTheRowsChains) {
    Reihe r126{"1", '1', 126, "x", 3.0};
    // Formula 126 takes the third row from column 3 on: 13, 14 and 0. Zeile and Spalte count from
    // 1.
    r126.block = Block({{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {11, 12, 13, 14, 0}});
    const auto l = zeile(r126);
    ASSERT_TRUE(l && l->Inhalt->ONFormel);
    const auto& w = l->Inhalt->ONFormel->Werte;
    ASSERT_EQ(w.Count(), 3) << "row 3, columns 3 to 5";
    EXPECT_EQ(w.GetItem(0)->Zeile, 3);
    EXPECT_EQ(w.GetItem(0)->Spalte, 3);
    EXPECT_EQ(w.GetItem(0)->Wert, 13.0);
    EXPECT_EQ(w.GetItem(2)->Wert, 0.0) << "the zero the chain lost at its end";

    Reihe r904{"1", '1', 904, "x", 2.0};
    // A row of number 904 gives no line itself. Its block becomes two lines in extra, the second
    // with formula number 10 and the code of the row.
    r904.block = Block({{0, 0, 0, 0, 2}, {0, 1, 2, 0, 0}, {0, 3, 4, 0, 0}});
    qint32 p = rechnung({r904});
    QString prf;
    std::shared_ptr<AbfComMengenberechnung> extra;
    EXPECT_FALSE(BerechnungszeileLesen(p, prf, false, paf_, extra));
    ASSERT_EQ(extra->Zeilen.Count(), 2);
    EXPECT_EQ(extra->Zeilen.GetItem(1)->Inhalt->ONFormel->Nummer, 10);
    EXPECT_EQ(extra->Zeilen.GetItem(1)->Kennzeichen(), QStringLiteral("C1"));

    // A block of more than 201 rows is a failure.
    Reihe zuViel{"1", '1', 12, "x", 1.0};
    // The first two bytes of a block are its row count, low byte first. Number 12 gives a line
    // without such a block, so the empty return comes from the count, and the flag tells it from a
    // row that merely has no line.
    zuViel.block = QByteArray(2, '\0');
    qToLittleEndian<qint16>(300, zuViel.block.data());
    zuViel.block += QByteArray(40, '\x01');
    qint32 q = rechnung({zuViel});
    bool fehler = false;
    EXPECT_FALSE(BerechnungszeileLesen(q, prf, false, paf_, extra, &fehler));
    EXPECT_TRUE(fehler);
}

}  // namespace AmblBerechnungszeilenTestDetail

// The bill-of-quantities tables of the fields 524 and 537: the lines read
// from a project's ".PLV" and ".PLT", the table they make at the field (rows,
// rule lines, widths, formats), a second update that replaces it, and the
// cases that insert nothing.
#include <QFile>
#include <QTextFrame>
#include <QTextTable>

#include <gtest/gtest.h>

#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/FieldPacking.h"
#include "base/core/FolderSettings.h"
#include "base/storage/Chains.h"
#include "base/storage/RecordFileStore.h"
#include "richtext/core/RichTextFormat.h"
#include "richtext/core/TableCells.h"
#include "testsupport/Fixture.h"
#include "textserver/core/TXAllgCls.h"
#include "textserver/core/TXLVTabelle.h"

namespace TXLVTabelleTestDetail {

using GLTyp::LVTabellenZeile;
using zk::textserver::TextServer;
namespace T = zk::textserver::TXLVTabelle;

// Pads every column to a fixed width, 40 characters for the name and 18 for each value, so what is
// read back has to be trimmed before it is compared. Wert2 stays blank and Format is 3, the number
// that the cell format check looks for later. The name "-" stands for a rule line rather than a
// row.
LVTabellenZeile Zeile(const char* name, const char* w1 = "", const char* w3 = "", qint16 a = 0,
                      qint16 b = 0) {
    LVTabellenZeile z;
    z.Name = QString::fromUtf8(name).leftJustified(40);
    z.Wert1 = QString::fromUtf8(w1).rightJustified(18);
    z.Wert2 = QString(18, QLatin1Char(' '));
    z.Wert3 = QString::fromUtf8(w3).rightJustified(18);
    z.FlagA = a;
    z.FlagB = b;
    z.Format = 3;
    return z;
}

// Looks only at the direct children of the root frame, so a table nested in another table's cell
// is not counted.
int TablesIn(const QTextDocument& doc) {
    int n = 0;
    for (QTextFrame* f : doc.rootFrame()->childFrames()) n += qobject_cast<QTextTable*>(f) ? 1 : 0;
    return n;
}

class TXLVTabelleTest : public zk::test::Fixture {
protected:
    // gProjekt is a path without extension; the ".PLV" and ".PLT" files of the tests are named by
    // adding to it.
    TXLVTabelleTest() {
        zk::folderSettings().glDocVorlPf = folder() + QLatin1Char('/');
        zk::currentProject().gProjekt = path(QStringLiteral("Bau"));
    }

    // The project's chain `art` of `zeilen` and a ".PLV" whose record 8
    // holds its head at `kopfPos`.
    void Projekt(const QString& art, qint16 kopfPos, const std::vector<LVTabellenZeile>& zeilen) {
        // Writes the chain first, because the head stored in the ".PLV" is the block number that
        // writing puts into bloecke[1]. The function returns void since ASSERT_TRUE needs that; a
        // failed one leaves this helper only, and the calling test goes on.
        QString plt = path(QStringLiteral("Bau.PLT"));
        qint16 kanal = 0;
        qint32 hoechster = 0;
        bool warOffen = false;
        // The empty first entry shifts the lines to index 1, so text[1] is the first line and
        // bloecke[1] its block. anzahl counts the lines without that entry.
        QStringList text{QString()};
        for (const LVTabellenZeile& z : zeilen) text << zk::FromAnsi(z.toBytes());
        QList<qint32> bloecke(qsizetype(zeilen.size()) + 2, 0);
        qint16 anzahl = qint16(zeilen.size());
        ASSERT_TRUE(BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Oeffnen, plt, 117, QString(),
                                              QString(), kanal, hoechster, text, bloecke, anzahl, &warOffen));
        ASSERT_TRUE(BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Schreiben, QString(), 117, art,
                                              QString(), kanal, hoechster, text, bloecke, anzahl));
        // Closed before the code under test reads the same file; warOffen hands back what the
        // opening call reported.
        BIBModul01::DB_Close(kanal, warOffen);
        QByteArray plv(40 * 384, '\0');
        // The fields add up to 4 + 4 + 2 + 2 + 2 + 46 + 4 = 64 bytes, and zeros fill the rest of
        // the first 384-byte record. Both replacements put in as many bytes as they take out, so
        // the later records keep their offsets.
        const QByteArray kopf = zk::MKL(40) + zk::MKL(41) + zk::MKI(710) + zk::MKI(384) + zk::MKI(0) +
                                QByteArray(46, ' ') + QByteArray(4, '\0');
        plv.replace(0, 384, kopf + QByteArray(384 - kopf.size(), '\0'));
        // kopfPos counts from 1 within the record. Record 8 starts at 7 * 384 = 2688, so 378 gives
        // offset 3065 and 235 gives 2922. All other heads stay 0, which reads as a field without
        // lines.
        plv.replace(7 * 384 + kopfPos - 1, 4, zk::MKL(bloecke[1]));
        zk::test::WriteFile(path(QStringLiteral("Bau.PLV")), plv);
    }

    // A kind-2 document (its fields hold 524 and 537) with "Summen:" and the field.
    std::shared_ptr<TextServer> Dokument(TXAllgCls& tx, qint16 id) {
        // Uses EXPECT because ASSERT cannot stand in a function that returns a value.
        std::shared_ptr<TextServer> server;
        EXPECT_EQ(tx.EditTxFile(2, QString(), 2, false, QString(), QString(), server, 0, false, QString(), 0,
                                true, 3, QStringLiteral(".x"), QStringLiteral("X"), true, false),
                  1);
        server->InsertText(QStringLiteral("Summen:\n"));
        // Font and size are set before the field goes in, since the table is expected to take them
        // over from the field's place.
        server->FontName(QStringLiteral("Liberation Serif"));
        server->FontSize(11);
        EXPECT_TRUE(server->InsertField(id));
        return server;
    }
};

TEST_F(TXLVTabelleTest, LinesFromTheProjectsFiles) {
    EXPECT_TRUE(T::Zeilen(524).empty());  // no files: none, and none made
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Bau.PLV"))));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Bau.PLT"))));

    // Chain and head position belong together: "b" with 378 serves field 537, "s" with 235 serves
    // 524. The "-" line comes back as an entry of its own, hence two lines; it turns into a rule
    // only when the table is built.
    Projekt(QStringLiteral("b"), 378, {Zeile("Teilrechnung 1", "1.200,00"), Zeile("-")});
    const std::vector<LVTabellenZeile> b = T::Zeilen(537);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].Name.trimmed(), QStringLiteral("Teilrechnung 1"));
    EXPECT_EQ(b[0].Wert1.trimmed(), QStringLiteral("1.200,00"));
    EXPECT_EQ(b[0].Format, 3);
    EXPECT_TRUE(T::Zeilen(524).empty());  // its head is 0
    EXPECT_TRUE(T::Zeilen(2004).empty());
}

TEST_F(TXLVTabelleTest, TheTableAtTheField) {
    // Five lines make four rows, because "-" becomes the lower border of "Summe netto". Flag A is
    // set on the first and last lines and makes a row bold; "Gesamt" also carries flag B.
    Projekt(
        QStringLiteral("s"), 235,
        {Zeile("Summe netto", "10.000,00", "10.000,00", -1), Zeile("-"), Zeile("MwSt. 20 %", "", "2.000,00"),
         Zeile("Ohne Linie", "", "", 0, 0), Zeile("Gesamt", "", "12.000,00", -1, -1)});
    TXAllgCls tx;
    std::shared_ptr<TextServer> s = Dokument(tx, 524);
    s->UpdateFields();  // asks TXAllgCls for 524 (on request)

    ASSERT_EQ(TablesIn(s->Document()), 1);
    // 32767 is the table number used for field 524, and 32766 the one for 537. Wert1 appears in
    // column 2 and Wert3 in column 4.
    EXPECT_EQ(s->TableCellText(32767, 1, 1), QStringLiteral("Summe netto"));
    EXPECT_EQ(s->TableCellText(32767, 1, 2), QStringLiteral("10.000,00"));
    EXPECT_EQ(s->TableCellText(32767, 1, 4), QStringLiteral("10.000,00"));
    EXPECT_EQ(s->TableCellText(32767, 2, 1), QStringLiteral("MwSt. 20 %"));
    EXPECT_EQ(s->TableCellText(32767, 4, 4), QStringLiteral("12.000,00"));
    // A start of 0 means that there is no such cell.
    EXPECT_EQ(s->TableCellStart(32767, 5, 1), 0);  // four rows
    // A4 with 2.5 cm margins: 9072 twips between them.
    for (int r = 1; r <= 4; ++r) {
        // Attribute 1 is the width. The name column takes 40 % of 9072 (3628.8, rounded to 3629)
        // and each value column 20 % (1814.4, rounded to 1814).
        EXPECT_EQ(s->TableCellAttribute(32767, r, 1, 1), 3629) << r;
        for (int c = 2; c <= 4; ++c) EXPECT_EQ(s->TableCellAttribute(32767, r, c, 1), 1814) << r;
    }
    // The rule line: two pixels below row 1; flag B on the last line draws none.
    const int rules[] = {30, 0, 0, 0};
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c) EXPECT_EQ(s->TableCellAttribute(32767, r, c, 8), rules[r - 1]) << r << c;
    EXPECT_FALSE(s->TableSwitch());  // restored

    // Moves the selection into the cell as a side effect, so each later check has to set its own
    // position.
    const auto formatOf = [&](int r, int c) {
        s->SelStart(s->TableCellStart(32767, r, c));
        return s->Cursor().charFormat();
    };
    EXPECT_GT(formatOf(1, 1).fontWeight(), QFont::Medium);
    EXPECT_EQ(formatOf(2, 1).fontWeight(), QFont::Normal);
    EXPECT_EQ(formatOf(2, 1).fontPointSize(), 11);
    EXPECT_EQ(formatOf(2, 1).fontFamilies().toStringList().value(0), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(formatOf(2, 4).intProperty(zk::rtf::kTextFormatNumber), 3);
    s->SelStart(s->TableCellStart(32767, 2, 1));
    // The mask drops the vertical bits, which would otherwise disturb the comparison.
    EXPECT_EQ(s->Cursor().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    s->SelStart(s->TableCellStart(32767, 2, 4));
    EXPECT_EQ(s->Cursor().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_TRUE(s->Document().begin().text().startsWith(QStringLiteral("Summen:")));

    // A second update replaces the table, also after the template was saved and loaded.
    s->UpdateFields();
    EXPECT_EQ(TablesIn(s->Document()), 1);
    EXPECT_EQ(s->TableCellText(32767, 4, 1), QStringLiteral("Gesamt"));
    // The loaded table has to be recognised as the earlier one; if its number were lost on the
    // way, the update would add a second table.
    const QString file = path(QStringLiteral("Summen.DBRE"));
    ASSERT_TRUE(s->SaveAs(file, 3));
    ASSERT_TRUE(s->LoadDocument(file, 3));
    s->UpdateFields();
    EXPECT_EQ(TablesIn(s->Document()), 1);
    EXPECT_EQ(s->TableCellText(32767, 1, 1), QStringLiteral("Summe netto"));
}

TEST_F(TXLVTabelleTest, CasesThatInsertNothing) {
    TXAllgCls tx;
    std::shared_ptr<TextServer> s = Dokument(tx, 537);
    const qint32 key = 1;  // the server's first occurrence
    ASSERT_GE(s->FieldStart(key), 0);
    const std::vector<LVTabellenZeile> zeilen{Zeile("Teilrechnung 1", "1.200,00")};

    // A marker: the calls that return early leave it as it is, while an insertion that is
    // attempted empties it.
    QString value = QStringLiteral("alt");
    T::Einfuegen(*s, {}, value, key, 537);  // no lines
    EXPECT_EQ(value, QStringLiteral("alt"));
    T::Einfuegen(*s, {Zeile("-"), Zeile("-")}, value, key, 537);  // only rules: no row
    EXPECT_EQ(value, QStringLiteral("alt"));
    LVTabellenZeile ende = Zeile("");
    // Three NUL characters at the start of the name end the table, and 37 blanks keep the width at
    // 40. "Danach" behind it must not become a row.
    ende.Name = QString(3, QChar(0)) + QString(37, QLatin1Char(' '));
    T::Einfuegen(*s, {ende, Zeile("Danach")}, value, key, 537);  // the table ends at once
    EXPECT_EQ(value, QStringLiteral("alt"));
    EXPECT_EQ(TablesIn(s->Document()), 0);

    // The field in a table cell: the insertion fails, the value is emptied.
    ASSERT_TRUE(s->TableInsert(5, 1, 1, -1));
    s->TableCellText(5, 1, 1, QStringLiteral("Stand: "));
    // Puts the position behind "Stand: " so that the field lands inside the cell. A start of 20
    // and a length of 7 would give 26.
    s->SelStart(s->TableCellStart(5, 1, 1) - 1 + s->TableCellLength(5, 1, 1));
    ASSERT_TRUE(s->InsertField(537));
    qint32 inCell = 0;
    // Key 1 is the field in the body, so the search for the new one starts at 2 and stops at the
    // first key that has a position. If none is found, inCell stays 0 and the assertion ends the
    // test.
    for (qint32 k = 2; k < 10 && !inCell; ++k)
        if (s->FieldStart(k) >= 0) inCell = k;
    ASSERT_GT(inCell, 0);
    T::Einfuegen(*s, zeilen, value, inCell, 537);
    EXPECT_TRUE(value.isEmpty());
    EXPECT_EQ(s->TableCellStart(32766, 1, 1), 0);

    // Without a loaded document only the earlier table goes.
    value = QStringLiteral("alt");
    // The same lines at the body field do make a table, which gives the call after CloseDocument
    // something to remove.
    T::Einfuegen(*s, zeilen, value, key, 537);
    EXPECT_EQ(s->TableCellText(32766, 1, 1), QStringLiteral("Teilrechnung 1"));
    s->CloseDocument();
    T::Einfuegen(*s, zeilen, value, key, 537);
    EXPECT_EQ(s->TableCellStart(32766, 1, 1), 0);
    EXPECT_TRUE(value.isEmpty());  // from the insertion before
}

}  // namespace TXLVTabelleTestDetail

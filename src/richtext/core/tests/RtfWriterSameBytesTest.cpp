// The RTF writer against its earlier output: the same bytes for the test
// fixtures, the fuzz seeds and generated documents that mix every run and
// paragraph property the writer knows, tables and all kinds of characters.
// The bytes are kept as hashes in tests/data/rtf-writer-golden.txt.
#include <map>
#include <utility>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QRandomGenerator>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <gtest/gtest.h>

#include "richtext/core/RichTextFormat.h"
#include "richtext/core/RtfDocumentProps.h"
#include "richtext/core/RtfReader.h"
#include "richtext/core/RtfWriter.h"
#include "testsupport/SourceTree.h"

namespace {

// Characters of every class the writer tells apart.
const char16_t kChars[] = {u'a',   u'Z',   u' ',   u'7',   u'\\',  u'{',   u'}',   u'\t',
                           0x2028, u'ä',   u'ß',   0x20AC, 0x03BB, 0xF0B7, 0xF041, 0xF07B,
                           0x0001, 0xFFFC, 0x0105, 0x0416, u'?',   u';'};
// The empty name stands for a run without a family. Names are picked by position, so reordering
// the list changes the generated documents and with them the hashes.
const char* const kFamilies[] = {"Arial", "Times New Roman", "Courier New", "Symbol", "Wingdings", ""};

// Each property depends on a draw from the generator. Adding, removing or moving a draw shifts all
// the later ones, so the stored hashes would no longer match even with an unchanged writer.
QTextCharFormat RandomCharFormat(QRandomGenerator& rng) {
    QTextCharFormat f;
    if (const QString family = QString::fromLatin1(kFamilies[rng.bounded(6)]); !family.isEmpty())
        f.setFontFamilies({family});
    // Three runs in four get a size, in half-point steps from 6 to 15.5.
    if (rng.bounded(4) > 0) f.setFontPointSize(6 + rng.bounded(20) / 2.0);
    if (rng.bounded(3) == 0) f.setFontWeight(QFont::Bold);
    if (rng.bounded(4) == 0) f.setFontItalic(true);
    if (rng.bounded(6) == 0) f.setFontStrikeOut(true);
    // One draw decides between three outcomes: 0 is single, 1 is double, and 2 to 5 leave the
    // underline unset.
    if (const int u = rng.bounded(6); u < 2)
        zk::rtf::SetUnderline(f, u == 0 ? zk::rtf::UnderlineKind::Single : zk::rtf::UnderlineKind::Double);
    // At most 4 * 3 = 12 different colours can arise, so the same colour comes up repeatedly
    // within the documents.
    if (rng.bounded(4) == 0)
        f.setForeground(QColor(int(rng.bounded(4)) * 80, 0x20, int(rng.bounded(3)) * 100));
    if (rng.bounded(8) == 0) f.setBackground(QColor(0xFF, 0xFF, int(rng.bounded(2)) * 0x80));
    if (const int v = rng.bounded(10); v < 2)
        f.setVerticalAlignment(v == 0 ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignSubScript);
    if (const int cs = rng.bounded(8); cs < 3)
        f.setProperty(zk::rtf::kFontCharset, cs == 0 ? 2 : cs == 1 ? 238 : 1);
    return f;
}

QTextBlockFormat RandomBlockFormat(QRandomGenerator& rng) {
    QTextBlockFormat f;
    const Qt::Alignment aligns[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
    f.setAlignment(aligns[rng.bounded(4)]);
    // The negative first-line indent is drawn apart from the left margin, so it also occurs
    // without one.
    if (rng.bounded(3) == 0) f.setTextIndent(zk::rtf::TwipsToUnits(-283));
    if (rng.bounded(3) == 0) f.setLeftMargin(zk::rtf::TwipsToUnits(int(rng.bounded(2000))));
    if (rng.bounded(5) == 0) f.setRightMargin(zk::rtf::TwipsToUnits(567));
    if (rng.bounded(5) == 0) f.setTopMargin(zk::rtf::TwipsToUnits(120));
    if (rng.bounded(5) == 0) f.setBottomMargin(zk::rtf::TwipsToUnits(60));
    if (rng.bounded(3) == 0)
        f.setTabPositions({QTextOption::Tab(zk::rtf::TwipsToUnits(1134), QTextOption::LeftTab),
                           QTextOption::Tab(zk::rtf::TwipsToUnits(5670), QTextOption::RightTab),
                           QTextOption::Tab(zk::rtf::TwipsToUnits(8000), QTextOption::DelimiterTab)});
    if (rng.bounded(10) == 0) f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    return f;
}

// Draws 0 to 11 characters, so empty texts occur too. The emoji lies outside the 16-bit range and
// takes two QChars, which is why it is appended as a string and is not in kChars.
QString RandomText(QRandomGenerator& rng) {
    QString t;
    const int n = int(rng.bounded(12));
    for (int i = 0; i < n; ++i) {
        if (rng.bounded(8) == 0)
            t += QString::fromUtf8("😀");
        else
            t += QChar(kChars[rng.bounded(int(std::size(kChars)))]);
    }
    return t;
}

// Fills an empty document from the seed: a default font, then 1 to 12 steps that each add a
// paragraph of runs or a table.
void FillRandomly(QTextDocument& doc, quint32 seed) {
    QRandomGenerator rng(seed);
    doc.setDefaultFont(QFont(QString::fromLatin1(kFamilies[rng.bounded(3)]), 8 + int(rng.bounded(8))));
    QTextCursor cursor(&doc);
    const int paragraphs = 1 + int(rng.bounded(12));
    for (int p = 0; p < paragraphs; ++p) {
        // The first step uses the block a new document already has, so that one keeps the default
        // block format.
        if (p > 0) cursor.insertBlock(RandomBlockFormat(rng), RandomCharFormat(rng));
        if (rng.bounded(7) == 0) {
            const int rows = 1 + int(rng.bounded(3)), columns = 1 + int(rng.bounded(3));
            QTextTableFormat tf;
            // Half of the tables get one fixed and one percentage width, the others no widths at
            // all. The number of columns is drawn on its own, from 1 to 3.
            if (rng.bounded(2) == 0)
                tf.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 120),
                                              QTextLength(QTextLength::PercentageLength, 30)});
            QTextTable* table = cursor.insertTable(rows, columns, tf);
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < columns; ++c)
                    if (rng.bounded(2) == 0)
                        table->cellAt(r, c).firstCursorPosition().insertText(RandomText(rng),
                                                                             RandomCharFormat(rng));
            // insertTable leaves the cursor in the first cell. Without this move the next
            // paragraph would go into the table instead of after it.
            cursor.movePosition(QTextCursor::End);
            continue;
        }
        // With 0 runs the paragraph stays empty, which the writer has to handle as well.
        const int runs = int(rng.bounded(6));
        for (int r = 0; r < runs; ++r) cursor.insertText(RandomText(rng), RandomCharFormat(rng));
    }
}

// The expected hashes: a file name to its hash, a seed to its two hashes.
struct Golden {
    std::map<QString, QByteArray> files;
    std::map<quint32, std::pair<QByteArray, QByteArray>> seeds;
};

// A file that cannot be opened gives empty maps; the tests check the sizes first, as their loops
// would otherwise pass without comparing anything.
Golden ReadGolden() {
    Golden g;
    QFile file(zk::test::SourcePath(ZK_TEST_DATA_DIR "/rtf-writer-golden.txt"));
    if (!file.open(QIODevice::ReadOnly)) return g;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.isEmpty() || line.startsWith('#')) continue;
        const QList<QByteArray> parts = line.split(' ');
        bool isSeed = false;
        const quint32 seed = parts[0].toUInt(&isSeed);
        // A line of three parts that starts with a number is a seed with its two hashes, and a
        // line of two parts is a file name with one. Other lines are passed over silently.
        if (isSeed && parts.size() == 3)
            g.seeds[seed] = {parts[1], parts[2]};
        else if (parts.size() == 2)
            g.files[QString::fromUtf8(parts[0])] = parts[1];
    }
    return g;
}

// Only the first 16 hex digits are kept, which is 64 bits; the stored hashes have to be cut to the
// same length.
QByteArray Hash(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(16);
}

// The test data folder comes before the fuzz corpus, so a name found in both is taken from the
// former. An empty path means that neither has it.
QString FindFixture(const QString& name) {
    for (const QString& folder : {zk::test::SourcePath(ZK_TEST_DATA_DIR),
                                  zk::test::SourcePath(ZK_TEST_DATA_DIR "/../../../../../fuzz/corpus/rtf")}) {
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo::exists(path)) return path;
    }
    return {};
}

TEST(RtfWriterSameBytesTest, FixturesAndSeedsWriteAsBefore) {
    const Golden golden = ReadGolden();
    // The lower bound allows fixtures to be added, but catches a golden file that was not found or
    // lost its entries.
    ASSERT_GE(golden.files.size(), 10u);
    for (const auto& [name, expected] : golden.files) {
        SCOPED_TRACE(name.toStdString());
        const QString path = FindFixture(name);
        ASSERT_FALSE(path.isEmpty());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QTextDocument doc;
        if (name.endsWith(QLatin1String(".html"))) {
            doc.setHtml(QString::fromUtf8(file.readAll()));
        } else {
            // Set before reading, so text without a font of its own starts from the same default
            // on every machine.
            doc.setDefaultFont(QFont(QStringLiteral("Arial"), 12));
            zk::rtf::Read(file.readAll(), doc);
            // The reader now keeps paper, info and user properties, which the
            // writer writes back; without them the bytes are the earlier ones.
            zk::rtf::ClearDocumentProps(doc);
        }
        EXPECT_EQ(Hash(zk::rtf::Write(doc)), expected);
    }
}

TEST(RtfWriterSameBytesTest, GeneratedDocumentsWriteAsBefore) {
    const Golden golden = ReadGolden();
    // The number of seeds is fixed, so removing or adding lines in the golden file has to be
    // matched here.
    ASSERT_EQ(golden.seeds.size(), 300u);
    for (const auto& [seed, expected] : golden.seeds) {
        SCOPED_TRACE(seed);
        QTextDocument doc;
        FillRandomly(doc, seed);
        const QByteArray written = zk::rtf::Write(doc);
        // Stops at the first seed that differs; SCOPED_TRACE names it, and FillRandomly with that
        // seed builds the document again.
        ASSERT_EQ(Hash(written), expected.first);
        // and once more after a round trip, where the formats come from the reader
        QTextDocument again;
        zk::rtf::Read(written, again);
        // The second hash is stored on its own, so the bytes after the round trip need not equal
        // the first ones, only stay as they were.
        ASSERT_EQ(Hash(zk::rtf::Write(again)), expected.second);
    }
}

}  // namespace

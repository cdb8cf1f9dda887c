// The editor's font command: every long text of the list in the long-text
// font, a text that would grow too long kept as it was and named.
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include "base/core/AnsiCodec.h"
#include "base/core/PrintSettings.h"
#include "grid/core/GridModel.h"
#include "pricelist/core/Zk4PreiseListeLogik.h"
#include "pricelist/core/Zk4PreiseListeSchrift.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "richtext/core/RtfReader.h"

namespace Zk4PreiseListeSchriftTest {

using L = Zk4PreiseListeLogik;

// Fixture that keeps one opened list for a test. The text command works through logik, while
// text() goes to the chain file by prefix, so results are checked against what was stored and not
// against the grid.
class Schrift : public PlTest::ListeTest {
protected:
    bool oeffnen() {
        QString pfad = prefix() + QStringLiteral(".ZMP");
        if (!modZk4_01::PreislisteOeffnen(pfad, 103, kanal, last, warOffen)) return false;
        return logik.oeffnen(prefix(), kanal, last, warOffen);
    }
    // Mode 1 reads the chain that begins at bloecke[1]. A failed read is recorded as a test
    // failure, and t is returned regardless.
    QString text(const QString& artNr, qint32 start) {
        PlTest::Zmf zmf(prefix());
        QList<qint32> bloecke(1001, 0);
        bloecke[1] = start;
        QString t;
        EXPECT_TRUE(BIBModul01::DB_TextLines(1, zk::pricelist::kTextZeile, QStringLiteral("T"),
                                             zk::pricelist::KettenSchluessel(artNr), zmf.kanal, zmf.hoechster,
                                             bloecke, t, 32));
        return t;
    }

    // Must stay above logik, which is constructed from it; members are initialised in declaration
    // order.
    zk::grid::GridModel grid;
    L logik{grid};
    qint16 kanal = 0;
    qint32 last = 0;
    bool warOffen = false;
};

// Four cases in one run: A1 has plain text, A2 none, A3 too much, A4 text that is already RTF.
TEST_F(Schrift, EveryLongTextGetsTheFontAndATooLongOneIsKeptAndNamed) {
    zk::printSettings().glPPLTxtFont = QStringLiteral("Times New Roman");
    zk::test::WriteFile(prefix() + QStringLiteral(".ZMP"),
                        PlTest::ZmpBytes({PlTest::Artikel(QStringLiteral("A1"), QStringLiteral("eins")),
                                          PlTest::Artikel(QStringLiteral("A2"), QStringLiteral("ohne Text")),
                                          PlTest::Artikel(QStringLiteral("A3"), QStringLiteral("lang")),
                                          PlTest::Artikel(QStringLiteral("A4"), QStringLiteral("rtf"))}));
    // Every second of the 90,000 characters is a line break, which RTF spells out as a control
    // word, so the text fits as plain text but not once converted.
    const QString voll = QStringLiteral("x\n").repeated(45000);  // 883 lines; as RTF far more
    qint32 t1 = 0, t3 = 0, t4 = 0;
    QString gespeichert;  // the long text as the chain layer stored it
    {
        PlTest::Zmf zmf(prefix());
        t1 = zmf.Text(QStringLiteral("T"), QStringLiteral("A1"), QStringLiteral("Kupferrohr\nhart"));
        // Mode 2 writes. The list goes in all zero, and afterwards entry 1 holds the first block
        // of the new chain.
        QList<qint32> bloecke(1001, 0);
        QString t = voll;
        EXPECT_TRUE(BIBModul01::DB_TextLines(2, zk::pricelist::kTextZeile, QStringLiteral("T"),
                                             zk::pricelist::KettenSchluessel(QStringLiteral("A3")), zmf.kanal,
                                             zmf.hoechster, bloecke, t, 32));
        t3 = bloecke[1];
        gespeichert = t;
        // \fs counts half points, so this text starts at 20 points in another font.
        t4 = zmf.Text(QStringLiteral("T"), QStringLiteral("A4"),
                      QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Courier New;}}\\f0\\fs40 Gross}\r\n"));
    }
    // Record 1 is the list header, so A1 to A4 are records 2 to 5. Record 3 (A2) gets no pointer.
    const auto zeiger = zk::pricelist::Stelle(GLTyp::PLSatz::kFields, "PtrTx");
    PlTest::KopfZeiger(prefix(), 2, zeiger, t1);
    PlTest::KopfZeiger(prefix(), 4, zeiger, t3);
    PlTest::KopfZeiger(prefix(), 5, zeiger, t4);
    ASSERT_TRUE(oeffnen());
    ui().expectMessage(QStringLiteral("A3"));  // the chain layer refuses the grown text
    EXPECT_EQ(Zk4PreiseListeSchrift::LangtexteFormatieren(logik), QStringList{QStringLiteral("A3")});
    logik.schliessen();

    // An article without text gets no chain and is not reported either.
    EXPECT_EQ(satz(3).PtrTx, 0);
    EXPECT_EQ(satz(4).PtrTx, t3);
    EXPECT_EQ(text(QStringLiteral("A3"), t3), gespeichert);
    for (const auto& [nr, satzNr, inhalt] :
         {std::tuple{"A1", 2, "Kupferrohr\nhart"}, std::tuple{"A4", 5, "Gross"}}) {
        SCOPED_TRACE(nr);
        // The start is read again from the record, since the rewritten text need not begin at t1
        // or t4.
        const qint32 start = satz(satzNr).PtrTx;
        ASSERT_GT(start, 0);
        const QString rtf = text(QString::fromLatin1(nr), start);
        QTextDocument doc;
        ASSERT_TRUE(zk::rtf::Read(zk::ToAnsi(rtf), doc).ok);
        EXPECT_EQ(doc.toPlainText(), QString::fromLatin1(inhalt));
        QTextCursor c(doc.begin());
        // charFormat() describes the character before the cursor, so step over the first one.
        c.movePosition(QTextCursor::NextCharacter);
        EXPECT_EQ(c.charFormat().font().family(), QStringLiteral("Times New Roman"));
        // For A4 this shows that the old size of 20 is replaced too, not just the family.
        EXPECT_DOUBLE_EQ(c.charFormat().fontPointSize(), 10.0);
    }
}

}  // namespace Zk4PreiseListeSchriftTest

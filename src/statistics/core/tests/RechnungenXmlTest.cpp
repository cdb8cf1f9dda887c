// The invoice XML: the tree of a marked invoice with a position and one
// without, hidden and unmarked rows left out, the number forms, and the
// characters XML forbids.
#include <gtest/gtest.h>

#include "base/core/NumberSettings.h"
#include "base/core/Session.h"
#include "documents/core/tests/DialogeTestSupport.h"
#include "grid/core/GridModel.h"
#include "statistics/core/RechnungenXml.h"

namespace {

using namespace zk::statistics;

// Checks the invoice XML in two steps: first the helpers that shape numbers and text, then a whole
// export that is written to a file and read back. The second test puts four invoices into a new
// invoice file, gives one of them a position, and lists them in a grid by number. Marks and hidden
// rows in that grid decide which invoices come out. The bytes are compared for order and number
// forms, and the parsed tree for the number of elements.
TEST(RechnungenXmlFormen, NumbersAndForbiddenCharacters) {
    zk::SessionScope session;
    EXPECT_EQ(ZahlMitPunkt(1234.5), QStringLiteral("1234.5"));
    EXPECT_EQ(ZahlMitPunkt(0), QStringLiteral("0"));
    // ZahlWieSystem takes its decimal sign from this setting, so it has to be set before the call:
    // 2.5 becomes "2,5".
    zk::numberSettings().gDezimalTrenner = QStringLiteral(",");
    EXPECT_EQ(ZahlWieSystem(2.5), QStringLiteral("2,5"));
    // The literal is split because a hex escape takes in all hex digits that follow, and "\x01B"
    // would be one character. The outer blanks and both control characters go; the tab inside
    // stays, since XML allows it.
    EXPECT_EQ(XmlSauber(QStringLiteral("  A\x01"
                                       "B\x0C\tC  ")),
              QStringLiteral("AB\tC"));
    // Half of a surrogate pair is no character by itself, so it is dropped and only the "x"
    // remains.
    EXPECT_EQ(XmlSauber(QString(QChar(0xD800)) + QStringLiteral("x")), QStringLiteral("x"));
}

class RechnungenXmlTest : public DialogeTest::Projekt {};

TEST_F(RechnungenXmlTest, MarkedVisibleInvoicesAsTheExpectedTree) {
    const QString z5r = projekt + QStringLiteral(".Z5R");
    { DialogeTest::Offen neu(z5r, 999); }
    DialogeTest::Offen k(z5r, 100);
    DialogeTest::Offen f(z5f(), 200);
    // The same variable goes through the position write and on to the export, which therefore gets
    // the value the write left in it.
    qint32 h = f.letzter;
    // Inserts the key, reads back the record it was given, fills it and writes it to the same
    // place. A failed ASSERT leaves only this lambda, not the test.
    const auto rechnung = [&](const char* nr, int positionen) {
        QString key = QString::fromLatin1(nr), datei = z5r;
        qint32 satz = 0;
        bool done = false;
        ASSERT_TRUE(BIBModul01::DB_InsertKey(datei, key, 101, k.kanal, k.letzter, satz, done));
        QByteArray b;
        ASSERT_TRUE(zk::storage::GetRecord(k.kanal, satz, b).ok());
        GLTyp::RechnungKopf r = GLTyp::RechnungKopf::fromBytes(b);
        modZk4_01::RechnungKopfLeeren(r);
        r.Nr = QString::fromLatin1(nr);
        r.Tit = QStringLiteral("Bad  ");
        r.RBet = 1234.5;
        r.ManDat = 321;
        if (positionen > 0) {
            // Positions count from 1, so element 0 is a filler here and in bl. After the write
            // bl.at(1) holds the value that the invoice keeps in PtrPos to find its positions
            // again.
            QList<GLTyp::PosSatz> pos(2);
            modZk4_01::PositionLeeren(pos[1]);
            pos[1].ArtNr = QStringLiteral("FL-1");
            pos[1].Rab = 2.5;
            QList<qint32> bl{0, 0};
            qint16 n = 1;
            ASSERT_TRUE(
                modZk4_01::PositionenLesenSchreiben(2, QStringLiteral("R"), r.Nr, f.kanal, h, pos, bl, n).ok);
            r.PtrPos = bl.at(1);
        }
        ASSERT_TRUE(zk::storage::PutRecord(k.kanal, satz, r.toBytes()).ok());
    };
    rechnung("R1", 1);
    rechnung("R2", 0);
    rechnung("R3", 0);
    rechnung("R4", 0);
    zk::grid::GridModel g;
    g.setMaxCols(2);
    g.setMaxRows(4);
    for (int r = 1; r <= 4; ++r) g.setText(1, r, QStringLiteral("R%1").arg(r));
    g.setMarked(1, true);
    g.setMarked(2, true);
    g.setMarked(3, true);
    g.setRowHidden(3, true);  // marked but hidden
    const QString pfad = path(QStringLiteral("r.xml"));
    ASSERT_TRUE(RechnungenXmlSchreiben(g, k.kanal, f.kanal, h, pfad).ok());
    const QByteArray xml = zk::test::ReadFile(pfad);
    EXPECT_TRUE(xml.startsWith("<Rechnungen><Rechnung><Kopfdaten><Nr>R1</Nr><NrVerweis/><Tit>Bad</Tit>"))
        << xml.left(200).toStdString();
    // One string across several elements also fixes their order and the short form of empty ones.
    EXPECT_TRUE(xml.contains("<RBet>1234.5</RBet><ZBet>0</ZBet><SKo>0</SKo><PDat/><IDat/>"));
    EXPECT_TRUE(xml.contains("<ManDat>321</ManDat>"));
    EXPECT_TRUE(xml.contains("<Details><Detail><ArtNr>FL-1</ArtNr>"));
    // Rab is written with the comma, unlike RBet above, which has the point.
    EXPECT_TRUE(xml.contains("<Rab>2,5</Rab><KOA>0</KOA>"));
    EXPECT_TRUE(xml.contains("<Nr>R2</Nr>"));
    // R2 has no position and must still close with an empty Details element; as the last invoice
    // it also ends the document.
    EXPECT_TRUE(xml.contains("<Details/></Rechnung></Rechnungen>"));
    EXPECT_FALSE(xml.contains("<Nr>R3</Nr>"));
    EXPECT_FALSE(xml.contains("<Nr>R4</Nr>"));
    EXPECT_FALSE(xml.contains("<?xml"));
    EXPECT_EQ(xml.count("<Kopfdaten>"), 2);
    pugi::xml_document doc;
    ASSERT_TRUE(zk::xml::LoadXml(doc, xml).ok());
    // The count catches a missing or doubled field that the text checks would not notice. A field
    // added to the head changes this number.
    EXPECT_EQ(std::distance(doc.child("Rechnungen").child("Rechnung").child("Kopfdaten").begin(),
                            doc.child("Rechnungen").child("Rechnung").child("Kopfdaten").end()),
              56);
    EXPECT_EQ(
        std::distance(doc.child("Rechnungen").child("Rechnung").child("Details").child("Detail").begin(),
                      doc.child("Rechnungen").child("Rechnung").child("Details").child("Detail").end()),
        16);
}

}  // namespace

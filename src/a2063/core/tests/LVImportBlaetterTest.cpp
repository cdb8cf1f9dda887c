// The quantity calculations of the LV import as measurement sheets: one
// sheet per sheet key, a full sheet of 299 lines, short and long free
// formulas, comments, variables under the German number settings, the
// packed parameters of standard formulas, the numbers a sheet draws, a
// number another user takes in between, and the variables forgotten after
// a sheet.
#include <QtEndian>

#include <gtest/gtest.h>

#include "a2063/core/LVImportFormeln.h"
#include "a2063/core/ProjektLV.h"
#include "a2063/core/tests/LVImportFixture.h"
#include "base/core/AnsiCodec.h"
#include "base/core/NumberSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"

namespace LVImportBlaetterTest {

using namespace zk::a2063;

QString Q(const char* t) { return QString::fromUtf8(t); }

class AmblBlaetter : public LVImportFixture {
protected:
    // Sets the number format the sheets are written with, then builds a phase with a single
    // position. The tests only add calculation lines to it.
    void SetUp() override {
        LVImportFixture::SetUp();
        zk::numberSettings().gDezimalTrenner = Q(",");
        zk::numberSettings().gLVRechenNk = 4;
        zk::numberSettings().gLVPosNk = 3;
        phase.PhasenArt = 5;
        phase.Header = std::make_shared<AbfComHeader>();
        pos = phase.PositionsListe.Add();
        // The small letter is intended: the sheet lines show the number as "01A".
        pos->PosNr = Q("01a");
        pos->Art = 5;
        pos->TextDaten = std::make_shared<AbfComTextDaten>();
    }
    // Adds a line under the given sheet key and returns its empty content for the test to fill.
    // Lines with the same key go to the same sheet.
    std::shared_ptr<AbfComFormel> Zeile(const char* blatt) {
        auto z = pos->Berechnungszeilen.Add();
        z->AKZ = Q(blatt);
        z->Inhalt = std::make_shared<AbfComFormel>();
        return z->Inhalt;
    }
    // The phase is turned into a carrier at this moment, so all lines have to be added before the
    // call.
    void Importieren() { ASSERT_TRUE(engine->LVImport(Traeger(phase), false, &wandler)); }
    // A sheet record already in the project's ".PAV".
    void BlattAnlegen(const char* nr) {
        QString pav = path(Q("Bau.PAV"));
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool offen = false;
        ASSERT_TRUE(BIBModul01::DB_Open(pav, 100, kanal, letzter, offen));
        QString key = Q(nr);
        qint32 satz = 0;
        bool neu = false;
        // The key is inserted without any lines, as a bare sheet of someone else. One test calls
        // this in the middle of an import.
        ASSERT_TRUE(BIBModul01::DB_InsertKey(pav, key, 10, kanal, letzter, satz, neu));
        BIBModul01::DB_Close(kanal, offen);
    }
    AbfComPhase phase;
    std::shared_ptr<AbfComPosition> pos;
};

TEST_F(AmblBlaetter, TwoSheetKeysGiveTwoSheetsWithFormulaAndCommentLines) {
    auto f = Zeile("A1");
    f->FreieFormel = Q(" 2*3 ");
    f->Kommentar = Q("Keller");
    Zeile("A2")->FreieFormel = Q("4");
    Importieren();
    const auto b = Blaetter();
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].Nr.trimmed(), Q("000001"));
    EXPECT_EQ(b[0].Feld39.trimmed(), Q("A1"));
    EXPECT_EQ(b[1].Nr.trimmed(), Q("000002"));
    EXPECT_EQ(b[1].Feld39.trimmed(), Q("A2"));
    EXPECT_EQ(b[0].Kenn, Q("V"));
    const auto z = Zeilen(b[0]);
    // One calculation line with a formula and a comment becomes two sheet lines: the trimmed
    // formula with its result 6, then the comment behind a semicolon.
    ASSERT_EQ(z.size(), 2);
    EXPECT_EQ(z[0].Nummer.trimmed(), Q("01A"));
    EXPECT_EQ(z[0].Text.trimmed(), Q("2*3"));
    EXPECT_DOUBLE_EQ(z[0].Zahl, 6);
    EXPECT_EQ(z[1].Text.trimmed(), Q(";Keller"));
    EXPECT_EQ(z[1].Text4.trimmed(), Q("A1"));
    EXPECT_EQ(Zeilen(b[1]).size(), 1);
}

TEST_F(AmblBlaetter, ASheetHoldsAtMost299Lines) {
    // Each line holds only a comment and so takes exactly one sheet line. The 300th no longer fits
    // and opens a second sheet under the same key.
    for (int i = 0; i < 300; ++i) Zeile("A1")->Kommentar = Q("Zeile %1").arg(i + 1);
    Importieren();
    const auto b = Blaetter();
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(Zeilen(b[0]).size(), 299);
    const auto zweites = Zeilen(b[1]);
    ASSERT_EQ(zweites.size(), 1);
    EXPECT_EQ(zweites[0].Text.trimmed(), Q(";Zeile 300"));
}

TEST_F(AmblBlaetter, AFormulaOf53CharactersGoesToAChainAndIsEvaluatedWhole) {
    // Two characters, 48 zeros and two more make 52, the longest formula kept in the line itself.
    // The zeros don't change the value, so both formulas give 2.
    const QString kurz = Q("1+") + QString(48, u'0') + Q("+1");  // 52 characters
    const QString lang = Q("1+") + QString(49, u'0') + Q("+1");  // 53 characters
    Zeile("A1")->FreieFormel = kurz;
    Zeile("A1")->FreieFormel = lang;
    Importieren();
    const auto z = Zeilen(Blaetter().at(0));
    ASSERT_EQ(z.size(), 2);
    EXPECT_EQ(z[0].Text.trimmed(), kurz);
    EXPECT_EQ(z[0].Lang1, 0);
    // The line keeps only a marker and a catalogue text, while the formula itself is in the chain
    // that Lang1 points to. The result 2 shows that the last character, the final 1, was evaluated
    // too.
    EXPECT_EQ(z[1].Text.trimmed(), (Q("@900 ") + zk::Txt(44780)).trimmed());
    EXPECT_EQ(z[1].Ganzzahl, 900);
    EXPECT_EQ(z[1].Kennbuchstabe, Q("1"));
    EXPECT_DOUBLE_EQ(z[1].Zahl, 2);
    // The chain is read in pieces of 109 characters with their fill, so only the first 53 are
    // compared.
    EXPECT_EQ(Kette(z[1].Lang1, Q("Ö"), QString(8, u' '), 109).left(53), lang);
}

TEST_F(AmblBlaetter, ATextOrFormulaTheChainsRefuseKeepsNoChain) {
    // A formula of more than 100 chain lines, a list text of more than
    // 10000: each refused with the chain layer's message, head 0.
    Zeile("A1")->FreieFormel = QString(100 * 109 + 1, u'0');
    // The formula is 100 * 109 + 1 = 10901 characters long and this text 10000 * 103 + 1 =
    // 1030001, each one more than its chain can take.
    pos->TextDaten->Zusatztext = QString(10000 * 103 + 1, u'x');
    ui().expectMessage(Q("zu lang"));
    ui().expectMessage(Q("„01a“ ist zu lang"));
    // The phase is handed over as an object, without going through a carrier.
    auto direkt = std::make_shared<AbfComPhase>(phase);
    ASSERT_TRUE(engine->LVImport({}, false, &wandler, direkt));
    const auto z = Zeilen(Blaetter().at(0));
    ASSERT_EQ(z.size(), 1);
    EXPECT_EQ(z[0].Lang1, 0);
    // The line is still marked as a long formula, only its chain head is 0. The import carries on
    // and keeps the position as well.
    EXPECT_EQ(z[0].Ganzzahl, 900);
    ASSERT_EQ(Saetze().size(), 1u);
    EXPECT_EQ(Saetze()[0].Feld257, 0);
}

TEST_F(AmblBlaetter, AVariableServesItsSheetAndIsForgottenAfterIt) {
    auto v = Zeile("A1");
    v->Variable = Q("X");
    // The variable gets its value from the carrier's result, as it has no formula of its own.
    v->Ergebnis = 2.5;
    Zeile("A1")->FreieFormel = Q("X*2");
    Zeile("A2")->FreieFormel = Q("X*2");
    // Only the second sheet triggers this: on the first, X*2 gives 5, but on sheet A2 the name X
    // is unknown again and the result is 0.
    ui().expectMessage(Q("Unbekannter Name"));  // the formula service's own message
    Importieren();
    const auto b = Blaetter();
    ASSERT_EQ(b.size(), 2u);
    const auto z = Zeilen(b[0]);
    ASSERT_EQ(z.size(), 2);
    EXPECT_EQ(z[0].Nummer.trimmed(), Q("#"));
    EXPECT_TRUE(z[0].Text.trimmed().startsWith(Q("X"))) << z[0].Text.toStdString();
    EXPECT_TRUE(z[0].Text.contains(Q("2,5"))) << z[0].Text.toStdString();
    EXPECT_DOUBLE_EQ(z[0].Zahl, 2.5);
    EXPECT_DOUBLE_EQ(z[1].Zahl, 5);
    EXPECT_DOUBLE_EQ(Zeilen(b[1]).at(0).Zahl, 0);
}

TEST_F(AmblBlaetter, StandardFormulasKeepTheirPackedParametersAndTheCarriersResult) {
    auto eins = Zeile("A1");
    eins->ONFormel = std::make_shared<AbfComONFormel>();
    eins->ONFormel->Nummer = 1;
    eins->ONFormel->SetWert(1, 1, 2.5);
    eins->ONFormel->SetWert(1, 2, 4);
    // The line takes this result over as it stands.
    eins->Ergebnis = 10;
    auto hundertzwanzig = Zeile("A1");
    hundertzwanzig->ONFormel = std::make_shared<AbfComONFormel>();
    hundertzwanzig->ONFormel->Nummer = 120;
    // For formula 120 this parameter is the number of further rows. The value 3 makes four rows,
    // so the block has 2 + 4 * 40 = 162 bytes; formula 1 has one row and 42 bytes.
    hundertzwanzig->ONFormel->SetWert(1, 2, 3);
    for (qint32 n : {0, 901}) {
        auto keine = Zeile("A1");
        keine->ONFormel = std::make_shared<AbfComONFormel>();
        keine->ONFormel->Nummer = n;
    }
    Importieren();
    const auto z = Zeilen(Blaetter().at(0));
    ASSERT_EQ(z.size(), 2);  // 0 and 901 make no line
    EXPECT_EQ(z[0].Text.trimmed(), Q("@1"));
    EXPECT_EQ(z[0].Ganzzahl, 1);
    EXPECT_DOUBLE_EQ(z[0].Zahl, 10);
    // The chain drops the block's closing zero bytes as its fill.
    const QByteArray block1 =
        zk::ToAnsi(Kette(z[0].Lang1, Q("Ö"), QString(8, u' '), 109)).leftJustified(42, '\0');
    ASSERT_EQ(block1.size(), 42);
    // The block starts with the number of rows in two bytes, followed by five doubles for each
    // row. The second parameter is therefore at 2 + 8 = 10.
    EXPECT_EQ(qFromLittleEndian<qint16>(block1.constData()), 1);
    EXPECT_DOUBLE_EQ(qFromLittleEndian<double>(block1.constData() + 2), 2.5);
    EXPECT_DOUBLE_EQ(qFromLittleEndian<double>(block1.constData() + 10), 4);
    const QByteArray block120 =
        zk::ToAnsi(Kette(z[1].Lang1, Q("Ö"), QString(8, u' '), 109)).leftJustified(162, '\0');
    ASSERT_EQ(block120.size(), 162);
    EXPECT_EQ(qFromLittleEndian<qint16>(block120.constData()), 4);
    EXPECT_EQ(z[1].Text.trimmed(), Q("@120"));
}

TEST_F(AmblBlaetter, TheRowCountTableByFormulaNumber) {
    // The array counts the same way as P in the rows, but its columns start at 0, so P(1, 2) is
    // p[1][1]. The three values differ to show which parameter a formula uses: 120 gives 3, 150
    // gives 2 and 404 gives 5.
    ImportFormelMatrix p{};
    p[1][1] = 3;  // P(1, 2)
    p[1][2] = 2;  // P(1, 3)
    p[1][0] = 5;  // P(1, 1)
    // An empty result means that the formula number is unknown, which is not the same as 0 further
    // rows.
    const std::pair<qint32, std::optional<qint32>> faelle[] = {
        {1, 0},   {13, 1},  {43, 1},  {48, 2},  {97, 0},  {103, 1},  {120, 3}, {126, 4}, {150, 2},
        {210, 0}, {404, 5}, {520, 5}, {602, 1}, {604, 0}, {700, {}}, {0, {}},  {145, {}}};
    for (const auto& [nummer, n] : faelle) EXPECT_EQ(ImportFormelZusatzzeilen(nummer, p), n) << nummer;
    // This cell becomes the number at the start of the block. It is written as given: with 3
    // further rows the block below still starts with 1.
    p[0][0] = 1;
    EXPECT_EQ(ImportFormelBlock(p, 0).size(), 42);
    p[2][4] = 7.5;  // P(2, 5)
    p[4][0] = 9;    // P(4, 1)
    const QByteArray block = ImportFormelBlock(p, 3);
    ASSERT_EQ(block.size(), 162);
    EXPECT_EQ(qFromLittleEndian<qint16>(block.constData()), 1);
    EXPECT_DOUBLE_EQ(qFromLittleEndian<double>(block.constData() + 2 + 8), 3);
    // P(2, 5) lies one row of 40 bytes and four doubles behind the leading number.
    EXPECT_DOUBLE_EQ(qFromLittleEndian<double>(block.constData() + 2 + 40 + 32), 7.5);
    EXPECT_DOUBLE_EQ(qFromLittleEndian<double>(block.constData() + 2 + 120), 9);
}

TEST_F(AmblBlaetter, ANewSheetSkipsTheNumbersTheFileHoldsAndOneTakenInBetween) {
    BlattAnlegen("000001");
    BlattAnlegen("000002");
    Zeile("A1")->FreieFormel = Q("1");
    Zeile("A2")->FreieFormel = Q("2");
    // Another user takes the number of the second sheet after its check.
    engine->blattNummerGeprueft = [this](const QString& nummer) {
        // Runs between the check of a number and its insertion. Sheet A1 gets 000003; for A2 the
        // number 000004 is found free, is then taken here, and the insertion fails, so the import
        // goes on to 000005.
        if (nummer.trimmed() == Q("000004")) BlattAnlegen("000004");
    };
    ui().expectMessage(Q("000004"));  // the storage layer's "already there"
    Importieren();
    QStringList nummern;
    for (const auto& b : Blaetter()) nummern << b.Nr.trimmed();
    EXPECT_EQ(nummern, QStringList({Q("000001"), Q("000002"), Q("000003"), Q("000004"), Q("000005")}));
    const auto b = Blaetter();
    // The imported lines are in the third and fifth sheet, so the failed attempt neither lost nor
    // doubled the line of A2.
    EXPECT_EQ(Zeilen(b[2]).size(), 1);
    EXPECT_EQ(Zeilen(b[4]).size(), 1);
    EXPECT_EQ(b[3].Feld59, 0);  // the other user's sheet is left alone
}

}  // namespace LVImportBlaetterTest

// The header tables of kinds 4 to 7: lines read by their numbers, written
// back in order, lines numbered outside kept, no chain.
#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/records/BillTableRecords.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/FieldAccess.h"
#include "base/storage/RecordFileStore.h"
#include "office/core/ExImContrLogik.h"
#include "office/core/ExImZeilentabellen.h"
#include "testsupport/Fixture.h"

namespace ExImZeilentabellenTestDetail {

using zk::office::ExImContrLogik;

// Packs number and text into a record and hands its bytes over as ANSI characters, so the binary
// number travels inside the string. nummern undoes this with ToAnsi and fromBytes.
QString Zeile(qint16 nr, const QString& text) {
    GLTyp::LVKopfTabellenZeile z;
    z.Nr = nr;
    z.Text = text;
    return zk::FromAnsi(z.toBytes());
}

// Each test lays down a table with projekt, runs an exchange through ExImContrLogik, and after
// FinishExchange reads the line numbers back with nummern. That reading goes to the files and not
// to the exchange object, so it shows what was really written.
class ExImZeilentabellenTest : public zk::test::Fixture {
protected:
    // The project path carries no extension; the helpers put BAU.PLV and BAU.PK7 beside it.
    void SetUp() override { zk::currentProject().gProjekt = path(QStringLiteral("BAU")); }

    // The project's ".PLV" with the table of kind `art` holding `zeilen` (none: no chain).
    void projekt(int art, const QStringList& zeilen) {
        const auto* t = zk::office::ZeilentabelleVon(art);
        QString plvPfad = path(QStringLiteral("BAU.PLV"));
        qint16 plv = 0;
        qint32 letzter = 0;
        bool offen = false;
        ASSERT_TRUE(BIBModul01::DB_Open(plvPfad, 100, plv, letzter, offen));
        qint32 kopf = 0;
        // With no lines the start stays 0, which nummern takes as "no chain".
        if (!zeilen.isEmpty()) kopf = schreiben(t->buchstabe, zeilen, 0);
        // Only the four bytes of this table's chain start are written into record 4, so a second
        // call for another kind leaves the first table's start standing. The field's offset counts
        // from 0, hence the + 1.
        ASSERT_TRUE(BIBModul01::DB_WriteByte(plv, 4, 384, static_cast<qint16>(t->kopf->offset + 1), 4,
                                             QVariant::fromValue(kopf)));
        BIBModul01::DB_Close(plv, offen);
    }
    // Writes the lines as one chain and returns its start. EXPECT is used here because gtest's
    // ASSERT macros need a function returning void.
    qint32 schreiben(const char* art, const QStringList& zeilen, qint32 kopf) {
        // Index 0 is a blank filler: the lines count from 1, as nummern reads them.
        QStringList z{QString()};
        z << zeilen;
        // One slot more than z has: three lines give 4 texts and 5 block numbers. Slot 1 carries
        // the chain start in and, after the write, out again.
        QList<qint32> bloecke(z.size() + 1, 0);
        bloecke[1] = kopf;
        qint16 kanal = 0, anzahl = static_cast<qint16>(zeilen.size());
        qint32 hoechster = 0;
        const QString pk7 = path(QStringLiteral("BAU.PK7"));
        // The call with 0 has to come first: it sets up kanal, which the call with 2 then writes
        // through.
        EXPECT_TRUE(BIBModul01::DB_Folgedaten(0, pk7, 117, {}, {}, kanal, hoechster, z, bloecke, anzahl));
        EXPECT_TRUE(BIBModul01::DB_Folgedaten(2, pk7, 117, QString::fromLatin1(art), {}, kanal, hoechster, z,
                                              bloecke, anzahl));
        BIBModul01::DB_Close(kanal, false);
        return bloecke[1];
    }
    // The numbers of the table's lines as the files hold them now.
    QList<int> nummern(int art) {
        const auto* t = zk::office::ZeilentabelleVon(art);
        QString plvPfad = path(QStringLiteral("BAU.PLV"));
        qint16 plv = 0;
        qint32 letzter = 0;
        bool offen = false;
        EXPECT_TRUE(BIBModul01::DB_Open(plvPfad, 102, plv, letzter, offen));
        QByteArray satz(384, '\0');
        EXPECT_TRUE(zk::storage::GetRecord(plv, 4, satz).ok());
        const GLTyp::LVProjektSatz r = GLTyp::LVProjektSatz::fromBytes(satz);
        // The start is read through the record's named field, while projekt writes it through the
        // table's own offset. A wrong offset in the table description would therefore show up
        // here.
        const qint32 kopf = art == 4   ? r.PtrTabelleB
                            : art == 5 ? r.PtrTabelleH
                            : art == 6 ? r.PtrTabelleG
                                       : r.PtrTabelleK;
        BIBModul01::DB_Close(plv, offen);
        QList<int> nr;
        // A start of 0 has no blocks behind it, so the chain file is not opened at all.
        if (kopf == 0) return nr;
        // Room for a full table, with index 0 unused; bloecke again has one slot more.
        QStringList z(t->kapazitaet + 1);
        QList<qint32> bloecke(t->kapazitaet + 2, 0);
        bloecke[1] = kopf;
        qint16 kanal = 0, anzahl = 0;
        qint32 hoechster = 0;
        const QString pk7 = path(QStringLiteral("BAU.PK7"));
        EXPECT_TRUE(BIBModul01::DB_Folgedaten(0, pk7, 117, {}, {}, kanal, hoechster, z, bloecke, anzahl));
        EXPECT_TRUE(BIBModul01::DB_Folgedaten(1, pk7, 117, QString::fromLatin1(t->buchstabe), {}, kanal,
                                              hoechster, z, bloecke, anzahl));
        BIBModul01::DB_Close(kanal, false);
        // Each text is padded to the full 117 characters before it is unpacked, so that a shorter
        // one still fills a whole record.
        for (int i = 1; i <= anzahl; ++i)
            nr << GLTyp::LVKopfTabellenZeile::fromBytes(zk::ToAnsi(z.at(i).leftJustified(117))).Nr;
        return nr;
    }
};

// The lines stand in the file as 5, 0, 2. The import sorts them into slots by number, and
// finishing writes them as 0, 2, 5, with the line numbered 0 kept.
TEST_F(ExImZeilentabellenTest, ImportPlacesLinesByNumberAndWritesThemInOrder) {
    projekt(4, {Zeile(5, QStringLiteral("fünf")), Zeile(0, QStringLiteral("null")),
                Zeile(2, QStringLiteral("zwei"))});
    ExImContrLogik s;
    s.Aufsetzen(4, 0);
    ASSERT_TRUE(s.PrepareExchange());
    EXPECT_EQ(s.VonSatz, 1);
    EXPECT_EQ(s.BisSatz, 3);
    // One slot for each number from 0 to 10000.
    ASSERT_EQ(s.Zeilentabelle.size(), 10001u);
    // In an import the record number is the line's own number: 5 finds the line that stands first
    // in the chain.
    qint32 n = 5;
    ASSERT_TRUE(s.LoadCurrentRecord(n));
    EXPECT_EQ(s.AktSchluessel, QStringLiteral("5"));
    EXPECT_EQ(s.Label1[1], QStringLiteral("fünf").leftJustified(40));
    s.FinishExchange();
    EXPECT_EQ(nummern(4), (QList<int>{0, 2, 5}));
}

TEST_F(ExImZeilentabellenTest, LinesFoundAndSavedByTheirNumbers) {
    projekt(7, {Zeile(5, QStringLiteral("fünf")), Zeile(2, QStringLiteral("zwei"))});
    ExImContrLogik s;
    s.Aufsetzen(7, 0);
    ASSERT_TRUE(s.PrepareExchange());
    struct Fall {
        const char* key;
        bool gefunden;
        qint32 satz;
    };
    const Fall faelle[] = {{"5", true, 5},  {" 2 ", true, 2},   {"2,4", true, 2},     {"7", false, -1},
                           {"", false, -1}, {"abc", false, -1}, {"10001", false, -1}, {"-3", false, -1}};
    for (const Fall& f : faelle) {
        QString key = QString::fromLatin1(f.key);
        EXPECT_EQ(s.FindExistingRecord(key), f.gefunden) << f.key;
        EXPECT_EQ(s.AktSatzNr, f.satz) << f.key;
    }
    // A found line is replaced where it is, a new one goes to its number.
    QString key = QStringLiteral("5");
    ASSERT_TRUE(s.FindExistingRecord(key));
    s.AktuelleZeile = Zeile(5, QStringLiteral("FÜNF"));
    ASSERT_TRUE(s.SaveRecord());
    // A miss followed by a save: AktSatzNr goes from -1 to 9.
    key = QStringLiteral("9");
    ASSERT_FALSE(s.FindExistingRecord(key));
    s.AktuelleZeile = Zeile(9, QStringLiteral("neun"));
    ASSERT_TRUE(s.SaveRecord());
    EXPECT_EQ(s.AktSatzNr, 9);
    key = QStringLiteral("20000");
    ASSERT_FALSE(s.FindExistingRecord(key));
    s.AktuelleZeile = Zeile(20000, QStringLiteral("zu weit"));
    EXPECT_FALSE(s.SaveRecord()) << "a number outside the table is an error";
    EXPECT_EQ(s.Protokoll.size(), 1);
    s.FinishExchange();
    EXPECT_EQ(nummern(7), (QList<int>{2, 5, 9}));
}

TEST_F(ExImZeilentabellenTest, LinesNumberedOutsideAreKeptAndNoEmptyFirstLine) {
    projekt(5, {Zeile(12, QStringLiteral("zwölf")), Zeile(2, QStringLiteral("zwei")),
                Zeile(-1, QStringLiteral("x"))});
    ExImContrLogik s;
    s.Aufsetzen(5, 0);
    ASSERT_TRUE(s.PrepareExchange());
    s.FinishExchange();
    EXPECT_EQ(nummern(5), (QList<int>{2, 12, -1}));
}

TEST_F(ExImZeilentabellenTest, ExportTakesChainOrderAndNoChainGivesNoLine) {
    projekt(6, {Zeile(7, QStringLiteral("sieben")), Zeile(3, QStringLiteral("drei"))});
    projekt(7, {});
    ExImContrLogik s;
    s.Aufsetzen(6, 1);
    ASSERT_TRUE(s.PrepareExchange());
    EXPECT_EQ(s.BisSatz, 2);
    // In an export the record number is the position in the chain, so 1 gives the line numbered 7.
    qint32 n = 1;
    ASSERT_TRUE(s.LoadCurrentRecord(n));
    EXPECT_EQ(s.AktSchluessel, QStringLiteral("7"));
    s.FinishExchange();
    // Writing back in order would have given 3, 7; the unchanged 7, 3 shows that the chain was
    // left alone.
    EXPECT_EQ(nummern(6), (QList<int>{7, 3})) << "an export writes nothing back";

    ExImContrLogik leer;
    leer.Aufsetzen(7, 1);
    ASSERT_TRUE(leer.PrepareExchange());
    // From 1 to 0 is an empty range: preparing succeeds, and a loop over the records runs zero
    // times.
    EXPECT_EQ(leer.VonSatz, 1);
    EXPECT_EQ(leer.BisSatz, 0);
    leer.FinishExchange();
}

}  // namespace ExImZeilentabellenTestDetail

// Rows of the mail-book list written back and deleted, memos of a row, the
// address lookup by match code, and the choice of the user's book.
#include "addresses/core/tests/AdrTestSupport.h"
#include "base/platform/Registry.h"
#include "mailbook/core/POBearbeitenLogik.h"
#include "mailbook/core/POCls.h"

namespace POZeileTest {

class Zeile : public AdrTest::AdrFixture {
protected:
    void SetUp() override {
        AdrTest::AdrFixture::SetUp();
        po.DateiNamen(path(QStringLiteral("Post1.PBU")));
        ASSERT_TRUE(po.OpenPO(100));
        for (int i = 0; i < 5; ++i) {
            QString d = QStringLiteral("0%1.03.2024").arg(i + 1), nr;
            ASSERT_EQ(po.NewPO(d, QStringLiteral("E"), nr, QStringLiteral("AB")), POCls::Neuanlage::Angelegt);
        }
    }
    void TearDown() override { po.ClosePO(); }
    QStringList zeile(qint32 satzNr) {
        po.GetPO(satzNr);
        return POBearbeitenLogik(po, QStringLiteral("E")).Zeile();
    }
    POCls po;
};

TEST_F(Zeile, SavedRowsAreFoundByKeyAndVanishedOnesDropped) {
    POBearbeitenLogik logik(po, QStringLiteral("E"));
    QStringList z = zeile(13);
    EXPECT_EQ(z.at(0), QStringLiteral("03.03.2024"));  // as dates are shown
    z[3] = QStringLiteral("9");
    z[4] = QStringLiteral("ignored");
    z[6] = QStringLiteral("Meier GmbH");
    z[11] = QStringLiteral("-1");
    // Another desk inserts an entry before it: the row is still written to its entry.
    QString d = QStringLiteral("01.01.2020"), nr;
    ASSERT_EQ(po.NewPO(d, QStringLiteral("A"), nr, QString()), POCls::Neuanlage::Angelegt);
    ASSERT_TRUE(logik.ZeileSpeichern(z));
    const QStringList gelesen = zeile(14);
    EXPECT_EQ(gelesen.at(1), QStringLiteral("00000003"));
    EXPECT_EQ(gelesen.at(4), QStringLiteral("Fax"));
    EXPECT_EQ(gelesen.at(6), QStringLiteral("Meier GmbH"));
    EXPECT_EQ(gelesen.at(11), QStringLiteral("-1"));
    // Deleted meanwhile: refused, nothing written.
    ASSERT_TRUE(po.DeletePO(z.at(0), z.at(1)));
    const QByteArray vorher = zk::test::ReadFile(po.PfadPBU());
    ui().expectMessage(QStringLiteral("2024030300000003 nicht mehr vorhanden"));
    EXPECT_FALSE(logik.ZeileSpeichern(z));
    EXPECT_EQ(zk::test::ReadFile(po.PfadPBU()), vorher);
}

TEST_F(Zeile, PermanentDeletionRemovesTheRecordAndLeavesTheMemos) {
    POBearbeitenLogik logik(po, QStringLiteral("E"));
    QStringList z = zeile(13);
    z[12] = QString::number(logik.MemoSchreiben(z, QStringLiteral("Vermerk")));
    ASSERT_TRUE(logik.ZeileSpeichern(z));
    EXPECT_EQ(logik.MemoLesen(zeile(13)), QStringLiteral("Vermerk"));
    const qint64 memoGroesse = zk::test::ReadFile(po.PfadPBO()).size();
    ASSERT_TRUE(logik.DeletePermanent(z));
    EXPECT_EQ(po.GetIndexPO(), 14);
    EXPECT_EQ(zk::test::ReadFile(po.PfadPBU()).size(), 14 * 256);
    EXPECT_EQ(zk::test::ReadFile(po.PfadPBO()).size(), memoGroesse);
    EXPECT_EQ(zeile(13).at(1), QStringLiteral("00000004"));
    // An empty grid passes an empty row: nothing is removed.
    EXPECT_FALSE(logik.DeletePermanent({}));
    EXPECT_EQ(po.GetIndexPO(), 14);
}

TEST_F(Zeile, AddressLookup) {
    {
        ADRV3Cls adr;
        AdrTest::Opened offen(adr);
        AdrTest::Add(adr, QStringLiteral("MEIER"), QStringLiteral("Meier Bau GmbH"));
        ASSERT_TRUE(AdrTest::Load(adr, QStringLiteral("MEIER")));
        adr.PLZ(QStringLiteral("12345"));
        ASSERT_TRUE(adr.PutADR());
        adr.DimAnspPers();
        adr.apNam1(1, QStringLiteral("Anna"));
        adr.apNam2(1, QStringLiteral("Meier"));
        adr.apAnr(2, QStringLiteral("Herr"));
        adr.apNam2(2, QStringLiteral("Berger"));
        adr.apNam2(3, QStringLiteral("Czerny"));
        ASSERT_TRUE(adr.PutAnspPers());
        ASSERT_TRUE(adr.PutADR());  // the chain head
        AdrTest::Add(adr, QStringLiteral("OHNE"), QStringLiteral("Ohne Personen"));
    }
    QString name = QStringLiteral("alt"), person = QStringLiteral("alt"), plz = QStringLiteral("alt");
    POBearbeitenLogik::AdresseLesen(QStringLiteral("MEIER"), name, person, plz);
    EXPECT_EQ(name, QStringLiteral("Meier Bau GmbH"));
    EXPECT_EQ(person, QStringLiteral("Anna Meier"));  // the first person; no blank for the empty salutation
    EXPECT_EQ(plz, QStringLiteral("12345"));
    POBearbeitenLogik::AdresseLesen(QStringLiteral("OHNE"), name, person, plz);
    EXPECT_EQ(name, QStringLiteral("Ohne Personen"));
    EXPECT_EQ(person, QString());
    // An unknown code keeps what the user typed.
    name = QStringLiteral("getippt"), person = QStringLiteral("Frau X"), plz = QStringLiteral("99999");
    POBearbeitenLogik::AdresseLesen(QStringLiteral("MEIE"), name, person, plz);
    EXPECT_EQ(name + person + plz, QStringLiteral("getipptFrau X99999"));
}

TEST_F(Zeile, ChoosingAndCreatingTheUsersBook) {
    EXPECT_EQ(POBearbeitenLogik::PostbuchPfad(), QString());
    ui().expectFile(std::nullopt);
    EXPECT_FALSE(POBearbeitenLogik::PostbuchAnlegen());
    EXPECT_EQ(POBearbeitenLogik::PostbuchPfad(), QString());
    // A new name without extension is stored as typed; the book gets .PBU and .PBO.
    ui().expectFile(path(QStringLiteral("Neu")));
    EXPECT_TRUE(POBearbeitenLogik::PostbuchAnlegen());
    EXPECT_EQ(POBearbeitenLogik::PostbuchPfad(), path(QStringLiteral("Neu")));
    POCls neu;
    neu.DateiNamen(POBearbeitenLogik::PostbuchPfad());
    EXPECT_EQ(neu.PfadPBU(), path(QStringLiteral("Neu.PBU")));
    // An existing book is only named, nothing in it changes.
    const QByteArray vorher = zk::test::ReadFile(po.PfadPBU());
    ui().expectFile(po.PfadPBU());
    EXPECT_TRUE(POBearbeitenLogik::PostbuchAnlegen());
    EXPECT_EQ(zk::test::ReadFile(po.PfadPBU()), vorher);
    ui().expectFile(std::nullopt);
    EXPECT_FALSE(POBearbeitenLogik::PostbuchAuswaehlen());
    EXPECT_EQ(POBearbeitenLogik::PostbuchPfad(), po.PfadPBU());
    POBearbeitenLogik::Postbuchzeichen(QStringLiteral("XY"));
    EXPECT_EQ(POBearbeitenLogik::Postbuchzeichen(), QStringLiteral("XY"));
}

}  // namespace POZeileTest

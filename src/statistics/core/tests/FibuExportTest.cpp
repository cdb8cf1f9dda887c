// The internal accounting file: the booking cases, the range compared as
// text, credit notes, date 0 and the missing configuration, byte for byte.
#include <gtest/gtest.h>

#include "base/core/NumberSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"
#include "documents/core/tests/DialogeTestSupport.h"
#include "grid/core/TabText.h"
#include "statistics/core/FibuExport.h"

namespace {

using namespace zk::statistics;

// Writes invoice heads into the invoice file of a test project, has the export lines built from
// them and compares the resulting text. A test first calls rechnung() once per invoice, then
// datei() with a range; both open the file for the length of the call, so nothing stays open in
// between. The last test leaves the file alone and reads the three accounts from the registry.
class FibuIntern : public DialogeTest::Projekt {
protected:
    void SetUp() override {
        DialogeTest::Projekt::SetUp();
        z5r = projekt + QStringLiteral(".Z5R");
        { DialogeTest::Offen neu(z5r, 999); }
    }
    void rechnung(const char* nr, double bet, double mwst, const char* land, qint32 dat = 17000,
                  const char* kd = "HUBER") {
        DialogeTest::Offen k(z5r, 100);
        QString key = QString::fromLatin1(nr), datei = z5r;
        qint32 satz = 0, letzter = k.letzter;
        bool done = false;
        // The insert assigns the record number in satz that the read and the write below depend
        // on.
        ASSERT_TRUE(BIBModul01::DB_InsertKey(datei, key, 101, k.kanal, letzter, satz, done));
        QByteArray b;
        ASSERT_TRUE(zk::storage::GetRecord(k.kanal, satz, b).ok());
        // The record is read, changed and written back, so the fields not set here keep what the
        // insert left in them.
        GLTyp::RechnungKopf r = GLTyp::RechnungKopf::fromBytes(b);
        r.RBet = bet;
        r.Mwst = mwst;
        r.RLndCode = QString::fromLatin1(land);
        r.Dat = dat;
        r.KdNr = QString::fromLatin1(kd);
        ASSERT_TRUE(zk::storage::PutRecord(k.kanal, satz, r.toBytes()).ok());
    }
    QByteArray datei(const FibuBereich& b) {
        DialogeTest::Offen k(z5r, 100);
        // The accounts stand in the order home, DE/CZ, other. A customer the lookup doesn't know
        // gives an empty contra account.
        const auto z = FibuInternZeilen(
            k.kanal, k.letzter, b, {QStringLiteral("4000"), QStringLiteral("4010"), QStringLiteral("4020")},
            [](const QString& m) {
                return m == QLatin1String("HUBER") ? QStringLiteral("2000123456") : QString();
            });
        return zk::grid::TabTextBytes(z);
    }
    QString z5r;
};

// 120 at 20 % splits into 100 net and 20 tax, booked with the sign turned: -100,00 and -20,00. At
// 19 % for DE the full 120 goes to 4010 without tax, while DE at 20 % is booked like AT. The
// credit note of -120 comes out positive. As text "100" < "1000" < "101", which is the order of
// the lines.
TEST_F(FibuIntern, BookingCasesByteForByte) {
    rechnung("100", 120, 20, "AT");
    rechnung("1000", 120, 19, "DE");
    rechnung("101", 120, 20, "DE");
    rechnung("102", -120, 20, "AT", 0, "MAIER");  // credit note, no date, unknown customer
    rechnung("103", 50, 10, "de");
    rechnung("99", 1, 20, "AT");  // outside "100" .. "200" as text
    const QByteArray erwartet =
        "Konto\tGkto\tBelegnr\tSymbol\tBuchdat\tBelegdat\tBucode\tBetrag\tSteuercode\tMwst\tSteuer\tText\r\n"
        "4000\t2000123456\t100\tAR\t20261231\t" +
        BelegDatum(17000).toLatin1() +
        "\t2\t-100,00\t3\t20\t-20,00\tWartung HUBER\r\n"
        "4010\t2000123456\t1000\tAR\t20261231\t" +
        BelegDatum(17000).toLatin1() +
        "\t2\t-120,00\t7\t19\t0,00\tWartung HUBER\r\n"
        "4000\t2000123456\t101\tAR\t20261231\t" +
        BelegDatum(17000).toLatin1() +
        "\t2\t-100,00\t3\t20\t-20,00\tWartung HUBER\r\n"
        "4000\t\t102\tAR\t20261231\t\t2\t100,00\t3\t20\t20,00\tWartung MAIER\r\n"
        "4020\t2000123456\t103\tAR\t20261231\t" +
        BelegDatum(17000).toLatin1() + "\t2\t-50,00\t0\t10\t0,00\tWartung HUBER\r\n";
    // The third value of the range appears unchanged as Buchdat in the lines.
    EXPECT_EQ(datei({QStringLiteral("100"), QStringLiteral("200"), QStringLiteral("20261231")}), erwartet);
    EXPECT_EQ(BelegDatum(17000).size(), 8);
    // An empty upper bound selects nothing.
    EXPECT_EQ(datei({QString(), QString(), QString()}).count("\r\n"), 1);
}

TEST_F(FibuIntern, MissingAccountsAreNamed) {
    QStringList fehlt;
    // One missing account is enough for an empty result; here the three names come back in a fixed
    // order.
    EXPECT_FALSE(FibuInternKontenLesen(fehlt));
    EXPECT_EQ(fehlt, (QStringList{QString::fromLatin1(kWertInland), QString::fromLatin1(kWertDeCz),
                                  QString::fromLatin1(kWertSonst)}));
    for (const char* n : {kWertInland, kWertDeCz, kWertSonst})
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, zk::programIdentity().gProgramKey,
                                 QString::fromLatin1(n), QStringLiteral("4711"));
    fehlt.clear();
    const auto k = FibuInternKontenLesen(fehlt);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->sonst, QStringLiteral("4711"));
}

}  // namespace

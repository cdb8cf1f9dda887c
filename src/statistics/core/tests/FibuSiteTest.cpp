// The accounting file by product code: the booking cases, the debtor
// refusal, the account too long for its column, "GB" on both sides of 2021,
// the service period, the due date and the missing configuration.
#include <gtest/gtest.h>

#include "base/core/DateUtil.h"
#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"
#include "documents/core/tests/DialogeTestSupport.h"
#include "grid/core/TabText.h"
#include "statistics/core/FibuSite.h"

namespace {

using namespace zk::statistics;

// Writes invoices into a test project, runs the site export over them and checks its lines, the
// lists of refused invoices and the reading of the configuration. rechnung() stores an invoice and
// laufen() exports a range with the account table, customers and service period held by the
// fixture, so a test must change kunden before it calls laufen(). An exported invoice gives two
// lines, the debtor line and then the revenue line; a refused one gives none and is named in
// ohneDebitor or ohneKonto.
class FibuSiteTest : public DialogeTest::Projekt {
protected:
    void SetUp() override {
        DialogeTest::Projekt::SetUp();
        z5r = projekt + QStringLiteral(".Z5R");
        { DialogeTest::Offen neu(z5r, 999); }
        // Each account tells its place in the table: code 3 with index 0 gives "30" + "00" =
        // "3000", code 15 with index 4 gives "15400". A wrong row or column therefore shows up in
        // the expected account.
        for (int c = 1; c <= 15; ++c)
            for (int i = 0; i < 5; ++i)
                konfig.konten[size_t(c)][size_t(i)] = QStringLiteral("%1%2").arg(c * 10 + i).arg("00");
        konfig.kontoDE = QStringLiteral("999900");
        konfig.konzern = {QStringLiteral("TOCHTER")};
        konfig.kurzname = QStringLiteral("VLW");
    }
    // The amount is fixed at 120, so at 20 % the net is 100 and the tax 20. The product code goes
    // into BauVorh as text, with its leading zero.
    void rechnung(const char* nr, const char* land, double mwst = 20, const char* code = "03",
                  const char* kd = "HUBER", qint32 dat = 17000, qint32 pdat = 0) {
        DialogeTest::Offen k(z5r, 100);
        QString key = QString::fromLatin1(nr), datei = z5r;
        qint32 satz = 0, letzter = k.letzter;
        bool done = false;
        ASSERT_TRUE(BIBModul01::DB_InsertKey(datei, key, 101, k.kanal, letzter, satz, done));
        QByteArray b;
        ASSERT_TRUE(zk::storage::GetRecord(k.kanal, satz, b).ok());
        GLTyp::RechnungKopf r = GLTyp::RechnungKopf::fromBytes(b);
        r.RBet = 120;
        r.Mwst = mwst;
        r.RLndCode = QString::fromLatin1(land);
        r.BauVorh = QString::fromLatin1(code);
        r.KdNr = QString::fromLatin1(kd);
        r.Dat = dat;
        r.PDat = pdat;
        r.KstNr = QStringLiteral("KST1");
        r.Feld854 = QStringLiteral("BAS001");
        ASSERT_TRUE(zk::storage::PutRecord(k.kanal, satz, r.toBytes()).ok());
    }
    // The bounds compare as text: "0" to "9" takes in the one-digit numbers the tests use.
    FibuSiteErgebnis laufen(const QString& von = QStringLiteral("0"),
                            const QString& bis = QStringLiteral("9")) {
        DialogeTest::Offen k(z5r, 100);
        // A customer number that isn't in kunden yields a default SiteKunde, the case of a
        // customer not in the store.
        return FibuSiteZeilen(
            k.kanal, k.letzter, {von, bis, QString()}, konfig,
            [this](const QString& m) { return kunden.contains(m) ? kunden.value(m) : SiteKunde{}; },
            [](const GLTyp::RechnungKopf&) { return QStringLiteral("01.01.2023 - 31.12.2023"); });
    }
    QString z5r;
    FibuSiteKonfig konfig;
    QHash<QString, SiteKunde> kunden{
        {QStringLiteral("HUBER"), {true, QStringLiteral("1234"), QStringLiteral("AT U 123")}},
        {QStringLiteral("TOCHTER"), {true, QStringLiteral("200"), QString()}}};
};

// The debtor line carries 120,00 and 20,00, the revenue line -100,00 and -20,00. Account "1234"
// gets a 0 in front and blanks up to ten characters, "AT U 123" loses its inner blanks, and the
// period text is split into 20230101 and 20231231 on the revenue line. Code 05 for AT leads to
// account 5000.
TEST_F(FibuSiteTest, HomeCustomerBothLinesByteForByte) {
    rechnung("1", "AT", 20, "05", "HUBER", 17000, 17010);
    const FibuSiteErgebnis e = laufen();
    ASSERT_TRUE(e.ohneDebitor.isEmpty());
    const QByteArray d = BelegDatum(17000).toLatin1(), f = BelegDatum(17007).toLatin1();
    EXPECT_EQ(zk::grid::TabTextBytes(e.zeilen),
              "240\t1\t01234     \t1\tAR\t1         \t\t120,00\tKST1                \t" + f + "\t0\t0\t" + d +
                  "\tATU123        \t20,00\t0\tVLW\t0\t\t\tBAS001\r\n"
                  "240\t0\t5000      \t2\tAR\t1         \t\t-100,00\tKST1                \t" +
                  f + "\t0\t0\t" + d +
                  "\t              \t-20,00\t20\tVLW\t1         \t20230101\t20231231\tBAS001\r\n");
}

// The index in the account row follows country and group: 0 for AT, 1 for AT within the group, 2
// for IT within the group, 3 for IT and 4 for CH or a blank country. With index 2 or 3 the full
// 120 is booked without tax. DE with code 14 goes to kontoDE instead of the table.
TEST_F(FibuSiteTest, AccountsByCountryGroupAndCode) {
    struct Fall {
        const char* land;
        const char* code;
        const char* kd;
        qint32 dat;
        const char* konto;
        const char* netto;
        const char* steuer;
    };
    // The two days on either side of the change: on the last day of 2020 GB is booked like IT
    // (3300, no tax), a day later like CH (3400, with tax).
    const qint32 vor2021 = BIBModul01::DateToNum(QStringLiteral("31.12.2020"));
    const qint32 ab2021 = BIBModul01::DateToNum(QStringLiteral("01.01.2021"));
    const Fall faelle[] = {
        {"AT", "03", "HUBER", 17000, "3000", "-100,00", "-20,00"},
        {"IT", "03", "HUBER", 17000, "3300", "-120,00", "0,00"},
        {"CH", "03", "HUBER", 17000, "3400", "-100,00", "-20,00"},
        {"  ", "03", "HUBER", 17000, "3400", "-100,00", "-20,00"},
        {"GB", "03", "HUBER", vor2021, "3300", "-120,00", "0,00"},
        {"GB", "03", "HUBER", ab2021, "3400", "-100,00", "-20,00"},
        {"IT", "03", "TOCHTER", 17000, "3200", "-120,00", "0,00"},
        {"AT", "03", "TOCHTER", 17000, "3100", "-100,00", "-20,00"},
        {"DE", "14", "HUBER", 17000, "999900", "-120,00", "0,00"},
        {"de", "15", "HUBER", 17000, "15400", "-100,00", "-20,00"},
    };
    int i = 0;
    for (const Fall& f : faelle) {
        const QByteArray nr = QByteArray::number(++i);
        rechnung(nr.constData(), f.land, 20, f.code, f.kd, f.dat);
    }
    const FibuSiteErgebnis e = laufen(QStringLiteral("1"), QStringLiteral("99"));
    ASSERT_EQ(e.zeilen.size(), 2 * int(std::size(faelle)));
    // The file is in key order: 1, 10, 11, 2, ...
    QMap<QString, QStringList> erloes;
    // The odd indexes are the revenue lines. Column 5 holds the padded invoice number, so the map
    // finds a line by its number whatever the order in the file.
    for (int z = 1; z < e.zeilen.size(); z += 2)
        erloes.insert(e.zeilen.at(z).at(5).trimmed(), e.zeilen.at(z));
    i = 0;
    for (const Fall& f : faelle) {
        const QStringList z = erloes.value(QString::number(++i));
        // Column 2 is the account, 7 the amount and 14 the tax.
        EXPECT_EQ(z.value(2).trimmed(), QString::fromLatin1(f.konto))
            << f.land << " " << f.code << " " << f.kd;
        EXPECT_EQ(z.value(7), QString::fromLatin1(f.netto)) << f.land << " " << f.code;
        EXPECT_EQ(z.value(14), QString::fromLatin1(f.steuer)) << f.land << " " << f.code;
    }
}

// The column takes ten characters including the leading 0, so nine digits just fit and ten are too
// many. An empty account of a known customer refuses the invoice as well, but an unknown customer
// does not.
TEST_F(FibuSiteTest, MissingOrTooLongDebtorAccountsRefuseTheExport) {
    kunden.insert(QStringLiteral("OHNE"), {true, QString(), QString()});
    kunden.insert(QStringLiteral("LANG"), {true, QStringLiteral("1234567890"), QString()});
    kunden.insert(QStringLiteral("NEUN"), {true, QStringLiteral("123456789"), QString()});
    rechnung("1", "AT", 20, "03", "OHNE");
    rechnung("2", "AT", 20, "03", "LANG");
    rechnung("3", "AT", 20, "03", "NEUN");
    rechnung("4", "AT", 20, "03", "FREMD");  // not in the store: written with an empty account
    const FibuSiteErgebnis e = laufen();
    EXPECT_EQ(e.ohneDebitor, (QStringList{QStringLiteral("1   (OHNE)"), QStringLiteral("2   (LANG)")}));
    EXPECT_TRUE(FibuSiteVerweigert(e.ohneDebitor).contains(QStringLiteral("2   (LANG)")));
    // Two lines each for invoices 3 and 4; the refused 1 and 2 leave none. Index 2 is thus the
    // debtor line of invoice 4, whose account is the bare 0 with blanks.
    ASSERT_EQ(e.zeilen.size(), 4);
    EXPECT_EQ(e.zeilen.at(0).at(2), QStringLiteral("0123456789"));
    EXPECT_EQ(e.zeilen.at(2).at(2), QStringLiteral("0         "));
}

TEST_F(FibuSiteTest, MissingConfigurationIsNamed) {
    QStringList fehlt;
    EXPECT_FALSE(FibuSiteKonfigLesen(fehlt));
    EXPECT_TRUE(fehlt.contains(QStringLiteral("FibuSiteKonten01")));
    EXPECT_TRUE(fehlt.contains(QStringLiteral("FibuSiteKurzname")));
    const auto setzen = [](const QString& n, const QString& v) {
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, zk::programIdentity().gProgramKey, n, v);
    };
    // The value names carry two digits, as in "FibuSiteKonten03". Code 13 gets a single account,
    // the others five, and no value is set for code 15.
    for (int c = 1; c <= 14; ++c)
        setzen(QStringLiteral("FibuSiteKonten%1").arg(c, 2, 10, QLatin1Char('0')),
               c == 13 ? QStringLiteral("413000") : QStringLiteral("1;2;3;4;5"));
    setzen(QStringLiteral("FibuSiteKontoDE"), QStringLiteral("9"));
    setzen(QStringLiteral("FibuSiteKonzern"), QStringLiteral("A; B"));
    setzen(QStringLiteral("FibuSiteKurzname"), QStringLiteral("VLW"));
    fehlt.clear();
    const auto k = FibuSiteKonfigLesen(fehlt);
    ASSERT_TRUE(k) << fehlt.join(u',').toStdString();
    // A single account fills the row up to its last index.
    EXPECT_EQ(k->konten[13][4], QStringLiteral("413000"));
    // Row 15 is filled although it has no value of its own, so it takes over the accounts of
    // another code.
    EXPECT_EQ(k->konten[15][2], QStringLiteral("3"));
    // The list is split at the semicolon and the blank after it is dropped.
    EXPECT_EQ(k->konzern, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
}

// A building project without a product code gives no revenue account: the
// invoice is named, and no line of it is written.
TEST_F(FibuSiteTest, AnInvoiceWithoutProductCodeIsNamedAndNotWritten) {
    // " 3" isn't read as "03", although the message shows it trimmed as "(3)"; the empty code and
    // 16, which is past the last row 15, are refused too.
    rechnung("1", "AT", 20, " 3");
    rechnung("2", "AT", 20, "");
    rechnung("3", "AT", 20, "16");
    rechnung("4", "AT", 20, "03");
    const FibuSiteErgebnis e = laufen();
    EXPECT_TRUE(e.ohneDebitor.isEmpty());
    EXPECT_EQ(e.ohneKonto,
              (QStringList{QStringLiteral("1   (3)"), QStringLiteral("2   ()"), QStringLiteral("3   (16)")}));
    // Invoice 4 alone is written: a refused invoice doesn't stop the lines of the others from
    // being built.
    ASSERT_EQ(e.zeilen.size(), 2);
    EXPECT_EQ(e.zeilen.at(1).at(2).trimmed(), QStringLiteral("3000"));
    // With an empty debtor list the text has just the invoices without a revenue account to name.
    const QString text = FibuSiteVerweigert({}, e.ohneKonto);
    EXPECT_TRUE(text.contains(QStringLiteral("keinem Erlöskonto"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("3   (16)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("nicht durchgeführt"))) << text.toStdString();
}

}  // namespace

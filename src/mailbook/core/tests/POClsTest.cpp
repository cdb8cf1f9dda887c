// The mail-book files: entries under date and running number, reads, writes
// and deletions by key, the memo chains, and the refusals of bad input.
#include <sys/wait.h>
#include <unistd.h>

#include <set>

#include <QDate>
#include <QDir>

#include "base/core/Clock.h"
#include "base/platform/Interaction.h"
#include "base/platform/StorageErrorHandler.h"
#include "base/storage/ChannelTable.h"
#include "mailbook/core/POCls.h"
#include "testsupport/Fixture.h"

namespace POClsTest {

// The length of one book record in bytes. Records count from 1, so record n starts at byte (n - 1)
// * 256: the numbering record 2 at 256, the first entry, record 11, at 2560.
constexpr int kSatz = 256;

class PostbuchDatei : public zk::test::Fixture {
protected:
    QString buch() const { return path(QStringLiteral("Post1.PBU")); }
    // Reads the file itself and not the open POCls, so a test sees what has reached the disk even
    // while the book is open. The number is the one GetPO uses.
    QByteArray satz(qint32 nr) const { return zk::test::ReadFile(buch()).mid((nr - 1) * kSatz, kSatz); }
    // Creates an entry, which must succeed; its number.
    QString anlegen(POCls& po, const QString& datum, const QString& typ = QStringLiteral("E")) {
        // NewPO rewrites its date argument to the form "yyyy.mm.dd", so it gets a copy and the
        // caller's text stays as it was. The check is an EXPECT: after a failure the helper still
        // returns and the test runs on.
        QString d = datum, nr;
        EXPECT_EQ(po.NewPO(d, typ, nr, QStringLiteral("AB")), POCls::Neuanlage::Angelegt)
            << datum.toStdString();
        return nr;
    }
};

TEST_F(PostbuchDatei, NamesFollowAnyPathWithItsExtensionReplaced) {
    POCls po;
    po.DateiNamen(path(QStringLiteral("Buch.txt")));
    EXPECT_EQ(po.PfadPBU(), path(QStringLiteral("Buch.PBU")));
    EXPECT_EQ(po.PfadPBO(), path(QStringLiteral("Buch.PBO")));
    // Without an extension there is nothing to replace, so ".PBU" is appended.
    po.DateiNamen(path(QStringLiteral("Buch")));
    EXPECT_EQ(po.PfadPBU(), path(QStringLiteral("Buch.PBU")));
}

TEST_F(PostbuchDatei, FirstEntryOfANewBookByteForByte) {
    POCls po;
    po.DateiNamen(buch());
    ASSERT_TRUE(po.OpenPO(100));
    // GetIndexPO is the number of the last record, not the count of entries. Ten header records
    // stand before the entries, so an empty book gives 10 and the first entry makes it 11.
    EXPECT_EQ(po.GetIndexPO(), 10);
    QString datum = QStringLiteral("05.03.2024"), nr;
    ASSERT_EQ(po.NewPO(datum, QStringLiteral("E"), nr, QStringLiteral("AB")), POCls::Neuanlage::Angelegt);
    EXPECT_EQ(datum, QStringLiteral("2024.03.05"));
    EXPECT_EQ(nr, QStringLiteral("00000001"));
    EXPECT_EQ(po.GetIndexPO(), 11);
    // Record 2 keeps the last number given, as eight digits at its start; the rest stays zero.
    EXPECT_EQ(satz(2), QByteArray("00000001") + QByteArray(248, '\0'));
    // The 256 bytes of an entry: date (8) and number (8) form the key, then the type letter at
    // byte 16, two zero bytes, 127 blanks for the text fields not yet filled, "AB" padded to ten
    // at byte 146, and 100 zero bytes. 8 + 8 + 1 + 2 + 127 + 10 + 100 = 256.
    QByteArray erwartet = QByteArray(
                              "202403050000000"
                              "1E") +
                          QByteArray(2, '\0') + QByteArray(127, ' ') + QByteArray("AB        ") +
                          QByteArray(100, '\0');
    EXPECT_EQ(satz(11), erwartet);
    // After NewPO the object already holds the new entry, so its fields can be read without a
    // GetPO. Datum() has the dots, DatumOhneP() is the date as it stands in the key.
    EXPECT_EQ(po.Datum(), QStringLiteral("2024.03.05"));
    EXPECT_EQ(po.DatumOhneP(), QStringLiteral("20240305"));
    EXPECT_EQ(po.ID(), QStringLiteral("00000001"));
    EXPECT_EQ(po.typ(), QStringLiteral("E"));
    po.ClosePO();
}

TEST_F(PostbuchDatei, NumbersContinueAcrossDatesAndHalvesAndRestartInAnEmptiedBook) {
    POCls po;
    po.DateiNamen(buch());
    ASSERT_TRUE(po.OpenPO(100));
    // Nine entries of type E bring the numbering to 9. The tenth has another date and type A and
    // still gets 10, so neither the date nor the type has a numbering of its own.
    for (int i = 0; i < 9; ++i) anlegen(po, QStringLiteral("01.01.2024"));
    EXPECT_EQ(anlegen(po, QStringLiteral("31.12.2023"), QStringLiteral("A")), QStringLiteral("00000010"));
    // Sorted by key: the older date first.
    qint32 n = 11;
    po.GetPO(n);
    EXPECT_EQ(po.DatumOhneP() + po.ID(), QStringLiteral("2023123100000010"));
    qint32 erster = 0, letzter = 0;
    // The nine entries of 01.01.2024 follow the one of 2023, so they fill records 12 to 20, and 20
    // is also the last record of the book.
    po.FindFirstLastDatumSaNr(QStringLiteral("20240101"), erster, letzter);
    EXPECT_EQ(erster, 12);
    EXPECT_EQ(letzter, po.GetIndexPO());
    po.FindFirstLastDatumSaNr(QStringLiteral("20240102"), erster, letzter);
    // A date without entries gives a first record above the last, so a loop from first to last
    // runs zero times.
    EXPECT_GT(erster, letzter);
    // Each deletion moves the following entries up, so record 11 is the one to delete every time.
    // GetPO must come first, since the key passed to DeletePO is read from the loaded entry. The
    // ASSERT also keeps a failing deletion from looping forever.
    while (po.GetIndexPO() > 10) {
        qint32 s = 11;
        po.GetPO(s);
        ASSERT_TRUE(po.DeletePO(po.Datum(), po.ID()));
    }
    po.ClosePO();
    ASSERT_TRUE(po.OpenPO(100));
    // Once the emptied book has been closed and opened again, the last number is gone from record
    // 2, and the next entry starts at 1.
    EXPECT_EQ(satz(2), QByteArray(kSatz, '\0'));
    po.FindFirstLastDatumSaNr(QStringLiteral("20240101"), erster, letzter);
    // In an empty book the range is 11 to 10, again first above last.
    EXPECT_EQ(erster, 11);
    EXPECT_EQ(letzter, 10);
    EXPECT_EQ(anlegen(po, QStringLiteral("02.01.2024")), QStringLiteral("00000001"));
    po.ClosePO();
}

// Another desk's entries stand under the numbers drawn after the running
// number was set back: they are passed over without a message and kept as
// they are, the new entry takes the first free number.
TEST_F(PostbuchDatei, NumbersWhoseKeysStandArePassedOverSilently) {
    POCls po;
    po.DateiNamen(buch());
    ASSERT_TRUE(po.OpenPO(100));
    for (int i = 0; i < 3; ++i) anlegen(po, QStringLiteral("05.03.2024"));
    po.ClosePO();
    QByteArray datei = zk::test::ReadFile(buch());
    // kSatz is here the byte offset of record 2. The last number goes back from 3 to 1 while the
    // entries 1 to 3 remain; the file is changed only while the book is closed.
    datei.replace(kSatz, 8, "00000001");
    zk::test::WriteFile(buch(), datei);
    ASSERT_TRUE(po.OpenPO(100));
    // The next numbers after 1 are 2 and 3, and both keys exist under this date, so 4 is the first
    // free one. Record 2 then holds 4, not the 2 that was tried first.
    EXPECT_EQ(anlegen(po, QStringLiteral("05.03.2024")), QStringLiteral("00000004"));
    EXPECT_EQ(satz(2).left(8), QByteArray("00000004"));
    EXPECT_EQ(po.GetIndexPO(), 14);
    // The new key sorts behind the three old ones, so these keep their records 11 to 13 and can be
    // compared with the earlier copy byte for byte.
    for (qint32 n = 11; n <= 13; ++n) EXPECT_EQ(satz(n), datei.mid((n - 1) * kSatz, kSatz)) << n;
    // Another date has its own keys: number 5 is free there.
    EXPECT_EQ(anlegen(po, QStringLiteral("04.03.2024")), QStringLiteral("00000005"));
    po.ClosePO();
}

TEST_F(PostbuchDatei, GetPOClampsToTheDataRecords) {
    POCls po;
    po.DateiNamen(buch());
    ASSERT_TRUE(po.OpenPO(100));
    // GetPO corrects the number passed to it, so callers must hand over a variable and read it
    // again afterwards. With two entries, 0 becomes 11 and 99 becomes 12.
    qint32 n = 0;
    po.GetPO(n);
    EXPECT_EQ(n, 10);  // no entries: header record 10, zero bytes
    // The fields of a zero record are strings of zero characters at full width, not empty strings;
    // isEmpty() would be false here.
    EXPECT_EQ(po.DatumOhneP(), QString(8, QChar(0)));
    anlegen(po, QStringLiteral("01.02.2024"));
    anlegen(po, QStringLiteral("02.02.2024"));
    n = 0;
    po.GetPO(n);
    EXPECT_EQ(n, 11);
    n = 99;
    po.GetPO(n);
    EXPECT_EQ(n, 12);
    EXPECT_EQ(po.DatumOhneP(), QStringLiteral("20240202"));
    po.ClosePO();
}

TEST_F(PostbuchDatei, FieldWidthsKindTextsAndWritingBackByKey) {
    POCls po;
    po.DateiNamen(buch());
    ASSERT_TRUE(po.OpenPO(100));
    anlegen(po, QStringLiteral("05.03.2024"));
    qint32 n = 11;
    po.GetPO(n);
    po.Datum(po.Datum());
    po.ID(po.ID());
    // Twelve characters go into a field of seven, and the text below ends in a blank: reading
    // gives "1234567" and "Angebot 4711" without the blank.
    po.PLZ(QStringLiteral("123456789012"));
    po.Inh(QStringLiteral("Angebot 4711 "));
    po.Art(4);
    po.AdrMatch(QStringLiteral("MEIER"));
    ASSERT_TRUE(po.PutPO());
    // Another entry inserted before it moves it; the write back finds it by key.
    anlegen(po, QStringLiteral("01.01.2020"));
    // The entry of 2020 sorts first and takes record 11, so the one of 2024 now stands in record
    // 12.
    n = 12;
    po.GetPO(n);
    EXPECT_EQ(po.PLZ(), QStringLiteral("1234567"));
    EXPECT_EQ(po.Inh(), QStringLiteral("Angebot 4711"));
    // -1 asks for the kind of the loaded entry, here 4, "Paket". The kinds of the book run from 0
    // to 10; index 11 has no text here.
    EXPECT_EQ(po.ArtText(-1), QStringLiteral("Paket"));
    EXPECT_EQ(po.ArtText(0), QStringLiteral("Sonstiges"));
    EXPECT_EQ(po.ArtText(10), QStringLiteral("E-Mail"));
    EXPECT_EQ(po.ArtText(11), QString());
    po.Adr(QStringLiteral("Meier GmbH"));
    // The key may be set with dots although the file holds it without them. PutPO looks the entry
    // up by this key, so it must be right before the call.
    po.Datum(QStringLiteral("2024.03.05"));
    po.ID(QStringLiteral("00000001"));
    ASSERT_TRUE(po.PutPO());
    // The address starts at byte 29 of the record, behind the 17 bytes of key and type, the two
    // bytes that follow them and a field of ten.
    EXPECT_EQ(satz(12).mid(29, 10), QByteArray("Meier GmbH"));
    po.ClosePO();
}

TEST_F(PostbuchDatei, VanishedKeysAreShownAndChangeNothing) {
    POCls po;
    po.DateiNamen(buch());
    ASSERT_TRUE(po.OpenPO(100));
    anlegen(po, QStringLiteral("05.03.2024"));
    const QByteArray vorher = zk::test::ReadFile(buch());
    po.Datum(QStringLiteral("2024.03.05"));
    // Only number 1 exists. Number 2 stands for an entry that has been deleted elsewhere since it
    // was loaded: both calls must fail and the file must stay the same to the byte.
    po.ID(QStringLiteral("00000002"));
    ui().expectMessage(
        QStringLiteral("Postbuch Nr. 2024030500000002 nicht mehr vorhanden!\n"
                       "Die vorgenommenen Änderungen werden nicht gespeichert!"));
    EXPECT_FALSE(po.PutPO());
    EXPECT_FALSE(po.DeletePO(QStringLiteral("2024.03.05"), QStringLiteral("00000002")));
    EXPECT_EQ(zk::test::ReadFile(buch()), vorher);
    po.ClosePO();
}

// Dates that are not real dates, and the end of the numbering, create nothing.
TEST_F(PostbuchDatei, RefusedRequestsCreateNothing) {
    POCls po;
    po.DateiNamen(buch());
    ASSERT_TRUE(po.OpenPO(100));
    const QByteArray vorher = zk::test::ReadFile(buch());
    // A day its month does not have, fields of one digit, month 13, an empty text, wrong
    // separators and letters. Each one brings its own message.
    for (const char* falsch : {"31.02.2024", "1.3.2024", "05.13.2024", "", "05-03-2024", "aa.bb.cccc"}) {
        QString d = QString::fromLatin1(falsch), nr = QStringLiteral("x");
        ui().expectMessage(QStringLiteral("kein gültiges Datum"));
        EXPECT_EQ(po.NewPO(d, QStringLiteral("E"), nr, QString()), POCls::Neuanlage::DatumUngueltig)
            << falsch;
        // A refused request leaves the caller's number variable untouched.
        EXPECT_EQ(nr, QStringLiteral("x"));
    }
    EXPECT_EQ(zk::test::ReadFile(buch()), vorher);
    // Still number 1 after six refusals, so a refused date uses up no number. 29.02.2024 is
    // accepted because 2024 is a leap year.
    EXPECT_EQ(anlegen(po, QStringLiteral("29.02.2024")), QStringLiteral("00000001"));
    po.ClosePO();
    // The last number was given.
    QByteArray datei = zk::test::ReadFile(buch());
    // 99999999 is the highest number eight digits can hold. The next request must not wrap round
    // to a small number but end with NummernEnde and leave the file unchanged.
    datei.replace(kSatz, 8, "99999999");
    zk::test::WriteFile(buch(), datei);
    ASSERT_TRUE(po.OpenPO(100));
    QString d = QStringLiteral("01.03.2024"), nr;
    ui().expectMessage(QStringLiteral("99999999"));
    EXPECT_EQ(po.NewPO(d, QStringLiteral("E"), nr, QString()), POCls::Neuanlage::NummernEnde);
    EXPECT_EQ(zk::test::ReadFile(buch()), datei);
    po.ClosePO();
}

TEST_F(PostbuchDatei, NextNumber) {
    // Empty and blank texts count as 0, so their successor is 1. "00000009" and "09999999" show
    // the carry, and "99999999" has no successor in eight digits, which the empty result signals.
    const struct {
        const char* alt;
        const char* neu;
    } faelle[] = {{"", "00000001"},         {"        ", "00000001"}, {"00000009", "00000010"},
                  {"00000017", "00000018"}, {"09999999", "10000000"}, {"99999999", ""}};
    for (const auto& f : faelle)
        EXPECT_EQ(POCls::NaechsteNummer(QString::fromLatin1(f.alt)), QString::fromLatin1(f.neu)) << f.alt;
    // Eight zero characters are what record 2 of a book without entries yields. They cannot stand
    // in the table, because fromLatin1 ends a C string at its first zero byte.
    QString nullen(8, QChar(0));
    EXPECT_EQ(POCls::NaechsteNummer(nullen), QStringLiteral("00000001"));
}

// The key date agrees with the date parser for every day and month number
// of two digits in years around the edges, leap years included, and for
// digits other than ASCII ones.
TEST_F(PostbuchDatei, KeyDateAgreesWithTheDateParser) {
    // Days 0 and 32 and months 0 and 13 lie just outside the valid ranges. 1900 and 2100 have no
    // 29 February while 2000 has one, and QDate knows no year 0.
    for (const int jahr : {0, 1, 1900, 2000, 2023, 2024, 2100, 9999})
        for (int monat = 0; monat <= 13; ++monat)
            for (int tag = 0; tag <= 32; ++tag) {
                const QString d = QStringLiteral("%1.%2.%3")
                                      .arg(tag, 2, 10, QLatin1Char('0'))
                                      .arg(monat, 2, 10, QLatin1Char('0'))
                                      .arg(jahr, 4, 10, QLatin1Char('0'));
                const bool gueltig = QDate::fromString(d, QStringLiteral("dd.MM.yyyy")).isValid();
                EXPECT_EQ(POCls::SchluesselDatum(d),
                          gueltig ? d.mid(6, 4) + d.mid(3, 2) + d.left(2) : QString())
                    << qPrintable(d);
            }
    // Arabic-Indic digits pass the pattern; the parser decides them.
    const QString fremd = QString::fromUtf16(u"\u0660\u0661.03.2024");
    const QDate geparst = QDate::fromString(fremd, QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(POCls::SchluesselDatum(fremd),
              geparst.isValid() ? fremd.mid(6, 4) + fremd.mid(3, 2) + fremd.left(2) : QString());
}

TEST_F(PostbuchDatei, Memos) {
    POCls po;
    po.DateiNamen(buch());
    ASSERT_TRUE(po.OpenPO(100));
    anlegen(po, QStringLiteral("05.03.2024"));
    const QString d = QStringLiteral("2024.03.05"), nr = QStringLiteral("00000001");
    // The first argument of GetPutMemo is 1 to read and 2 to write. kopf carries the number of the
    // memo's first block, and 0 means that the entry has no memo; writing an empty text keeps it
    // at 0.
    qint32 kopf = 0;
    QString memo;
    ASSERT_TRUE(po.GetPutMemo(1, d, nr, memo, kopf));
    EXPECT_EQ(memo, QString());
    QString leer;
    ASSERT_TRUE(po.GetPutMemo(2, d, nr, leer, kopf));
    EXPECT_EQ(kopf, 0);

    // A block takes 101 characters, so 150 need two: 101 in the first and 49 in the second, whose
    // last 52 bytes stay zero. The running letters would show blocks joined in the wrong order.
    QString text150;
    for (int i = 0; i < 150; ++i) text150 += QChar('a' + i % 26);
    ASSERT_TRUE(po.GetPutMemo(2, d, nr, text150, kopf));
    // The first memo starts in block 2, at byte 128, behind one leading block; with its two blocks
    // the file has three.
    EXPECT_EQ(kopf, 2);
    const QByteArray pbo = zk::test::ReadFile(path(QStringLiteral("Post1.PBO")));
    ASSERT_EQ(pbo.size(), 3 * 128);
    // Within a block of 128 bytes, ten bytes come first, then the letter F with the 16 digits of
    // the entry's key, and the text from byte 27 on: 10 + 17 + 101 = 128.
    EXPECT_EQ(pbo.mid(128 + 10, 17), QByteArray("F2024030500000001"));
    EXPECT_EQ(pbo.mid(128 + 27, 101), text150.left(101).toLatin1());
    EXPECT_EQ(pbo.mid(256 + 27, 101), text150.mid(101).toLatin1() + QByteArray(52, '\0'));
    QString zurueck;
    ASSERT_TRUE(po.GetPutMemo(1, d, nr, zurueck, kopf));
    EXPECT_EQ(zurueck, text150);

    // The longest memo, and one character more: refused, the old head kept.
    const QString lang(999 * 101, QLatin1Char('x'));
    QString langText = lang;
    qint32 kopfLang = kopf;
    ASSERT_TRUE(po.GetPutMemo(1, d, nr, zurueck, kopfLang));
    ASSERT_TRUE(po.GetPutMemo(2, d, nr, langText, kopfLang));
    EXPECT_EQ(kopfLang, kopf);  // the chain's blocks are reused
    ASSERT_TRUE(po.GetPutMemo(1, d, nr, zurueck, kopfLang));
    EXPECT_EQ(zurueck, lang);
    QString zuLang = lang + QLatin1Char('y');
    ui().expectMessage(QStringLiteral("2024030500000001"));
    // The refusal must come before the old chain is touched: the head is unchanged and the long
    // memo reads back whole.
    EXPECT_FALSE(po.GetPutMemo(2, d, nr, zuLang, kopfLang));
    EXPECT_EQ(kopfLang, kopf);
    ASSERT_TRUE(po.GetPutMemo(1, d, nr, zurueck, kopfLang));
    EXPECT_EQ(zurueck, lang);
    po.ClosePO();
}

TEST_F(PostbuchDatei, ADamagedMemoChainReadsEmpty) {
    POCls po;
    po.DateiNamen(buch());
    ASSERT_TRUE(po.OpenPO(100));
    anlegen(po, QStringLiteral("05.03.2024"));
    qint32 kopf = 0;
    QString memo = QStringLiteral("Ein Vermerk");
    ASSERT_TRUE(po.GetPutMemo(2, QStringLiteral("20240305"), QStringLiteral("00000001"), memo, kopf));
    po.ClosePO();
    QByteArray pbo = zk::test::ReadFile(path(QStringLiteral("Post1.PBO")));
    // The text fits into block 2, which starts at byte 128; its chain letter, written as F, is at
    // byte 10 of the block.
    pbo[128 + 10] = 'Q';  // the block belongs to another chain letter
    zk::test::WriteFile(path(QStringLiteral("Post1.PBO")), pbo);
    ASSERT_TRUE(po.OpenPO(100));
    ui().expectMessage(QStringLiteral("beschädigt"));
    // Filled beforehand to prove that a failed read empties the variable and does not leave an old
    // text in it.
    QString gelesen = QStringLiteral("alt");
    EXPECT_FALSE(po.GetPutMemo(1, QStringLiteral("20240305"), QStringLiteral("00000001"), gelesen, kopf));
    EXPECT_EQ(gelesen, QString());
    po.ClosePO();
}

TEST_F(PostbuchDatei, BadBooksAreRefusedAndNothingIsWritten) {
    POCls po;
    // A folder.
    po.DateiNamen(folder());
    ui().expectMessage(QStringLiteral("kein Postbuch"));
    EXPECT_FALSE(po.OpenPO(100));
    po.DateiNamen(folder() + QStringLiteral("/"));
    ui().expectMessage(QStringLiteral("kein Postbuch"));
    EXPECT_FALSE(po.OpenPO(100));
    // A refused path must not leave a new file behind in the folder either.
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Files).isEmpty());
    // A record file of 200-byte records under the mail-book name.
    QByteArray fremd(10 * 200, '\0');
    {
        // A real book is created only to borrow the first 64 bytes of its file. Below, two of them
        // are changed so that the header announces records of 200 bytes, and the book is then
        // overwritten.
        POCls echt;
        echt.DateiNamen(buch());
        ASSERT_TRUE(echt.OpenPO(100));
        echt.ClosePO();
        fremd.replace(0, 64, zk::test::ReadFile(buch()).left(64));
    }
    fremd[10] = char(200);
    fremd[11] = 0;
    zk::test::WriteFile(buch(), fremd);
    po.DateiNamen(buch());
    errors().expect(zk::ErrAnswer::Cancel);  // the storage layer refuses the file
    EXPECT_FALSE(po.OpenPO(100));
    EXPECT_FALSE(po.Offen());
    EXPECT_EQ(zk::test::ReadFile(buch()), fremd);
}

// Two processes create entries for one date at the same time: every entry
// gets a number of its own.
TEST_F(PostbuchDatei, TwoProcessesDrawDifferentNumbers) {
    {
        // The book is created before the fork, so that both children open an existing file and
        // compete only for the numbers. This object goes out of scope before they start.
        POCls po;
        po.DateiNamen(buch());
        ASSERT_TRUE(po.OpenPO(100));
    }
    constexpr int kProzesse = 2, kEintraege = 50;
    // The pipe is the starting signal. A child blocks in read until the last write end is closed,
    // which happens when the parent closes its own after both forks. Each child must close its
    // inherited write end first, or it would wait for itself.
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    std::vector<pid_t> kinder;
    for (int p = 0; p < kProzesse; ++p) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(go[1]);
            // The exit code tells the parent what happened: 0 success, 2 the book did not open, 10
            // and up the result of a failed NewPO. The inner block destroys all objects before
            // _exit, which would skip their destructors; _exit also keeps the child out of the
            // remaining tests.
            int code = 0;
            {
                // Each child works with its own channel table, clock and handlers in place of
                // those inherited from the parent. Every Borrow is declared after the object it
                // refers to and is therefore destroyed before it.
                zk::storage::ChannelTable table;
                const zk::ProcessWide<zk::storage::ChannelTable>::Borrow useTable(table);
                zk::Clock clock;
                const zk::ProcessWide<zk::Clock>::Borrow useClock(clock);
                zk::CancellingErrorHandler cancel;
                const zk::StorageErrorHandlerSlot::Borrow useHandler(cancel);
                zk::NoUserInteraction nobody;
                const zk::InteractionSlot::Borrow useNobody(nobody);
                POCls po;
                po.DateiNamen(buch());
                if (!po.OpenPO(100)) code = 2;
                char c = 0;
                (void)::read(go[0], &c, 1);
                // Ends at the first failure, so the exit code names the first cause; after a
                // failed open no entry is tried.
                for (int i = 0; i < kEintraege && code == 0; ++i) {
                    QString d = QStringLiteral("05.03.2024"), nr;
                    if (const auto r = po.NewPO(d, QStringLiteral("E"), nr, QString());
                        r != POCls::Neuanlage::Angelegt)
                        code = 10 + int(r);
                }
                po.ClosePO();
            }
            ::_exit(code);
        }
        kinder.push_back(pid);
    }
    ::close(go[0]);
    ::close(go[1]);
    for (const pid_t pid : kinder) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        // A child killed by a signal has no exit code, so this is checked before the code is read.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    POCls po;
    po.DateiNamen(buch());
    ASSERT_TRUE(po.OpenPO(100));
    ASSERT_EQ(po.GetIndexPO(), 10 + kProzesse * kEintraege);
    // All entries share one date, so two equal numbers would mean two equal keys. The set drops
    // duplicates: only 100 different numbers give the size 100.
    std::set<QString> nummern;
    for (qint32 n = 11; n <= po.GetIndexPO(); ++n) {
        // GetPO may change its argument, so the loop counter is not passed itself.
        qint32 s = n;
        po.GetPO(s);
        nummern.insert(po.ID());
    }
    EXPECT_EQ(nummern.size(), size_t(kProzesse * kEintraege));
    po.ClosePO();
}

}  // namespace POClsTest

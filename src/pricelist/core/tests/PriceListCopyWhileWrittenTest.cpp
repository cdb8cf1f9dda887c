// The price-list copy while another desk inserts articles into the source
// list: each copy must be the list as it stood at one moment, which a
// validator checks from the copied bytes: every article whole and in number
// order, none missing or twice, and the new articles exactly the first ones
// the other desk inserted.
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QMap>

#include <gtest/gtest.h>

#include "base/core/Clock.h"
#include "base/platform/Interaction.h"
#include "base/platform/StorageErrorHandler.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/KeyKinds.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/NewKeyedRecord.h"
#include "base/storage/tests/StoreTestSupport.h"
#include "base/storage/tests/StressTrials.h"
#include "pricelist/core/Zk4PrLiCopyLogik.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "testsupport/OtherProgram.h"

namespace PriceListCopyWhileWrittenTest {

namespace P = zk::pricelist;

constexpr int kOriginals = 3000;
constexpr int kKeyAt = 1;  // the article number, 14 characters
constexpr int kKeyLength = 14;

// Original articles "5" + 7 digits; the other desk inserts "1" + 7 digits in
// rising order, so all of them stand in front of the originals.
QString OriginalNr(int i) { return QStringLiteral("5%1").arg(i, 7, 10, QLatin1Char('0')); }
QString NewNr(int n) { return QStringLiteral("1%1").arg(n, 7, 10, QLatin1Char('0')); }
QByteArray ArticleOf(const QString& nr) {
    return PlTest::Artikel(nr, QStringLiteral("Artikel ") + nr, 12.5, 3, 1).toBytes();
}
QByteArray KeyOf(const QByteArray& record) { return record.mid(kKeyAt, kKeyLength); }

// The other desk: inserts articles 1, 2, 3, ... (the key, then the whole
// record) until `stop` is readable; tells `started` after the first.
[[noreturn]] void OtherDesk(const QString& zmp, int stop, int started) {
    int code = 0;
    {
        const zk::test::OtherProgram anderesProgramm;
        StoreTest::Opened o = StoreTest::Open(zmp, 100);
        if (o.channel <= 0) ::_exit(2);
        for (int n = 1;; ++n) {
            struct pollfd p {
                stop, POLLIN, 0
            };
            if (::poll(&p, 1, 0) != 0) break;
            QString key = NewNr(n);
            qint32 last = 0, recNo = 0;
            bool done = false;
            if (!BIBModul01::DB_InsertKey(zmp, key, P::kZmpKeyKind, o.channel, last, recNo, done) || !done ||
                !zk::storage::PutRecord(o.channel, recNo, ArticleOf(NewNr(n))).ok()) {
                code = 1;
                break;
            }
            if (n == 1 && ::write(started, "o", 1) != 1) code = 3;
        }
        StoreTest::Close(o);
    }
    ::_exit(code);
}

// The first fault of a copied .ZMP, empty when it is a whole list.
std::string FaultOf(const QByteArray& zmp, const QMap<QByteArray, QByteArray>& originals) {
    constexpr qint64 kLength = P::kZmpSatzLaenge;
    const qint32 last = zk::CVL(zmp.left(4));
    if (last < 1 + kOriginals || qint64(last) * kLength != zmp.size())
        return "header counts " + std::to_string(last) + " records in " + std::to_string(zmp.size()) +
               " bytes";
    const int inserted = last - 1 - kOriginals;
    auto original = originals.cbegin();
    for (qint32 n = 2; n <= last; ++n) {
        const QByteArray record = zmp.mid((n - 1) * kLength, kLength);
        const int i = n - 2;
        const std::string where = "record " + std::to_string(n);
        if (i < inserted) {
            const QString nr = NewNr(i + 1);
            const QByteArray blank =
                *zk::storage::NewKeyedRecord(*zk::storage::FindKeyKind(P::kZmpKeyKind), nr);
            if (record == ArticleOf(nr) || (i == inserted - 1 && record == blank)) continue;
            return where + (KeyOf(record) == KeyOf(ArticleOf(nr)) ? ": torn" : ": an article lost or twice");
        }
        if (record != original.value()) return where + ": an original article torn, lost or twice";
        ++original;
    }
    return {};
}

class PriceListCopyWhileWritten : public zk::test::Fixture {};

TEST_F(PriceListCopyWhileWritten, EveryCopyIsTheListAsItStoodAtOneMoment) {
    zk::Clock realClock;  // both desks wait for each other's locks in real time
    const zk::ProcessWide<zk::Clock>::Borrow useClock(realClock);
    QList<GLTyp::PLSatz> artikel;
    QMap<QByteArray, QByteArray> originals;
    for (int i = 0; i < kOriginals; ++i) {
        artikel << PlTest::Artikel(OriginalNr(i), QStringLiteral("Artikel ") + OriginalNr(i), 12.5, 3, 1);
        originals.insert(KeyOf(artikel.last().toBytes()), artikel.last().toBytes());
    }
    const QString quelle = path(QStringLiteral("Quelle"));
    zk::test::WriteFile(quelle + QStringLiteral(".ZMP"), PlTest::ZmpBytes(artikel));
    PlTest::RabattGruppen(quelle, {{1, 10.0}});

    zk::test::ForkedDesk desk(
        [&](int stop, int started) { OtherDesk(quelle + QStringLiteral(".ZMP"), stop, started); });
    ASSERT_TRUE(desk.started()) << "the other desk did not start";

    Zk4PrLiCopyLogik logik;
    logik.quelleGewaehlt(quelle + QStringLiteral(".ZMP"));
    logik.zielGewaehlt(path(QStringLiteral("Ziel.ZMP")));
    const int trials = StoreTest::StressTrials(10);
    int faulty = 0;
    std::string first;
    for (int t = 0; t < trials; ++t) {
        ASSERT_EQ(logik.kopieren(), Zk4PrLiCopyLogik::Ergebnis::Kopiert);
        const std::string fault = FaultOf(zk::test::ReadFile(path(QStringLiteral("Ziel.ZMP"))), originals);
        if (!fault.empty() && first.empty()) first = fault;
        faulty += fault.empty() ? 0 : 1;
        EXPECT_EQ(zk::test::ReadFile(path(QStringLiteral("Ziel.ZMF"))).left(4),
                  zk::test::ReadFile(quelle + QStringLiteral(".ZMF")).left(4));
    }
    const int status = desk.stop();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    std::printf("[ copy     ] %d of %d price-list copies faulty\n", faulty, trials);
    EXPECT_EQ(faulty, 0) << first;
    EXPECT_EQ(FaultOf(zk::test::ReadFile(quelle + QStringLiteral(".ZMP")), originals), "") << "the source";
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden).size(), 4) << "no temporary file left";
}

}  // namespace PriceListCopyWhileWrittenTest

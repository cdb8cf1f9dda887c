// A child takes documents over, one after another, as the take-over does:
// it writes each document's positions as a chain of the project's chain
// file, then inserts the quote header, which names the chain's head, whole
// into the sorted header file (InsertKeyedRecord). It is killed at a random
// moment 1 to 250 ms after it began. The parent then opens the header file
// for writing, as the next copy would, deletes one document and checks what
// the file's bytes say: no document stands twice (a twin would keep the
// deleted document, and its chains, alive beside the deletion), the deleted
// one is gone, every other header is one of the documents the child took
// over, whole, and its chain reads back as that document's positions.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "base/platform/Interaction.h"
#include "base/platform/StorageErrorHandler.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/KeyedRecordInsert.h"
#include "base/storage/RecordFileStore.h"
#include "base/storage/tests/KeyedTestSupport.h"
#include "base/storage/tests/StoreTestSupport.h"
#include "base/storage/tests/StressTrials.h"
#include "testsupport/Fixture.h"

namespace DocumentInsertKilledTest {

constexpr qint16 kKind = 100;  // quote numbers
constexpr qint16 kFirst = 6;   // the first data record of a quote header file
constexpr qint16 kWidth = 139;
constexpr int kDocuments = 400;
constexpr int kExisting = 1500;
constexpr int kLatestKillMs = 250;

QString NumberOf(int value) { return QString::fromLatin1(KeyedTest::KeyOf(value, 10)); }

QStringList PositionsOf(int value) {
    QStringList lines{QString()};
    for (int i = 1; i <= 3; ++i)
        lines << QStringLiteral("Position %1 von %2").arg(i).arg(value).leftJustified(kWidth);
    return lines;
}

// The header of document `value` naming its positions' chain.
QByteArray HeaderOf(int value, qint32 positions) {
    GLTyp::AnbotKopf kopf;
    modZk4_01::AnbotKopfLeeren(kopf);
    kopf.Nr = NumberOf(value);
    kopf.Tit = QStringLiteral("Angebot %1").arg(value);
    kopf.PtrPos = positions;
    return kopf.toBytes();
}

class PatientHandler : public zk::StorageErrorHandler {
public:
    int handle(const zk::StorageError&) override { return zk::ErrAnswer::Retry; }
};

// The child: tells 'o' when it starts and '+' after every document.
[[noreturn]] void RunChild(const QString& headers, const QString& chains, const std::vector<int>& values,
                           int log) {
    int code = 0;
    {
        zk::storage::ChannelTable table;
        const zk::ProcessWide<zk::storage::ChannelTable>::Borrow useTable(table);
        PatientHandler handler;
        const zk::StorageErrorHandlerSlot::Borrow useHandler(handler);
        zk::NoUserInteraction nobody;
        const zk::InteractionSlot::Borrow useNobody(nobody);
        StoreTest::Opened o = StoreTest::Open(headers, 100);
        qint16 chain = 0;
        qint32 highest = 0;
        bool wasOpen = false;
        QStringList none;
        QList<qint32> noBlocks;
        qint16 noCount = 0;
        const bool chainOpen =
            BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Oeffnen, chains, kWidth, QString(),
                                      QString(), chain, highest, none, noBlocks, noCount, &wasOpen)
                .ok;
        const char started = 'o';
        if (o.channel <= 0 || !chainOpen || ::write(log, &started, 1) != 1) ::_exit(2);
        for (const int value : values) {
            QStringList lines = PositionsOf(value);
            QList<qint32> blocks(lines.size() + 1, 0);
            qint16 count = qint16(lines.size() - 1);
            QString key = NumberOf(value);
            bool ok =
                BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Schreiben, QString(), kWidth,
                                          QStringLiteral("A"), key, chain, highest, lines, blocks, count)
                    .ok;
            ok = ok && zk::storage::InsertKeyedRecord(o.channel, kKind, key, HeaderOf(value, blocks.at(1)))
                               .outcome == zk::storage::KeyedInsert::Inserted;
            const char done = '+';
            if (!ok || ::write(log, &done, 1) != 1) {
                code = 1;
                break;
            }
        }
        BIBModul01::DB_Close(chain, wasOpen);
        StoreTest::Close(o);
    }
    ::_exit(code);
}

class DocumentInsertKilled : public zk::test::Fixture {};

TEST_F(DocumentInsertKilled, NoDocumentStandsTwiceAndADeletionKeepsTheOthersChains) {
    const int trials = StoreTest::StressTrials(10);
    const QString headers = path(QStringLiteral("BAU.Z5A"));
    const QString chains = path(QStringLiteral("BAU.Z5F"));
    constexpr KeyedTest::Layout layout{GLTyp::AnbotKopf::kSize, kFirst, 0, 10};
    QList<int> existing(kExisting);
    for (int i = 0; i < kExisting; ++i) existing[i] = 100000 + 10 * i;
    const QByteArray before = KeyedTest::FileOf(layout, existing);
    std::mt19937 rng(28);
    int faulty = 0, twinsAfterOpen = 0, deletedStays = 0, wrongChains = 0;
    for (int n = 0; n < trials; ++n) {
        zk::test::WriteFile(headers, before);
        QFile::remove(chains);
        std::vector<int> values(kDocuments);
        for (int i = 0; i < kDocuments; ++i) values[i] = 1 + i;
        std::shuffle(values.begin(), values.end(), rng);
        int log[2];
        ASSERT_EQ(::pipe(log), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(log[0]);
            RunChild(headers, chains, values, log[1]);
        }
        ::close(log[1]);
        char what = 0;
        const bool started = ::read(log[0], &what, 1) == 1 && what == 'o';
        if (started)
            std::this_thread::sleep_for(
                std::chrono::milliseconds(std::uniform_int_distribution<int>(1, kLatestKillMs)(rng)));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        int done = 0;
        while (::read(log[0], &what, 1) == 1) done += what == '+' ? 1 : 0;
        ::close(log[0]);
        ASSERT_TRUE(started);

        // The next copy opens the file for writing and deletes the first document taken over.
        StoreTest::Opened o = StoreTest::Open(headers, 100);
        ASSERT_GT(o.channel, 0);
        QString key = NumberOf(values[0]);
        qint32 last = 0, recNo = 0;
        bool found = false;
        ASSERT_TRUE(BIBModul01::DB_Seek(key, last, kKind, o.channel, recNo, found));
        StoreTest::Close(o);
        const bool deletes = found;
        if (deletes) {
            ASSERT_TRUE(BIBModul01::DB_Delete(headers, recNo));
        }

        // What the file's bytes hold.
        const QByteArray bytes = zk::test::ReadFile(headers);
        std::set<QByteArray> seen;
        bool twin = false, stays = false, wrong = false;
        const qint32 count = KeyedTest::LastOf(bytes);
        qint16 chain = 0;
        qint32 highest = 0;
        bool wasOpen = false;
        QStringList none;
        QList<qint32> noBlocks;
        qint16 noCount = 0;
        const bool chainOpen =
            QFile::exists(chains) &&
            BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Oeffnen, chains, kWidth, QString(),
                                      QString(), chain, highest, none, noBlocks, noCount, &wasOpen);
        for (qint32 r = kFirst; r <= count; ++r) {
            const QByteArray record = KeyedTest::RecordAt(bytes, layout.length, r);
            const QByteArray number = record.left(10);
            twin = twin || !seen.insert(number).second;
            const int value = number.mid(1).trimmed().toInt();
            if (value >= 100000) continue;  // a header that was there before
            stays = stays || (deletes && value == values[0]);
            const GLTyp::AnbotKopf kopf = GLTyp::AnbotKopf::fromBytes(record);
            if (record != HeaderOf(value, kopf.PtrPos) || !chainOpen) {
                wrong = true;
                continue;
            }
            QStringList lines(4);
            QList<qint32> blocks(6, 0);
            blocks[1] = kopf.PtrPos;
            qint16 lineCount = 0;
            const bool read = BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Lesen, QString(), kWidth,
                                                        QStringLiteral("A"), QString::fromLatin1(number),
                                                        chain, highest, lines, blocks, lineCount)
                                  .ok;
            wrong = wrong || !read || lineCount != 3 || lines != PositionsOf(value);
        }
        if (chainOpen) BIBModul01::DB_Close(chain, wasOpen);
        twinsAfterOpen += twin ? 1 : 0;
        deletedStays += stays ? 1 : 0;
        wrongChains += wrong ? 1 : 0;
        if ((twin || stays || wrong) && ++faulty <= 3)
            ADD_FAILURE() << "trial " << n << " after " << done
                          << " documents:" << (twin ? " a document twice" : "")
                          << (stays ? " the deleted document stays" : "")
                          << (wrong ? " a header or chain wrong" : "");
    }
    std::ostringstream summary;
    summary << "documents taken over and killed: " << trials << " trials, " << faulty
            << " faulty (a document twice " << twinsAfterOpen << ", the deleted one stays " << deletedStays
            << ", a header or its chain wrong " << wrongChains << ")";
    std::cout << "[ kill     ] " << summary.str() << std::endl;
    EXPECT_EQ(faulty, 0) << summary.str();
}

}  // namespace DocumentInsertKilledTest

// An article import while another desk inserts articles into the same price
// list: the inserts move the records, so every save must find its article by
// its key again. Afterwards every article stands where its key is, holds
// what its own writer gave it, and the long texts lie under their articles.
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QList>
#include <QSet>

#include <gtest/gtest.h>

#include "base/core/Clock.h"
#include "base/core/CurrentProject.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/platform/StorageErrorHandler.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/tests/StoreTestSupport.h"
#include "office/core/ExImContrLogik.h"
#include "office/core/tests/ArtikelImportLauf.h"
#include "pricelist/core/PreislisteDatei.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "testsupport/Fixture.h"
#include "testsupport/OtherProgram.h"

namespace ExImImportWhileInsertedTestDetail {

using zk::office::ExImContrLogik;

constexpr int kVorhandene = 300;  // stored "5…" articles the import updates
constexpr int kNeue = 300;        // "7…" articles the import adds

QString Nr(char vorne, int i) {
    return QLatin1Char(vorne) + QStringLiteral("%1").arg(i, 7, 10, QLatin1Char('0'));
}
QString Langtext(const QString& nr) { return QStringLiteral("Langtext von ") + nr; }

// The other desk: inserts articles "1…" in rising order, key then record,
// every 0.3 ms until `stop` is readable; tells `started` after the first.
[[noreturn]] void AndererPlatz(const QString& zmp, int stop, int started) {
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
            QString key = Nr('1', n);
            qint32 last = 0, recNo = 0;
            bool done = false;
            const GLTyp::PLSatz satz =
                PlTest::Artikel(Nr('1', n), QStringLiteral("Andere ") + Nr('1', n), 1, 1, 1);
            if (!BIBModul01::DB_InsertKey(zmp, key, zk::pricelist::kZmpKeyKind, o.channel, last, recNo,
                                          done) ||
                !done || !zk::storage::PutRecord(o.channel, recNo, satz.toBytes()).ok()) {
                code = 1;
                break;
            }
            if (n == 1 && ::write(started, "o", 1) != 1) code = 3;
            // A busy desk, not a loop: a save that is overtaken five times
            // in a row gives up with its message.
            ::usleep(300);
        }
        StoreTest::Close(o);
    }
    ::_exit(code);
}

class ExImImportWhileInserted : public zk::test::Fixture {};

TEST_F(ExImImportWhileInserted, EveryArticleIsWhereItsKeyIs) {
    zk::Clock realClock;  // both desks wait for each other's locks in real time
    const zk::ProcessWide<zk::Clock>::Borrow useClock(realClock);
    QList<GLTyp::PLSatz> alt;
    for (int i = 0; i < kVorhandene; ++i) alt << PlTest::Artikel(Nr('5', i), QStringLiteral("Alt"), 0, 0, 0);
    const QString liste = path(QStringLiteral("Liste"));
    zk::test::WriteFile(liste + QStringLiteral(".ZMP"), PlTest::ZmpBytes(alt));
    zk::test::WriteFile(liste + QStringLiteral(".ZMF"), QByteArray());
    zk::currentProject().gPreisliste = liste;

    // Updates of every stored article between new ones; a long text on every
    // third line.
    QByteArray datei = "Nr\tText\tLohn\tLang\r\n";
    for (int i = 0; i < std::max(kVorhandene, kNeue); ++i) {
        for (const char vorne : {'7', '5'}) {
            const QString nr = Nr(vorne, i);
            datei += (nr + QStringLiteral("\tNeu ") + nr + QStringLiteral("\t%1\t").arg(i) +
                      (i % 3 == 0 ? Langtext(nr) : QString()) + QStringLiteral("\r\n"))
                         .toLatin1();
        }
    }
    zk::test::WriteFile(path(QStringLiteral("ein.txt")), datei);

    zk::test::ForkedDesk platz(
        [&](int stop, int started) { AndererPlatz(liste + QStringLiteral(".ZMP"), stop, started); });
    ASSERT_TRUE(platz.started()) << "the other desk did not start";
    {
        zk::test::InteractionScope antworten;
        antworten->expectMessage(zk::Txt(6150));
        ExImContrLogik s;
        ArtikelImportLauf::Ausfuehren(s, path(QStringLiteral("ein.txt")));
        EXPECT_FALSE(s.Abbruch);
        EXPECT_TRUE(s.Protokoll.isEmpty()) << s.Protokoll.join(QLatin1Char('\n')).toStdString();
    }
    const int status = platz.stop();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    const QByteArray zmp = zk::test::ReadFile(liste + QStringLiteral(".ZMP"));
    QString pfad = liste + QStringLiteral(".ZMF");
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    ASSERT_TRUE(BIBModul01::DB_Open(pfad, 201, kanal, letzter, offen));
    QSet<QString> gesehen;
    QString vorher;
    int andere = 0;
    for (qsizetype at = 220; at + 220 <= zmp.size(); at += 220) {
        const GLTyp::PLSatz a = GLTyp::PLSatz::fromBytes(zmp.mid(at, 220));
        const QString nr = a.ArtNr.trimmed();
        SCOPED_TRACE(nr.toStdString());
        EXPECT_GT(nr, vorher) << "keys ascend, none twice";
        vorher = nr;
        gesehen << nr;
        if (nr.startsWith(QLatin1Char('1'))) {
            ++andere;
            EXPECT_EQ(a.ArtBez.trimmed(), QStringLiteral("Andere ") + nr);
            continue;
        }
        const int i = nr.mid(1).toInt();
        EXPECT_EQ(a.ArtBez.trimmed(), QStringLiteral("Neu ") + nr);
        EXPECT_DOUBLE_EQ(a.Lo, i);
        if (i % 3 != 0) {
            EXPECT_EQ(a.PtrTx, 0);
            continue;
        }
        QList<qint32> bloecke(1002, 0);
        bloecke[1] = a.PtrTx;
        QString text;
        EXPECT_TRUE(BIBModul01::DB_TextLines(1, 102, QStringLiteral("T"), a.ArtNr + QLatin1Char(' '), kanal,
                                             letzter, bloecke, text, 32));
        EXPECT_EQ(text, Langtext(nr));
    }
    BIBModul01::DB_Close(kanal, offen);
    for (int i = 0; i < kVorhandene; ++i) EXPECT_TRUE(gesehen.contains(Nr('5', i))) << i;
    for (int i = 0; i < kNeue; ++i) EXPECT_TRUE(gesehen.contains(Nr('7', i))) << i;
    std::printf("[ import   ] %d articles inserted by the other desk during the import\n", andere);
    EXPECT_GT(andere, 0);
}

}  // namespace ExImImportWhileInsertedTestDetail

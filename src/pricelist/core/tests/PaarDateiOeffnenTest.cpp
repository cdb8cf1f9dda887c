// Opens of a price list's files, for writing and for reading, beside another
// desk that replaces the pair again and again (its renames slowed, so opens
// fall between them). Every open that succeeds holds the file that stands
// under its path, and that file is one of the two whole versions the other
// desk puts in: never a file set aside, never a half made anew.
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFileInfo>

#include <gtest/gtest.h>

#include "base/platform/StorageErrorHandler.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/FileClaim.h"
#include "base/storage/RecordFileStore.h"
#include "pricelist/core/DateipaarErsetzen.h"
#include "pricelist/core/PaarDateiOeffnen.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "testsupport/Fixture.h"
#include "testsupport/OtherProgram.h"

namespace PaarDateiOeffnenTestDetail {

namespace P = zk::pricelist;
using zk::test::ReadFile;
using zk::test::WriteFile;

constexpr int kOeffnungen = 200;

// The other desk: puts version 0, 1, 0, ... of the pair in place of `ziel`
// until `stop` is readable, each rename after a short pause; tells `started`
// after the first replacement. A replacement refused because this desk has
// the list open is tried again.
[[noreturn]] void Ersetzer(const QString& ziel, const std::array<std::array<QByteArray, 2>, 2>& fassungen,
                           int stop, int started) {
    int code = 0;
    {
        const zk::test::OtherProgram programm;
        const std::array<QString, 2> neu{ziel + QStringLiteral(".neu.ZMP"),
                                         ziel + QStringLiteral(".neu.ZMF")};
        for (int n = 0;; ++n) {
            struct pollfd p {
                stop, POLLIN, 0
            };
            if (::poll(&p, 1, 0) != 0) break;
            for (size_t i = 0; i < 2; ++i) WriteFile(neu[i], fassungen[n % 2][i]);
            const zk::storage::FileClaim zmp(ziel + P::kPaarEndungen[0]);
            const zk::storage::FileClaim zmf(ziel + P::kPaarEndungen[1]);
            QString grund;
            bool belegt = false;
            auto protokoll = zmp.ok() && zmf.ok()
                                 ? P::ErsetzenProtokoll::Nehmen(ziel, P::SystemUmbenennen, grund, belegt)
                                 : std::nullopt;
            if (!protokoll) {
                ::usleep(200);
                continue;
            }
            const P::PaarErsetzt e = P::DateipaarErsetzen(
                *protokoll, neu,
                [](const QString& von, const QString& nach) {
                    ::usleep(300);
                    return P::SystemUmbenennen(von, nach);
                },
                grund);
            if (e != P::PaarErsetzt::Ersetzt) {
                code = 1;
                break;
            }
            if (n == 0 && ::write(started, "o", 1) != 1) code = 3;
            ::usleep(500);  // the next replacement a moment later: opens come between
        }
    }
    ::_exit(code);
}

class PaarDateiOeffnen : public zk::test::Fixture {};

TEST_F(PaarDateiOeffnen, EveryOpenBesideARunningReplacementHoldsAWholeFileUnderItsPath) {
    zk::test::RetryingErrorHandler warten;
    const zk::StorageErrorHandlerSlot::Borrow fragen(warten);

    const QString ziel = path(QStringLiteral("Liste"));
    std::array<std::array<QByteArray, 2>, 2> fassungen;
    PlTest::StandardListe(path(QStringLiteral("A")));
    WriteFile(path(QStringLiteral("B.ZMP")),
              PlTest::ZmpBytes({PlTest::Artikel(QStringLiteral("9"), QStringLiteral("B"))}));
    PlTest::RabattGruppen(path(QStringLiteral("B")), {{3, 30.0}});
    for (size_t f = 0; f < 2; ++f)
        for (size_t i = 0; i < 2; ++i)
            fassungen[f][i] = ReadFile(path(QLatin1String(f == 0 ? "A" : "B") + P::kPaarEndungen[i]));
    for (size_t i = 0; i < 2; ++i) WriteFile(ziel + P::kPaarEndungen[i], fassungen[1][i]);

    zk::test::ForkedDesk andere([&](int stop, int started) { Ersetzer(ziel, fassungen, stop, started); });
    ASSERT_TRUE(andere.started()) << "the other desk did not replace the list";
    struct Modus {
        size_t datei;  // 0 .ZMP, 1 .ZMF
        qint16 modus;
    };
    const Modus modi[] = {{1, 201}, {0, 101}, {1, 202}, {0, 102}};
    int geoeffnet = 0, falsch = 0;
    for (int n = 0; n < kOeffnungen; ++n) {
        const Modus m = modi[n % 4];
        QString pfad = ziel + P::kPaarEndungen[m.datei];
        qint16 kanal = 0;
        qint32 last = 0;
        bool warOffen = false;
        if (!P::PaarDateiOeffnen(pfad, m.modus, kanal, last, warOffen)) continue;
        ++geoeffnet;
        // While the channel is open no replacement can go on: what it holds stands still.
        struct stat offen {};
        struct stat benannt {};
        const bool derselbe = ::fstat(zk::storage::ChannelTable::current().fd(kanal), &offen) == 0 &&
                              ::stat(QFile::encodeName(pfad).constData(), &benannt) == 0 &&
                              offen.st_ino == benannt.st_ino;
        const QByteArray inhalt = ReadFile(pfad);
        const bool ganz = inhalt == fassungen[0][m.datei] || inhalt == fassungen[1][m.datei];
        if ((!derselbe || !ganz) && ++falsch <= 3)
            ADD_FAILURE() << "open " << n << " in mode " << m.modus << ": "
                          << (derselbe ? "" : "holds a file no longer under its path; ")
                          << (ganz ? "" : "the file under the path is no version put in");
        BIBModul01::DB_Close(kanal, warOffen);
    }
    const int status = andere.stop();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    std::printf("[ opens    ] %d of %d opens beside a running replacement, %d wrong\n", geoeffnet,
                kOeffnungen, falsch);
    EXPECT_EQ(falsch, 0);
    EXPECT_EQ(geoeffnet, kOeffnungen) << "every open waited for the replacement and then opened";
}

}  // namespace PaarDateiOeffnenTestDetail

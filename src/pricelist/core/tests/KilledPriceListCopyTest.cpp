// A price-list copy killed while it replaces the target's pair: the next open
// of the list, and the next copy into it, find a whole pair (the old one or
// the new one, never one file missing or one old beside one new), and after
// the next copy nothing is left beside the list (no file set aside, no
// progress record, no file waiting, no temporary file of a copy).
//
// The copy stops for good (_exit, as a kill leaves the files) just before or
// just after each rename of the replacement; a child copying again and again
// is killed at random moments; an old copy set aside by a program that kept
// no record comes back; temporary files a killed copy left go with the next
// copy, however young, unless a copy still marks one as being written.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <random>
#include <string>
#include <thread>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <gtest/gtest.h>

#include "base/storage/ChannelTable.h"
#include "base/storage/OfdLock.h"
#include "base/storage/tests/StressTrials.h"
#include "pricelist/core/ErsetzenProtokoll.h"
#include "pricelist/core/OffenePreisliste.h"
#include "pricelist/core/Zk4PrLiCopyLogik.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"

namespace KilledPriceListCopyTest {

using zk::test::ReadFile;

constexpr int kGestoppt = 70;  // the exit code of a copy stopped at a rename

// The two files of a list, read byte for byte.
struct Paar {
    QByteArray zmp, zmf;
    bool operator==(const Paar&) const = default;
};

class KilledCopy : public zk::test::Fixture {
protected:
    void SetUp() override {
        PlTest::StandardListe(path(QStringLiteral("Neu")));
        PlTest::Zmf(path(QStringLiteral("Alt")));
        zk::test::WriteFile(path(QStringLiteral("Alt.ZMP")),
                            PlTest::ZmpBytes({PlTest::Artikel(QStringLiteral("X"), QStringLiteral("alt"))}));
        alt = paar(QStringLiteral("Alt"));
        neu = paar(QStringLiteral("Neu"));
        anfang = alt;
    }
    Paar paar(const QString& liste) const {
        return {ReadFile(path(liste + QStringLiteral(".ZMP"))),
                ReadFile(path(liste + QStringLiteral(".ZMF")))};
    }
    std::string wie(const Paar& p) const {
        if (p == alt) return "the old pair";
        if (p == neu) return "the new pair";
        return std::string("a mixed pair (.ZMP ") + (p.zmp.isEmpty() ? "missing" : "there") + ", .ZMF " +
               (p.zmf.isEmpty() ? "missing" : "there") + ")";
    }
    // Every name in the folder, hidden ones too, sorted, joined by ", ".
    std::string namen() const {
        QStringList n =
            QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        n.sort();
        return n.join(QStringLiteral(", ")).toStdString();
    }
    // Opens the list "Alt" as the search and selection windows do.
    bool oeffnen() {
        zk::pricelist::OffenePreisliste liste;
        return liste.oeffnen(path(QStringLiteral("Alt")));
    }
    // A copy of "Neu" into "Alt" in this process.
    Zk4PrLiCopyLogik::Ergebnis kopieren(const QString& quelle = QStringLiteral("Neu")) {
        Zk4PrLiCopyLogik logik;
        logik.quelleGewaehlt(path(quelle + QStringLiteral(".ZMP")));
        logik.zielGewaehlt(path(QStringLiteral("Alt.ZMP")));
        return logik.kopieren();
    }
    // What the folder holds once the list is whole again after the next copy.
    static constexpr const char* kNurDieListen = "Alt.ZMF, Alt.ZMP, Neu.ZMF, Neu.ZMP";

    Paar alt, neu, anfang;
};

enum class Danach { Oeffnen, Kopieren };

// A copy in a child that stops at its `n`-th rename, before it (`vorher`)
// or after it, and whose rename onto a name ending in `scheitert` fails;
// the child's exit code (kGestoppt when it stopped).
int KopieStopptBei(const QString& quelle, const QString& ziel, int n, bool vorher, const QString& scheitert) {
    return StoreTest::InChild([&] {
        int gezaehlt = 0;
        Zk4PrLiCopyLogik logik([&](const QString& von, const QString& nach) {
            if (++gezaehlt == n && vorher) ::_exit(kGestoppt);
            const bool ok = !(!scheitert.isEmpty() && von.endsWith(QStringLiteral(".kopie")) &&
                              nach.endsWith(scheitert)) &&
                            zk::pricelist::SystemUmbenennen(von, nach);
            if (gezaehlt == n) ::_exit(kGestoppt);
            return ok;
        });
        logik.quelleGewaehlt(quelle);
        logik.zielGewaehlt(ziel);
        return static_cast<int>(logik.kopieren());
    });
}

TEST_F(KilledCopy, AStopAtAnyRenameLeavesAWholePairToTheNextOpenAndCopy) {
    // A copy that goes through, and one whose new chains cannot move in, so
    // that it takes the old pair back (stopped at those renames too).
    const struct {
        const char* was;
        QString scheitert;
        Zk4PrLiCopyLogik::Ergebnis ohneStopp;
    } faelle[] = {{"a copy", QString(), Zk4PrLiCopyLogik::Ergebnis::Kopiert},
                  {"a copy taken back", QStringLiteral("Alt.ZMF"), Zk4PrLiCopyLogik::Ergebnis::Fehler}};
    for (const auto& f : faelle)
        for (const Danach danach : {Danach::Oeffnen, Danach::Kopieren}) {
            bool zuEnde = false;
            for (int n = 1; !zuEnde; ++n) {
                for (const bool vorher : {true, false}) {
                    SCOPED_TRACE(
                        std::string(f.was) + (danach == Danach::Oeffnen ? ", then opened" : ", then copied") +
                        ", stopped " + (vorher ? "before" : "after") + " rename " + std::to_string(n));
                    zk::test::WriteFile(path(QStringLiteral("Alt.ZMP")), alt.zmp);
                    zk::test::WriteFile(path(QStringLiteral("Alt.ZMF")), alt.zmf);
                    const int exit = KopieStopptBei(path(QStringLiteral("Neu.ZMP")),
                                                    path(QStringLiteral("Alt.ZMP")), n, vorher, f.scheitert);
                    zuEnde = exit != kGestoppt;
                    ASSERT_TRUE(zuEnde ? exit == static_cast<int>(f.ohneStopp) : true)
                        << "the copy ended with " << exit;
                    if (danach == Danach::Oeffnen) {
                        EXPECT_TRUE(oeffnen()) << "the list did not open";
                        const Paar p = paar(QStringLiteral("Alt"));
                        EXPECT_TRUE(p == alt || p == neu) << "the open found " << wie(p);
                        if (zuEnde) {
                            EXPECT_EQ(p, f.scheitert.isEmpty() ? neu : alt) << wie(p);
                        }
                        EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Alt.ZMP.alt"))) ||
                                     QFileInfo::exists(path(QStringLiteral("Alt.ZMF.alt"))))
                            << "a file set aside outlived the open";
                    }
                    EXPECT_EQ(kopieren(), Zk4PrLiCopyLogik::Ergebnis::Kopiert);
                    EXPECT_EQ(paar(QStringLiteral("Alt")), neu)
                        << "the next copy left " << wie(paar(QStringLiteral("Alt")));
                    EXPECT_EQ(namen(), kNurDieListen) << "left beside the list";
                    if (zuEnde) break;
                }
            }
        }
}

TEST_F(KilledCopy, AChildKilledAtRandomMomentsLeavesAWholePair) {
    // The child copies the two lists into "Alt" by turns, again and again.
    PlTest::StandardListe(path(QStringLiteral("Zweite")));
    zk::test::WriteFile(path(QStringLiteral("Zweite.ZMP")),
                        PlTest::ZmpBytes({PlTest::Artikel(QStringLiteral("Z"), QStringLiteral("zwei"))}));
    const Paar zweite = paar(QStringLiteral("Zweite"));
    const int trials = StoreTest::StressTrials(20);
    std::mt19937 rng(2207);
    int faulty = 0, leftovers = 0;
    for (int n = 0; n < trials; ++n) {
        int started[2];
        ASSERT_EQ(::pipe(started), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(started[0]);
            {
                zk::storage::ChannelTable table;
                const zk::ProcessWide<zk::storage::ChannelTable>::Borrow useTable(table);
                StoreTest::CountingHandler handler;
                const zk::StorageErrorHandlerSlot::Borrow useHandler(handler);
                if (::write(started[1], "s", 1) != 1) ::_exit(2);
                for (int k = 0;; ++k)
                    if (kopieren(k % 2 == 0 ? QStringLiteral("Zweite") : QStringLiteral("Neu")) !=
                        Zk4PrLiCopyLogik::Ergebnis::Kopiert)
                        ::_exit(3);
            }
        }
        ::close(started[1]);
        char c = 0;
        EXPECT_EQ(::read(started[0], &c, 1), 1);
        ::close(started[0]);
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 30000)(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_FALSE(WIFEXITED(status)) << "the child ended before the kill: " << WEXITSTATUS(status);

        // By turns the next open, or the next copy itself, finds what the kill left: the files
        // as they lie between two renames are no pair yet, its record finishes them.
        if (n % 2 == 0) {
            const bool geoeffnet = oeffnen();
            const Paar p = paar(QStringLiteral("Alt"));
            const bool ganz = geoeffnet && (p == anfang || p == neu || p == zweite);
            if (!ganz && ++faulty <= 3) ADD_FAILURE() << "trial " << n << ": " << wie(p);
        }
        EXPECT_EQ(kopieren(QStringLiteral("Neu")), Zk4PrLiCopyLogik::Ergebnis::Kopiert);
        if (n % 2 != 0 && paar(QStringLiteral("Alt")) != neu && ++faulty <= 3)
            ADD_FAILURE() << "trial " << n << ": the next copy left " << wie(paar(QStringLiteral("Alt")));
        if (namen() != std::string(kNurDieListen) + ", Zweite.ZMF, Zweite.ZMP" && ++leftovers <= 3)
            ADD_FAILURE() << "trial " << n << ": left beside the list: " << namen();
        anfang = paar(QStringLiteral("Alt"));
    }
    std::cout << "[ kill     ] price-list copies killed at random times: " << trials << " trials, " << faulty
              << " without a whole pair after the kill, " << leftovers
              << " with files left after the next copy" << std::endl;
}

TEST_F(KilledCopy, AnOldFileSetAsideWithoutARecordComesBack) {
    // As a copy that kept no record left the list after its first rename.
    ASSERT_TRUE(QFile::rename(path(QStringLiteral("Alt.ZMP")), path(QStringLiteral("Alt.ZMP.alt"))));
    zk::test::WriteFile(path(QStringLiteral("Alt.ZMP.kopie")), neu.zmp);
    zk::test::WriteFile(path(QStringLiteral("Alt.ZMF.kopie")), neu.zmf);
    EXPECT_TRUE(oeffnen());
    EXPECT_EQ(paar(QStringLiteral("Alt")), alt) << wie(paar(QStringLiteral("Alt")));
    EXPECT_EQ(kopieren(), Zk4PrLiCopyLogik::Ergebnis::Kopiert);
    EXPECT_EQ(paar(QStringLiteral("Alt")), neu);
    EXPECT_EQ(namen(), kNurDieListen);
}

TEST_F(KilledCopy, TheNextCopyRemovesWhatAKilledCopyLeftBesideTheTarget) {
    // Temporary files of the two waiting copies, one empty and just made (as
    // a kill right after its creation leaves it), one half written; the empty
    // chain file of a copy from a list without chains.
    const QStringList reste{QStringLiteral(".Alt.ZMP.kopie.0123abcd.tmp"),
                            QStringLiteral(".Alt.ZMF.kopie.89abcdef.tmp"), QStringLiteral(".Alt.leer.ZMF"),
                            QStringLiteral("Alt.ZMF.kopie")};
    for (const QString& r : reste)
        zk::test::WriteFile(path(r),
                            r.contains(QStringLiteral("ZMF.kopie.")) ? neu.zmf.left(700) : QByteArray());
    // One that a copy still marks as being written stays.
    const QString markiert = path(QStringLiteral(".Alt.ZMP.kopie.00000001.tmp"));
    zk::test::WriteFile(markiert, {});
    const int fd = ::open(QFile::encodeName(markiert).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(zk::storage::TryOfdLock(fd, zk::storage::kInUseMarker, 1, F_RDLCK), 0);

    EXPECT_EQ(kopieren(), Zk4PrLiCopyLogik::Ergebnis::Kopiert);
    EXPECT_EQ(paar(QStringLiteral("Alt")), neu);
    EXPECT_EQ(namen(), std::string(".Alt.ZMP.kopie.00000001.tmp, ") + kNurDieListen);
    ::close(fd);
}

}  // namespace KilledPriceListCopyTest

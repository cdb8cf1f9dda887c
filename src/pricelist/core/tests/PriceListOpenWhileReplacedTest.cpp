// Two desks open a price list whose replacement a killed copy left half
// done: the first finishes it and stops between its two renames, where the
// new .ZMP stands and the new .ZMF still waits. The second open waits for
// the replacement as the storage layer waits for a lock (its error handler
// asked when that takes long) and then finds the whole new pair, or gives
// up and opens nothing; it never makes the missing .ZMF anew.
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFileInfo>

#include <functional>

#include <gtest/gtest.h>

#include "base/platform/StorageErrorHandler.h"
#include "pricelist/core/ErsetzenProtokoll.h"
#include "pricelist/core/OffenePreisliste.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "testsupport/Fixture.h"
#include "testsupport/OtherProgram.h"

namespace PriceListOpenWhileReplacedTestDetail {

using zk::test::ReadFile;

// Answers the storage layer's question as the test says, after running `beim`.
class Antwort : public zk::StorageErrorHandler {
public:
    Antwort(int antwort, std::function<void()> beim) : antwort_(antwort), beim_(std::move(beim)) {}
    int handle(const zk::StorageError& e) override {
        pfade.push_back(e.path);
        if (beim_) std::exchange(beim_, nullptr)();
        return antwort_;
    }
    std::vector<QString> pfade;

private:
    int antwort_;
    std::function<void()> beim_;
};

class OpenWhileReplaced : public zk::test::Fixture {
protected:
    void SetUp() override {
        zk::test::Fixture::SetUp();
        vorbereiten();
    }
    void vorbereiten() {
        PlTest::StandardListe(path(QStringLiteral("Neu")));
        neuZmp = ReadFile(path(QStringLiteral("Neu.ZMP")));
        neuZmf = ReadFile(path(QStringLiteral("Neu.ZMF")));
        // A copy into the new list "Ziel" killed after it wrote its record:
        // the new pair waits, nothing is renamed yet.
        QString grund;
        bool belegt = false;
        auto p =
            zk::pricelist::ErsetzenProtokoll::Nehmen(ziel(), zk::pricelist::SystemUmbenennen, grund, belegt);
        ASSERT_TRUE(p) << grund.toStdString();
        ASSERT_TRUE(
            p->vorwaerts({false, false}, {path(QStringLiteral("Neu.ZMP")), path(QStringLiteral("Neu.ZMF"))}));
    }
    QString ziel() const { return path(QStringLiteral("Ziel")); }
    QByteArray neuZmp, neuZmf;
};

TEST_F(OpenWhileReplaced, TheSecondOpenWaitsForTheFirstToFinishOrGivesUpAndNeverMakesTheMissingHalf) {
    struct Fall {
        const char* name;
        int antwort;
        bool geoeffnet;
    };
    for (const Fall& f : {Fall{"waits and opens", zk::ErrAnswer::Retry, true},
                          Fall{"gives up", zk::ErrAnswer::Cancel, false}}) {
        SCOPED_TRACE(f.name);
        if (!QFileInfo::exists(path(QStringLiteral("Neu.ZMP")))) vorbereiten();
        // The first open, at another desk, stops before its second rename.
        zk::test::ForkedDesk erste([&](int stop, int started) {
            bool ok = false;
            {
                const zk::test::OtherProgram andere;
                int n = 0;
                ok = zk::pricelist::ErsetzenNachholen(ziel(), [&](const QString& von, const QString& nach) {
                    if (++n == 2) {
                        if (::write(started, "o", 1) != 1) return false;
                        struct pollfd p {
                            stop, POLLIN, 0
                        };
                        (void)::poll(&p, 1, -1);
                    }
                    return zk::pricelist::SystemUmbenennen(von, nach);
                });
            }
            ::_exit(ok ? 0 : 1);
        });
        ASSERT_TRUE(erste.started());
        ASSERT_EQ(ReadFile(path(QStringLiteral("Ziel.ZMP"))), neuZmp);
        ASSERT_FALSE(QFileInfo::exists(path(QStringLiteral("Ziel.ZMF"))));

        // This desk's open waits; when the storage layer asks, the first has finished.
        int status = -1;
        Antwort antwort(f.antwort, [&] { status = erste.stop(); });
        const zk::StorageErrorHandlerSlot::Borrow fragen(antwort);
        zk::pricelist::OffenePreisliste liste;
        EXPECT_EQ(liste.oeffnen(ziel()), f.geoeffnet);
        ASSERT_EQ(antwort.pfade.size(), 1u) << "the open waited and asked once";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_EQ(ReadFile(path(QStringLiteral("Ziel.ZMF"))), neuZmf) << "the new .ZMF, never an empty one";
        EXPECT_EQ(ReadFile(path(QStringLiteral("Ziel.ZMP"))), neuZmp);
        EXPECT_FALSE(QFileInfo::exists(zk::pricelist::ProtokollPfad(ziel())));
        liste.schliessen();
        for (const char* e : {"Ziel.ZMP", "Ziel.ZMF"}) QFile::remove(path(QString::fromLatin1(e)));
    }
}

}  // namespace PriceListOpenWhileReplacedTestDetail

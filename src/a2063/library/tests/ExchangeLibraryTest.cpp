// Both implementations of the library: carriers and the exchange file round
// trip, a failed write keeps the old file and fails, and the exchange file
// is held against other programs as its share argument says.
#include <csignal>
#include <functional>
#include <memory>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "a2063/library/AbfComFieldOps.h"
#include "a2063/library/MemoryExchangeLibrary.h"
#include "a2063/library/XmlExchangeLibrary.h"
#include "a2063/library/tests/PhaseFixture.h"
#include "testsupport/Fixture.h"

namespace ExchangeLibraryTest {

using namespace zk::a2063;

// Most tests drive the file-based and the in-memory library through the common interface AbfComObj
// and expect the same outcome from both, so the in-memory one can stand in for the other. Carrier
// calls separate two kinds of failure: the status tells whether the call worked, the validation
// results tell whether the content was acceptable. The exchange file follows a fixed order of
// open, load or save, and close, with the hold lasting from open to close. Tests of disk limits,
// lock files and processes use the file-based library alone.
class ExchangeLibrary : public zk::test::Fixture {
protected:
    // Builds new objects on every call, so no open exchange file or hold carries over from one
    // test to the next.
    std::vector<std::unique_ptr<AbfComObj>> beide() {
        std::vector<std::unique_ptr<AbfComObj>> v;
        v.push_back(std::make_unique<XmlExchangeLibrary>());
        v.push_back(std::make_unique<MemoryExchangeLibrary>());
        return v;
    }
};

TEST_F(ExchangeLibrary, CarriersAndTheExchangeFileRoundTripOnBoth) {
    const AbfComPhase voll = test::VollePhase();
    for (auto& lib : beide()) {
        AbfComValidationResults ergebnis;
        ASSERT_TRUE(lib->OnlvSave(voll, ergebnis, path("a.onlv"), {}).ok());
        ASSERT_TRUE(lib->OnlbSave(voll, ergebnis, path("a.onlb")).ok());
        EXPECT_EQ(ergebnis.Meldungen.Count(), 0);
        EXPECT_EQ(ergebnis.XsdMeldungen.Count(), 0);
        // The loaders are wrapped to one signature so that both kinds pass through the same
        // checks. They capture lib by reference and are used only within this pass of the loop.
        const std::function<AbfComStatus(AbfComPhase&, std::shared_ptr<AbfComValidationResults>&)> laden[] = {
            [&](AbfComPhase& p, auto& r) { return lib->OnlvLoad(p, path("a.onlv"), r); },
            [&](AbfComPhase& p, auto& r) { return lib->OnlbLoad(p, path("a.onlb"), r); },
        };
        for (const auto& l : laden) {
            AbfComPhase p;
            // Starts out null: the load has to supply the results object even when there is
            // nothing to report.
            std::shared_ptr<AbfComValidationResults> r;
            ASSERT_TRUE(l(p, r).ok());
            ASSERT_TRUE(r);
            EXPECT_FALSE(r->hatFehler());
            EXPECT_TRUE(GleicheWerte(p, voll));
        }
        // An ONLB file is no ONLV file.
        AbfComPhase p;
        std::shared_ptr<AbfComValidationResults> r;
        // The call itself succeeds, since the file could be read; that it is of the wrong kind is
        // told by the error in the results. A caller that looks at the status alone would miss it.
        ASSERT_TRUE(lib->OnlvLoad(p, path("a.onlb"), r).ok());
        EXPECT_TRUE(r->hatFehler());

        ASSERT_TRUE(lib->XPlvOpen(path("P.xplv"), kXPlvLesenSchreiben, kXPlvExklusiv).ok());
        // Filled beforehand, so the check for Nothing proves that the load cleared the pointer and
        // did not merely leave it alone.
        std::shared_ptr<AbfComPhase> geladen = std::make_shared<AbfComPhase>();
        ASSERT_TRUE(lib->XPlvLoad(geladen).ok());
        EXPECT_FALSE(geladen) << "a missing file gives Nothing";
        ASSERT_TRUE(lib->XPlvSave(voll).ok());
        ASSERT_TRUE(lib->XPlvClose().ok());
        EXPECT_TRUE(lib->XPlvClose().ok()) << "closing twice is harmless";
        // Saved under ".xplv" and opened again under ".XPLV": both spellings have to lead to the
        // same file.
        ASSERT_TRUE(lib->XPlvOpen(path("P.XPLV"), kXPlvLesen, kXPlvGeteilt).ok());
        ASSERT_TRUE(lib->XPlvLoad(geladen).ok());
        ASSERT_TRUE(geladen);
        EXPECT_TRUE(GleicheWerte(*geladen, voll));
        EXPECT_FALSE(lib->XPlvSave(voll).ok()) << "opened for reading";
        ASSERT_TRUE(lib->XPlvClose().ok());
        // Removes the exchange file this pass has left on disk, as the next pass again begins with
        // a file that is missing.
        QFile::remove(path("P.XPLV"));
    }
}

TEST_F(ExchangeLibrary, AMissingCarrierFailsAndGivesNoResults) {
    for (auto& lib : beide()) {
        AbfComPhase p = test::VollePhase();
        // Set beforehand, so that the null after the failed load shows the old results were
        // dropped and cannot be taken for those of this call.
        std::shared_ptr<AbfComValidationResults> r = std::make_shared<AbfComValidationResults>();
        EXPECT_FALSE(lib->OnlvLoad(p, path("fehlt.onlv"), r).ok());
        EXPECT_FALSE(r);
        // XPlvLoad needs a pointer variable to write to; this one lives just until the end of the
        // statement, as only the status matters.
        EXPECT_FALSE(lib->XPlvLoad(*std::make_unique<std::shared_ptr<AbfComPhase>>()).ok()) << "nothing open";
    }
}

TEST_F(ExchangeLibrary, AnEmptyExchangeFileGivesNothing) {
    zk::test::WriteFile(path("Leer.XPLV"), {});
    XmlExchangeLibrary lib;
    ASSERT_TRUE(lib.XPlvOpen(path("Leer.xplv"), kXPlvLesen, kXPlvExklusiv).ok());
    // The name asked for ends in ".xplv", but the file that exists is the one reported.
    EXPECT_EQ(lib.offeneDatei(), path("Leer.XPLV"));
    std::shared_ptr<AbfComPhase> p = std::make_shared<AbfComPhase>();
    // An empty file counts like a missing one: the load succeeds and gives Nothing, instead of
    // failing as a broken file does.
    ASSERT_TRUE(lib.XPlvLoad(p).ok());
    EXPECT_FALSE(p);
}

TEST_F(ExchangeLibrary, ABrokenExchangeFileFailsTheLoad) {
    zk::test::WriteFile(path("Kaputt.XPLV"),
                        "<XPLV Form=\"zk4-a2063\" Formversion=\"1\" A2063Version=\"2015\"><Phasen");
    XmlExchangeLibrary lib;
    ASSERT_TRUE(lib.XPlvOpen(path("Kaputt.XPLV"), kXPlvLesen, kXPlvExklusiv).ok());
    std::shared_ptr<AbfComPhase> p;
    // XPlvLoad has no results to put a finding in, so unlike a carrier with unacceptable content,
    // a broken exchange file has to show in the status.
    EXPECT_FALSE(lib.XPlvLoad(p).ok());
    EXPECT_FALSE(p);
}

// The file size limit makes the write fail part way, as a full disk does.
class DateiGrenze {
public:
    explicit DateiGrenze(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &alt_);
        // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
        // ignored the write returns an error instead, so this has to come before the limit is
        // lowered.
        altesSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit neu = alt_;
        // Only the soft limit is lowered. The hard limit stays, because a process without
        // privileges could not raise it again afterwards.
        neu.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~DateiGrenze() {
        ::setrlimit(RLIMIT_FSIZE, &alt_);
        // The handler comes back last, after the limit is lifted, so no write in between can end
        // the process.
        std::signal(SIGXFSZ, altesSignal_);
    }

private:
    rlimit alt_{};
    // The handler in force before, as std::signal returned it.
    void (*altesSignal_)(int) = nullptr;
};

TEST_F(ExchangeLibrary, AFailedWriteKeepsTheOldFileAndFails) {
    XmlExchangeLibrary lib;
    AbfComPhase klein;
    klein.A2063Version = 3;
    AbfComValidationResults ergebnis;
    ASSERT_TRUE(lib.OnlvSave(klein, ergebnis, path("a.onlv"), {}).ok());
    ASSERT_TRUE(lib.XPlvOpen(path("P.XPLV"), kXPlvLesenSchreiben, kXPlvExklusiv).ok());
    ASSERT_TRUE(lib.XPlvSave(klein).ok());
    // Read after the small phase was saved and before the limit applies, so these are the bytes
    // that must survive the failed writes.
    const QByteArray altOnlv = zk::test::ReadFile(path("a.onlv"));
    const QByteArray altXplv = zk::test::ReadFile(path("P.XPLV"));
    {
        // The limit holds for the whole process, hence the narrow scope around the two saves. 1024
        // bytes are too few for the full phase.
        const DateiGrenze grenze(1024);
        EXPECT_FALSE(lib.OnlvSave(test::VollePhase(), ergebnis, path("a.onlv"), {}).ok());
        EXPECT_FALSE(lib.XPlvSave(test::VollePhase()).ok());
    }
    EXPECT_EQ(zk::test::ReadFile(path("a.onlv")), altOnlv);
    EXPECT_EQ(zk::test::ReadFile(path("P.XPLV")), altXplv);
    // The three are a.onlv, P.XPLV and the lock file P.XPLV.lock, which is there because the
    // exchange file is still open.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files).size(), 3) << "no temporary file left";
}

TEST_F(ExchangeLibrary, TheMemoryLibraryFailsTheCallAsked) {
    MemoryExchangeLibrary lib;
    AbfComValidationResults ergebnis;
    // A failure asked for is used up by the first call it hits: this save fails, and the same save
    // two lines further on works.
    lib.fehlerBei(MemoryExchangeLibrary::Fehlerstelle::Schreiben);
    EXPECT_FALSE(lib.OnlvSave(test::VollePhase(), ergebnis, QStringLiteral("a.onlv"), {}).ok());
    // The failed write must leave no entry in the store, just as a failed write to disk leaves no
    // new file.
    EXPECT_FALSE(lib.store().datei(QStringLiteral("a.onlv")));
    ASSERT_TRUE(lib.OnlvSave(test::VollePhase(), ergebnis, QStringLiteral("a.onlv"), {}).ok());
    lib.fehlerBei(MemoryExchangeLibrary::Fehlerstelle::Laden);
    AbfComPhase p;
    std::shared_ptr<AbfComValidationResults> r;
    EXPECT_FALSE(lib.OnlvLoad(p, QStringLiteral("a.onlv"), r).ok());
    EXPECT_TRUE(lib.OnlvLoad(p, QStringLiteral("a.onlv"), r).ok());
    // Hits whichever call comes next, here a close, which neither loads nor writes.
    lib.fehlerBei(MemoryExchangeLibrary::Fehlerstelle::NaechsterAufruf);
    EXPECT_FALSE(lib.XPlvClose().ok());
    EXPECT_TRUE(lib.XPlvClose().ok());
    // The billing export reports a failed write as status 3.
    lib.fehlerBei(MemoryExchangeLibrary::Fehlerstelle::Schreiben);
    EXPECT_EQ(lib.ARExport(test::VollePhase(), QStringLiteral("a.onre")).Status, 3);
    EXPECT_EQ(lib.ARExport(test::VollePhase(), QStringLiteral("a.onre")).Status, 0);
}

TEST_F(ExchangeLibrary, HoldsBetweenObjectsFollowTheShareArgument) {
    // Objects of the in-memory library see each other's holds only through a common store; the
    // file-based ones meet at the lock file.
    auto store = std::make_shared<MemoryExchangeStore>();
    const auto paar = [&](int i) -> std::unique_ptr<AbfComObj> {
        if (i == 0) return std::make_unique<XmlExchangeLibrary>();
        return std::make_unique<MemoryExchangeLibrary>(store);
    };
    for (int i = 0; i < 2; ++i) {
        auto a = paar(i);
        auto b = paar(i);
        const QString datei = path("P.XPLV");
        ASSERT_TRUE(a->XPlvOpen(datei, kXPlvLesen, kXPlvGeteilt).ok());
        EXPECT_TRUE(b->XPlvOpen(path("P.xplv"), kXPlvLesen, kXPlvGeteilt).ok()) << "two shared holds";
        EXPECT_TRUE(b->XPlvClose().ok());
        // The shared hold of a is enough to refuse an exclusive one, and the error number tells
        // this case apart from other failures.
        EXPECT_EQ(b->XPlvOpen(datei, kXPlvLesenSchreiben, kXPlvExklusiv).nummer, kFehlerInBenutzung);
        ASSERT_TRUE(a->XPlvClose().ok());
        // Possible only now that a has closed. From here the roles are swapped: b holds
        // exclusively, and a is refused both shared and exclusive.
        ASSERT_TRUE(b->XPlvOpen(path("P.xplv"), kXPlvLesenSchreiben, kXPlvExklusiv).ok());
        EXPECT_EQ(a->XPlvOpen(datei, kXPlvLesen, kXPlvGeteilt).nummer, kFehlerInBenutzung);
        EXPECT_EQ(a->XPlvOpen(datei, kXPlvLesen, kXPlvExklusiv).nummer, kFehlerInBenutzung);
        b.reset();  // releasing the object ends its hold
        EXPECT_TRUE(a->XPlvOpen(datei, kXPlvLesen, kXPlvExklusiv).ok());
        // An access value of 3 is reported as a bad argument, not as a file in use, although a
        // still holds the file from the line before.
        EXPECT_EQ(a->XPlvOpen(datei, 3, kXPlvExklusiv).nummer, kFehlerArgument);
    }
}

TEST_F(ExchangeLibrary, AnotherProgramHoldingTheFileExclusivelyMakesItInUse) {
    const QString datei = path("P.XPLV");
    // Two pipes set the order of the processes without any waiting time: zumElter tells the parent
    // that the file is held, zumKind tells the child that it may end.
    int zumKind[2];
    int zumElter[2];
    ASSERT_EQ(::pipe(zumKind), 0);
    ASSERT_EQ(::pipe(zumElter), 0);
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    // The child leaves through _exit on every path, so it neither runs the remaining tests nor the
    // fixture's clean-up, which belong to the parent.
    if (kind == 0) {
        XmlExchangeLibrary lib;
        const bool ok = lib.XPlvOpen(datei, kXPlvLesenSchreiben, kXPlvExklusiv).ok() &&
                        lib.XPlvSave(test::VollePhase()).ok();
        const char c = ok ? 'o' : 'f';
        if (::write(zumElter[1], &c, 1) != 1) ::_exit(2);
        char warte;
        // Blocks until the parent has made its attempts, which keeps the hold alive for exactly
        // that long.
        if (::read(zumKind[0], &warte, 1) != 1) ::_exit(3);
        ::_exit(0);  // the hold ends with the process
    }
    char c = 0;
    // Returns only after the child has opened and saved, so the attempts below are sure to meet an
    // existing hold.
    ASSERT_EQ(::read(zumElter[0], &c, 1), 1);
    ASSERT_EQ(c, 'o');
    XmlExchangeLibrary lib;
    EXPECT_EQ(lib.XPlvOpen(path("P.xplv"), kXPlvLesen, kXPlvGeteilt).nummer, kFehlerInBenutzung);
    EXPECT_EQ(lib.XPlvOpen(datei, kXPlvLesenSchreiben, kXPlvExklusiv).nummer, kFehlerInBenutzung);
    ASSERT_EQ(::write(zumKind[1], "x", 1), 1);
    int status = -1;
    // The parent has to wait for the end of the child, as the hold goes with the process; opening
    // right after the write to the pipe could still find the file in use.
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    EXPECT_EQ(status, 0);
    ASSERT_TRUE(lib.XPlvOpen(datei, kXPlvLesen, kXPlvExklusiv).ok());
    std::shared_ptr<AbfComPhase> p;
    ASSERT_TRUE(lib.XPlvLoad(p).ok());
    ASSERT_TRUE(p);
    EXPECT_TRUE(GleicheWerte(*p, test::VollePhase()));
    for (int fd : {zumKind[0], zumKind[1], zumElter[0], zumElter[1]}) ::close(fd);
}

TEST_F(ExchangeLibrary, AdditionalLvImportAndVersionOnWrite) {
    const AbfComPhase voll = test::VollePhase();
    for (auto& lib : beide()) {
        AbfComValidationResults ergebnis;
        AbfComExportOptionen optionen;
        // The version in the options goes into the file in place of the phase's own, so a phase of
        // version 2 is written here as version 1.
        optionen.A2063Version = 1;
        ASSERT_TRUE(lib->OnlvSave(voll, ergebnis, path("z.onlv"), optionen).ok());
        EXPECT_EQ(voll.A2063Version, 2) << "the phase itself keeps its version";

        std::shared_ptr<AbfComPhase> zusatz;
        ASSERT_TRUE(lib->OnlvLoadZusatz(voll, ergebnis, path("z.onlv"), zusatz).ok());
        ASSERT_TRUE(zusatz);
        EXPECT_EQ(zusatz->A2063Version, 1);
        // With the version set back, everything else has to match, which shows that the option
        // changed nothing but the version.
        zusatz->A2063Version = 2;
        EXPECT_TRUE(GleicheWerte(*zusatz, voll));

        // A file of another kind gives Nothing and its finding in the results.
        ASSERT_TRUE(lib->OnlbSave(voll, ergebnis, path("z.onlb")).ok());
        AbfComValidationResults befund;
        ASSERT_TRUE(lib->OnlvLoadZusatz(voll, befund, path("z.onlb"), zusatz).ok());
        // The pointer still held the phase of the load before, so the call has to clear it.
        EXPECT_FALSE(zusatz);
        EXPECT_TRUE(befund.hatFehler());

        std::shared_ptr<AbfComPhase> import;
        ASSERT_TRUE(lib->PhaseImport(voll, ergebnis, import).ok());
        ASSERT_TRUE(import);
        EXPECT_TRUE(GleicheWerte(*import, voll));
        // Equal values are not enough: the addresses are compared, because a shared header would
        // let a change to the import reach the loaded phase.
        EXPECT_NE(import->Header.get(), voll.Header.get())
            << "the import shares nothing with the loaded phase";

        // Price and invoice carriers read back as themselves.
        const AbfComExErgebnis ar = lib->ARExport(voll, path("z.onre"));
        EXPECT_EQ(ar.Status, 0);
        ASSERT_TRUE(ar.ValidationResults);
        EXPECT_FALSE(ar.ValidationResults->hatFehler());
        AbfComPhase p;
        std::shared_ptr<AbfComValidationResults> r;
        ASSERT_TRUE(lib->OnreLoad(p, path("z.onre"), r).ok());
        EXPECT_TRUE(GleicheWerte(p, voll));
        ASSERT_TRUE(lib->OnprLoad(p, path("z.onre"), r).ok());
        EXPECT_TRUE(r->hatFehler()) << "an ONRE file is no ONPR file";
    }
}

}  // namespace ExchangeLibraryTest

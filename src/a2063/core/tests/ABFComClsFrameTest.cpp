// Creating and releasing the exchange engine: the picture folder, the
// exchange objects closed once on release, a failing exchange object
// reported, and a failing close that never escapes the release.
#include <memory>

#include <fcntl.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "a2063/core/ABFComCls.h"
#include "a2063/library/MemoryExchangeLibrary.h"
#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "testsupport/Fixture.h"

namespace ABFComClsFrameTest {

using namespace zk::a2063;

// A memory library that counts its closes in a counter that outlives it and
// can fail them.
class ZaehlendeBibliothek : public MemoryExchangeLibrary {
public:
    ZaehlendeBibliothek(int& schliessungen, bool scheitern)
        : schliessungen_(schliessungen), scheitern_(scheitern) {}
    // Once this body has run, virtual calls from the base destructor reach MemoryExchangeLibrary's
    // own XPlvClose, so a close made there would not be counted.
    ~ZaehlendeBibliothek() override { scheitern_ = false; }
    AbfComStatus XPlvClose() override {
        // Counted before the failure is decided, so a failing close counts as a call too.
        ++schliessungen_;
        if (scheitern_) return AbfComStatus::fehler(kFehlerAllgemein, QStringLiteral("Platte weg"));
        return MemoryExchangeLibrary::XPlvClose();
    }

private:
    int& schliessungen_;
    bool scheitern_;
};

// The counter is captured by reference and must outlive the factory and its libraries; the failure
// flag is copied. Each call makes a new library and leaves the status untouched.
AbfComFabrik Zaehlend(int& schliessungen, bool scheitern = false) {
    return [&schliessungen, scheitern](AbfComStatus&) -> std::unique_ptr<AbfComObj> {
        return std::make_unique<ZaehlendeBibliothek>(schliessungen, scheitern);
    };
}

class ABFComClsFrame : public zk::test::Fixture {};

// Runs the constructor against four states of the project: document folder without picture folder,
// both present, no document folder, and no project at all. None of them may show a message.
TEST_F(ABFComClsFrame, CreatingMakesTheObjectsAndThePictureFolderOnce) {
    zk::currentProject().gProjekt = path(QStringLiteral("Bau"));
    ASSERT_TRUE(QDir().mkdir(path(QStringLiteral("Bau.tqdocs"))));
    {
        // The inner scopes release each engine before the folder is checked or the next engine is
        // made.
        ABFComCls engine;
        EXPECT_TRUE(engine.AbfComObj_);
        EXPECT_TRUE(engine.AbfComPositionCollection_);
        EXPECT_EQ(engine.AbfComPositionCollection_->Count(), 0);
        EXPECT_TRUE(engine.AbfComPosition_);
        EXPECT_FALSE(engine.AbfComPhase_);
        EXPECT_EQ(engine.RechnungDruckIsAktiv(), 0);
    }
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("Bau.tqdocs/_LVImages"))).isDir());
    // Again with the folder there, and for a project without a document folder.
    {
        ABFComCls engine;
        EXPECT_TRUE(engine.AbfComObj_);
    }
    // This project has no "Ohne.tqdocs", and the engine must not create one just to put the
    // picture folder in it.
    zk::currentProject().gProjekt = path(QStringLiteral("Ohne"));
    {
        ABFComCls engine;
        EXPECT_TRUE(engine.AbfComObj_);
    }
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Ohne.tqdocs"))));
    // With an empty project name a relative "_LVImages" could end up in the working directory,
    // which the check after the block rules out.
    zk::currentProject().gProjekt.clear();
    {
        ABFComCls engine;
        EXPECT_TRUE(engine.AbfComObj_);
    }
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("_LVImages")));
    EXPECT_TRUE(ui().shownMessages().empty());
}

// The closes are counted after the engine's scope has ended, since the release is what makes them.
// The first engine has only its main object, the second also an XPLV object with a counter of its
// own, so a double close of one cannot hide a skipped close of the other.
TEST_F(ABFComClsFrame, ReleaseClosesTheExchangeObjectsOnceEach) {
    int schliessungen = 0;
    { ABFComCls engine(Zaehlend(schliessungen)); }
    EXPECT_EQ(schliessungen, 1) << "closed although nothing was open; no XPLV object, no call";

    schliessungen = 0;
    int xplv = 0;
    {
        ABFComCls engine(Zaehlend(schliessungen));
        AbfComStatus s;
        // The factory is called directly here, with a throwaway status, to get a second counting
        // library for the XPLV slot.
        engine.AbfComObj_XPLV = Zaehlend(xplv)(s);
        engine.AbfComPhase_XPLV = std::make_shared<AbfComPhase>();
    }
    EXPECT_EQ(schliessungen, 1);
    EXPECT_EQ(xplv, 1);
}

// Both closes fail with "Platte weg". The second trace line proves that the failure of the first
// does not keep the XPLV object from being closed.
TEST_F(ABFComClsFrame, AFailingCloseOnReleaseIsTracedNotThrown) {
    BIBModul01::TraceStateScope trace;
    trace->gTraceLevel = 3;
    trace->gTraceMethoden = true;
    trace->logFile = path(QStringLiteral("trace.log"));
    trace->gTraceDatei = ::open(QFile::encodeName(trace->logFile).constData(),
                                O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    // Tracing is switched on only if the log file could be opened, as a failed open returns -1.
    trace->gTraceAktiv = trace->gTraceDatei >= 0;
    int schliessungen = 0;
    int xplv = 0;
    // The engine lives and ends inside the macro's block, so its release is covered by the check
    // and has finished before the log is read.
    EXPECT_NO_THROW({
        ABFComCls engine(Zaehlend(schliessungen, true));
        AbfComStatus s;
        engine.AbfComObj_XPLV = Zaehlend(xplv, true)(s);
    });
    EXPECT_EQ(schliessungen, 1);
    EXPECT_EQ(xplv, 1);
    QStringList texte;
    // Keeps only the lines carrying the class marker and cuts them behind it: " - ABFComCls: " is
    // 14 characters long, so whatever stands before the message text drops out of the comparison.
    for (const QString& zeile :
         zk::FromAnsi(zk::test::ReadFile(trace->logFile)).split(QStringLiteral("\r\n")))
        if (const qsizetype at = zeile.indexOf(QStringLiteral(" - ABFComCls: ")); at >= 0)
            texte << zeile.mid(at + 14);
    const QString fehler = QStringLiteral(" %1 - Platte weg, ABFComCls").arg(kFehlerAllgemein);
    // The order matters: construction, release, then the main object's close before that of the
    // XPLV object.
    EXPECT_EQ(texte, (QStringList{QStringLiteral("ABFComCls: Class_Initialize"),
                                  QStringLiteral("~ABFComCls: Class_Initialize"),
                                  QStringLiteral("AbfComObj.XPlvClose: Fehler") + fehler,
                                  QStringLiteral("AbfComObj_XPLV.XPlvClose: Fehler") + fehler}));
}

TEST_F(ABFComClsFrame, AnExchangeObjectThatCannotBeMadeIsReported) {
    const QString erwartet = zk::Txt(17205) + QStringLiteral("\n") + zk::Txt(1110) + QStringLiteral(": ") +
                             QString::number(kFehlerAllgemein) + QStringLiteral(" - Bibliothek fehlt");
    // Announced before the engine is made, because the message already appears in its constructor.
    ui().expectMessage(erwartet);
    // The factory reports failure in both ways, an error in the status and a null object, and the
    // status text must turn up in the message.
    ABFComCls engine([](AbfComStatus& s) -> std::unique_ptr<AbfComObj> {
        s = AbfComStatus::fehler(kFehlerAllgemein, QStringLiteral("Bibliothek fehlt"));
        return nullptr;
    });
    ASSERT_EQ(ui().shownMessages().size(), 1u);
    const auto& m = ui().shownMessages().front();
    EXPECT_EQ(m.text, erwartet);
    EXPECT_EQ(m.title, zk::Txt(1110));
    // Masked, so that other style bits may be set beside the critical one.
    EXPECT_EQ(m.style & zk::MsgStyle::vbCritical, zk::MsgStyle::vbCritical);
    // Without an exchange object the collection and the position are not made either, yet the
    // engine exists and its invoice print flag can still be set and read.
    EXPECT_FALSE(engine.AbfComObj_);
    EXPECT_FALSE(engine.AbfComPositionCollection_);
    EXPECT_FALSE(engine.AbfComPosition_);
    engine.setRechnungDruckIsAktiv(-1);
    EXPECT_EQ(engine.RechnungDruckIsAktiv(), -1);
}

}  // namespace ABFComClsFrameTest

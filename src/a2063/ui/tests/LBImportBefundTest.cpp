// A service description whose reading gave findings: warnings alone are
// imported after the printout, an error refuses the import and leaves the
// project as it was, its header's version year too. (Here for the
// application object the printout's fonts need.)
#include <QtEndian>

#include <gtest/gtest.h>

#include "a2063/core/ABFComCls.h"
#include "a2063/core/ProjektLV.h"
#include "a2063/library/MemoryExchangeLibrary.h"
#include "base/core/CurrentProject.h"
#include "base/core/TextCatalogue.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintOutput.h"
#include "testsupport/Fixture.h"

namespace LBImportBefundTest {

using namespace zk::a2063;

// Runs LBImport twice on one project, with a library stub that reports a single finding of a
// chosen severity. BefundBibliothek fills the phase and the findings in OnlbLoad, MitBefund wraps
// it as the engine's factory, and this output stands in for the viewer and counts the printouts.
// The refused run has to come first, because its checks compare the project with the state SetUp
// left, and the accepted run then changes that state.
class StilleAusgabe : public zk::print::PrintOutput {
public:
    bool ShowViewer(const zk::print::PrintDocument&, const zk::print::ViewerRequest&, bool*) override {
        ++gezeigt;
        return true;
    }
    int gezeigt = 0;
};

// A library whose every ONLB is one position of a 2021 description, with
// one finding of `schwere`.
class BefundBibliothek : public MemoryExchangeLibrary {
public:
    explicit BefundBibliothek(qint32 schwere) : schwere_(schwere) {}
    AbfComStatus OnlbLoad(AbfComPhase& phase, const QString&,
                          std::shared_ptr<AbfComValidationResults>& ergebnis) override {
        phase = AbfComPhase{};
        // Version 3 is what the import turns into the year 2021 that Jahr() reads back from the
        // project file.
        phase.A2063Version = 3;
        phase.Header = std::make_shared<AbfComHeader>();
        auto p = phase.PositionsListe.Add();
        p->PosNr = QStringLiteral("010101A");
        p->Art = 5;
        ergebnis = std::make_shared<AbfComValidationResults>();
        ergebnis->add(ergebnis->Meldungen, schwere_, QStringLiteral("Befund"));
        return {};
    }

private:
    qint32 schwere_;
};

// Severity 0 makes the finding an error, 1 a warning; the factory captures the number by value, so
// it can outlive this call.
AbfComFabrik MitBefund(qint32 schwere) {
    return [schwere](AbfComStatus&) -> std::unique_ptr<AbfComObj> {
        return std::make_unique<BefundBibliothek>(schwere);
    };
}

class LBImportBefund : public zk::test::Fixture {
protected:
    void SetUp() override {
        zk::test::Fixture::SetUp();
        zk::currentProject().gProjekt = path(QStringLiteral("Bau"));
        QString plv = path(QStringLiteral("Bau.PLV"));
        qint16 k = 0;
        qint32 l = 0;
        bool o = false;
        ASSERT_TRUE(BIBModul01::DB_Open(plv, 999, k, l, o));
        onlb = path(QStringLiteral("LB.onlb"));
        // The content does not matter, since the stub's OnlbLoad ignores the path and the file's
        // text.
        zk::test::WriteFile(onlb, "x");
    }
    qint16 Jahr() {
        const QByteArray roh = zk::test::ReadFile(path(QStringLiteral("Bau.PLV")));
        // Record numbers start at 1, hence the minus one; the year is a little-endian 16-bit
        // number at offset 216 of the exchange record.
        return qFromLittleEndian<qint16>(roh.constData() + (kLVAustauschSatz - 1) * kLVSatzLaenge + 216);
    }
    zk::print::PrintOutputSlot::Scope<StilleAusgabe> ausgabe;
    QString onlb;
};

TEST_F(LBImportBefund, AnErrorIsRefusedWithTheProjectUnchangedWarningsAloneAreImported) {
    const QByteArray vorher = zk::test::ReadFile(path(QStringLiteral("Bau.PLV")));
    {
        ABFComCls engine(MitBefund(0));
        ui().expectMessage(zk::Txt(46860));
        EXPECT_FALSE(engine.LBImport(onlb));
        // The whole file is compared byte by byte, so a changed version year in the header would
        // show here as well as a new position.
        EXPECT_EQ(zk::test::ReadFile(path(QStringLiteral("Bau.PLV"))), vorher);
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("Bau.XPLV"))));
        // Mode 2 is what the successful import sets at the end, so it must not be there yet.
        EXPECT_NE(zk::currentProject().gLVModus, 2);
        EXPECT_FALSE(engine.AbfComObj_->Fortschritt().sichtbar());
    }
    ABFComCls engine(MitBefund(1));
    EXPECT_TRUE(engine.LBImport(onlb));
    // The counter belongs to the fixture and runs on across both engines: one printout for the
    // refused run, one for the imported one.
    EXPECT_EQ(ausgabe->gezeigt, 2);
    qint32 letzter = 0;
    ASSERT_TRUE(BIBModul01::DB_GetIndex(letzter, 0, true, QStringLiteral("PLV")));
    // The stub delivers one position, so the last record in the index is also the first position
    // record.
    EXPECT_EQ(letzter, kLVErsterPositionsSatz);
    EXPECT_EQ(Jahr(), 2021);
    EXPECT_EQ(zk::currentProject().gLVModus, 2);
}

}  // namespace LBImportBefundTest

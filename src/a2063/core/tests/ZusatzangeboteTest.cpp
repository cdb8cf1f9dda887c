// The LV kind, the additional-offer register with its selection list, and
// the A 2063 version between a bill of quantities' header and a phase.
#include <memory>
#include <vector>

#include <fcntl.h>

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include "a2063/core/A2063Version.h"
#include "a2063/core/ABFComCls.h"
#include "a2063/core/ProjektLV.h"
#include "a2063/core/Zusatzangebote.h"
#include "a2063/library/MemoryExchangeLibrary.h"
#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/NumberSettings.h"
#include "base/diag/Trace.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "testsupport/Fixture.h"

namespace ZusatzangeboteTest {

using namespace zk::a2063;

class ListeAttrappe : public AuswahlListe {
public:
    void addItem(const QString& text) override { texte << text; }
    int count() const override { return int(texte.size()); }
    void setCurrentIndex(int index) override { aktuell = index; }
    void setEnabled(bool an) override { aktiv = an; }

    QStringList texte;
    // These starting values differ from what a filled or disabled list shows, so a list the engine
    // never touched can be recognised.
    int aktuell = -1;
    bool aktiv = true;
};

// The factory ignores the status argument and makes a new in-memory library at each call.
AbfComFabrik Speicher() {
    return
        [](AbfComStatus&) -> std::unique_ptr<AbfComObj> { return std::make_unique<MemoryExchangeLibrary>(); };
}

class Zusatzangebote : public zk::test::Fixture {
protected:
    // A ".PLV" with header records up to 40 whose register head is `kopf`.
    void LVAnlegen(qint32 kopf) {
        QString datei = path(QStringLiteral("Bau.PLV"));
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool offen = false;
        ASSERT_TRUE(BIBModul01::DB_Open(datei, 999, kanal, letzter, offen));
        ASSERT_TRUE(BIBModul01::DB_Open(datei, 100, kanal, letzter, offen));
        GLTyp::LVKopfSatz k;
        k.PtrZusatzangebote = kopf;
        ASSERT_TRUE(zk::storage::PutRecord(kanal, kLVKopfSatz, k.toBytes()).ok());
        // Writing record 40 extends the file that far, so records between the header and it can be
        // addressed.
        ASSERT_TRUE(zk::storage::PutRecord(kanal, 40, QByteArray(kLVSatzLaenge, ' ')).ok());
        BIBModul01::DB_Close(kanal, offen);
    }
    // The project is named without an extension; the ".PLV" and ".PLT" files share this base.
    QString projekt() { return path(QStringLiteral("Bau")); }
    // Writes `n` rows numbered 1..n and records their head.
    void RegisterSchreiben(int n) {
        std::vector<Zusatzangebot> zeilen;
        for (int i = 1; i <= n; ++i)
            zeilen.push_back(
                {qint16(i), QStringLiteral("Angebot %1").arg(i), QStringLiteral("1"), 45000 + i});
        qint32 kopf = 0;
        // The register is written first because only this call yields the head that LVAnlegen then
        // stores.
        ASSERT_TRUE(ZusatzangeboteSchreiben(projekt(), zeilen, kopf));
        LVAnlegen(kopf);
    }
};

TEST_F(Zusatzangebote, TheLVKindIsThePhasesOrTwoWithoutOneAndIsTraced) {
    BIBModul01::TraceStateScope trace;
    trace->gTraceLevel = 3;
    trace->gTraceMethoden = true;
    trace->logFile = path(QStringLiteral("trace.log"));
    trace->gTraceDatei = ::open(QFile::encodeName(trace->logFile).constData(),
                                O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    // Tracing is switched on only if the log file could be opened.
    trace->gTraceAktiv = trace->gTraceDatei >= 0;
    ABFComCls engine(Speicher());
    engine.AbfComPhase_.reset();
    EXPECT_EQ(engine.GetA2063LVArt(), 2);
    engine.AbfComPhase_ = std::make_shared<AbfComPhase>();
    engine.AbfComPhase_->PhasenArt = 5;
    EXPECT_EQ(engine.GetA2063LVArt(), 5);
    const QString log = zk::FromAnsi(zk::test::ReadFile(trace->logFile));
    EXPECT_TRUE(log.contains(QStringLiteral("GetA2063LVArt = 2")));
    EXPECT_TRUE(log.contains(QStringLiteral("GetA2063LVArt = 5")));
}

TEST_F(Zusatzangebote, TheRegisterComesBackAsWrittenAndStopsAt999) {
    // The middle row is empty with number 0 and must keep its place, so the third row is still
    // read at index 2.
    std::vector<Zusatzangebot> zeilen = {
        {7, QStringLiteral("Mehrleistung Fassade"), QStringLiteral("1"), 45123},
        {0, QString(), QStringLiteral("0"), 0},
        {1234, QStringLiteral("Äußere Stiege"), QStringLiteral("1"), 1}};
    qint32 kopf = 0;
    ASSERT_TRUE(ZusatzangeboteSchreiben(projekt(), zeilen, kopf));
    EXPECT_GT(kopf, 1);
    std::vector<Zusatzangebot> gelesen;
    ASSERT_TRUE(ZusatzangeboteLesen(projekt(), kopf, gelesen));
    ASSERT_EQ(gelesen.size(), 3u);
    EXPECT_EQ(gelesen[0].nummer, 7);
    EXPECT_EQ(gelesen[0].titel.trimmed(), QStringLiteral("Mehrleistung Fassade"));
    EXPECT_EQ(gelesen[0].datum, 45123);
    EXPECT_EQ(gelesen[2].titel.trimmed(), QStringLiteral("Äußere Stiege"));
    EXPECT_EQ(gelesen[1].nummer, 0);

    // A longer chain (written beside the register's own writer) reads 999.
    QStringList lange;
    // Index 0 is a filler: the rows count from 1, as do the block numbers, and bloecke[1] later
    // serves as the head.
    lange << QString();
    for (int i = 0; i < 1200; ++i) lange << QString(kZusatzangebotZeile, u'x');
    qint16 kanal = 0;
    qint32 hoechster = 0;
    bool offen = false;
    QList<qint32> bloecke(1202, 0);
    qint16 anzahl = 1200;
    QStringList leer;
    ASSERT_TRUE(BIBModul01::DB_Folgedaten(0, projekt() + QStringLiteral(".PLT"), kZusatzangebotZeile,
                                          QStringLiteral("z"), QString(), kanal, hoechster, leer, bloecke,
                                          anzahl, &offen));
    ASSERT_TRUE(BIBModul01::DB_Folgedaten(2, QString(), kZusatzangebotZeile, QStringLiteral("z"), QString(),
                                          kanal, hoechster, lange, bloecke, anzahl));
    BIBModul01::DB_Close(kanal, offen);
    LVAnlegen(bloecke[1]);
    ABFComCls engine(Speicher());
    // The chain holds 1200 rows, but reading ends at 999.
    EXPECT_EQ(engine.GetLastZusatzangebotsNr(projekt()), 999);
}

TEST_F(Zusatzangebote, TheCountIsZeroWithoutProjectFileOrHead) {
    ABFComCls engine(Speicher());
    EXPECT_EQ(engine.GetLastZusatzangebotsNr(QString()), 0);
    // This has to run before LVAnlegen, while the project has no ".PLV" file; afterwards the file
    // exists with head 0.
    EXPECT_EQ(engine.GetLastZusatzangebotsNr(projekt()), 0);
    LVAnlegen(0);
    EXPECT_EQ(engine.GetLastZusatzangebotsNr(projekt()), 0);
}

TEST_F(Zusatzangebote, TheSelectionListShowsNumberedOffersAndSelectsTheLast) {
    std::vector<Zusatzangebot> zeilen = {{7, QStringLiteral("Fassade"), QStringLiteral("1"), 1},
                                         {0, QStringLiteral("leer"), QStringLiteral("0"), 0},
                                         {1234, QStringLiteral("Stiege "), QStringLiteral("1"), 2}};
    qint32 kopf = 0;
    ASSERT_TRUE(ZusatzangeboteSchreiben(projekt(), zeilen, kopf));
    LVAnlegen(kopf);
    ABFComCls engine(Speicher());
    ListeAttrappe liste;
    engine.FillComboZusatzangebote(projekt(), liste);
    // Numbers are padded to three digits, so 7 becomes "007" while 1234 stays whole. The row with
    // number 0 is left out and the trailing blank of "Stiege " is dropped.
    EXPECT_EQ(liste.texte, (QStringList{QStringLiteral("007 - Fassade"), QStringLiteral("1234 - Stiege")}));
    EXPECT_EQ(liste.aktuell, 1);
    EXPECT_TRUE(liste.aktiv);
    // The count includes the empty row, so it is 3 although the list shows two entries.
    EXPECT_EQ(engine.GetLastZusatzangebotsNr(projekt()), 3);
}

TEST_F(Zusatzangebote, AnEmptyRegisterStepDisablesTheListAndAMissingFileLeavesIt) {
    // The register really has rows, so the empty list below comes from the replaced step, which
    // reports success without delivering any.
    RegisterSchreiben(3);
    EngineSteps schritte = EngineSteps::standard();
    schritte.zusatzangebote = [](qint16, const QString&, std::vector<Zusatzangebot>&, qint32&) {
        return true;
    };
    ABFComCls engine(Speicher(), schritte);
    ListeAttrappe liste;
    engine.FillComboZusatzangebote(projekt(), liste);
    EXPECT_TRUE(liste.texte.isEmpty());
    EXPECT_FALSE(liste.aktiv);

    ListeAttrappe unberuehrt;
    // A missing file and an empty project name both return before the list is changed, unlike the
    // empty register above, which disables it.
    engine.FillComboZusatzangebote(path(QStringLiteral("Fehlt")), unberuehrt);
    engine.FillComboZusatzangebote(QString(), unberuehrt);
    EXPECT_TRUE(unberuehrt.aktiv);
    EXPECT_EQ(unberuehrt.aktuell, -1);
}

TEST_F(Zusatzangebote, TheVersionMovesBetweenHeaderAndPhase) {
    LVAnlegen(0);
    QString datei = path(QStringLiteral("Bau.PLV"));
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    ASSERT_TRUE(BIBModul01::DB_Open(datei, 100, kanal, letzter, offen));
    struct Fall {
        qint16 jahr;
        qint32 vorher;
        qint32 nachher;
    };
    // Each row holds the year in the file, the phase's code before and the code expected after.
    // 2015 turns 3 into 2, while 2012 and 0 match no version and leave the code as it was.
    for (const Fall f :
         {Fall{2009, 0, 1}, Fall{2015, 3, 2}, Fall{2021, 1, 3}, Fall{2012, 2, 2}, Fall{0, 3, 3}}) {
        GLTyp::LVAustauschSatz a;
        a.A2063Version = f.jahr;
        ASSERT_TRUE(zk::storage::PutRecord(kanal, kLVAustauschSatz, a.toBytes()).ok());
        AbfComPhase phase;
        phase.A2063Version = f.vorher;
        // The setting is -1 only in the 2015 round, the one round in which KaufmRunden is expected
        // to be true.
        zk::numberSettings().gLVRundungNegativ = f.jahr == 2015 ? -1 : 0;
        ASSERT_TRUE(SetPhaseA2063Version(kanal, phase));
        EXPECT_EQ(phase.A2063Version, f.nachher) << f.jahr;
        EXPECT_EQ(phase.KaufmRunden, f.jahr == 2015) << f.jahr;
    }
    // The opposite direction: codes 1 to 3 become years, others become 0. Code 0 follows 3, so the
    // record still holds 2021 and the zero must really be written.
    for (const auto& [code, jahr] :
         std::vector<std::pair<qint32, qint16>>{{1, 2009}, {2, 2015}, {3, 2021}, {0, 0}, {7, 0}}) {
        AbfComPhase phase;
        phase.A2063Version = code;
        // No code maps to 1999, so a project year that was not updated would show, even where 0 is
        // expected.
        zk::currentProject().gLVJahr = 1999;
        // Despite its name this call takes the code from the phase and stores the year in the file
        // and in the project.
        ASSERT_TRUE(GetPhaseA2063Version(kanal, phase));
        QByteArray satz(kLVSatzLaenge, '\0');
        ASSERT_TRUE(zk::storage::GetRecord(kanal, kLVAustauschSatz, satz).ok());
        EXPECT_EQ(GLTyp::LVAustauschSatz::fromBytes(satz).A2063Version, jahr) << code;
        EXPECT_EQ(zk::currentProject().gLVJahr, jahr);
    }
    BIBModul01::DB_Close(kanal, offen);
}

}  // namespace ZusatzangeboteTest

// The engine's LV open step: it opens the current project's bill of
// quantities and never creates a missing one.
#include <QFileInfo>

#include <gtest/gtest.h>

#include "a2063/core/ABFComCls.h"
#include "a2063/core/EngineSteps.h"
#include "base/core/CurrentProject.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/Chains.h"
#include "base/storage/RecordFileStore.h"
#include "testsupport/Fixture.h"

namespace EngineStepsTest {

using namespace zk::a2063;

// Adds nothing to the shared fixture. Each test sets gProjekt or names its files through path()
// itself, so none needs another to have run first.
class EngineStepsFixture : public zk::test::Fixture {};

TEST_F(EngineStepsFixture, TheOpenStepNeverCreatesAMissingFile) {
    // gProjekt is a path without an extension; the step is expected to look for Bau.PLV beside it.
    zk::currentProject().gProjekt = path(QStringLiteral("Bau"));
    const LVKanal lv = LVOeffnen(101);
    EXPECT_EQ(lv.kanal, -1);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Bau.PLV"))));
    // With no project set there is nothing to open either, and the answer must be the same -1.
    zk::currentProject().gProjekt.clear();
    EXPECT_EQ(LVOeffnen(101).kanal, -1);
}

TEST_F(EngineStepsFixture, TheOpenStepOpensAndSharesTheProjectsFile) {
    zk::currentProject().gProjekt = path(QStringLiteral("Bau"));
    QString datei = path(QStringLiteral("Bau.PLV"));
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    // The file has to be put there first, because the step under test will not do it. This call
    // must leave no channel open, or warOffen below would already be true on the step's first
    // open.
    ASSERT_TRUE(BIBModul01::DB_Open(datei, 999, kanal, letzter, offen));
    LVKanal lv = LVOeffnen(101);
    ASSERT_GT(lv.kanal, 0);
    EXPECT_FALSE(lv.warOffen);
    EXPECT_GT(lv.letzterSatz, 0);
    // A second open of the same file must give the same channel, with warOffen telling this caller
    // that somebody else opened it.
    LVKanal zweiter = LVOeffnen(101);
    EXPECT_EQ(zweiter.kanal, lv.kanal);
    EXPECT_TRUE(zweiter.warOffen);
    // Each close gets the flag of its own open, and the sharing caller closes before the one that
    // really opened the channel.
    BIBModul01::DB_Close(zweiter.kanal, zweiter.warOffen);
    BIBModul01::DB_Close(lv.kanal, lv.warOffen);
}

TEST_F(EngineStepsFixture, AnEngineCallsTheStepsItWasGiven) {
    EngineSteps schritte;
    int aufrufe = 0;
    schritte.lvOeffnen = [&](qint16 modus) {
        ++aufrufe;
        // Channel 7 comes back only for mode 102, so the 7 below proves both that this lambda ran
        // and that the mode reached it unchanged.
        return LVKanal{qint16(modus == 102 ? 7 : -1), 40, true};
    };
    ABFComCls engine(StandardFabrik(), schritte);
    EXPECT_EQ(engine.schritte().lvOeffnen(102).kanal, 7);
    // One call in all: building the engine must not run the step by itself.
    EXPECT_EQ(aufrufe, 1);
}

TEST_F(EngineStepsFixture, TheShortTextJoinsTheRecordAndItsChain) {
    QString plt = path(QStringLiteral("Bau.PLT"));
    qint16 kanal = 0;
    qint32 hoechster = 0;
    QStringList zeilen;
    QList<qint32> leer(2, 0);
    qint16 anzahl = 0;
    bool offen = false;
    // kanal and hoechster are filled here and handed on to each text call below; offen is kept for
    // the close at the end.
    ASSERT_TRUE(BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Oeffnen, plt, kKurztextZeile,
                                          QStringLiteral("K"), {}, kanal, hoechster, zeilen, leer, anzahl,
                                          &offen));
    // 43 characters fill the record's own field and 17 are left over for the chain, 60 in all.
    const QString voll = QString(43, u'a') + QStringLiteral("Fortsetzung auf60");
    const QString posNr = QStringLiteral("01.02.03      ");
    QString rest = voll.mid(43);
    QList<qint32> bloecke(4, 0);
    ASSERT_TRUE(BIBModul01::DB_TextLines(2, kKurztextZeile, QStringLiteral("K"), posNr, kanal, hoechster,
                                         bloecke, rest, 32));
    // The second element is the chain's head block, which goes into Feld217 further down.
    ASSERT_GT(bloecke[1], 1);

    GLTyp::LVPosSatz satz;
    satz.PosNr = posNr;
    satz.Kurztext = voll.left(43);
    EXPECT_EQ(LVKurztext(satz, kanal, hoechster), QString(43, u'a')) << "43 characters, no chain";
    // 4 characters and 39 blanks fill the field to 43; the padding must not come back.
    satz.Kurztext = QStringLiteral("Kurz") + QString(39, u' ');
    EXPECT_EQ(LVKurztext(satz, kanal, hoechster), QStringLiteral("Kurz"));
    satz.Kurztext = voll.left(43);
    // Only now does the record point to its chain: 43 characters from the field and 17 from the
    // chain give the 60 of voll.
    satz.Feld217 = bloecke[1];
    EXPECT_EQ(LVKurztext(satz, kanal, hoechster), voll);
    EXPECT_EQ(voll.size(), 60);
    BIBModul01::DB_Close(kanal, offen);
}

TEST_F(EngineStepsFixture, AWrittenShortTextReadsBackAndReusesItsChain) {
    QString plt = path(QStringLiteral("Bau.PLT"));
    qint16 kanal = 0;
    qint32 hoechster = 0;
    QStringList zeilen;
    QList<qint32> leer(2, 0);
    qint16 anzahl = 0;
    bool offen = false;
    ASSERT_TRUE(BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Oeffnen, plt, kKurztextZeile,
                                          QStringLiteral("K"), {}, kanal, hoechster, zeilen, leer, anzahl,
                                          &offen));
    GLTyp::LVPosSatz satz;
    satz.PosNr = QStringLiteral("01.02.03      ");
    // The order matters, as each text meets what the one before left: 43 fits the record, 60
    // starts a chain with 17 characters, 293 makes it grow to 250, and 4 needs none again.
    const QString texte[] = {QString(43, u'b'), QString(43, u'c') + QString(17, u'd'),
                             QString(43, u'e') + QString(250, u'f'), QStringLiteral("kurz")};
    qint32 ersterKopf = 0;
    for (const QString& text : texte) {
        ASSERT_TRUE(LVKurztextSchreiben(satz, text, kanal, hoechster)) << text.size();
        EXPECT_EQ(satz.Kurztext.size(), 43);
        // Feld217 must go back to no chain for the last text, so it reads 0, head, head, 0 over
        // the four rounds.
        EXPECT_EQ(satz.Feld217 > 0, text.size() > 43);
        // The head is remembered at the 60-character text and compared at the 293-character one.
        if (satz.Feld217 > 0 && ersterKopf == 0) ersterKopf = satz.Feld217;
        if (satz.Feld217 > 0) {
            EXPECT_EQ(satz.Feld217, ersterKopf) << "the chain's head block is reused";
        }
        // Full equality also shows that "kurz" brings back nothing of the long text written before
        // it.
        EXPECT_EQ(LVKurztext(satz, kanal, hoechster), text);
    }
    BIBModul01::DB_Close(kanal, offen);
}

}  // namespace EngineStepsTest

// Datenaustausch -> "Zk2 &Preisliste konvertieren" and "Zk2 &Textbausteine
// konvertieren" as a user runs them: the generation-2 price list of the
// data folder becomes a price list of the projects folder with its records
// and chains, the generation-2 text modules become the text-module library.
#include <QDir>
#include <QMenu>

#include "base/core/DateUtil.h"
#include "base/core/FolderSettings.h"
#include "base/core/PrintSettings.h"
#include "base/records/TextModuleRecords.h"
#include "pricelist/core/PreislisteDatei.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "pricelist/core/tests/Zk2TestSupport.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/ui/MDIMain.h"
#include "shell/ui/tests/MainWindowFixture.h"

namespace Zk2KonvertierenTestDetail {

namespace P = zk::pricelist;

// Each test writes small generation-2 files into a temporary folder tree, builds the main window
// over it and triggers an entry of the menu "menDA". It then reads the resulting files back from
// disk as raw records and text chains. The old files must exist before the entry is triggered, and
// the folder settings must be set before the menu is told it is about to show. Both tests end by
// triggering the same entry again, which must give a message and leave the record file unchanged
// byte for byte.
class Zk2Konvertieren : public zk::test::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        // mkpath also creates the parent zk2, which is the folder the settings name; the old files
        // lie one level deeper, in Zk_DAT.
        ASSERT_TRUE(QDir(folder()).mkpath(QStringLiteral("zk2/Zk_DAT")));
        ASSERT_TRUE(QDir(folder()).mkpath(QStringLiteral("proj")));
        ASSERT_TRUE(QDir(folder()).mkpath(QStringLiteral("adr")));
    }
    // The main window loaded, with the folders of this test.
    std::unique_ptr<MDIMain> hauptfenster() {
        auto w = std::make_unique<MDIMain>();
        // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void
        // and this one returns the window.
        EXPECT_TRUE(w->Form_Load());
        // Assigned after Form_Load, so these values hold whatever loading has set.
        zk::folderSettings().glTq2Dat = path(QStringLiteral("zk2/"));
        zk::folderSettings().glPrjPf = path(QStringLiteral("proj/"));
        zk::folderSettings().gTextbausteinPf = path(QStringLiteral("adr/Textbausteine"));
        zk::printSettings().glPPLTxtFont = QStringLiteral("Arial");
        w->show();
        // Emitted by hand because the tests fetch the entries without opening the menu; handlers
        // of this signal run here, before a test checks isEnabled.
        emit w->menuOf(QStringLiteral("menDA"))->aboutToShow();
        return w;
    }
    // As a member it exists before SetUp runs and outlives the window, which is a local of the
    // test body.
    zk::ShellCommandsScope commands_;
};

TEST_F(Zk2Konvertieren, ThePriceListComesWithItsRecordsAndChains) {
    const QString alt = path(QStringLiteral("zk2/Zk_DAT/HAUS"));
    QList<qint32> k;
    zk::test::WriteFile(alt + QStringLiteral(".ZSF"),
                        Zk2Test::TextDatei<P::Zk2TextZeile>({{"Langtext des", "Rohres"}, {"intern"}}, k));
    P::Zk2Artikel rohr = Zk2Test::Artikel(QStringLiteral("R100"), QStringLiteral("Rohr"), 12.0, 3.5);
    // TextDatei has filled k with the start of each chain, in the order given: k.at(0) is the long
    // text, k.at(1) the note "intern". So the text file has to be built before the article.
    rohr.PtrTx = k.at(0);
    rohr.PtrAnm = k.at(1);
    rohr.RGr = 2;
    zk::test::WriteFile(
        alt + QStringLiteral(".ZS"),
        Zk2Test::ZsDatei({rohr, Zk2Test::Artikel(QStringLiteral("R200"), QStringLiteral("Bogen"))}));
    zk::test::WriteFile(alt + QStringLiteral(".RAB"), Zk2Test::RabDatei({{"", 0.0}, {"Rohre", 15.0}}));

    auto w = hauptfenster();
    QAction* eintrag = w->entry(QStringLiteral("menDA"), 0);
    ASSERT_EQ(eintrag->text(), QStringLiteral("Zk2 &Preisliste konvertieren"));
    ASSERT_TRUE(eintrag->isEnabled());
    // The answer must be queued first, since trigger() runs the conversion before it returns.
    ui().expectFile(alt + QStringLiteral(".ZS"));
    eintrag->trigger();

    const QString neu = path(QStringLiteral("proj/HAUS"));
    const QByteArray zmp = zk::test::ReadFile(neu + QStringLiteral(".ZMP"));
    // One header record and two articles of 220 bytes each: R100 starts at byte 220, R200 at 440.
    ASSERT_EQ(zmp.size(), 3 * 220);
    const GLTyp::PLSatz r = GLTyp::PLSatz::fromBytes(zmp.mid(220, 220));
    EXPECT_EQ(r.ArtNr, QStringLiteral("R100").leftJustified(14));
    EXPECT_EQ(r.ArtBez.trimmed(), QStringLiteral("Rohr"));
    EXPECT_EQ(r.Lo, 12.0);
    EXPECT_EQ(r.So, 3.5);
    EXPECT_EQ(r.RGr, 2);
    EXPECT_EQ(BIBModul01::NumToDate(r.Datum), QStringLiteral("05.11.1997"));
    const QString zmf = neu + QStringLiteral(".ZMF");
    // The two old lines come back as one text, each followed by a space. The note below has
    // neither that space nor the frame.
    EXPECT_EQ(
        Zk2Test::KetteLesen(zmf, P::kTextZeile, QStringLiteral("T"), P::KettenSchluessel(r.ArtNr), r.PtrTx),
        Zk2Test::Rahmen(QStringLiteral("Langtext des Rohres ")));
    EXPECT_EQ(
        Zk2Test::KetteLesen(zmf, P::kTextZeile, QStringLiteral("A"), P::KettenSchluessel(r.ArtNr), r.PtrAnm),
        QStringLiteral("intern"));
    EXPECT_EQ(GLTyp::PLSatz::fromBytes(zmp.mid(440, 220)).ArtBez.trimmed(), QStringLiteral("Bogen"));
    const GLTyp::PLKopf kopf = GLTyp::PLKopf::fromBytes(zmp);
    ASSERT_GT(kopf.PtrRGr, 0);
    QString p = zmf;
    qint16 kanal = 0;
    qint32 hoechster = 0;
    bool warOffen = false;
    BIBModul01::DB_Open(p, 202, kanal, hoechster, warOffen);
    QStringList zeilen(3);
    // Slot 1 carries the start of the chain, and the line read comes back in zeilen.at(1); slot 0
    // is not used for either.
    QList<qint32> bloecke{0, kopf.PtrRGr, 0, 0};
    qint16 anzahl = 0;
    EXPECT_TRUE(BIBModul01::DB_Folgedaten(1, QString(), P::kGruppenZeile, QStringLiteral("r"), QString(),
                                          kanal, hoechster, zeilen, bloecke, anzahl));
    BIBModul01::DB_Close(kanal, warOffen);
    // Two groups went in but one line comes out: the first has no name and 0.0, and only "Rohre"
    // is in the chain. It keeps its number 2, which the article's RGr refers to.
    ASSERT_EQ(anzahl, 1);
    EXPECT_EQ(zeilen.at(1), PlTest::GruppenZeile(2, QStringLiteral("Rohre"), 15.0)) << "record 3 is group 2";

    // Again: the list holds articles now, and is left as it is.
    ui().expectFile(alt + QStringLiteral(".ZS"));
    ui().expectMessage(QStringLiteral("´ existiert bereits,"));
    eintrag->trigger();
    EXPECT_EQ(zk::test::ReadFile(neu + QStringLiteral(".ZMP")), zmp);
}

TEST_F(Zk2Konvertieren, TheTextModulesBecomeTheLibrary) {
    // Fixed before the conversion because the new module record is dated from the clock, checked
    // below as 04.05.2026.
    clock().set(QDateTime(QDate(2026, 5, 4), QTime(10, 0)));
    const QString alt = path(QStringLiteral("zk2/Zk_DAT/ZK_TEXTE"));  // the old program's folder, any case
    QList<qint32> k;
    zk::test::WriteFile(alt + QStringLiteral(".ZTF"),
                        Zk2Test::TextDatei<P::Zk2ModulZeile>({{"Wir bieten an:", "- Montage"}}, k));
    P::Zk2TextModul m;
    m.Nr = QStringLiteral("0007");
    m.Titel = QStringLiteral("Angebot");
    m.TxPtr = k.at(0);
    zk::test::WriteFile(alt + QStringLiteral(".ZT"), Zk2Test::Kopf(2, P::Zk2TextModul::kSize) + m.toBytes());

    auto w = hauptfenster();
    QAction* eintrag = w->entry(QStringLiteral("menDA"), 1);
    ASSERT_EQ(eintrag->text(), QStringLiteral("Zk2 &Textbausteine konvertieren"));
    ASSERT_TRUE(eintrag->isEnabled());
    // No file answer is queued, unlike for the price list: this conversion finds ZK_TEXTE through
    // the folder setting.
    eintrag->trigger();

    const QString bib = path(QStringLiteral("adr/Textbausteine"));
    const QByteArray tbv = zk::test::ReadFile(bib + QStringLiteral(".TBV"));
    ASSERT_EQ(tbv.size(), 2 * 128);
    // Skips the 128-byte header record; the rest is the single module.
    const GLTyp::TBVSatz s = GLTyp::TBVSatz::fromBytes(tbv.mid(128));
    EXPECT_EQ(s.Nr, QStringLiteral("0007").leftJustified(10));
    EXPECT_EQ(s.Bez.trimmed(), QStringLiteral("Angebot"));
    EXPECT_EQ(BIBModul01::NumToDate(s.Datum), QStringLiteral("04.05.2026"));
    EXPECT_EQ(s.Verwendung[0], -1);
    // The chain is looked up under the number as stored, "0007" padded to 10 characters.
    EXPECT_EQ(Zk2Test::KetteLesen(bib + QStringLiteral(".TBF"), 107, QStringLiteral("T"), s.Nr, s.TxPtr),
              Zk2Test::Rahmen(QStringLiteral("Wir bieten an: - Montage ")));

    // Again: the library holds a module now.
    ui().expectMessage(QStringLiteral("´ existieren bereits,"));
    eintrag->trigger();
    EXPECT_EQ(zk::test::ReadFile(bib + QStringLiteral(".TBV")), tbv);
}

}  // namespace Zk2KonvertierenTestDetail

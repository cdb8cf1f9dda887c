// The copy of a whole price list.
#include <gtest/gtest.h>

#include <cstdio>

#include <QDir>
#include <QFile>

#include "base/storage/RecordFileStore.h"
#include "pricelist/core/PreislisteDatei.h"
#include "pricelist/core/Zk4PrLiCopyLogik.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"

namespace Zk4PrLiCopyLogikTest {

using zk::test::ReadFile;

// The folder starts with four files: the pair Quelle to copy from and the pair Alt, whose one
// article differs from the source, so that an overwritten target shows. The source is already
// chosen; a test picks a target with zielGewaehlt, calls kopieren and reads the outcome from the
// files, the Ergebnis and meldung.
class Kopie : public zk::test::Fixture {
protected:
    void SetUp() override {
        PlTest::StandardListe(path(QStringLiteral("Quelle")));
        PlTest::Zmf(path(QStringLiteral("Alt")));
        zk::test::WriteFile(path(QStringLiteral("Alt.ZMP")),
                            PlTest::ZmpBytes({PlTest::Artikel(QStringLiteral("X"), QStringLiteral("alt"))}));
        logik.quelleGewaehlt(path(QStringLiteral("Quelle.ZMP")));
    }
    QByteArray datei(const QString& name) const { return ReadFile(path(name)); }
    Zk4PrLiCopyLogik logik;
};

TEST_F(Kopie, BothFilesAreCopiedUnderTheTargetsListName) {
    // The source chosen in SetUp is not enough; a target is needed too.
    EXPECT_FALSE(logik.okAktiv());
    struct Fall {
        QString gewaehlt;
        QString liste;
    };
    // The extension may be missing or in lower case: Alt.zmp replaces the pair Alt. Other points
    // belong to the name, so Preise.2024 with and without .ZMP is the same list.
    const Fall faelle[] = {{QStringLiteral("Neu.ZMP"), QStringLiteral("Neu")},
                           {QStringLiteral("Ohne"), QStringLiteral("Ohne")},
                           {QStringLiteral("Preise.2024.ZMP"), QStringLiteral("Preise.2024")},
                           {QStringLiteral("Preise.2024"), QStringLiteral("Preise.2024")},
                           {QStringLiteral("Fa. Huber.ZMP"), QStringLiteral("Fa. Huber")},
                           {QStringLiteral("Alt.zmp"), QStringLiteral("Alt")}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.gewaehlt.toStdString());
        logik.zielGewaehlt(path(f.gewaehlt));
        ASSERT_TRUE(logik.okAktiv());
        EXPECT_EQ(logik.kopieren(), Zk4PrLiCopyLogik::Ergebnis::Kopiert);
        EXPECT_EQ(datei(f.liste + QStringLiteral(".ZMP")), datei(QStringLiteral("Quelle.ZMP")));
        EXPECT_EQ(datei(f.liste + QStringLiteral(".ZMF")), datei(QStringLiteral("Quelle.ZMF")));
    }
    // Only the program's extensions come off a name: no list cut at its first point.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Preise.ZMP"))));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Fa.ZMP"))));
    // Six lists of two files each: Quelle, Alt, Neu, Ohne, Preise.2024 and Fa. Huber.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files).size(), 12);  // no temporary file left
}

TEST_F(Kopie, AnEmptyOrMissingSourceIsNoChoice) {
    zk::test::WriteFile(path(QStringLiteral("Leer.ZMP")), {});
    // With the target in place, okAktiv can only fail because of the source. Each bad choice must
    // also displace the valid Quelle from SetUp.
    logik.zielGewaehlt(path(QStringLiteral("Neu.ZMP")));
    logik.quelleGewaehlt(path(QStringLiteral("Leer.ZMP")));
    EXPECT_FALSE(logik.okAktiv());
    logik.quelleGewaehlt(path(QStringLiteral("Fehlt.ZMP")));
    EXPECT_FALSE(logik.okAktiv());
}

TEST_F(Kopie, ASourceWhoseReplacementAKilledCopyLeftIsCopiedAsTheWholeNewPair) {
    // A copy into the source "Quelle" killed after three of its renames: the
    // new .ZMP stands, the new .ZMF still waits, the old pair lies aside.
    PlTest::StandardListe(path(QStringLiteral("Ersatz")));
    zk::test::WriteFile(path(QStringLiteral("Ersatz.ZMP")),
                        PlTest::ZmpBytes({PlTest::Artikel(QStringLiteral("E"), QStringLiteral("ersetzt"))}));
    // Read before the renames below take these names away.
    const QByteArray neuZmp = datei(QStringLiteral("Ersatz.ZMP")),
                     neuZmf = datei(QStringLiteral("Ersatz.ZMF"));
    {
        // The block ends the life of the protocol object before the copy starts, as the end of a
        // killed program would; what kopieren learns of the replacement it has to find on disk.
        QString grund;
        bool belegt = false;
        auto p = zk::pricelist::ErsetzenProtokoll::Nehmen(path(QStringLiteral("Quelle")),
                                                          zk::pricelist::SystemUmbenennen, grund, belegt);
        ASSERT_TRUE(p) << grund.toStdString();
        ASSERT_TRUE(p->vorwaerts({true, true},
                                 {path(QStringLiteral("Ersatz.ZMP")), path(QStringLiteral("Ersatz.ZMF"))}));
        // The fourth rename, Ersatz.ZMF to Quelle.ZMF, is left out. The source then has a .ZMP and
        // no .ZMF, which looks like a list made without chains; taken as such, it would be copied
        // with empty ones.
        for (const auto& [von, nach] :
             {std::pair{"Quelle.ZMP", "Quelle.ZMP.alt"}, std::pair{"Quelle.ZMF", "Quelle.ZMF.alt"},
              std::pair{"Ersatz.ZMP", "Quelle.ZMP"}})
            ASSERT_TRUE(QFile::rename(path(QString::fromLatin1(von)), path(QString::fromLatin1(nach))));
    }
    logik.zielGewaehlt(path(QStringLiteral("Kopie.ZMP")));
    ASSERT_EQ(logik.kopieren(), Zk4PrLiCopyLogik::Ergebnis::Kopiert);
    EXPECT_EQ(datei(QStringLiteral("Kopie.ZMP")), neuZmp);
    EXPECT_EQ(datei(QStringLiteral("Kopie.ZMF")), neuZmf) << "the new list's chains, not empty ones";
    // The copy has also finished the replacement in the source itself: its new .ZMF has moved in.
    EXPECT_EQ(datei(QStringLiteral("Quelle.ZMF")), neuZmf);
}

TEST_F(Kopie, AFailedCopyOfTheSecondFileLeavesTheTargetPairAsItWas) {
    const QByteArray altZmp = datei(QStringLiteral("Alt.ZMP")), altZmf = datei(QStringLiteral("Alt.ZMF"));
    logik.zielGewaehlt(path(QStringLiteral("Alt.ZMP")));
    // The chains go first; then the source's .ZMP is no file: its open fails
    // (the user is told and cancels), and the copy with it.
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("Quelle.ZMP"))));
    // SetUp has already had the source accepted, so the directory under its name is not met until
    // kopieren opens it.
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("Quelle.ZMP")));
    errors().expect(zk::ErrAnswer::Cancel);
    const auto e = logik.kopieren();
    EXPECT_EQ(e, Zk4PrLiCopyLogik::Ergebnis::Fehler);
    EXPECT_FALSE(logik.meldung(e).isEmpty());
    EXPECT_EQ(datei(QStringLiteral("Alt.ZMP")), altZmp);
    EXPECT_EQ(datei(QStringLiteral("Alt.ZMF")), altZmf);
    // The copied chains waited under this name and have to go when the second file fails.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Alt.ZMF.kopie"))));
}

TEST_F(Kopie, AListJustCreatedIsCopiedWithItsEmptyChains) {
    const std::optional<QString> neu = zk::pricelist::ListeAnlegen(path(QStringLiteral("Neu")));
    ASSERT_TRUE(neu.has_value());
    // A list made before the chains were created with it has its .ZMP alone.
    zk::test::WriteFile(path(QStringLiteral("Einzeln.ZMP")), datei(QStringLiteral("Neu.ZMP")));
    // Both sources must give the same pair. Einzeln has no .ZMF, so the empty chains of the target
    // have to be made by the copy.
    for (const char* quelle : {"Neu.ZMP", "Einzeln.ZMP"}) {
        SCOPED_TRACE(quelle);
        logik.quelleGewaehlt(path(QString::fromLatin1(quelle)));
        logik.zielGewaehlt(path(QStringLiteral("Kopie.ZMP")));
        ASSERT_EQ(logik.kopieren(), Zk4PrLiCopyLogik::Ergebnis::Kopiert)
            << logik.meldung(Zk4PrLiCopyLogik::Ergebnis::Fehler).toStdString();
        EXPECT_EQ(datei(QStringLiteral("Kopie.ZMP")), datei(QStringLiteral("Neu.ZMP")));
        EXPECT_EQ(datei(QStringLiteral("Kopie.ZMF")), datei(QStringLiteral("Neu.ZMF")));
    }
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Einzeln.ZMF"))));  // the source is left as it was
    // Four pairs, Quelle, Alt, Neu and Kopie, and the single Einzeln.ZMP make 9. Directories are
    // counted too.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).size(), 9);
}

// Renames as the system does, but refuses every rename onto a name in `verboten`.
Zk4PrLiCopyLogik::Umbenenner ScheitertAuf(QStringList verboten) {
    // An entry reads "from>to", and a rename is refused when both of its names end that way. So
    // "Alt.ZMF.kopie>Alt.ZMF" stops the new chains but lets Alt.ZMF.alt move back to Alt.ZMF. The
    // list is captured by value because the returned function outlives the parameter.
    return [verboten](const QString& von, const QString& nach) {
        for (const QString& v : verboten)
            if (von.endsWith(v.section(QLatin1Char('>'), 0, 0)) &&
                nach.endsWith(v.section(QLatin1Char('>'), 1)))
                return false;
        // std::rename reports success as 0 and takes the names in the encoding of the file system,
        // hence encodeName.
        return std::rename(QFile::encodeName(von).constData(), QFile::encodeName(nach).constData()) == 0;
    };
}

TEST_F(Kopie, AFailedRenameOfTheChainsPutsTheOldPairBackOrSaysWhatHappened) {
    const QByteArray altZmp = datei(QStringLiteral("Alt.ZMP")), altZmf = datei(QStringLiteral("Alt.ZMF"));
    {
        // The new chains cannot move in: the new .ZMP goes, the old pair comes back.
        Zk4PrLiCopyLogik l(ScheitertAuf({QStringLiteral("Alt.ZMF.kopie>Alt.ZMF")}));
        // The refusing rename is handed over at construction, so this test makes its own objects
        // and has to choose the source again for each.
        l.quelleGewaehlt(path(QStringLiteral("Quelle.ZMP")));
        l.zielGewaehlt(path(QStringLiteral("Alt.ZMP")));
        const auto e = l.kopieren();
        EXPECT_EQ(e, Zk4PrLiCopyLogik::Ergebnis::Fehler);
        EXPECT_TRUE(l.meldung(e).endsWith(QStringLiteral(
            "´Alt.ZMF.kopie´ konnte nicht in ´Alt.ZMF´ umbenannt werden; das Ziel blieb unverändert.")))
            << l.meldung(e).toStdString();
        EXPECT_EQ(datei(QStringLiteral("Alt.ZMP")), altZmp);
        EXPECT_EQ(datei(QStringLiteral("Alt.ZMF")), altZmf);
        EXPECT_EQ(QDir(folder()).entryList(QDir::Files).size(), 4);  // nothing set aside or half copied left
    }
    {
        // Neither can the old chains move back: the message says so and where they are.
        Zk4PrLiCopyLogik l(
            ScheitertAuf({QStringLiteral("Alt.ZMF.kopie>Alt.ZMF"), QStringLiteral("Alt.ZMF.alt>Alt.ZMF")}));
        l.quelleGewaehlt(path(QStringLiteral("Quelle.ZMP")));
        l.zielGewaehlt(path(QStringLiteral("Alt.ZMP")));
        const auto e = l.kopieren();
        // Gemischt instead of Fehler: the old chains stay aside as Alt.ZMF.alt, so the target is
        // no longer the old pair and the message must not call it unchanged.
        EXPECT_EQ(e, Zk4PrLiCopyLogik::Ergebnis::Gemischt);
        EXPECT_FALSE(l.meldung(e).contains(QStringLiteral("unverändert")));
        EXPECT_TRUE(l.meldung(e).contains(QStringLiteral("´Alt.ZMF.alt´"))) << l.meldung(e).toStdString();
        EXPECT_EQ(datei(QStringLiteral("Alt.ZMF.alt")), altZmf);
    }
}

TEST_F(Kopie, ATargetHeldOpenOrEqualToTheSourceIsRefused) {
    const QByteArray altZmp = datei(QStringLiteral("Alt.ZMP"));
    QString offen = path(QStringLiteral("Alt.ZMF"));
    qint16 kanal = 0;
    qint32 last = 0;
    bool warOffen = false;
    // Holding the .ZMF open is enough to have the target refused, although the .ZMP is free: the
    // two files are replaced as a pair.
    BIBModul01::DB_Open(offen, 202, kanal, last, warOffen);
    ASSERT_GT(kanal, 0);
    logik.zielGewaehlt(path(QStringLiteral("Alt.ZMP")));
    EXPECT_EQ(logik.kopieren(), Zk4PrLiCopyLogik::Ergebnis::ZielInBenutzung);
    // The same from another copy of the program.
    EXPECT_EQ(StoreTest::InChild([&] { return static_cast<int>(logik.kopieren()); }),
              static_cast<int>(Zk4PrLiCopyLogik::Ergebnis::ZielInBenutzung));
    EXPECT_EQ(datei(QStringLiteral("Alt.ZMP")), altZmp);
    BIBModul01::DB_Close(kanal, warOffen);

    // Choosing the source as target is refused by kopieren, with a result of its own and a message
    // that names the list.
    logik.zielGewaehlt(path(QStringLiteral("Quelle.ZMP")));
    const auto e = logik.kopieren();
    EXPECT_EQ(e, Zk4PrLiCopyLogik::Ergebnis::GleichesZiel);
    EXPECT_TRUE(logik.meldung(e).contains(QStringLiteral("Quelle")));
}

}  // namespace Zk4PrLiCopyLogikTest

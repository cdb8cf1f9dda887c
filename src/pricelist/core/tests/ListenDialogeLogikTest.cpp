// The copy, decimals and currency of whole price lists.
#include <gtest/gtest.h>

#include <QProcess>

#include "base/core/CurrentProject.h"
#include "base/core/NumberSettings.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/tests/StoreTestSupport.h"
#include "pricelist/core/Zk4PrLiNkLogik.h"
#include "pricelist/core/Zk4PrLiWaehLogik.h"
#include "pricelist/core/frmZk4PrLiCopyLogik.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "testsupport/FaultyFileIo.h"

namespace ListenDialogeLogikTest {

namespace P = zk::pricelist;
using zk::test::ReadFile;

// The helpers read the .ZMP again on each call, so a test sees what was stored and not what a
// dialog object remembers. Record numbers count from 1 and record 1 is the header, which puts the
// first article at satz(2).
class ListenDialoge : public zk::test::Fixture {
protected:
    QString prefix() const { return path(QStringLiteral("Liste")); }
    QByteArray zmp() const { return ReadFile(prefix() + QStringLiteral(".ZMP")); }
    GLTyp::PLSatz satz(int satzNr) const {
        return GLTyp::PLSatz::fromBytes(zmp().mid((satzNr - 1) * P::kZmpSatzLaenge, P::kZmpSatzLaenge));
    }
    GLTyp::PLKopf kopf() const { return GLTyp::PLKopf::fromBytes(zmp()); }
};

TEST_F(ListenDialoge, TheCurrencyFieldIsStoredHoweverTheDialogCloses) {
    PlTest::StandardListe(prefix());
    struct Fall {
        QString eingabe;
        QString gespeichert;
        QString gelesen;
    };
    // The field holds exactly three characters: "EURO" is cut to "EUR" and "SF" is padded with a
    // blank that is gone again when read. An empty entry is stored as three blanks, which the next
    // dialog shows as EUR.
    const Fall faelle[] = {{QStringLiteral("USD"), QStringLiteral("USD"), QStringLiteral("USD")},
                           {QStringLiteral("EURO"), QStringLiteral("EUR"), QStringLiteral("EUR")},
                           {QString(), QStringLiteral("   "), QStringLiteral("EUR")},
                           {QStringLiteral("SF"), QStringLiteral("SF "), QStringLiteral("SF")}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eingabe.toStdString());
        Zk4PrLiWaehLogik w;
        ASSERT_TRUE(w.oeffnen(prefix()));
        EXPECT_TRUE(w.schliessen(f.eingabe));
        // Has to be checked before the second dialog closes: closing stores the value shown, so
        // after an empty entry the three blanks would already have become "EUR".
        EXPECT_EQ(zmp().mid(119, 3), f.gespeichert.toLatin1());
        Zk4PrLiWaehLogik lesen;
        ASSERT_TRUE(lesen.oeffnen(prefix()));
        EXPECT_EQ(lesen.waehrung(), f.gelesen);
        lesen.schliessen(f.gelesen);
    }
}

TEST_F(ListenDialoge, AListHeldForWritingOrMissingOpensNoDialog) {
    PlTest::StandardListe(prefix());
    QString pfad = prefix() + QStringLiteral(".ZMP");
    qint16 editor = 0;
    qint32 last = 0;
    bool warOffen = false;
    BIBModul01::DB_Open(pfad, 103, editor, last, warOffen);
    ASSERT_GT(editor, 0);
    // Another copy of the program asks for the list the editor holds.
    EXPECT_EQ(StoreTest::InChild([&] { return Zk4PrLiWaehLogik().oeffnen(prefix()) ? 1 : 0; }), 0);
    EXPECT_EQ(StoreTest::InChild([&] { return Zk4PrLiNkLogik().oeffnen(prefix()) ? 1 : 0; }), 0);
    BIBModul01::DB_Close(editor, false);
    // Asked after the editor has closed, so the refusal comes from the empty name and not from a
    // list still held.
    EXPECT_FALSE(Zk4PrLiWaehLogik().oeffnen(QString()));  // no current list
}

TEST_F(ListenDialoge, DecimalsReRoundEveryPriceAndTheHeaderComesLast) {
    QList<GLTyp::PLSatz> artikel{PlTest::Artikel(QStringLiteral("A1"), QStringLiteral("x"), 12.345, 12.344),
                                 PlTest::Artikel(QStringLiteral("A2"), QStringLiteral("y"), -0.125, 1.0005)};
    artikel[0].LiPrLief = 3.3333;
    artikel[0].EKPreis = 2.9999;
    artikel[0].Datum = 1234;
    zk::test::WriteFile(prefix() + QStringLiteral(".ZMP"), PlTest::ZmpBytes(artikel, 3));
    {
        // The block ends this dialog object before another one opens the same list further down.
        Zk4PrLiNkLogik nk;
        ASSERT_TRUE(nk.oeffnen(prefix()));
        EXPECT_EQ(nk.nachkomma(), 3);
        const QByteArray vorher = zmp();
        EXPECT_TRUE(nk.uebernehmen(3));  // the same number writes nothing
        EXPECT_EQ(zmp(), vorher);
        EXPECT_TRUE(nk.uebernehmen(2));
    }
    EXPECT_EQ(kopf().Nachkomma, 2);
    // Changing the decimals also updates the current project: its number of decimals and the price
    // format, here with two places.
    EXPECT_EQ(zk::currentProject().gPrLiNk, 2);
    EXPECT_EQ(zk::currentProject().gFmtPreisLeer, QStringLiteral("#,0.00;;\\ \\"));
    const GLTyp::PLSatz a1 = satz(2), a2 = satz(3);
    EXPECT_DOUBLE_EQ(a1.Lo, 12.35);
    EXPECT_DOUBLE_EQ(a1.So, 12.34);
    EXPECT_DOUBLE_EQ(a1.LiPrLief, 3.33);
    EXPECT_DOUBLE_EQ(a1.EKPreis, 3.0);
    EXPECT_EQ(a1.Datum, 1234);  // the other fields stay
    EXPECT_EQ(a1.ArtBez.trimmed(), artikel[0].ArtBez);
    // -0.125 lies exactly between -0.13 and -0.12 and goes up to -0.12, not away from zero. A
    // rounding such as std::round would give -0.13.
    EXPECT_DOUBLE_EQ(a2.Lo, -0.12);
    EXPECT_DOUBLE_EQ(a2.So, 1.0);

    // 2 back to 3 keeps the values; a header of 0 decimals opens at 2.
    {
        Zk4PrLiNkLogik nk;
        ASSERT_TRUE(nk.oeffnen(prefix()));
        EXPECT_TRUE(nk.uebernehmen(3));
    }
    // The digit lost on the way to two decimals does not come back: 12.345 became 12.35 and stays
    // so with three.
    EXPECT_DOUBLE_EQ(satz(2).Lo, 12.35);
    EXPECT_EQ(kopf().Nachkomma, 3);
    zk::test::WriteFile(prefix() + QStringLiteral(".ZMP"), PlTest::ZmpBytes(artikel, 0));
    Zk4PrLiNkLogik nk;
    ASSERT_TRUE(nk.oeffnen(prefix()));
    EXPECT_EQ(nk.nachkomma(), 2);
}

TEST_F(ListenDialoge, ARunBrokenOffByAWriteErrorKeepsTheOldDecimalsAndIsDoneAgain) {
    QList<GLTyp::PLSatz> artikel;
    for (int i = 0; i < 5; ++i)
        artikel << PlTest::Artikel(QStringLiteral("A%1").arg(i), QStringLiteral("x"), 1.2345 + i);
    zk::test::WriteFile(prefix() + QStringLiteral(".ZMP"), PlTest::ZmpBytes(artikel, 3));
    Zk4PrLiNkLogik nk;
    ASSERT_TRUE(nk.oeffnen(prefix()));
    {
        zk::test::FaultyFileIoScope io;
        // Set up after the list was opened, so the count starts with the writes of the run itself.
        // Two go through and the third fails, which leaves record 2 rounded and record 4
        // untouched.
        io->failFrom(zk::test::FaultyFileIo::Op::Write, 3, EIO);
        errors().expect(0);
        EXPECT_FALSE(nk.uebernehmen(2));
    }
    // Because the header is written last, a broken run leaves it at 3. That is what lets the
    // second call with 2 do the work; had the header said 2 already, the call would count as no
    // change and the remaining prices would stay unrounded.
    EXPECT_EQ(kopf().Nachkomma, 3);
    EXPECT_EQ(nk.nachkomma(), 3);
    EXPECT_DOUBLE_EQ(satz(2).Lo, 1.23);
    EXPECT_DOUBLE_EQ(satz(4).Lo, 3.2345);  // not reached
    EXPECT_TRUE(nk.uebernehmen(2));
    EXPECT_EQ(kopf().Nachkomma, 2);
    // Record n holds 1.2345 + (n - 2): record 4 goes from 3.2345 to 3.23. Prices rounded by the
    // first run stay the same when rounded again.
    for (int n = 2; n <= 6; ++n) EXPECT_DOUBLE_EQ(satz(n).Lo, std::round((1.2345 + n - 2) * 100) / 100) << n;
}

// Starts with a source list "Quelle", already chosen, and a different list "Alt" as a possible
// target, so an overwritten target can be told from an untouched one.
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
    frmZk4PrLiCopyLogik logik;
};

TEST_F(Kopie, BothFilesAreCopiedUnderTheTargetsListName) {
    // A source alone is not enough; the copy needs a target as well.
    EXPECT_FALSE(logik.okAktiv());
    struct Fall {
        QString gewaehlt;
        QString liste;
    };
    // The list name ends at the first dot, so "Preise.2024.ZMP" becomes the pair Preise.ZMP and
    // Preise.ZMF. A name without an ending gets both, and "Alt.zmp" replaces the existing Alt.ZMP.
    const Fall faelle[] = {{QStringLiteral("Neu.ZMP"), QStringLiteral("Neu")},
                           {QStringLiteral("Ohne"), QStringLiteral("Ohne")},
                           {QStringLiteral("Preise.2024.ZMP"), QStringLiteral("Preise")},
                           {QStringLiteral("Alt.zmp"), QStringLiteral("Alt")}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.gewaehlt.toStdString());
        logik.zielGewaehlt(path(f.gewaehlt));
        ASSERT_TRUE(logik.okAktiv());
        EXPECT_EQ(logik.kopieren(), frmZk4PrLiCopyLogik::Ergebnis::Kopiert);
        EXPECT_EQ(datei(f.liste + QStringLiteral(".ZMP")), datei(QStringLiteral("Quelle.ZMP")));
        EXPECT_EQ(datei(f.liste + QStringLiteral(".ZMF")), datei(QStringLiteral("Quelle.ZMF")));
    }
    // Five lists of two files: Quelle, Alt, Neu, Ohne and Preise. A separate "Alt.zmp" beside
    // "Alt.ZMP" would raise the count.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files).size(), 10);  // no temporary file left
}

TEST_F(Kopie, AnEmptyOrMissingSourceIsNoChoice) {
    zk::test::WriteFile(path(QStringLiteral("Leer.ZMP")), {});
    logik.zielGewaehlt(path(QStringLiteral("Neu.ZMP")));
    // SetUp had chosen a usable source and a target is set, so OK goes inactive only if the bad
    // choice replaces the earlier one.
    logik.quelleGewaehlt(path(QStringLiteral("Leer.ZMP")));
    EXPECT_FALSE(logik.okAktiv());
    logik.quelleGewaehlt(path(QStringLiteral("Fehlt.ZMP")));
    EXPECT_FALSE(logik.okAktiv());
}

TEST_F(Kopie, AFailedCopyOfTheSecondFileLeavesTheTargetPairAsItWas) {
    const QByteArray altZmp = datei(QStringLiteral("Alt.ZMP")), altZmf = datei(QStringLiteral("Alt.ZMF"));
    logik.zielGewaehlt(path(QStringLiteral("Alt.ZMP")));
    // The chains go first; then the source's .ZMP is no file: its open fails
    // (the user is told and cancels), and the copy with it.
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("Quelle.ZMP"))));
    // The source was chosen while it was still a file, so the selection stands and the failure
    // comes up only inside kopieren(). A folder of that name exists but cannot be opened as a
    // file.
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("Quelle.ZMP")));
    errors().expect(zk::ErrAnswer::Cancel);
    const auto e = logik.kopieren();
    EXPECT_EQ(e, frmZk4PrLiCopyLogik::Ergebnis::Fehler);
    EXPECT_FALSE(logik.meldung(e).isEmpty());
    EXPECT_EQ(datei(QStringLiteral("Alt.ZMP")), altZmp);
    EXPECT_EQ(datei(QStringLiteral("Alt.ZMF")), altZmf);
    // The chains were already copied to this waiting file when the .ZMP failed, so the failed copy
    // has to remove it again.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Alt.ZMF.kopie"))));
}

TEST_F(Kopie, ATargetHeldOpenOrEqualToTheSourceIsRefused) {
    const QByteArray altZmp = datei(QStringLiteral("Alt.ZMP"));
    QString offen = path(QStringLiteral("Alt.ZMF"));
    qint16 kanal = 0;
    qint32 last = 0;
    bool warOffen = false;
    // The chain file alone is held, while the target is chosen by its .ZMP: one open file of the
    // pair blocks the whole copy.
    BIBModul01::DB_Open(offen, 202, kanal, last, warOffen);
    ASSERT_GT(kanal, 0);
    logik.zielGewaehlt(path(QStringLiteral("Alt.ZMP")));
    EXPECT_EQ(logik.kopieren(), frmZk4PrLiCopyLogik::Ergebnis::ZielInBenutzung);
    // The same from another copy of the program.
    EXPECT_EQ(StoreTest::InChild([&] { return static_cast<int>(logik.kopieren()); }),
              static_cast<int>(frmZk4PrLiCopyLogik::Ergebnis::ZielInBenutzung));
    EXPECT_EQ(datei(QStringLiteral("Alt.ZMP")), altZmp);
    // Closed before the next case, so that its refusal can only come from source and target being
    // the same list.
    BIBModul01::DB_Close(kanal, warOffen);

    logik.zielGewaehlt(path(QStringLiteral("Quelle.ZMP")));
    const auto e = logik.kopieren();
    EXPECT_EQ(e, frmZk4PrLiCopyLogik::Ergebnis::GleichesZiel);
    EXPECT_TRUE(logik.meldung(e).contains(QStringLiteral("Quelle")));
}

}  // namespace ListenDialogeLogikTest

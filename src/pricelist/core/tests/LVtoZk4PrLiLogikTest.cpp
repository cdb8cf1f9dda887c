// The bill-of-quantities import: the fields of positions and service-group
// rows, the rows dropped, the currency number, the long texts copied, the
// sort at the end, the first of two equal position numbers, and refusals
// (a bad price, a short file, a looping long-text chain, a target in use)
// that leave the target as it was.
#include <gtest/gtest.h>

#include <QFile>

#include "base/core/FieldPacking.h"
#include "base/core/QuickPak.h"
#include "pricelist/core/LVtoZk4PrLiLogik.h"
#include "pricelist/core/tests/ImportTestSupport.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"

namespace {

namespace P = zk::pricelist;

// Tests fill `saetze`, keyed by record number, write it out as the bill, import it and read the
// finished list back. The members are public because the refusal cases reach them through an
// LVImport reference, which protected access would not allow from the derived test class.
class LVImport : public PlTest::ListeTest {
public:
    QString lv() const { return path(QStringLiteral("Bau.PLV")); }
    QString plt() const { return path(QStringLiteral("Bau.PLT")); }
    void quelle(const QString& waehrung = QStringLiteral("CHF")) {
        // The texts are written before the rows because the rows store their block numbers: `lt`
        // goes into record 44, `leer` into record 47.
        lt = ImportTest::Text(plt(), 103, QStringLiteral("L"), QStringLiteral("01.02.0030").leftJustified(14),
                              QStringLiteral("{\\rtf1 Langtext der Position}"));
        leer = ImportTest::Text(plt(), 103, QStringLiteral("L"),
                                QStringLiteral("01.02.0040").leftJustified(14), QStringLiteral(" "));
        // Keys are record numbers: the currency sits in record 2, the rows begin at 41. Refusals
        // name the same number, so a damaged `saetze[44]` is reported as "Satz 44".
        saetze[2] = ImportTest::LVKopf2(waehrung);
        // Of the eight rows from here on, four become articles: 42, 44, 46 and 47. The HG and UG
        // rows are dropped, so is the LG row ending in dashes, and 48 repeats the number of 46.
        saetze[41] = ImportTest::LVZeile("HG", QStringLiteral("01"), QStringLiteral("Hauptgruppe"));
        saetze[42] =
            ImportTest::LVZeile("LG", QStringLiteral("01.02"), QStringLiteral("Leistungsgruppe Rohbau"));
        saetze[43] = ImportTest::LVZeile("LG", QStringLiteral("01.--"), QStringLiteral("Ohne Nummer"));
        saetze[44] = ImportTest::LVZeile("  ", QStringLiteral("01.02.0030"),
                                         QStringLiteral("Mauerwerk aus Hochlochziegeln 25 cm dick, XYZ"),
                                         QStringLiteral("m2"), {10.5, 20.25, 30, 40}, lt);
        saetze[45] = ImportTest::LVZeile("UG", QStringLiteral("01.02.01"), QStringLiteral("Untergruppe"));
        // Stands behind 01.02.0030 in the bill, so it precedes it in the list only if the import
        // sorts. The row kind ZZ does not keep it from becoming an article.
        saetze[46] = ImportTest::LVZeile("ZZ", QStringLiteral("01.02.0010"), QStringLiteral("Aushub"),
                                         QStringLiteral("m3"), {1, 2, 3, 4});
        saetze[47] = ImportTest::LVZeile("  ", QStringLiteral("01.02.0040"), QStringLiteral("Leer"),
                                         QStringLiteral("St"), {}, leer);
        // The prices differ from record 46 to show which of the two was kept: an EKPreis of 4
        // means the first, 9 the second.
        saetze[48] = ImportTest::LVZeile("  ", QStringLiteral("01.02.0010"), QStringLiteral("Aushub doppelt"),
                                         QStringLiteral("m3"), {9, 9, 9, 9});
        ImportTest::Satzdatei(lv(), saetze);
    }
    zk::pricelist::ImportErgebnis einlesen(bool langtexte = true) {
        LVtoZk4PrLiLogik l;
        return l.einlesen({lv(), prefix() + QStringLiteral(".ZMP"), langtexte});
    }
    QMap<qint32, QByteArray> saetze;
    qint32 lt = 0, leer = 0;
};

TEST_F(LVImport, PositionsAndGroupRowsBecomeSortedArticles) {
    PlTest::StandardListe(prefix());  // an old list of that name goes as a whole
    quelle();
    const auto e = einlesen();
    ASSERT_TRUE(e.ok) << e.meldung.toStdString();
    // A repeated number does not fail the import, but the message of the successful run has to
    // name it.
    EXPECT_NE(e.meldung.indexOf(QStringLiteral("01.02.0010")), -1) << e.meldung.toStdString();
    ASSERT_EQ(kopf().Kopfsatz.size(), 64);
    EXPECT_EQ(kopf().WaehrNr, 2);  // CHF
    EXPECT_EQ(kopf().PtrRGr, 0);   // nothing of the old list
    // One header and four articles. The header is record 1, so the articles start at satz(2),
    // ordered 01.02, 01.02.0010, 01.02.0030, 01.02.0040.
    ASSERT_EQ(zmp().size(), 5 * P::kZmpSatzLaenge);
    const qint16 heute = qint16(zk::Date2Num());
    const GLTyp::PLSatz g = satz(2), aushub = satz(3), mauer = satz(4), leerPos = satz(5);
    EXPECT_EQ(g.ArtNr, QStringLiteral("01.02         "));
    EXPECT_EQ(g.EH, QStringLiteral("--  "));
    EXPECT_EQ(g.Lo, 0);
    EXPECT_EQ(g.Datum, heute);
    EXPECT_EQ(aushub.ArtBez.trimmed(), QStringLiteral("Aushub"));  // the first of the two
    EXPECT_EQ(aushub.EKPreis, 4);
    EXPECT_EQ(mauer.Kenn, QStringLiteral("L"));
    // The text has 45 characters and the field holds 40, so the name ends after "dick".
    EXPECT_EQ(mauer.ArtBez, QStringLiteral("Mauerwerk aus Hochlochziegeln 25 cm dick, XYZ").left(40));
    EXPECT_EQ(mauer.EH, QStringLiteral("m2  "));
    EXPECT_EQ(mauer.Lo, 10.5);
    EXPECT_EQ(mauer.So, 20.25);
    EXPECT_EQ(mauer.LiPrLief, 30);
    EXPECT_EQ(mauer.EKPreis, 40);
    EXPECT_EQ(mauer.Reserve6, -1);
    ASSERT_GT(mauer.PtrTx, 1);
    EXPECT_EQ(ImportTest::Kette(prefix(), QStringLiteral("T"), mauer.ArtNr, mauer.PtrTx),
              QStringLiteral("{\\rtf1 Langtext der Position}"));
    EXPECT_EQ(leerPos.PtrTx, 0);  // a long text that reads back empty
}

TEST_F(LVImport, WithoutLongTextsTheChainFileStaysEmptyAndAnUnknownCurrencyIsZero) {
    quelle(QStringLiteral("XYZ"));
    ASSERT_TRUE(einlesen(false).ok);
    EXPECT_EQ(kopf().WaehrNr, 0);
    // Record 4 is again 01.02.0030, whose row does point to a text; with long texts switched off
    // that pointer must not reach the list.
    EXPECT_EQ(satz(4).PtrTx, 0);
    qint16 k = 0;
    qint32 h = -1;
    bool w = false;
    QString pfad = prefix() + QStringLiteral(".ZMF");
    ASSERT_TRUE(BIBModul01::DB_Open(pfad, 202, k, h, w));
    BIBModul01::DB_Close(k, w);
    EXPECT_LE(h, 1);
}

TEST_F(LVImport, AnEmptyBillGivesAnEmptyList) {
    // Only the currency record is written, no rows and no .PLT, and the import succeeds although
    // long texts are asked for. EUR gives number 0, the same as an unknown code.
    saetze[2] = ImportTest::LVKopf2(QStringLiteral("EUR"));
    ImportTest::Satzdatei(lv(), saetze);
    ASSERT_TRUE(einlesen().ok);
    EXPECT_EQ(zmp().size(), P::kZmpSatzLaenge);
    EXPECT_EQ(kopf().WaehrNr, 0);
}

TEST_F(LVImport, RefusalsLeaveTheTargetAsItWas) {
    PlTest::StandardListe(prefix());
    const QByteArray vorher = ImportTest::Paar(prefix());
    struct Fall {
        const char* name;
        std::function<void(LVImport&)> verderben;
        const char* meldung;
    } const faelle[] = {
        {"NaN price",
         [](LVImport& t) {
             t.saetze[44] = ImportTest::LVZeile("  ", QStringLiteral("X"), QStringLiteral("X"), {},
                                                {std::nan(""), 0, 0, 0});
         },
         "Satz 44"},
        {"truncated",
         [](LVImport& t) {
             // Record 48 is the last one, so a cut at the end of the file has to be reported
             // against it.
             QFile f(t.lv());
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             ASSERT_TRUE(f.resize(f.size() - 100));
         },
         "Satz 48"},
    };
    for (const Fall& f : faelle) {
        saetze.clear();
        QFile::remove(lv());
        QFile::remove(plt());
        quelle();
        f.verderben(*this);
        // The NaN case changes `saetze`, so the bill must be written again to contain it. The
        // truncated case damages the file itself, and writing it again would undo the cut. The
        // choice hangs on the case's name, so renaming that case would lose its damage.
        if (QString::fromLatin1(f.name) != u"truncated") ImportTest::Satzdatei(lv(), saetze);
        const auto e = einlesen();
        EXPECT_FALSE(e.ok) << f.name;
        EXPECT_NE(e.meldung.indexOf(QString::fromLatin1(f.meldung)), -1)
            << f.name << ": " << e.meldung.toStdString();
        EXPECT_EQ(ImportTest::Paar(prefix()), vorher) << f.name;
    }
    // A long-text chain that loops back on itself.
    saetze.clear();
    QFile::remove(lv());
    QFile::remove(plt());
    quelle();
    {
        QFile f(plt());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // the chain's one block claims two lines and names itself as the next
        const qint64 at = qint64(lt - 1) * 128;
        ASSERT_TRUE(f.seek(at));
        f.write(zk::MKL(2) + zk::MKL(lt));
    }
    ui().expectMessage(QString());
    const auto e = einlesen();
    EXPECT_FALSE(e.ok);
    // Only record 44 points to this chain, so the failure to follow it is reported against that
    // row.
    EXPECT_NE(e.meldung.indexOf(QStringLiteral("Satz 44")), -1) << e.meldung.toStdString();
    EXPECT_EQ(ImportTest::Paar(prefix()), vorher);
}

TEST_F(LVImport, ATargetOpenElsewhereIsRefused) {
    quelle();
    const bool ok = oeffnetNebenEinemEditor([this] { return einlesen().ok; });
    EXPECT_FALSE(ok);
    const QByteArray vorher = ImportTest::Paar(prefix());
    PlTest::StandardListe(prefix());
    QString pfad = prefix() + QStringLiteral(".ZMF");
    qint16 k = 0;
    qint32 h = 0;
    bool w = false;
    // Only the .ZMF is held, while the import is given the path of the .ZMP: an open chain file
    // alone must be enough for a refusal.
    ASSERT_TRUE(BIBModul01::DB_Open(pfad, 201, k, h, w));
    const QByteArray offen = ImportTest::Paar(prefix());
    const auto e = einlesen();
    BIBModul01::DB_Close(k, w);
    EXPECT_FALSE(e.ok);
    EXPECT_NE(e.meldung.indexOf(QStringLiteral("ist geöffnet")), -1);
    EXPECT_EQ(ImportTest::Paar(prefix()), offen);
    (void)vorher;
}

}  // namespace

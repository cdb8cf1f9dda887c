// The material-list import: the four price bases, element n as article n,
// long texts in their RTF frame and notes copied, the header tables of an
// existing target kept, and the currency checked before anything is made.
#include <gtest/gtest.h>

#include <QFile>

#include "base/core/FieldPacking.h"
#include "base/core/QuickPak.h"
#include "pricelist/core/Zk4MatTq4ImpLogik.h"
#include "pricelist/core/tests/ImportTestSupport.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"

namespace {

namespace P = zk::pricelist;
using M = Zk4MatTq4ImpLogik;

// The same five figures go through each basis, so a different result can only come from the basis.
// An unknown basis such as -1 gives 0 like Nullpreis and does not fall back to the list price.
TEST(Zk4MatTq4ImpLogik, PriceBases) {
    struct Fall {
        int basis;
        double preis;
    } const faelle[] = {{M::Listenpreis, 200},
                        {M::KostenAbLieferer, 180},
                        {M::KostenFreiBau, 210},
                        {M::Nullpreis, 0},
                        {-1, 0}};
    for (const Fall& f : faelle)
        EXPECT_DOUBLE_EQ(M::Preis(f.basis, 200, 1000, 5, 15, 500), f.preis) << f.basis;
    // A null text still gives the whole RTF frame of 186 characters, the last six being "\par }";
    // a text is put in just before them.
    EXPECT_EQ(M::Langtext(QString()).size(), 180 + 6);
    EXPECT_TRUE(M::Langtext(QStringLiteral("x")).endsWith(QStringLiteral("\\fs20 x\\par }")));
}

// The source is the set Material.BML, .BMM and .BMF with currency, elements and texts; the target
// is the list at prefix(). The fixture makes no target, so a test that needs an existing one calls
// StandardListe first.
class MatImport : public PlTest::ListeTest {
protected:
    QString basis() const { return path(QStringLiteral("Material")); }
    void bml(const QString& code) {
        ImportTest::Satzdatei(basis() + QStringLiteral(".BML"), {});
        QString p = basis() + QStringLiteral(".BML");
        qint16 k = 0;
        qint32 l = 0;
        bool w = false;
        ASSERT_TRUE(BIBModul01::DB_Open(p, 100, k, l, w));
        EXPECT_TRUE(BIBModul01::DB_WriteByte(k, 1, 220, 71, 4, code));
        BIBModul01::DB_Close(k, w);
    }
    void quelle(double preis = 200) {
        const QString bmf = basis() + QStringLiteral(".BMF");
        const QString k1 = P::KettenSchluessel(QStringLiteral("M-100")),
                      k2 = P::KettenSchluessel(QStringLiteral("M-200"));
        // The texts are written first because the elements store the starts returned here. Both
        // texts of an article share its key and differ by the letter T or A.
        const qint32 lt =
            ImportTest::Text(bmf, P::kTextZeile, QStringLiteral("T"), k1, QStringLiteral("Rohr aus Kupfer"));
        const qint32 anm =
            ImportTest::Text(bmf, P::kTextZeile, QStringLiteral("A"), k1, QStringLiteral("Nur ab Lager"));
        // One blank, not a missing text: M-200 has chains of its own whose content has to count as
        // empty.
        const qint32 leerT =
            ImportTest::Text(bmf, P::kTextZeile, QStringLiteral("T"), k2, QStringLiteral(" "));
        const qint32 leerA =
            ImportTest::Text(bmf, P::kTextZeile, QStringLiteral("A"), k2, QStringLiteral(" "));
        ImportTest::Satzdatei(basis() + QStringLiteral(".BMM"),
                              {{2, ImportTest::Element(QStringLiteral("M-100"), QStringLiteral("Kupferrohr"),
                                                       preis, 1000, 5, 15, 500, lt, anm)},
                               {3, ImportTest::Element(QStringLiteral("M-200"), QStringLiteral("Fitting"), 10,
                                                       0, 0, 0, 0, leerT, leerA)}});
    }
    zk::pricelist::ImportErgebnis einlesen(int basisOption = M::KostenFreiBau) {
        return M().einlesen(
            {basis() + QStringLiteral(".BMM"), prefix() + QStringLiteral(".ZMP"), basisOption});
    }
};

TEST_F(MatImport, ElementsBecomeTheFirstArticlesAndTheHeaderTablesStay) {
    PlTest::StandardListe(prefix());  // six articles, discount groups, CHF
    bml(QStringLiteral("GBP"));
    quelle();
    const auto e = einlesen();
    ASSERT_TRUE(e.ok) << e.meldung.toStdString();
    EXPECT_EQ(e.meldung, QStringLiteral("2 Datensätze neu übernommen, 0 geändert, 0 übersprungen."));
    EXPECT_EQ(kopf().WaehrNr, 6);                      // GBP
    EXPECT_GT(kopf().PtrRGr, 1);                       // the discount groups stay
    EXPECT_EQ(kopf().Kopfsatz.mid(0, 4), zk::MKL(3));  // last record: that of the material list
    // Articles start at record 2, so elements 1 and 2 land in records 2 and 3, over the first two
    // of the six standard articles.
    const GLTyp::PLSatz a = satz(2), b = satz(3);
    EXPECT_EQ(a.ArtNr, QStringLiteral("M-100").leftJustified(14));
    EXPECT_EQ(a.ArtBez.trimmed(), QStringLiteral("Kupferrohr"));
    EXPECT_EQ(a.EH, QStringLiteral("STK "));
    EXPECT_EQ(a.Datum, qint16(zk::Date2Num()));
    // The whole price goes into So: 210 is what KostenFreiBau gives for the figures quelle()
    // stores for M-100.
    EXPECT_EQ(a.Lo, 0);
    EXPECT_DOUBLE_EQ(a.So, 210);
    EXPECT_EQ(a.Reserve7, -1);
    EXPECT_EQ(ImportTest::Kette(prefix(), QStringLiteral("T"), QStringLiteral("M-100"), a.PtrTx),
              M::Langtext(QStringLiteral("Rohr aus Kupfer")));
    EXPECT_EQ(ImportTest::Kette(prefix(), QStringLiteral("A"), QStringLiteral("M-100"), a.PtrAnm),
              QStringLiteral("Nur ab Lager"));
    // The blank text and the blank note of M-200 part ways here: the text still gets a chain
    // holding the frame, the note gets no chain and pointer 0.
    EXPECT_EQ(ImportTest::Kette(prefix(), QStringLiteral("T"), QStringLiteral("M-200"), b.PtrTx),
              M::Langtext(QString()));  // the frame alone
    EXPECT_EQ(b.PtrAnm, 0);             // an empty note
}

TEST_F(MatImport, ACurrencyOutsideTheListIsRefusedBeforeAnythingIsMade) {
    quelle();
    // An unknown code, a blank one, and nullptr for no .BML at all. The type is spelled out
    // because string literals and nullptr together do not let the compiler deduce one.
    for (const char* code : std::initializer_list<const char*>{"XYZ", "    ", nullptr}) {
        // Without this the third round would still find the file of the second.
        QFile::remove(basis() + QStringLiteral(".BML"));
        if (code) bml(QString::fromLatin1(code));
        ui().expectMessage(QStringLiteral("Keine Währung in der Velmar Tavolin Preisliste\n") + basis() +
                           QStringLiteral(" gefunden!"));
        EXPECT_FALSE(einlesen().ok) << (code ? code : "no wage list");
        EXPECT_FALSE(QFile::exists(prefix() + QStringLiteral(".ZMP")));
        // The import must not create the missing .BML while looking for the currency.
        EXPECT_EQ(QFile::exists(basis() + QStringLiteral(".BML")), code != nullptr);
    }
}

TEST_F(MatImport, ABadPriceOrAnOpenTargetLeavesTheTargetAsItWas) {
    PlTest::StandardListe(prefix());
    const QByteArray vorher = ImportTest::Paar(prefix());
    bml(QStringLiteral("EUR"));
    // The price goes into element 1, which is record 2 of the .BMM; the message has to name that
    // record.
    quelle(std::numeric_limits<double>::infinity());
    const auto e = einlesen();
    EXPECT_FALSE(e.ok);
    EXPECT_NE(e.meldung.indexOf(QStringLiteral("Satz 2")), -1) << e.meldung.toStdString();
    EXPECT_EQ(ImportTest::Paar(prefix()), vorher);
    // Both files go so that quelle() builds them from nothing with a finite price; the open target
    // is then the remaining reason to refuse.
    QFile::remove(basis() + QStringLiteral(".BMM"));
    QFile::remove(basis() + QStringLiteral(".BMF"));
    quelle();
    EXPECT_FALSE(oeffnetNebenEinemEditor([this] { return einlesen().ok; }));
}

// A damaged material list: one message naming the file, the list as it was,
// no error dialog of the storage layer.
TEST_F(MatImport, DamagedMaterialListsAreRefusedWhole) {
    bml(QStringLiteral("EUR"));
    quelle();
    const QString bmm = basis() + QStringLiteral(".BMM");
    const QByteArray heil = zk::test::ReadFile(bmm);
    // The first four bytes hold the record count as a little-endian Long. Working on a copy keeps
    // heil intact for the other cases.
    const auto zaehlt = [&](qint32 n) { return QByteArray(heil).replace(0, 4, zk::MKL(n)); };
    struct Fall {
        const char* name;
        QByteArray datei;
    } const faelle[] = {
        {"cut inside the last record", heil.left(heil.size() - 50)},
        {"header counts 0x7FFFFFFF", zaehlt(0x7FFFFFFF)},
        {"header counts -5", zaehlt(-5)},
        {"shorter than its header", heil.left(40)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The target is rebuilt for each case and its bytes are taken after that, so no case
        // depends on what the one before left behind.
        PlTest::StandardListe(prefix());
        const QByteArray vorher = ImportTest::Paar(prefix());
        zk::test::WriteFile(bmm, f.datei);
        const auto e = einlesen();
        EXPECT_FALSE(e.ok);
        EXPECT_TRUE(e.meldung.contains(QStringLiteral("Material.BMM"))) << e.meldung.toStdString();
        EXPECT_EQ(ImportTest::Paar(prefix()), vorher);
    }
}

}  // namespace

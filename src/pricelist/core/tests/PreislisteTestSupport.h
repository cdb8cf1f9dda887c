// Price lists built by the tests: the .ZMP written byte for byte (header and
// sorted articles), the chains of the .ZMF through the chain layer, their
// heads set in the header by field writes.
#pragma once

#include <algorithm>
#include <functional>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"
#include "base/records/PriceListRecords.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/Chains.h"
#include "base/storage/DbKopfsatz.h"
#include "base/storage/FieldAccess.h"
#include "base/storage/RecordFileStore.h"
#include "base/storage/tests/StoreTestSupport.h"
#include "pricelist/core/PreislisteDatei.h"
#include "testsupport/Fixture.h"

namespace PlTest {

namespace P = zk::pricelist;

// An article with number, text, unit, wage, other and discount group.
inline GLTyp::PLSatz Artikel(const QString& nr, const QString& bez, double lo = 0, double so = 0,
                             qint16 rgr = 0, const QString& eh = QStringLiteral("STK")) {
    GLTyp::PLSatz s;
    GLTyp::ArtikelLLeeren(s);
    s.ArtNr = nr;
    s.ArtBez = bez;
    s.EH = eh;
    s.Lo = lo;
    s.So = so;
    s.RGr = rgr;
    return s;
}

// The bytes of a .ZMP: header (decimals, currency) and the articles sorted by number.
inline QByteArray ZmpBytes(QList<GLTyp::PLSatz> artikel, qint16 nachkomma = 2,
                           const QString& waehrung = QStringLiteral("EUR")) {
    std::sort(artikel.begin(), artikel.end(),
              [](const GLTyp::PLSatz& a, const GLTyp::PLSatz& b) { return a.ArtNr < b.ArtNr; });
    BIBModul01::DB_Kopfsatz h;
    h.lastRecord = 1 + static_cast<qint32>(artikel.size());
    h.firstRecord = 2;
    h.formatNumber = zk::storage::Kopfsatz::kFormatNumber;
    h.recordLength = P::kZmpSatzLaenge;
    h.user = QStringLiteral("TEST  ");
    h.firm = QString(40, QLatin1Char(' '));
    GLTyp::PLKopf kopf;
    kopf.Kopfsatz = h.toBytes();
    kopf.Nachkomma = nachkomma;
    kopf.Waehrung = waehrung;
    kopf.WaehrNr = 4;
    QByteArray out = kopf.toBytes();
    out.reserve(out.size() + artikel.size() * P::kZmpSatzLaenge);
    for (const GLTyp::PLSatz& s : artikel) out += s.toBytes();
    return out;
}

// A full 117-character group line.
inline QString GruppenZeile(qint16 nr, const QString& bez, double proz) {
    GLTyp::PLGruppe g;
    g.Nr = nr;
    g.Bez = bez;
    g.Proz = proz;
    return zk::FromAnsi(g.toBytes()).leftJustified(P::kGruppenZeile, QLatin1Char(' '));
}

// Opens `prefix`.ZMF by byte position (creating it) for writing chains.
struct Zmf {
    explicit Zmf(const QString& prefix) {
        QString pfad = prefix + QStringLiteral(".ZMF");
        bool warOffen = false;
        BIBModul01::DB_Open(pfad, 201, kanal, hoechster, warOffen);
        EXPECT_GT(kanal, 0);
    }
    ~Zmf() { BIBModul01::DB_Close(kanal, false); }
    Zmf(const Zmf&) = delete;
    Zmf& operator=(const Zmf&) = delete;

    // Writes `zeilen` (index 0 unused) as a chain; its head.
    qint32 Kette(const QString& art, const QString& schluessel, qint16 breite, const QStringList& zeilen) {
        QStringList z = QStringList{QString()} + zeilen;
        QList<qint32> bloecke(z.size() + 1, 0);
        qint16 anzahl = static_cast<qint16>(zeilen.size());
        EXPECT_TRUE(BIBModul01::DB_Folgedaten(2, QString(), breite, art, schluessel, kanal, hoechster, z,
                                              bloecke, anzahl));
        return bloecke[1];
    }
    qint32 Text(const QString& art, const QString& artNr, const QString& text) {
        QList<qint32> bloecke(200, 0);
        QString t = text;
        EXPECT_TRUE(BIBModul01::DB_TextLines(2, P::kTextZeile, art, P::KettenSchluessel(artNr), kanal,
                                             hoechster, bloecke, t, 32));
        return bloecke[1];
    }

    qint16 kanal = 0;
    qint32 hoechster = 0;
};

// Writes a 32-bit chain head into field `feld` of record `satz` of the .ZMP
// (the header or an article).
inline void KopfZeiger(const QString& prefix, qint32 satz, P::FeldStelle feld, qint32 wert) {
    QString pfad = prefix + QStringLiteral(".ZMP");
    qint16 kanal = 0;
    qint32 last = 0;
    bool warOffen = false;
    BIBModul01::DB_Open(pfad, 101, kanal, last, warOffen);
    ASSERT_GT(kanal, 0);
    EXPECT_TRUE(BIBModul01::DB_WriteByte(kanal, satz, P::kZmpSatzLaenge, feld.pos, feld.laenge,
                                         QVariant::fromValue(wert)));
    BIBModul01::DB_Close(kanal, warOffen);
}

// Discount groups as a chain of the .ZMF, its head in the header.
inline void RabattGruppen(const QString& prefix, const QList<std::pair<qint16, double>>& gruppen) {
    QStringList zeilen;
    for (const auto& [nr, proz] : gruppen)
        zeilen << GruppenZeile(nr, QStringLiteral("Gruppe %1").arg(nr), proz);
    qint32 kopf = 0;
    {
        Zmf zmf(prefix);
        kopf = zmf.Kette(QStringLiteral("r"), QString(), P::kGruppenZeile, zeilen);
    }
    KopfZeiger(prefix, 1, P::kKopfPtrRGr, kopf);
}

// The standard fixture list "Liste": 3 decimals, "CHF", discount groups 1, 2
// and 5, five articles and a text row.
inline QList<GLTyp::PLSatz> StandardArtikel() {
    return {
        Artikel(QStringLiteral("1000"), QStringLiteral("KUPFERROHR 1/2 ZOLL"), 10, 5, 1),
        Artikel(QStringLiteral("1010"), QStringLiteral("Rohr Kupfer 1 2"), 20, 0, 2),
        Artikel(QStringLiteral("1020"), QStringLiteral("STAHLROHR"), 30, 0, 5),
        Artikel(QStringLiteral("2000"), QStringLiteral("Überschrift"), 0, 0, 0, QStringLiteral("--")),
        Artikel(QStringLiteral("2010"), QStringLiteral("Dichtung von müller"), 1.2345, 0, 3),
        Artikel(QStringLiteral("AB10"), QStringLiteral("ABDECKUNG"), 100, 50, 0),
    };
}

inline void StandardListe(const QString& prefix) {
    zk::test::WriteFile(prefix + QStringLiteral(".ZMP"),
                        ZmpBytes(StandardArtikel(), 3, QStringLiteral("CHF")));
    RabattGruppen(prefix, {{1, 10.0}, {2, 20.0}, {5, -10.0}});
}

// A test over the list "Liste" of the test folder, its .ZMP read back byte
// for byte.
class ListeTest : public zk::test::Fixture {
protected:
    QString prefix() const { return path(QStringLiteral("Liste")); }
    QByteArray zmp() const { return zk::test::ReadFile(prefix() + QStringLiteral(".ZMP")); }
    GLTyp::PLSatz satz(int satzNr) const {
        return GLTyp::PLSatz::fromBytes(zmp().mid((satzNr - 1) * P::kZmpSatzLaenge, P::kZmpSatzLaenge));
    }
    GLTyp::PLKopf kopf() const { return GLTyp::PLKopf::fromBytes(zmp()); }
    // Whether `oeffnen` succeeds in another copy of the program while this
    // one holds the standard list open for editing (mode 103).
    bool oeffnetNebenEinemEditor(const std::function<bool()>& oeffnen) {
        StandardListe(prefix());
        QString pfad = prefix() + QStringLiteral(".ZMP");
        qint16 editor = 0;
        qint32 last = 0;
        bool warOffen = false;
        BIBModul01::DB_Open(pfad, 103, editor, last, warOffen);
        EXPECT_GT(editor, 0);
        const int geoeffnet = StoreTest::InChild([&] { return oeffnen() ? 1 : 0; });
        BIBModul01::DB_Close(editor, warOffen);
        return geoeffnet != 0;
    }
};

}  // namespace PlTest

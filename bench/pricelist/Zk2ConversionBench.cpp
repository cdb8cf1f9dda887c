// The take-over of a generation-2 price list of 30,000 articles, each with a
// three-line long text and a one-line note, and 50 discount groups, against
// writing the same article records and chains through the storage layer
// (the texts joined beforehand). Both write into a fresh list each run; the
// old files are made here, from a fixed pattern, in a temporary folder.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"
#include "base/records/PriceListRecords.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/FieldAccess.h"
#include "base/storage/RecordFileStore.h"
#include "pricelist/core/PreislisteDatei.h"
#include "pricelist/core/Zk2PreislisteKonvertieren.h"
#include "pricelist/core/Zk2Texte.h"

namespace Zk2ConversionBenchDetail {

namespace P = zk::pricelist;

constexpr int kArtikel = 30000;
constexpr int kGruppen = 50;

// Comparing the byte count makes a short write a failure too.
bool Schreiben(const QString& pfad, const QByteArray& bytes) {
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The old list, and what the conversion writes of it, prepared for the plain writes.
struct Quelle {
    QTemporaryDir dir;
    QString zs;
    bool built = false;
    QList<QByteArray> saetze;  // the new records, chain heads left 0
    // gruppen starts with an empty entry so that group g sits at index g; PlainWrite leaves that
    // entry out of its count.
    QStringList langtexte, notizen, gruppen{QString()};

    Quelle() {
        zs = dir.filePath(QStringLiteral("ALT.ZS"));
        P::Zk2Kopf kopf;
        // Record 1 is the head and the articles fill records 2 to 30001, so the last record is the
        // article count plus one.
        kopf.Letzter = kArtikel + 1;
        // The head is padded to the size of an article record, so article i starts at byte (i + 1)
        // * kSize.
        QByteArray zsBytes = kopf.toBytes().leftJustified(P::Zk2Artikel::kSize, '\0');
        // A zero record takes the place of text record 1, so the first text line is record 2 and 0
        // is free to mean the end of a chain.
        QByteArray zsf(P::Zk2TextZeile::kSize, '\0');
        // The next free text record. Each article uses four: article 0 takes 2 to 4 for the long
        // text and 5 for the note, and article 1 begins at 6.
        qint32 satz = 2;
        for (int i = 0; i < kArtikel; ++i) {
            P::Zk2Artikel a;
            a.ArtNr = QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0'));
            a.ArtBez = QStringLiteral("KUPFERROHR %1 ZOLL").arg(i % 7);
            a.EH = QStringLiteral("m");
            a.Lo = i % 100;
            a.So = 1.5;
            a.RGr = static_cast<qint16>(i % kGruppen);
            a.Tag = QStringLiteral("05");
            a.Monat = QStringLiteral("11");
            a.Jahr = QStringLiteral("97");
            // The first two lines end in a divided word, so joining them has real work to do.
            const QStringList lang{QStringLiteral("Kupferrohr nach DIN EN 1057, hart, in Stan-"),
                                   QStringLiteral("genlaengen zu 5 m, fuer Trinkwasser und Hei-"),
                                   QStringLiteral("zung, Artikel %1").arg(i)};
            const QStringList notiz{QStringLiteral("Lieferant Nr %1").arg(i % 13)};
            // Taken before the loop moves satz on, so it names the first line of the chain.
            a.PtrTx = satz;
            // Each line points to the next and the last one to 0. For article 0 that is 2 to 3, 3
            // to 4, 4 to 0.
            for (int z = 0; z < lang.size(); ++z, ++satz)
                zsf += Zeile(z + 1 < lang.size() ? satz + 1 : 0, lang[z]);
            a.PtrAnm = satz;
            zsf += Zeile(0, notiz[0]);
            ++satz;
            // Must follow the setting of both pointers, which go into these bytes.
            zsBytes += a.toBytes();
            GLTyp::PLSatz s;
            GLTyp::ArtikelLLeeren(s);
            s.ArtNr = a.ArtNr;
            s.ArtBez = a.ArtBez.trimmed();
            s.EH = a.EH.trimmed();
            s.Lo = a.Lo;
            s.So = a.So;
            s.RGr = a.RGr;
            s.Datum = P::Zk2Datum(a.Tag, a.Monat, a.Jahr);
            saetze << s.toBytes();
            // Joined here, outside the timed loops, so the plain writes are spared this work while
            // the conversion has to do it.
            langtexte << modZk4_01::Zk2ZeilenVerbinden(lang, true, false);
            notizen << modZk4_01::Zk2ZeilenVerbinden(notiz, false, false);
        }
        // A zero record comes first, so group g starts at byte g * kSize.
        QByteArray rab(P::Zk2Rabatt::kSize, '\0');
        for (int g = 1; g <= kGruppen; ++g) {
            P::Zk2Rabatt r;
            r.Name = QStringLiteral("Gruppe %1").arg(g);
            r.Proz = g % 20;
            rab += r.toBytes();
            GLTyp::PLGruppe pg;
            pg.Nr = static_cast<qint16>(g);
            pg.Bez = r.Name;
            pg.Proz = r.Proz;
            // The record's bytes become text padded to the fixed line width with which PlainWrite
            // stores the groups.
            gruppen << zk::FromAnsi(pg.toBytes()).leftJustified(P::kGruppenZeile, QLatin1Char(' '));
        }
        built = Schreiben(zs, zsBytes) && Schreiben(dir.filePath(QStringLiteral("ALT.ZSF")), zsf) &&
                Schreiben(dir.filePath(QStringLiteral("ALT.RAB")), rab);
    }
    static QByteArray Zeile(qint32 naechster, const QString& text) {
        P::Zk2TextZeile z;
        z.Naechster = naechster;
        z.Zeile = text;
        return z.toBytes();
    }
};

// Both benchmarks share one source, built at the first call.
Quelle& TheSource() {
    static Quelle q;
    return q;
}

// Removes both files of a target list, so that a run does not meet the records of the one before.
void Entfernen(const QString& prefix) {
    QFile::remove(prefix + QStringLiteral(".ZMP"));
    QFile::remove(prefix + QStringLiteral(".ZMF"));
}

// Writes one text as a chain and returns the number of its first record. The block list grows with
// the text: 100 characters at a width of 40 give 6 entries. kanal and hoechster are references, so
// their state carries over from chain to chain.
qint32 Kette(qint16 breite, const QString& art, const QString& schluessel, QString text, qint16& kanal,
             qint32& hoechster) {
    QList<qint32> bloecke(text.size() / breite + 4, 0);
    (void)BIBModul01::DB_TextLines(2, breite, art, schluessel, kanal, hoechster, bloecke, text, 32);
    return bloecke.at(1);
}

// The same records and chains written straight through the storage layer.
bool PlainWrite(const Quelle& q, const QString& prefix) {
    QString zmpPfad = prefix + QStringLiteral(".ZMP"), zmfPfad = prefix + QStringLiteral(".ZMF");
    qint16 zmp = 0, zmf = 0;
    qint32 last = 0, hoechster = 0;
    bool w1 = false, w2 = false;
    BIBModul01::DB_Open(zmpPfad, 101, zmp, last, w1);
    BIBModul01::DB_Open(zmfPfad, 201, zmf, hoechster, w2);
    bool ok = zmp > 0 && zmf > 0;
    // Offsets are looked up once, ahead of the loop. The result is used unchecked, so both names
    // must exist in kFields.
    const int tx = GLTyp::FindField(GLTyp::PLSatz::kFields, "PtrTx")->offset;
    const int anm = GLTyp::FindField(GLTyp::PLSatz::kFields, "PtrAnm")->offset;
    for (qsizetype i = 0; i < q.saetze.size() && ok; ++i) {
        // A copy, so the prepared records keep their zero chain heads for the next run.
        QByteArray satz = q.saetze.at(i);
        // Exactly 15 characters: shorter numbers are filled with blanks and longer ones cut.
        const QString key = GLTyp::PLSatz::fromBytes(satz).ArtNr.leftJustified(15, QLatin1Char(' '), true);
        // The chains are written before the record because their first record numbers go into it,
        // over the four bytes of each field.
        satz.replace(
            tx, 4,
            zk::MKL(Kette(P::kTextZeile, QStringLiteral("T"), key, q.langtexte.at(i), zmf, hoechster)));
        satz.replace(
            anm, 4, zk::MKL(Kette(P::kTextZeile, QStringLiteral("A"), key, q.notizen.at(i), zmf, hoechster)));
        // Article 0 goes to record 2, as record 1 is the head.
        ok = zk::storage::PutRecord(zmp, qint32(i + 2), satz).ok();
    }
    // The last record number, 30001 for 30,000 articles.
    ok = ok && BIBModul01::DB_PutIndex(qint32(q.saetze.size() + 1), zmp);
    QStringList zeilen = q.gruppen;
    QList<qint32> bloecke(zeilen.size() + 1, 0);
    // 51 entries less the empty first one give 50 groups.
    qint16 anzahl = static_cast<qint16>(zeilen.size() - 1);
    // The order matters: the groups are written first, which fills bloecke, and then the start of
    // their chain is put into record 1. An earlier failure skips both.
    ok = ok &&
         BIBModul01::DB_Folgedaten(2, QString(), P::kGruppenZeile, QStringLiteral("r"), QString(), zmf,
                                   hoechster, zeilen, bloecke, anzahl) &&
         BIBModul01::DB_WriteByte(zmp, 1, P::kZmpSatzLaenge, P::kKopfPtrRGr.pos, P::kKopfPtrRGr.laenge,
                                  QVariant::fromValue(bloecke.at(1)));
    // Reached after a failure as well, so the channels are closed before the result is returned.
    BIBModul01::DB_Close(zmf, w2);
    BIBModul01::DB_Close(zmp, w1);
    return ok;
}

}  // namespace Zk2ConversionBenchDetail

static void BM_PlainRecordsAndChains30000(benchmark::State& state) {
    namespace D = Zk2ConversionBenchDetail;
    D::Quelle& q = D::TheSource();
    if (!q.built) return state.SkipWithError("the old list could not be written");
    // A target name of its own, so the two benchmarks do not touch each other's list.
    const QString ziel = q.dir.filePath(QStringLiteral("Plain"));
    for (auto _ : state) {
        state.PauseTiming();
        D::Entfernen(ziel);
        state.ResumeTiming();
        if (!D::PlainWrite(q, ziel)) return state.SkipWithError("the plain write failed");
    }
}
BENCHMARK(BM_PlainRecordsAndChains30000)->Unit(benchmark::kMillisecond);

static void BM_Zk2Conversion30000(benchmark::State& state) {
    namespace D = Zk2ConversionBenchDetail;
    D::Quelle& q = D::TheSource();
    if (!q.built) return state.SkipWithError("the old list could not be written");
    const QString ziel = q.dir.filePath(QStringLiteral("Neu"));
    for (auto _ : state) {
        state.PauseTiming();
        D::Entfernen(ziel);
        state.ResumeTiming();
        // Any result other than Konvertiert stops the benchmark with an error.
        if (D::P::Zk2PreislisteUebernehmen(q.zs, ziel) != D::P::Zk2Ergebnis::Konvertiert)
            return state.SkipWithError("the conversion failed");
    }
}
BENCHMARK(BM_Zk2Conversion30000)->Unit(benchmark::kMillisecond);

// The library's own main is enough here, as no fonts and so no QGuiApplication are needed.
BENCHMARK_MAIN();

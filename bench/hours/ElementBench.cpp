// The record routines of the material elements (exchange kind 2) against
// packing and unpacking the same fields directly: 10,000 elements, every
// column of the kind exported to its cell text and imported from it into
// a blank element (in memory, the additional fields included, no chains),
// once through the column table and the record routines, once by a
// hand-written conversion of each field (the additional fields kept in the
// material list's record class, the numbers read and written as the
// exchange's cells hold them).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "base/core/AnsiCodec.h"
#include "base/core/QuickPak.h"
#include "base/records/PriceListRecords.h"
#include "hours/core/ElementZusatzfelder.h"
#include "hours/core/ExImSatzRoutinen.h"
#include "hours/core/SatzWerte.h"
#include "office/core/ExImContrLogik.h"
#include "office/core/ExImZahlen.h"
#include "office/core/ExcelMappe.h"

namespace ElementBenchDetail {

constexpr int kElemente = 10000;

using zk::hours::Zusatzfeld;
// The material list's record class as the exchange kinds reach it.
using BMZusatz = zk::hours::ElementZusatzZugriff<BMZusFelderCls>;

struct Element {
    GLTyp::BMSatzM satz;
    QString name, einheit;
    double gemKosten = 0, nebMat = 0;
};

std::vector<Element> Elemente() {
    std::vector<Element> alle(kElemente);
    for (int i = 0; i < kElemente; ++i) {
        Element& e = alle[static_cast<size_t>(i)];
        GLTyp::BMSatzM& m = e.satz;
        GLTyp::ArtikelMLeeren(m);
        m.ArtNr = QStringLiteral("M%1").arg(i, 8, 10, QLatin1Char('0')).leftJustified(14);
        m.ArtBez = QStringLiteral("Material %1 aus dem Katalog").arg(i).leftJustified(40);
        m.EH = QStringLiteral("Stk ");
        m.Datum = static_cast<qint16>(16000 + i % 1000);
        m.Anleger = QStringLiteral("AB    ");
        m.Feld69 = QByteArray::fromHex("06000000");
        m.Feld73 = 0.25 * i, m.Feld109 = static_cast<qint16>(i % 10), m.Feld111 = -1, m.Feld113 = 3;
        m.Feld115 = static_cast<qint16>(i % 9000), m.Feld117 = 123, m.Feld119 = 3.5 + i;
        m.Feld127 = static_cast<qint16>(i % 3000), m.Feld129 = 1.25, m.Feld137 = 2.0;
        m.Feld153 = 1250, m.Feld155 = 0.5F, m.Feld159 = 0.25F;
        m.Feld163 = QStringLiteral("Hersteller"), m.Feld173 = QStringLiteral("Liefer  "), m.Feld183 = 1.0001;
        m.Feld203 = QStringLiteral("AB  ");
        e.name = QStringLiteral("Material %1").arg(i);
        e.einheit = QStringLiteral("pc");
        e.gemKosten = 2.5, e.nebMat = 0.5;
    }
    return alle;
}

void Pruefen(benchmark::State& state, const GLTyp::BMSatzM& ist, const GLTyp::BMSatzM& soll) {
    if (!(ist == soll)) state.SkipWithError("the element read back differs");
}

// Through the record routines: every column's export value as the text the
// run writes, then every cell imported into a blank element.
void BM_Kind2RecordRoutines(benchmark::State& state) {
    const std::vector<Element> alle = Elemente();
    zk::hours::ExImSatzRoutinen routinen;
    routinen.Zuschlaege = [](int e) { return e * 0.5; };
    zk::office::ExImContrLogik aus, ein;
    aus.Aufsetzen(2, 1);
    ein.Aufsetzen(2, 0);
    zk::office::UebernahmeOptionen o;
    o.set(zk::office::UebernahmeOptionen::kNeueImportieren, true);
    const QStringList felder = aus.FeldNamen;
    std::vector<QString> zellen(static_cast<size_t>(felder.size()));
    for (auto _ : state) {
        for (const Element& e : alle) {
            aus.MaterialSatz = e.satz;
            auto z = std::make_unique<BMZusatz>(nullptr);
            z->setBezeichnungZweitSprache(e.name);
            z->setEinheitZweitSprache(e.einheit);
            z->Setzen(Zusatzfeld::MatGemKosten, QString(), e.gemKosten);
            z->Setzen(Zusatzfeld::NebMat, QString(), e.nebMat);
            aus.Zusatzfelder = std::move(z);
            for (int c = 0; c < felder.size(); ++c)
                zellen[static_cast<size_t>(c)] = modExpImp::ZellText(routinen.ExportRecord(aus, felder[c]));

            GLTyp::ArtikelMLeeren(ein.MaterialSatz);
            ein.Zusatzfelder = std::make_unique<BMZusatz>(nullptr);
            for (int c = 0; c < felder.size(); ++c) {
                QString w = zellen[static_cast<size_t>(c)];
                if (!routinen.Einlesen(ein, felder[c], o, w)) state.SkipWithError("a cell did not convert");
            }
            Pruefen(state, ein.MaterialSatz, e.satz);
        }
    }
    state.counters["elements"] = kElemente;
}
BENCHMARK(BM_Kind2RecordRoutines)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

// The cells of one element, packed by hand: the record's fields and the
// additional fields (kept in the material list's record class) as the texts
// the run writes.
void FeldTexte(const Element& e, std::vector<QString>& z) {
    using modExpImp::ZellText;
    const auto jn = [](const QByteArray& b, int n) {
        return zk::GetBit(b, n) ? QStringLiteral("J") : QStringLiteral("N");
    };
    const auto index = [](qint16 i) {
        return i >= 0 && i <= 199 ? ZellText(QVariant::fromValue(i)) : QString();
    };
    const GLTyp::BMSatzM& m = e.satz;
    BMZusFelderCls zusatz;
    zusatz.setBezeichnungZweitSprache(e.name);
    zusatz.setEinheitZweitSprache(e.einheit);
    zusatz.setMatGemKosten(e.gemKosten);
    zusatz.setNebMat(e.nebMat);
    z[0] = m.ArtNr.trimmed(), z[1] = m.ArtBez.trimmed(), z[2] = QString(), z[3] = m.EH.trimmed();
    z[4] = ZellText(m.Feld119), z[5] = ZellText(m.Feld127 / 100.0), z[6] = m.Feld203;
    z[7] = ZellText(m.Feld129), z[8] = ZellText(zusatz.MatGemKosten()), z[9] = ZellText(m.Feld137);
    z[10] = ZellText(zusatz.NebMat()), z[11] = ZellText(m.Feld153 / 100.0);
    z[12] = ZellText(QVariant::fromValue(m.Feld155)), z[13] = ZellText(QVariant::fromValue(m.Feld159));
    z[14] = m.Feld173.trimmed(), z[15] = ZellText(m.Feld183), z[16] = jn(m.Feld69, 6);
    z[17] = jn(m.Feld69, 5), z[18] = m.Feld163.trimmed(), z[19] = ZellText(m.Feld73);
    z[20] = m.Datum > 0 ? zk::ENum2Date(m.Datum) : QString(),
    z[21] = ZellText(QVariant::fromValue(m.Feld115));
    z[22] = ZellText(QVariant::fromValue(m.Feld117)), z[23] = index(m.Feld109), z[24] = index(m.Feld111);
    z[25] = index(m.Feld113), z[26] = ZellText((m.Feld109 + 1 + m.Feld111 + 1 + m.Feld113 + 1) * 0.5);
    z[27] = QString(), z[28] = QString(), z[29] = jn(m.Feld69, 4);
    z[30] = zusatz.BezeichnungZweitSprache(), z[31] = zusatz.EinheitZweitSprache(), z[32] = m.Anleger;
}

// An element read back from its cells by hand: numbers by the program's
// locale (0 for none), whole numbers rounded half to even, texts at their
// field's width, capitals by the one-byte table, dates as day numbers.
struct Gelesen {
    GLTyp::BMSatzM satz;
    BMZusFelderCls zusatz;
};

void FelderLesen(const std::vector<QString>& z, Gelesen& g) {
    const auto zahl = [](const QString& t) { return zk::office::ZahlAusText(t).value_or(0.0); };
    const auto ganz = [&](const QString& t, double f = 1.0) {
        const double r = std::nearbyint(zahl(t) * f);
        return std::isfinite(r) && r >= -32768.0 && r <= 32767.0 ? static_cast<qint16>(r) : qint16(0);
    };
    const auto text = [](const QString& t, int w) { return t.leftJustified(w, QLatin1Char(' '), true); };
    const auto gross = [](const QString& t) { return zk::FromAnsi(zk::AnsiUpper(zk::ToAnsi(t))); };
    const auto code = [&](const QString& t) { return t.trimmed().isEmpty() ? qint16(-1) : ganz(t); };
    const auto tag = [](const QString& t) {
        const int d = zk::EDate2Num(t);
        if (d == zk::kNotADate) return static_cast<qint16>(zk::Date2Num());
        return d < -32768 || d > 32767 ? qint16(0) : static_cast<qint16>(d);
    };
    GLTyp::BMSatzM& n = g.satz;
    GLTyp::ArtikelMLeeren(n);
    n.ArtNr = text(z[0], 14), n.ArtBez = text(z[1], 40), n.EH = text(z[3], 4);
    n.Feld119 = zahl(z[4]), n.Feld127 = ganz(z[5], 100.0), n.Feld203 = text(gross(z[6]), 4);
    n.Feld129 = zahl(z[7]), g.zusatz.setMatGemKosten(zahl(z[8]));
    n.Feld137 = zahl(z[9]), g.zusatz.setNebMat(zahl(z[10]));
    n.Feld153 = ganz(z[11], 100.0), n.Feld155 = static_cast<float>(zahl(z[12]));
    n.Feld159 = static_cast<float>(zahl(z[13])), n.Feld173 = text(z[14], 8), n.Feld183 = zahl(z[15]);
    zk::SetBit(n.Feld69, 6, gross(z[16]) == QLatin1String("J"));
    zk::SetBit(n.Feld69, 5, gross(z[17]) == QLatin1String("J"));
    n.Feld163 = text(z[18], 10), n.Feld73 = zahl(z[19]), n.Datum = tag(z[20]);
    n.Feld115 = ganz(z[21]), n.Feld117 = ganz(z[22]);
    n.Feld109 = code(z[23]), n.Feld111 = code(z[24]), n.Feld113 = code(z[25]);
    g.zusatz.setBezeichnungZweitSprache(z[30].trimmed()), g.zusatz.setEinheitZweitSprache(z[31].trimmed());
    n.Anleger = text(z[32].trimmed(), 6);
}

// Whether the hand-written conversion gives every element's cells as the
// record routines give them and reads back the same element and additional
// fields: checked once, before the floor is timed.
bool WieDieRoutinen(const std::vector<Element>& alle) {
    zk::hours::ExImSatzRoutinen routinen;
    routinen.Zuschlaege = [](int e) { return e * 0.5; };
    zk::office::ExImContrLogik aus;
    aus.Aufsetzen(2, 1);
    const QStringList felder = aus.FeldNamen;
    if (felder.size() != 33) return false;
    std::vector<QString> z(33);
    for (const Element& e : alle) {
        aus.MaterialSatz = e.satz;
        auto zusatz = std::make_unique<BMZusatz>(nullptr);
        zusatz->setBezeichnungZweitSprache(e.name);
        zusatz->setEinheitZweitSprache(e.einheit);
        zusatz->Setzen(Zusatzfeld::MatGemKosten, QString(), e.gemKosten);
        zusatz->Setzen(Zusatzfeld::NebMat, QString(), e.nebMat);
        aus.Zusatzfelder = std::move(zusatz);
        FeldTexte(e, z);
        for (int c = 0; c < felder.size(); ++c)
            if (modExpImp::ZellText(routinen.ExportRecord(aus, felder[c])) != z[static_cast<size_t>(c)])
                return false;
        Gelesen g;
        FelderLesen(z, g);
        if (!(g.satz == e.satz) || g.zusatz.MatGemKosten() != e.gemKosten || g.zusatz.NebMat() != e.nebMat ||
            g.zusatz.BezeichnungZweitSprache() != e.name || g.zusatz.EinheitZweitSprache() != e.einheit)
            return false;
    }
    return true;
}

// The same fields packed to their cell texts and unpacked by hand.
void BM_Kind2FieldsDirectly(benchmark::State& state) {
    const std::vector<Element> alle = Elemente();
    if (!WieDieRoutinen(alle)) return state.SkipWithError("the hand-written cells differ from the routines'");
    std::vector<QString> z(33);
    for (auto _ : state) {
        for (const Element& e : alle) {
            FeldTexte(e, z);
            Gelesen g;
            FelderLesen(z, g);
            Pruefen(state, g.satz, e.satz);
            benchmark::DoNotOptimize(g);
        }
    }
    state.counters["elements"] = kElemente;
}
BENCHMARK(BM_Kind2FieldsDirectly)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

}  // namespace ElementBenchDetail

BENCHMARK_MAIN();

// A phase of 5,000 positions (ten-line long texts, split prices, three-row
// quantity calculations): OnlvSave (build, write, read back and check) and
// OnlvLoad (read and check) of the file library, against the floor of
// writing and parsing the same element tree with pugixml alone.
//
// Each runs for at least two seconds: the first save of a process costs
// several times the later ones (the heap is still growing), and timed on
// its own it would be the only iteration measured.
#include <memory>

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <pugixml.hpp>

#include "a2063/library/A2063XmlForm.h"
#include "a2063/library/XmlExchangeLibrary.h"

namespace A2063Bench {

using namespace zk::a2063;

constexpr int kPositionen = 5000;

AbfComPhase GrossePhase() {
    AbfComPhase p;
    p.A2063Version = 3;
    p.PhasenArt = 5;
    p.Header = std::make_shared<AbfComHeader>();
    p.Header->Bezeichnung = QStringLiteral("Wohnanlage Süd");
    p.Header->Preisangaben = std::make_shared<AbfComPreisangaben>();
    p.Header->UStListe.Add()->Satz = 20;
    p.PositionsListe.reserve(kPositionen);
    QString langtext;
    for (int z = 0; z < 10; ++z)
        langtext += QStringLiteral(
                        "<p>Zeile %1 des Langtextes mit Lücke <bl Nr=\"%1\">Wert</bl> und Umlauten äöü.</p>")
                        .arg(z);
    for (int i = 0; i < kPositionen; ++i) {
        auto pos = p.PositionsListe.Add();
        pos->PosNr = QStringLiteral("%1.%2")
                         .arg(i / 100, 2, 10, QLatin1Char('0'))
                         .arg(i % 100, 4, 10, QLatin1Char('0'));
        pos->Art = 5;
        pos->Einheit = QStringLiteral("m³");
        pos->Menge = 12.5 + i;
        pos->TextDaten = std::make_shared<AbfComTextDaten>();
        pos->TextDaten->Kurztext = QStringLiteral("Aushub Position %1").arg(i);
        pos->TextDaten->Langtext = langtext;
        pos->PositionsPreis = std::make_shared<AbfComPositionPreis>();
        pos->PositionsPreis->Anteil1 = 10.25 + i * 0.01;
        pos->PositionsPreis->Anteil2 = 3.75;
        pos->PositionsPreis->Einheitspreis = 14 + i * 0.01;
        for (int z = 1; z <= 3; ++z) {
            auto zeile = pos->Berechnungszeilen.Add();
            zeile->Zeilennummer = z;
            zeile->Inhalt = std::make_shared<AbfComFormel>();
            zeile->Inhalt->FreieFormel = QStringLiteral("2.5*%1*1.2").arg(z);
            zeile->Inhalt->Ergebnis = 3.0 * z;
        }
    }
    return p;
}

struct Umgebung {
    QTemporaryDir ordner;
    AbfComPhase phase = GrossePhase();
    QString datei = ordner.filePath(QStringLiteral("bench.onlv"));
};

Umgebung& Daten() {
    static Umgebung u;
    return u;
}

void OnlvSave(benchmark::State& state) {
    XmlExchangeLibrary lib;
    const Umgebung& u = Daten();  // the phase is built before the clock runs
    for (auto _ : state) {
        AbfComValidationResults r;
        if (!lib.OnlvSave(u.phase, r, u.datei, {}).ok()) state.SkipWithError("OnlvSave failed");
    }
}
BENCHMARK(OnlvSave)->Unit(benchmark::kMillisecond)->MinTime(2);

void OnlvLoad(benchmark::State& state) {
    XmlExchangeLibrary lib;
    AbfComValidationResults r;
    lib.OnlvSave(Daten().phase, r, Daten().datei, {});
    for (auto _ : state) {
        AbfComPhase p;
        std::shared_ptr<AbfComValidationResults> ergebnis;
        if (!lib.OnlvLoad(p, Daten().datei, ergebnis).ok() || p.PositionsListe.Count() != kPositionen)
            state.SkipWithError("OnlvLoad failed");
    }
}
BENCHMARK(OnlvLoad)->Unit(benchmark::kMillisecond)->MinTime(2);

// The floor: the same element tree, already built, written to a file, and
// that file parsed, by pugixml alone.
void PugixmlWrite(benchmark::State& state) {
    pugi::xml_document doc;
    PhaseSchreiben(doc, Daten().phase, TraegerArt::ONLV);
    const std::string pfad = (Daten().datei + QStringLiteral(".floor")).toStdString();
    for (auto _ : state)
        if (!doc.save_file(pfad.c_str(), "\t", pugi::format_default, pugi::encoding_utf8))
            state.SkipWithError("save failed");
}
BENCHMARK(PugixmlWrite)->Unit(benchmark::kMillisecond)->MinTime(2);

void PugixmlParse(benchmark::State& state) {
    pugi::xml_document doc;
    PhaseSchreiben(doc, Daten().phase, TraegerArt::ONLV);
    const std::string pfad = (Daten().datei + QStringLiteral(".floor")).toStdString();
    doc.save_file(pfad.c_str());
    for (auto _ : state) {
        pugi::xml_document gelesen;
        if (!gelesen.load_file(pfad.c_str())) state.SkipWithError("parse failed");
    }
}
BENCHMARK(PugixmlParse)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace A2063Bench

BENCHMARK_MAIN();

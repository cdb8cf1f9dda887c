// The round trip of a bill of quantities of 5,000 positions (each with a
// ten-line long text, a split price and a quantity calculation of three
// rows): LVExport of the project as a data carrier, then LVImport of the
// carrier into an empty project. Against the floor of writing and reading
// the same ".PLV" records, ".PLT" chains and ".PAV"/".PAF" sheets through the
// storage layer directly, the long texts' conversion left to a figure of
// its own. The variant without the edit control shows the
// share of the text conversions.
#include <optional>
#include <vector>

#include <benchmark/benchmark.h>

#include <QFile>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include "a2063/core/ABFComCls.h"
#include "a2063/core/ProjektLV.h"
#include "a2063/core/RtfXhtmlDirekt.h"
#include "a2063/core/XhtmlConverter.h"
#include "a2063/core/XhtmlRtfDirekt.h"
#include "a2063/library/XmlExchangeLibrary.h"
#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/records/BillOfQuantitiesRecords.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/HeaderIo.h"
#include "base/storage/RecordFileStore.h"
#include "bench/a2063/LVBenchKopf.h"
#include "printengine/core/PrintEngine.h"
#include "richtext/core/ControlHtmlText.h"
#include "richtext/core/RtfPlainText.h"

namespace LVRundreiseBench {

using namespace zk::a2063;

constexpr int kPositionen = 5000;
constexpr int kJeGruppe = 100;
constexpr qint16 kBreite = 103;

QString LangText(int i) {
    QString t;
    for (int z = 0; z < 10; ++z)
        t += QStringLiteral(
                 "<p>Zeile %1 des Langtextes der Position %2 mit Umlauten äöü und etwas mehr Text.</p>")
                 .arg(z)
                 .arg(i);
    return t;
}

QString Nummer(int i) {
    return QStringLiteral("%1%2")
        .arg(i / kJeGruppe + 1, 2, 10, QChar(u'0'))
        .arg(i % kJeGruppe + 1, 3, 10, QChar(u'0'));
}

// The carrier: per 100 positions an "OG", the positions with their texts,
// split prices and three calculation rows.
AbfComPhase Phase() {
    AbfComPhase p;
    p.A2063Version = 3;
    p.PhasenArt = 2;
    p.Header = std::make_shared<AbfComHeader>();
    p.Header->Bezeichnung = QStringLiteral("Rundreise");
    auto& preise = *(p.Header->Preisangaben = std::make_shared<AbfComPreisangaben>());
    preise.Waehrung = QStringLiteral("EUR");
    preise.Anteilname1 = QStringLiteral("Lohn");
    preise.Anteilname2 = QStringLiteral("Sonstiges");
    p.Header->UStListe.Add()->Satz = 20;
    for (int i = 0; i < kPositionen; ++i) {
        if (i % kJeGruppe == 0) {
            auto g = p.PositionsListe.Add();
            g->PosNr = Nummer(i).left(2);
            g->Art = 1;
            g->TextDaten = std::make_shared<AbfComTextDaten>();
            g->TextDaten->Kurztext = QStringLiteral("Gruppe ") + g->PosNr;
        }
        auto pos = p.PositionsListe.Add();
        pos->PosNr = Nummer(i);
        pos->Art = 5;
        pos->Kennzahl = 1;
        pos->TextDaten = std::make_shared<AbfComTextDaten>();
        pos->TextDaten->Kurztext = QStringLiteral("Position %1").arg(i);
        pos->TextDaten->TextArt = 2;
        pos->TextDaten->Langtext = LangText(i);
        pos->Einheit = QStringLiteral("m2");
        pos->Menge = 10 + i % 7;
        pos->PositionsPreis = std::make_shared<AbfComPositionPreis>();
        pos->PositionsPreis->Anteil1 = 12.5;
        pos->PositionsPreis->Anteil2 = 3.25;
        pos->PositionsPreis->Einheitspreis = 15.75;
        for (int r = 0; r < 3; ++r) {
            auto z = pos->Berechnungszeilen.Add();
            z->AKZ = QStringLiteral("A1");
            z->Inhalt = std::make_shared<AbfComFormel>();
            z->Inhalt->FreieFormel = QStringLiteral("2*1.25+%1").arg(r);
        }
    }
    return p;
}

// An empty project `name` in `dir`: the ".PLV" of its header records and an
// empty ".PLT"; the other files of a former run removed.
bool LeeresProjekt(const QTemporaryDir& dir, const QString& name) {
    for (const char* e : {".PLV", ".PLT", ".PAV", ".PAF", ".PST", ".XPLV"})
        QFile::remove(dir.filePath(name + QString::fromLatin1(e)));
    QString plv = dir.filePath(name + QStringLiteral(".PLV"));
    QString plt = dir.filePath(name + QStringLiteral(".PLT"));
    qint16 kanal = 0, kette = 0, anzahl = 0;
    qint32 letzter = 0, hoechster = 0;
    bool offen = false, ketteOffen = false;
    QStringList zeilen;
    QList<qint32> leer(2, 0);
    const bool ok = BIBModul01::DB_Open(plv, 999, kanal, letzter, offen) &&
                    BIBModul01::DB_Open(plv, 100, kanal, letzter, offen) &&
                    LVBench::LVKopfsaetzeSchreiben(kanal) &&
                    BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Oeffnen, plt, kBreite, QString(),
                                              {}, kette, hoechster, zeilen, leer, anzahl, &ketteOffen);
    BIBModul01::DB_Close(kette, ketteOffen);
    BIBModul01::DB_Close(kanal, offen);
    return ok;
}

void OhneDruck(ABFComCls& e) {
    e.validationDruck = [] { return std::unique_ptr<zk::print::PrintEngine>(); };
    e.importListeDruck = [] { return std::unique_ptr<zk::print::PrintEngine>(); };
}

bool Importieren(const QTemporaryDir& dir, const QString& projekt, const QString& datei, XhtmlConverter* w) {
    zk::currentProject().gProjekt = dir.filePath(projekt);
    ABFComCls e(StandardFabrik());
    OhneDruck(e);
    const bool ok = e.LVImport(datei, false, w);
    return ok;
}

bool Exportieren(const QTemporaryDir& dir, const QString& projekt, const QString& datei, XhtmlConverter* w) {
    zk::currentProject().gProjekt = dir.filePath(projekt);
    ABFComCls e(StandardFabrik());
    OhneDruck(e);
    LVExportArgs a;
    a.strONLVFile = datei;
    a.LvArt = zk::currentProject().gLVArt();
    a.bExportPA = true;
    a.ctlOnXHTMLEdit = w;
    return e.LVExport(a);
}

enum class Teil { Beide, Export, Import };

void Rundreise(benchmark::State& state, bool mitWandler, Teil teil = Teil::Beide) {
    QTemporaryDir dir;
    XhtmlConverter wandler;
    XhtmlConverter* w = mitWandler ? &wandler : nullptr;
    const QString a = dir.filePath(QStringLiteral("A.onlv"));
    const QString b = dir.filePath(QStringLiteral("B.onlv"));
    {
        XmlExchangeLibrary lib;
        AbfComValidationResults ergebnis;
        if (!lib.OnlvSave(Phase(), ergebnis, a, {}).ok()) return state.SkipWithError("carrier A not written");
    }
    if (!LeeresProjekt(dir, QStringLiteral("Eins")) || !Importieren(dir, QStringLiteral("Eins"), a, &wandler))
        return state.SkipWithError("carrier A not imported");
    const qint16 art = zk::currentProject().gLVArt();
    if (teil == Teil::Import && !Exportieren(dir, QStringLiteral("Eins"), b, w))
        return state.SkipWithError("carrier B not written");
    for (auto _ : state) {
        state.PauseTiming();
        const bool leer = LeeresProjekt(dir, QStringLiteral("Zwei"));
        zk::currentProject().gLVArt() = art;
        state.ResumeTiming();
        bool ok = leer;
        if (teil != Teil::Import) ok = ok && Exportieren(dir, QStringLiteral("Eins"), b, w);
        if (teil != Teil::Export) ok = ok && Importieren(dir, QStringLiteral("Zwei"), b, w);
        if (!ok) return state.SkipWithError("the round trip failed");
    }
}

void BM_Rundreise(benchmark::State& state) { Rundreise(state, true); }
// The same without the edit control: no text is converted either way.
void BM_RundreiseOhneTextwandlung(benchmark::State& state) { Rundreise(state, false); }
BENCHMARK(BM_Rundreise)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_RundreiseOhneTextwandlung)->Unit(benchmark::kMillisecond)->MinTime(2.0);
// Its two halves.
void BM_NurExport(benchmark::State& state) { Rundreise(state, true, Teil::Export); }
void BM_NurImport(benchmark::State& state) { Rundreise(state, true, Teil::Import); }
BENCHMARK(BM_NurExport)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_NurImport)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A long text as the project stores it: its RTF and its plain text.
struct GespeicherterText {
    QString rtf;
    QString ascii;
};

// The stored forms of the 5,000 long texts, made once before a floor's loop.
bool GespeicherteTexte(std::vector<GespeicherterText>& out) {
    out.clear();
    for (int i = 0; i < kPositionen; ++i) {
        std::optional<XhtmlRtfErgebnis> e = AustauschXhtmlZuRtf(LangText(i));
        if (!e) return false;
        out.push_back({zk::FromAnsi(e->rtf), e->ascii});
    }
    return true;
}

// The floor: the same records, chains and sheets written and read back
// through the storage layer. The project holds a long text as RTF (the edit
// control's) and as plain text (what lists and search read): the floor
// stores both chains and reads the RTF chain back. The texts' conversion
// between the carrier's XHTML and those two forms is the converter's work,
// with a figure of its own (BM_LangtexteDirekt + BM_LangtexteZurueck against
// BM_LangtexteLesenSchreiben); its stored forms are made before the loop.
//
// BodenLauf: one run of the floor into the empty project "Boden"; the
// failure, or nullptr.
const char* BodenLauf(const QTemporaryDir& dir, const std::vector<GespeicherterText>& langtexte) {
    QString plv = dir.filePath(QStringLiteral("Boden.PLV"));
    QString plt = dir.filePath(QStringLiteral("Boden.PLT"));
    QString pav = dir.filePath(QStringLiteral("Boden.PAV"));
    QString paf = dir.filePath(QStringLiteral("Boden.PAF"));
    qint16 kanal = 0, kette = 0, anzahl = 0, pavKanal = 0, pafKanal = 0;
    qint32 letzter = 0, hoechster = 0, pavLetzter = 0, pafLetzter = 0;
    bool ok = true;
    bool offen = false, ketteOffen = false, pavOffen = false, pafOffen = false;
    QStringList zeilen;
    QList<qint32> leer(2, 0);
    ok = BIBModul01::DB_Open(plv, 100, kanal, letzter, offen) &&
         BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Oeffnen, plt, kBreite, QString(), {}, kette,
                                   hoechster, zeilen, leer, anzahl, &ketteOffen) &&
         BIBModul01::DB_Open(pav, 999, pavKanal, pavLetzter, pavOffen) &&
         BIBModul01::DB_Open(pav, 100, pavKanal, pavLetzter, pavOffen) &&
         BIBModul01::DB_Open(paf, 999, pafKanal, pafLetzter, pafOffen) &&
         BIBModul01::DB_Open(paf, 100, pafKanal, pafLetzter, pafOffen);
    qint32 r = kLVErsterPositionsSatz;
    pavLetzter = 10;
    pafLetzter = 1;
    const QByteArray zeile(128, ' ');
    QList<qint32> rtfKoepfe;
    rtfKoepfe.reserve(kPositionen);
    for (int i = 0; ok && i < kPositionen; ++i) {
        GLTyp::LVPosSatz s;
        if (i % kJeGruppe == 0) {
            s.Kenn = QStringLiteral("OG");
            s.PosNr = Nummer(i).left(2);
            ok = zk::storage::PutRecord(kanal, r++, s.toBytes()).ok();
            s = GLTyp::LVPosSatz();
        }
        s.PosNr = Nummer(i).leftJustified(14);
        s.Kurztext = QStringLiteral("Position %1").arg(i);
        s.Menge = 10 + i % 7;
        s.Anteil1 = 12.5;
        s.Anteil2 = 3.25;
        const GespeicherterText& texte = langtexte.at(i);
        QString rtf = texte.rtf;
        QString ascii = texte.ascii;
        QList<qint32> rtfBloecke((rtf.size() + kBreite - 1) / kBreite + 2, 0);
        ok = ok && BIBModul01::DB_TextLines(2, kBreite, QStringLiteral(" "), s.PosNr, kette, hoechster,
                                            rtfBloecke, rtf, 32);
        rtfKoepfe.append(rtfBloecke[1]);
        QList<qint32> bloecke(16, 0);
        ok = ok && BIBModul01::DB_TextLines(2, kBreite, QStringLiteral("L"), s.PosNr, kette, hoechster,
                                            bloecke, ascii, 32);
        s.Feld225 = bloecke[1];
        s.Feld277 = ++pavLetzter;
        ok = ok && zk::storage::PutRecord(pavKanal, pavLetzter, zeile).ok();
        for (int z = 0; ok && z < 3; ++z) ok = zk::storage::PutRecord(pafKanal, ++pafLetzter, zeile).ok();
        ok = ok && zk::storage::PutRecord(kanal, r++, s.toBytes()).ok();
    }
    ok = ok && zk::storage::WriteLastRecord(kanal, r - 1).ok() &&
         zk::storage::WriteLastRecord(pavKanal, pavLetzter).ok() &&
         zk::storage::WriteLastRecord(pafKanal, pafLetzter).ok();
    QByteArray puffer(kLVSatzLaenge, '\0');
    QByteArray reihe(128, '\0');
    qint32 pafZeile = 1;
    qsizetype position = 0;
    for (qint32 n = kLVErsterPositionsSatz; ok && n < r; ++n) {
        ok = zk::storage::GetRecord(kanal, n, puffer).ok();
        const auto s = GLTyp::LVPosSatz::fromBytes(puffer);
        if (s.Feld225 < 1) continue;
        QList<qint32> bloecke(3002, 0);
        bloecke[1] = rtfKoepfe.value(position++);
        QString rtf;
        ok = ok && BIBModul01::DB_TextLines(1, kBreite, QStringLiteral(" "), s.PosNr, kette, hoechster,
                                            bloecke, rtf, 32);
        ok = ok && zk::storage::GetRecord(pavKanal, s.Feld277, reihe).ok();
        for (int z = 0; ok && z < 3; ++z) ok = zk::storage::GetRecord(pafKanal, ++pafZeile, reihe).ok();
        benchmark::DoNotOptimize(rtf);
    }
    BIBModul01::DB_Close(pafKanal, pafOffen);
    BIBModul01::DB_Close(pavKanal, pavOffen);
    BIBModul01::DB_Close(kette, ketteOffen);
    BIBModul01::DB_Close(kanal, offen);
    return ok ? nullptr : "the storage floor failed";
}

void BM_SpeicherSchreibenUndLesen(benchmark::State& state) {
    QTemporaryDir dir;
    std::vector<GespeicherterText> langtexte;
    if (!GespeicherteTexte(langtexte)) return state.SkipWithError("a long text was not converted");
    // One run before the timed ones, as the round trip imports carrier A
    // before its loop: every timed run then finds the code, the heap and the
    // files' paths warm, as the round trip's do.
    if (!LeeresProjekt(dir, QStringLiteral("Boden"))) return state.SkipWithError("the storage floor failed");
    if (const char* fehler = BodenLauf(dir, langtexte)) return state.SkipWithError(fehler);
    for (auto _ : state) {
        state.PauseTiming();
        const bool leer = LeeresProjekt(dir, QStringLiteral("Boden"));
        state.ResumeTiming();
        if (!leer) return state.SkipWithError("the storage floor failed");
        if (const char* fehler = BodenLauf(dir, langtexte)) return state.SkipWithError(fehler);
    }
}
BENCHMARK(BM_SpeicherSchreibenUndLesen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The long texts of the import alone: each of the 5,000 to RTF and plain
// text, by the direct walk and by the chain of text documents.
// The carrier's texts are made before the loop: the figure times the
// conversion, not the making of its input.
std::vector<QString> Langtexte() {
    std::vector<QString> texte;
    texte.reserve(kPositionen);
    for (int i = 0; i < kPositionen; ++i) texte.push_back(LangText(i));
    return texte;
}

void BM_LangtexteDirekt(benchmark::State& state) {
    const std::vector<QString> texte = Langtexte();
    for (auto _ : state) {
        for (const QString& text : texte) {
            std::optional<XhtmlRtfErgebnis> e = AustauschXhtmlZuRtf(text);
            if (!e) return state.SkipWithError("a long text was not read");
            benchmark::DoNotOptimize(e);
        }
    }
}
void BM_LangtexteKette(benchmark::State& state) {
    XhtmlConverter c;
    const std::vector<QString> texte = Langtexte();
    for (auto _ : state) {
        for (const QString& carrier : texte) {
            QString text = carrier;
            BIBModul01::Set_HTMLTextToControl(text, &c);
            c.setContent(text);
            const QByteArray rtf = c.RtfText();
            QString kopie = text;
            BIBModul01::Set_HTMLTextToControl(kopie, &c);
            QString ascii = zk::rtf::ToPlainText(rtf);
            benchmark::DoNotOptimize(ascii);
        }
    }
}
// The export's way back: each stored RTF to the carrier's XHTML.
void BM_LangtexteZurueck(benchmark::State& state) {
    std::vector<GespeicherterText> texte;
    if (!GespeicherteTexte(texte)) return state.SkipWithError("a long text was not converted");
    std::vector<QByteArray> rtf;
    for (const GespeicherterText& t : texte) rtf.push_back(zk::ToAnsi(t.rtf));
    for (auto _ : state) {
        for (const QByteArray& r : rtf) {
            std::optional<QString> x = RtfZuAustauschXhtml(r);
            if (!x) return state.SkipWithError("a long text was not read back");
            benchmark::DoNotOptimize(x);
        }
    }
}

// The converter's floor: each text read and written as it must be at the
// least, without a conversion: the carrier's XHTML from its UTF-8 bytes and
// back, the stored RTF and plain text from their bytes and back.
void BM_LangtexteLesenSchreiben(benchmark::State& state) {
    std::vector<GespeicherterText> texte;
    if (!GespeicherteTexte(texte)) return state.SkipWithError("a long text was not converted");
    std::vector<QByteArray> xhtml, rtf, ascii;
    for (int i = 0; i < kPositionen; ++i) {
        xhtml.push_back(LangText(i).toUtf8());
        rtf.push_back(zk::ToAnsi(texte[i].rtf));
        ascii.push_back(zk::ToAnsi(texte[i].ascii));
    }
    for (auto _ : state) {
        for (int i = 0; i < kPositionen; ++i) {
            const QString x = QString::fromUtf8(xhtml[i]);
            const QString r = QString::fromLatin1(rtf[i]);
            const QString a = QString::fromLatin1(ascii[i]);
            benchmark::DoNotOptimize(x.toUtf8());
            benchmark::DoNotOptimize(r.toLatin1());
            benchmark::DoNotOptimize(a.toLatin1());
        }
    }
}
BENCHMARK(BM_LangtexteDirekt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LangtexteZurueck)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LangtexteLesenSchreiben)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LangtexteKette)->Unit(benchmark::kMillisecond);

}  // namespace LVRundreiseBench

BENCHMARK_MAIN();

// The export of a bill of quantities of 5,000 positions (ten-line long
// texts, split prices, one measurement row each) as a data carrier, against
// the floor of reading the same records, additional fields, text chains and
// measurement rows through the storage layer and writing the carrier's
// element tree with pugixml alone.
#include <algorithm>
#include <vector>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include <QFile>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QtEndian>

#include <pugixml.hpp>

#include "a2063/core/ABFComCls.h"
#include "a2063/core/ProjektLV.h"
#include "a2063/core/XhtmlConverter.h"
#include "a2063/library/XmlExchangeLibrary.h"
#include "a2063/records/LVZusFelderCls.h"
#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/records/BillOfQuantitiesRecords.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/HeaderIo.h"
#include "base/storage/RecordFileStore.h"
#include "bench/a2063/DauerhaftSpeichern.h"
#include "bench/a2063/LVBenchKopf.h"
#include "richtext/core/HtmlTextConverter.h"

namespace LVExportBench {

using namespace zk::a2063;

constexpr int kPositionen = 5000;
constexpr qint16 kBreite = 103;

// Ten lines of formatted text, as the edit control stores it.
QString LangText(int i) {
    QString t = QStringLiteral("{\\rtf1\\ansi ");
    for (int z = 0; z < 10; ++z)
        t += QStringLiteral("Zeile %1 des Langtextes der Position %2 mit Umlauten und etwas mehr Text.\\par ")
                 .arg(z)
                 .arg(i);
    return t + u'}';
}

// One measurement row of a position's sheet, as the ".PAF" keeps it.
QByteArray PafZeile(const QString& posNr, int i) {
    QByteArray b(128, ' ');
    b.replace(11, 8, "00000001");
    b.replace(19, 14, posNr.toLatin1().leftJustified(14));
    qToLittleEndian<qint16>(0, b.data() + 34);
    b.replace(36, 52, QByteArray("2*1,25+").leftJustified(52));
    qToLittleEndian<double>(2.5 + i % 3, b.data() + 88);
    qToLittleEndian<qint32>(0, b.data() + 96);
    b.replace(104, 4, QByteArray("C1  "));
    b[114] = 'K';
    qToLittleEndian<qint32>(0, b.data() + 119);
    return b;
}

// The project: header records, per 50 positions one group, long texts in
// the ".PLT".
class Projekt {
public:
    Projekt() {
        zk::currentProject().gProjekt = dir_.filePath(QStringLiteral("Bau"));
        QString plv = dir_.filePath(QStringLiteral("Bau.PLV"));
        QString plt = dir_.filePath(QStringLiteral("Bau.PLT"));
        QString paf = dir_.filePath(QStringLiteral("Bau.PAF"));
        qint16 pafKanal = 0;
        qint32 pafLetzter = 0;
        bool pafOffen = false;
        qint16 kanal = 0, kette = 0, anzahl = 0;
        qint32 letzter = 0, hoechster = 0;
        bool offen = false, ketteOffen = false;
        QStringList zeilen;
        QList<qint32> leer(2, 0);
        ok_ = BIBModul01::DB_Open(plv, 999, kanal, letzter, offen) &&
              BIBModul01::DB_Open(plv, 100, kanal, letzter, offen) &&
              BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Oeffnen, plt, kBreite, QString(), {},
                                        kette, hoechster, zeilen, leer, anzahl, &ketteOffen) &&
              BIBModul01::DB_Open(paf, 999, pafKanal, pafLetzter, pafOffen) &&
              BIBModul01::DB_Open(paf, 100, pafKanal, pafLetzter, pafOffen);
        ok_ = ok_ && LVBench::LVKopfsaetzeSchreiben(kanal);
        pafLetzter = std::max(pafLetzter, qint32(1));  // record 1 is the file's header
        qint32 r = kLVErsterPositionsSatz;
        for (int i = 0; ok_ && i < kPositionen; ++i) {
            GLTyp::LVPosSatz s;
            const QString gruppe = QStringLiteral("%1").arg(i / 50 + 1, 2, 10, QChar(u'0'));
            if (i % 50 == 0) {
                s.Kenn = QStringLiteral("OG");
                s.PosNr = gruppe;
                s.Kurztext = QStringLiteral("Gruppe ") + gruppe;
                ok_ = zk::storage::PutRecord(kanal, r++, s.toBytes()).ok();
                s = GLTyp::LVPosSatz();
            }
            s.Kenn = QStringLiteral("  ");
            s.PosNr = (gruppe + QStringLiteral("%1").arg(i % 50 + 1, 2, 10, QChar(u'0'))).leftJustified(14);
            s.Kurztext = QStringLiteral("Position %1").arg(i);
            s.Einheit = QStringLiteral("m2");
            s.Menge = 10 + i % 7;
            s.Anteil1 = 12.5;
            s.Anteil2 = 3.25;
            QString lang = LangText(i);
            QList<qint32> bloecke(16, 0);
            ok_ = ok_ && BIBModul01::DB_TextLines(2, kBreite, QStringLiteral(" "), s.PosNr, kette, hoechster,
                                                  bloecke, lang, 32);
            LVZusFelderCls felder;
            felder.A2063LangtextPtr(bloecke[1]);
            qint32 ptr = 0;
            ok_ = ok_ && felder.WriteLVZuatzFelder(s.PosNr, ptr, kette, hoechster);
            s.Feld360 = ptr;
            s.Feld277 = ++pafLetzter;
            ok_ = ok_ && zk::storage::PutRecord(pafKanal, pafLetzter, PafZeile(s.PosNr, i)).ok();
            ok_ = ok_ && zk::storage::PutRecord(kanal, r++, s.toBytes()).ok();
        }
        ok_ = ok_ && zk::storage::WriteLastRecord(kanal, r - 1).ok() &&
              zk::storage::WriteLastRecord(pafKanal, pafLetzter).ok();
        BIBModul01::DB_Close(pafKanal, pafOffen);
        BIBModul01::DB_Close(kette, ketteOffen);
        BIBModul01::DB_Close(kanal, offen);
        // The project on disk before any measurement: otherwise the kernel's
        // write-back of the pages just written falls into whichever benchmark
        // runs next, and its time moves from run to run.
        for (const char* name : {"Bau.PLV", "Bau.PLT", "Bau.PAF"}) {
            QFile f(datei(name));
            ok_ = ok_ && f.open(QIODevice::ReadOnly) && ::fsync(f.handle()) == 0;
        }
    }
    bool ok() const { return ok_; }
    QString datei(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

private:
    QTemporaryDir dir_;
    bool ok_ = false;
};

void Exportieren(benchmark::State& state, bool mitWandler) {
    Projekt p;
    if (!p.ok()) return state.SkipWithError("the project could not be written");
    ABFComCls engine(StandardFabrik());
    LVExportArgs a;
    a.strONLVFile = p.datei("Bau.onlv");
    a.LvArt = 4;
    a.bExportPA = true;
    a.bExportBerechneteMengen = true;
    XhtmlConverter wandler;
    if (mitWandler) a.ctlOnXHTMLEdit = &wandler;
    for (auto _ : state) benchmark::DoNotOptimize(engine.LVExport(a));
}

void BM_LVExport(benchmark::State& state) { Exportieren(state, true); }
// The same without the edit control: the formatted texts are not read or converted.
void BM_LVExportOhneTextwandlung(benchmark::State& state) { Exportieren(state, false); }
BENCHMARK(BM_LVExportOhneTextwandlung)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_LVExport)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The head of a position's long text chain, from its additional fields: the
// chain "F" of the fields at `kopf` read as stored, and the pointer taken
// from its bytes (a negative one counts as none).
qint32 LangtextKopf(qint32 kopf, const QString& posNr, qint16 kette, qint32& hoechster) {
    static const GLTyp::FieldInfo& feld =
        *GLTyp::FindField(GLTyp::LVZusatzfelderSatz::kFields, "PtrLangtext");
    constexpr qint16 kFeldZeile = 103;  // the line width of the fields' chain
    if (kopf < 2) return 0;
    QStringList zeilen(101);
    QList<qint32> bloecke(102, 0);
    bloecke[1] = kopf;
    qint16 anzahl = 0;
    (void)BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Lesen, QString(), kFeldZeile,
                                    QStringLiteral("F"), posNr, kette, hoechster, zeilen, bloecke, anzahl);
    QString text;
    for (int i = 1; i <= anzahl && i < zeilen.size(); ++i)
        text += zeilen.at(i).leftJustified(kFeldZeile, QChar(0), true);
    const QByteArray satz = zk::ToAnsi(text);
    if (feld.offset + 4 > satz.size()) return 0;
    return std::max(0, qFromLittleEndian<qint32>(satz.constData() + feld.offset));
}

// Before the clock runs: the heads the floor takes from the bytes are those
// the additional fields' record class reads, for every position.
bool LangtextKoepfeWieDieFelder(const Projekt& p) {
    QString plv = p.datei("Bau.PLV"), plt = p.datei("Bau.PLT");
    qint16 kanal = 0, kette = 0, anzahl = 0;
    qint32 letzter = 0, hoechster = 0;
    bool offen = false, ketteOffen = false, gleich = true, einer = false;
    QStringList zeilen;
    QList<qint32> leer(2, 0);
    BIBModul01::DB_Open(plv, 102, kanal, letzter, offen);
    (void)BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Oeffnen, plt, kBreite, QString(), {}, kette,
                              hoechster, zeilen, leer, anzahl, &ketteOffen);
    QByteArray puffer(kLVSatzLaenge, '\0');
    LVZusFelderCls felder;
    for (qint32 r = kLVErsterPositionsSatz; gleich && r <= letzter; ++r) {
        (void)zk::storage::GetRecord(kanal, r, puffer);
        const auto s = GLTyp::LVPosSatz::fromBytes(puffer);
        felder.ReadLVZuatzFelder(s.Feld360, s.PosNr, kette, hoechster);
        const qint32 kopf = LangtextKopf(s.Feld360, s.PosNr, kette, hoechster);
        gleich = kopf == felder.A2063LangtextPtr();
        einer = einer || kopf > 1;
    }
    BIBModul01::DB_Close(kette, ketteOffen);
    BIBModul01::DB_Close(kanal, offen);
    return gleich && einer;
}

// The floor: the same records and chains read, and the carrier's element
// tree (made once from the product's own carrier before the clock runs)
// written by pugixml alone. The long texts are read as the project stores
// them; their conversion to the carrier's XHTML is the converter's work,
// with a figure of its own (a2063_rundreise_bench).
void BM_LesenUndSchreiben(benchmark::State& state) {
    Projekt p;
    if (!p.ok()) return state.SkipWithError("the project could not be written");
    pugi::xml_document baum;
    {
        ABFComCls engine(StandardFabrik());
        LVExportArgs a;
        a.strONLVFile = p.datei("Vorlage.onlv");
        a.LvArt = 4;
        a.bExportPA = true;
        a.bExportBerechneteMengen = true;
        XhtmlConverter wandler;
        a.ctlOnXHTMLEdit = &wandler;
        if (!engine.LVExport(a) || !baum.load_file(a.strONLVFile.toStdString().c_str()))
            return state.SkipWithError("the carrier could not be made");
    }
    if (!LangtextKoepfeWieDieFelder(p))
        return state.SkipWithError("the floor's long text heads are not the fields'");
    const std::string boden = p.datei("Boden.onlv").toStdString();
    for (auto _ : state) {
        QString plv = p.datei("Bau.PLV");
        QString plt = p.datei("Bau.PLT");
        qint16 kanal = 0, kette = 0, anzahl = 0;
        qint32 letzter = 0, hoechster = 0;
        bool offen = false, ketteOffen = false;
        QStringList zeilen;
        QList<qint32> leer(2, 0);
        BIBModul01::DB_Open(plv, 102, kanal, letzter, offen);
        QString paf = p.datei("Bau.PAF");
        qint16 pafKanal = 0;
        qint32 pafLetzter = 0;
        bool pafOffen = false;
        BIBModul01::DB_Open(paf, 102, pafKanal, pafLetzter, pafOffen);
        QByteArray reihe(128, '\0');
        (void)BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Oeffnen, plt, kBreite, QString(), {}, kette,
                                  hoechster, zeilen, leer, anzahl, &ketteOffen);
        qint64 gelesen = 0;
        QByteArray puffer(kLVSatzLaenge, '\0');
        for (qint32 r = kLVErsterPositionsSatz; r <= letzter; ++r) {
            (void)zk::storage::GetRecord(kanal, r, puffer);
            const auto s = GLTyp::LVPosSatz::fromBytes(puffer);
            gelesen += s.PosNr.size() + s.Kurztext.size();
            const qint32 langtext = LangtextKopf(s.Feld360, s.PosNr, kette, hoechster);
            if (langtext > 1) {
                QList<qint32> bloecke(3002, 0);
                bloecke[1] = langtext;
                QString rtf;
                (void)BIBModul01::DB_TextLines(1, kBreite, QStringLiteral(" "), s.PosNr, kette, hoechster,
                                               bloecke, rtf, 32);
                gelesen += rtf.size();
            }
            if (s.Feld277 > 0 && zk::storage::GetRecord(pafKanal, s.Feld277, reihe).ok())
                gelesen += QString::fromLatin1(reihe.mid(36, 52)).trimmed().size() +
                           qint64(qFromLittleEndian<double>(reihe.constData() + 88));
            gelesen += qint64(s.Anteil1 + s.Anteil2 + s.Menge);
        }
        BIBModul01::DB_Close(pafKanal, pafOffen);
        BIBModul01::DB_Close(kette, ketteOffen);
        BIBModul01::DB_Close(kanal, offen);
        benchmark::DoNotOptimize(gelesen);
        if (!A2063Bench::DauerhaftSpeichern(baum, boden)) {
            state.SkipWithError("the carrier was not written");
            break;
        }
    }
}
BENCHMARK(BM_LesenUndSchreiben)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The long texts' conversion alone: the edit control's RTF to the exchange's
// XHTML for the 5,000 texts, directly and (argument 1) through the chain of
// text documents the control takes for texts the direct walk leaves to it.
void BM_LangtexteWandeln(benchmark::State& state) {
    std::vector<QByteArray> texte;
    for (int i = 0; i < kPositionen; ++i) texte.push_back(LangText(i).toLatin1());
    const bool kette = state.range(0) == 1;
    XhtmlConverter wandler;
    for (auto _ : state) {
        for (const QByteArray& rtf : texte) {
            if (kette)
                wandler.SetHtmlText(zk::richtext::HtmlTextConverter().RtfToHtml(rtf, {}));
            else
                wandler.SetRtfText(rtf);
            benchmark::DoNotOptimize(wandler.HtmlText());
        }
    }
}
BENCHMARK(BM_LangtexteWandeln)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace LVExportBench

BENCHMARK_MAIN();

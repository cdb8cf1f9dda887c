// The appointment form: the fill of a 100-KB template (22 placeholders,
// each five times) for 10,000 appointments against copying the template's
// bytes once per appointment (goal: within 3 times); and 500 appointments
// printed through a two-page form into a PDF against reading the same
// records, filling the form from their bytes, and laying out the filled
// document and drawing it straight onto a QPdfWriter once per appointment
// (goal: within 1.5 times); before it times anything that floor checks that
// it fills the form as the print run does.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <QDate>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtEndian>

#include "appointments/core/TerminDruck.h"
#include "appointments/core/TerminFormular.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "docprint/core/Zk4DruckenCls.h"
#include "grid/core/GridModel.h"
#include "printengine/core/PrintEngine.h"
#include "richtext/core/RichTextDrawing.h"
#include "richtext/core/RtfReader.h"

namespace TerminFormularBenchDetail {

GLTyp::TerminKopf Termin(int i) {
    GLTyp::TerminKopf t;
    t.Nr = QStringLiteral("T%1").arg(i, 5, 10, QLatin1Char('0'));
    t.KdNr = QStringLiteral("HUBER");
    t.Name1 = QStringLiteral("Huber Bau GmbH");
    t.Str = QStringLiteral("Hauptstraße 12");
    t.Plz = QStringLiteral("1010");
    t.Ort1 = QStringLiteral("Wien");
    t.LandID = QStringLiteral("DE");
    t.ADat = 16800 + i % 300;
    t.AZeit = 8 * 3600;
    t.TDat = 16810 + i % 300;
    t.TZeit = 14 * 3600;
    t.TErl = QStringLiteral("Maier");
    return GLTyp::TerminKopf::fromBytes(t.toBytes());
}

// An RTF template of about `groesse` bytes: every placeholder five times
// among paragraphs of text.
QByteArray Vorlage(int groesse) {
    QByteArray v = "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fswiss Liberation Sans;}}\\f0\\fs20 ";
    const QByteArray fueller = "Die Arbeiten werden nach den einschl\\'e4gigen Normen ausgef\\'fchrt. ";
    for (int runde = 0; runde < 5; ++runde)
        for (const char* p : TerminFormular::Platzhalter()) v += QByteArray(p) + " " + fueller + "\\par ";
    while (v.size() < groesse - 1) v += fueller;
    return v + "}";
}

void Fuellen(benchmark::State& state) {
    const QByteArray vorlage = Vorlage(100 * 1024);
    std::vector<std::array<QString, TerminFormular::kPlatzhalter>> werte;
    for (int i = 0; i < 10000; ++i)
        werte.push_back(TerminFormular::Werte(Termin(i), QStringLiteral("Notiz {1}\nZeile 2"),
                                              QStringLiteral("AT"),
                                              [](const QString&) { return QStringLiteral("Deutschland"); }));
    for (auto _ : state) {
        // As the print run does: the template taken in once, then filled per appointment.
        const TerminFormular::Vorlage formular(vorlage);
        qsizetype summe = 0;
        for (const auto& w : werte) summe += formular.Fuellen(w).size();
        benchmark::DoNotOptimize(summe);
    }
}

void Kopieren(benchmark::State& state) {
    const QByteArray vorlage = Vorlage(100 * 1024);
    for (auto _ : state) {
        qsizetype summe = 0;
        for (int i = 0; i < 10000; ++i) {
            QByteArray kopie(vorlage.constData(), vorlage.size());
            summe += kopie.size();
            benchmark::DoNotOptimize(kopie.data());
        }
        benchmark::DoNotOptimize(summe);
    }
}

// A plain form of two pages.
QByteArray ZweiSeiten() {
    QByteArray v =
        "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Liberation Sans;}}\\f0\\fs24 Termin <NR> f\\'fcr "
        "<BNAME1>\\par ";
    for (int i = 0; i < 70; ++i) v += "Zeile <TERL> <TDAT> <TZEIT>\\par ";
    return v + "Ende <NR>}";
}

struct Projekt {
    QTemporaryDir dir;
    zk::appointments::TerminDateien d;
    zk::grid::GridModel liste;
    QString formular;
    bool kOffen = false, fOffen = false;
    bool ok = false;
    Projekt() {
        d.projekt = dir.filePath(QStringLiteral("Bau"));
        zk::currentProject().gProjekt = d.projekt;
        zk::currentProject().gDokuSysAktiv = false;
        zk::folderSettings().glTmpPf = dir.path();
        QString k = d.kopfPfad(), f = d.projekt + QStringLiteral(".Z5F");
        ok = BIBModul01::DB_Open(k, 100, d.kopfKanal, d.letzter, kOffen) &&
             BIBModul01::DB_Open(f, 200, d.folgeKanal, d.hoechster, fOffen);
        liste.setMaxCols(11);
        liste.setMaxRows(500);
        for (int i = 1; ok && i <= 500; ++i) {
            GLTyp::TerminKopf t = Termin(i);
            QString nr = t.Nr;
            qint32 satz = 0;
            bool ein = false;
            ok = BIBModul01::DB_InsertKey(k, nr, 105, d.kopfKanal, d.letzter, satz, ein) && ein &&
                 zk::storage::PutRecord(d.kopfKanal, satz, t.toBytes()).ok();
            liste.setText(1, i, t.Nr);
            liste.setMarked(i, true);
        }
        formular = dir.filePath(QStringLiteral("Termin.AFT"));
        QFile datei(formular);
        ok = ok && datei.open(QIODevice::WriteOnly) && datei.write(ZweiSeiten()) > 0;
    }
    ~Projekt() {
        BIBModul01::DB_Close(d.folgeKanal, fOffen);
        BIBModul01::DB_Close(d.kopfKanal, kOffen);
    }
};

void Drucken(benchmark::State& state) {
    Projekt p;
    if (!p.ok) {
        state.SkipWithError("project not written");
        return;
    }
    zk::appointments::DruckDialoge dialoge;
    dialoge.formular = [&p] { return std::optional<QString>(p.formular); };
    dialoge.ausgabe = [](zk::appointments::DruckWahl& w, bool) {
        w.Vorschau = true;
        return true;
    };
    int seiten = 0;
    for (auto _ : state) {
        zk::appointments::TerminDruck druck(p.d, p.liste, dialoge);
        zk::appointments::DruckWahl wahl;
        zk::docprint::Zk4DruckenCls dc;
        // Kept, not shown: the hand-over's output, then saved as the filing saves it.
        if (druck.TerminFormularDrucken(false, 1, wahl, dc) != zk::appointments::DruckStand::Gedruckt)
            state.SkipWithError("not printed");
        if (!dc.PPSaveDocumentAsPDF(p.dir.filePath(QStringLiteral("lauf.pdf"))))
            state.SkipWithError("no PDF");
        seiten = int(dc.PP() ? dc.PP()->Document().pages.size() : 0);
    }
    state.counters["pages"] = seiten;
}

// The floor's own fill of the form: the pieces between its placeholders,
// found once, and per appointment the fields they name taken straight from
// the record's bytes, written in as RTF text.
enum class Wert { Nr, Name1, TErl, TDat, TZeit };

struct Stueck {
    QByteArray vorher;  // the template's bytes before the placeholder
    Wert wert;
};

struct Form {
    std::vector<Stueck> stuecke;
    QByteArray rest;  // after the last placeholder
};

// The pieces of `vorlage` for the placeholders the two-page form holds; false
// when it holds another one.
bool Zerlegen(const QByteArray& vorlage, Form& form) {
    static const std::pair<QByteArrayView, Wert> namen[] = {{"<NR>", Wert::Nr},
                                                            {"<BNAME1>", Wert::Name1},
                                                            {"<TERL>", Wert::TErl},
                                                            {"<TDAT>", Wert::TDat},
                                                            {"<TZEIT>", Wert::TZeit}};
    qsizetype von = 0;
    for (qsizetype lt = vorlage.indexOf('<'); lt >= 0; lt = vorlage.indexOf('<', lt + 1)) {
        const QByteArrayView ab = QByteArrayView(vorlage).sliced(lt);
        const auto* n = std::find_if(std::begin(namen), std::end(namen),
                                     [&](const auto& name) { return ab.startsWith(name.first); });
        if (n == std::end(namen)) return false;
        form.stuecke.push_back({vorlage.mid(von, lt - von), n->second});
        von = lt + n->first.size();
        lt = von - 1;
    }
    form.rest = vorlage.mid(von);
    return true;
}

// A text field's stored bytes as RTF text: blanks and NULs at either end cut
// when `trimmen`, the RTF marks escaped, the bytes past ASCII as hex escapes
// (the stored bytes are the code page's already).
void TextFeld(QByteArray& out, const QByteArray& satz, const GLTyp::FieldInfo& f, bool trimmen) {
    const char* a = satz.constData() + f.offset;
    const char* e = a + f.width;
    const auto leer = [](char c) { return c == ' ' || c == '\0'; };
    if (trimmen) {
        while (a < e && leer(*a)) ++a;
        while (e > a && leer(e[-1])) --e;
    }
    static const char ziffern[] = "0123456789abcdef";
    for (; a < e; ++a) {
        const auto c = static_cast<unsigned char>(*a);
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += char(c);
        } else if (c == '\t') {
            out += "\\tab ";
        } else if (c == '\n' || c == '\r') {
            out += "\\line ";
        } else if (c < 0x20 || c == 0x7F) {
            continue;
        } else if (c < 0x80) {
            out += char(c);
        } else {
            out += "\\'";
            out += ziffern[c >> 4];
            out += ziffern[c & 0xF];
        }
    }
}

qint32 Zahl(const QByteArray& satz, const GLTyp::FieldInfo& f) {
    qint32 n = 0;
    std::memcpy(&n, satz.constData() + f.offset, sizeof n);
    return qFromLittleEndian(n);
}

// The filled form of the appointment record `satz`.
QByteArray Ausfuellen(const Form& form, const QByteArray& satz) {
    static constexpr auto& felder = GLTyp::TerminKopf::kFields;
    static const GLTyp::FieldInfo& nr = *GLTyp::FindField(felder, "Nr");
    static const GLTyp::FieldInfo& name1 = *GLTyp::FindField(felder, "Name1");
    static const GLTyp::FieldInfo& terl = *GLTyp::FindField(felder, "TErl");
    static const GLTyp::FieldInfo& tdat = *GLTyp::FindField(felder, "TDat");
    static const GLTyp::FieldInfo& tzeit = *GLTyp::FindField(felder, "TZeit");
    static const QDate tagNull(1980, 1, 1);
    QByteArray out;
    out.reserve(form.rest.size() + qsizetype(form.stuecke.size()) * 48);
    char puffer[16];
    for (const Stueck& s : form.stuecke) {
        out += s.vorher;
        switch (s.wert) {
            case Wert::Nr: TextFeld(out, satz, nr, true); break;
            case Wert::Name1: TextFeld(out, satz, name1, true); break;
            case Wert::TErl: TextFeld(out, satz, terl, false); break;
            case Wert::TDat: {
                const QDate d = tagNull.addDays(Zahl(satz, tdat));
                std::snprintf(puffer, sizeof puffer, "%02d.%02d.%04d", d.day(), d.month(), d.year());
                out += puffer;
                break;
            }
            case Wert::TZeit: {
                const qint32 z = Zahl(satz, tzeit);
                std::snprintf(puffer, sizeof puffer, "%02d:%02d", z / 3600, z / 60 % 60);
                out += puffer;
                break;
            }
        }
    }
    return out + form.rest;
}

// The records of the 500 listed appointments, found by their numbers and read
// from the header file; the form filled from each, read into a document, laid
// out and drawn straight onto a QPdfWriter.
void Floor(benchmark::State& state) {
    Projekt p;
    Form form;
    if (!p.ok || !Zerlegen(ZweiSeiten(), form)) {
        state.SkipWithError("project not written");
        return;
    }
    std::vector<QString> nummern;
    for (int i = 1; i <= 500; ++i) nummern.push_back(p.liste.text(1, i));
    // The floor fills the form as the print run does: the same bytes for every appointment.
    {
        const TerminFormular::Vorlage formular(ZweiSeiten());
        for (int i = 1; i <= 500; ++i) {
            const auto werte = TerminFormular::Werte(Termin(i), QString(), QStringLiteral("AT"), {});
            if (Ausfuellen(form, Termin(i).toBytes()) != formular.Fuellen(werte)) {
                state.SkipWithError("the floor fills the form otherwise than the print run");
                return;
            }
        }
    }
    int seiten = 0;
    for (auto _ : state) {
        QPdfWriter writer(p.dir.filePath(QStringLiteral("floor.pdf")));
        writer.setResolution(254);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        seiten = 0;
        for (const QString& nummer : nummern) {
            QString key = nummer;
            qint32 letzter = p.d.letzter, satzNr = 0;
            bool gefunden = false;
            QByteArray satz;
            if (!BIBModul01::DB_Seek(key, letzter, 105, p.d.kopfKanal, satzNr, gefunden) || !gefunden ||
                !zk::storage::GetRecord(p.d.kopfKanal, satzNr, satz).ok())
                return state.SkipWithError("an appointment could not be read");
            QTextDocument doc;
            zk::rtf::Read(Ausfuellen(form, satz), doc);
            const zk::richtext::PagedText teile(doc, 1800, 2770, 254);
            for (int s = 1; s <= teile.pageCount(); ++s) {
                if (seiten++ > 0) writer.newPage();
                zk::richtext::Draw(painter, *teile.pageDocument(s), 90, 1890, 50, 254);
            }
        }
    }
    state.counters["pages"] = seiten;
}

}  // namespace TerminFormularBenchDetail

BENCHMARK(TerminFormularBenchDetail::Fuellen)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(TerminFormularBenchDetail::Kopieren)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(TerminFormularBenchDetail::Drucken)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(TerminFormularBenchDetail::Floor)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Fonts need a QGuiApplication; the offscreen platform needs no display.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

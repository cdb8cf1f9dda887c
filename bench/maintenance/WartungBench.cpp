// The maintenance runs against the layers below them:
// - the invoice run over all customers, 1,000 due customers of 20
//   maintained lines each, a quarter with an escalated line, against
//   reading the same customers and their addresses and writing the same
//   invoice headers with their chains (texts, positions, long texts, print
//   options) and the same billing marks directly through the storage layer,
//   each customer locked, read again under its lock and freed, and one
//   journal line per invoice, as the run must among other desks and for a
//   kill (goal: within 1.5 times);
// - the quote run for the same customers against reading them and writing
//   the same quote headers and chains directly (goal: within 1.5 times).
// What the floors write (the headers' fields, the texts, the positions) is
// what the run wrote, read back from a run made once before the first
// repetition: the floors write it, and after each repetition, with the clock
// paused, their files must hold the very bytes the run's did.
// The customers, the installation data and the project are made afresh for
// each repetition, in a temporary folder, from fixed patterns. Each figure
// counts by the median of five repetitions.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstring>
#include <initializer_list>
#include <vector>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/records/CustomerModuleRecords.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "bench/support/BenchCustomerModules.h"
#include "bench/support/BenchInterleaved.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DruckOptionen.h"
#include "documents/core/Positionen.h"
#include "internal/core/Liz2004Cls.h"
#include "maintenance/core/WartungsAnbotTexte.h"
#include "maintenance/core/WartungsAnbote.h"
#include "maintenance/core/WartungsDaten.h"
#include "maintenance/core/WartungsGleitung.h"
#include "maintenance/core/WartungsRechnen.h"
#include "maintenance/core/WartungsRechnungLauf.h"

namespace WartungBenchDetail {

constexpr int kKunden = 1000;
constexpr int kZeilen = 20;

QString Match(int i) { return QStringLiteral("K%1").arg(i, 9, 10, QLatin1Char('0')); }
qint32 Tag(int j, int m, int t) { return Wartung::DatumTag(QDate(j, m, t)); }

// The folder of one repetition: customers due for 2024, the installation
// data, the fixed texts of the quotes, an empty project.
struct Bestand {
    QTemporaryDir dir;
    bool ok = false;

    Bestand() {
        zk::folderSettings().glAdrPf = dir.path() + QStringLiteral("/");
        zk::folderSettings().glExePf = QStringLiteral(ZK_WARTUNG_TEXTE "/");
        zk::currentProject().gPreisliste = dir.filePath(QStringLiteral("PL"));
        zk::currentProject().gProjekt = dir.filePath(QStringLiteral("PRJ"));
        zk::programIdentity().glUsr = QStringLiteral("BEN");
        ok = BenchCustomerModules::Write(
            dir.path(), kKunden, kZeilen, Match, {}, [](int i, int z, GLTyp::LizZeileSatz& l) {
                l.ModulNr = QStringLiteral("WS%1").arg(z, 2, 10, QLatin1Char('0')).leftJustified(14);
                l.Mg = 1 + z % 3;
                l.WartTyp = QStringLiteral("W");
                l.LizTyp = QStringLiteral(" ");
                l.VerNr = QStringLiteral("NG").leftJustified(8);
                l.WBetrag = 10;
                l.WVerBis = Tag(2023, 12, 31);
                if (i % 4 == 0 && z == 0) {
                    l.Gleitung = QStringLiteral("WB");
                    l.Preisbasis = Tag(2020, 1, 15);
                }
            });
        QFile ini(dir.filePath(QStringLiteral("Wartungsdaten.ini")));
        ok = ok && ini.open(QIODevice::WriteOnly) &&
             ini.write("[Bank]\r\nName=Bank\r\nIBAN=AT1\r\nBIC=B\r\n[Versionsrabatt]\r\nNG=80;80\r\n") > 0;
    }
};

WartungsGleitung Tabellen() {
    WartungsGleitung g;
    QList<Gleitungstabelle::Zeile> wb;
    for (int j = 2019; j <= 2025; ++j)
        for (int m = 1; m <= 12; ++m) {
            const double index = j >= 2024 ? 110 : 100;
            wb.push_back({QStringLiteral("WB"),
                          QStringLiteral("%1-%2").arg(j).arg(m, 2, 10, QLatin1Char('0')), index, 1, index});
        }
    g.setTables(wb, {});
    return g;
}

// The two files of a project, open for writing for the direct writes.
struct Projekt {
    qint16 kopf = 0, ketten = 0;
    qint32 letzter = 0, hoechster = 0;
    bool ko = false, fo = false;
    QString kopfPfad;
    bool oeffnen(const QString& basis, const char* ext) {
        kopfPfad = basis + QLatin1String(ext);
        QString f = basis + QStringLiteral(".Z5F");
        return BIBModul01::DB_Open(kopfPfad, 100, kopf, letzter, ko) &&
               BIBModul01::DB_Open(f, 200, ketten, hoechster, fo);
    }
    ~Projekt() {
        BIBModul01::DB_Close(ketten, fo);
        BIBModul01::DB_Close(kopf, ko);
    }
    qint32 text(const char* art, qint16 breite, const QString& key, QString t) {
        QList<qint32> b(int(t.size() / breite) + 4, 0);
        return BIBModul01::DB_TextLines(2, breite, QString::fromLatin1(art), key, ketten, hoechster, b, t, 32)
                   ? b.at(1)
                   : -1;
    }
    qint32 positionen(const char* art, const QString& nr, QList<GLTyp::PosSatz>& p) {
        qint16 n = qint16(p.size() - 1);
        QList<qint32> b(n + 2, 0);
        return modZk4_01::PositionenLesenSchreiben(2, QString::fromLatin1(art), nr, ketten, hoechster, p, b,
                                                   n)
                       .ok
                   ? b.at(1)
                   : -1;
    }
    bool kopfEinfuegen(QString nr, qint16 art, const QByteArray& satz) {
        qint32 s = 0;
        bool done = false;
        return BIBModul01::DB_InsertKey(kopfPfad, nr, art, kopf, letzter, s, done) && done &&
               zk::storage::PutRecord(kopf, s, satz).ok();
    }
};

GLTyp::PosSatz Position(const QString& typ, const QString& nr, const QString& bez) {
    GLTyp::PosSatz p{};
    p.ZTyp = typ.leftJustified(2);
    p.ArtNr = nr.leftJustified(15);
    p.ArtBez = bez.leftJustified(43);
    p.Mg = 1;
    p.EP = 10;
    return p;
}

// Each customer's header and lines straight from the storage layer, with
// `mitAdresse` also its address, found by its match code; `je` may write the
// lines back (the billing marks). With `gesperrt` each customer is billed as
// the run must bill it among other desks: its header's lock field set, the
// header, address and lines read again under it, and the header written back
// with the lock freed after `je`.
template <class Je>
bool Kunden(const QString& ordner, Je je, bool gesperrt, bool mitAdresse) {
    QString liv = ordner + QStringLiteral("/STAMM___.LIV");
    QString lif = ordner + QStringLiteral("/STAMM___.LIF");
    QString adr = ordner + QStringLiteral("/STAMM___.ADR");
    qint16 kl = 0, kf = 0, ka = 0;
    qint32 hl = 0, hf = 0, ha = 0;
    bool ol = false, of = false, oa = false;
    bool ok = BIBModul01::DB_Open(liv, 101, kl, hl, ol) && BIBModul01::DB_Open(lif, 201, kf, hf, of) &&
              (!mitAdresse || BIBModul01::DB_Open(adr, 102, ka, ha, oa));
    QStringList texte(kZeilen + 1);
    QList<qint32> bloecke(kZeilen + 2, 0);
    QByteArray satz, adresse;
    const auto lesen = [&](qint32 s, GLTyp::LizKopfSatz& k, qint16& n) {
        if (!zk::storage::GetRecord(kl, s, satz).ok()) return false;
        k = GLTyp::LizKopfSatz::fromBytes(satz);
        if (mitAdresse) {
            QString match = k.Match;
            qint32 letzter = ha, a = 0;
            bool gefunden = false;
            if (!BIBModul01::DB_Seek(match, letzter, 51, ka, a, gefunden, false) || !gefunden ||
                !zk::storage::GetRecord(ka, a, adresse).ok())
                return false;
        }
        bloecke[1] = k.zLiz;
        n = 0;
        return BIBModul01::DB_Folgedaten(1, QString(), 235, QStringLiteral("L"), k.Match, kf, hf, texte,
                                         bloecke, n).ok;
    };
    for (qint32 s = 2; ok && s <= hl; ++s) {
        GLTyp::LizKopfSatz k;
        qint16 n = 0;
        ok = lesen(s, k, n);
        if (ok && gesperrt) {
            k.TableLock = zk::programIdentity().glUsr.leftJustified(6);
            ok = zk::storage::PutRecord(kl, s, k.toBytes()).ok() && lesen(s, k, n);
        }
        ok = ok && je(k, texte, bloecke, n, kf, hf);
        if (ok && gesperrt) {
            k.TableLock = QString(6, u' ');
            k.zLiz = bloecke.at(1);
            ok = zk::storage::PutRecord(kl, s, k.toBytes()).ok();
        }
    }
    BIBModul01::DB_Close(ka, oa);
    BIBModul01::DB_Close(kf, of);
    BIBModul01::DB_Close(kl, ol);
    return ok;
}

void Int32Setzen(QByteArray& satz, const GLTyp::FieldInfo& f, qint32 wert) {
    const qint32 le = qToLittleEndian(wert);
    satz.replace(f.offset, f.width, QByteArray(reinterpret_cast<const char*>(&le), sizeof le));
}

QByteArray Datei(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One document a run wrote, read back: its header record, the texts of its
// header (in the order they are written), its positions with their long
// texts (index 0 unused; empty for none), and its print options (invoices).
struct Dokument {
    QByteArray kopf;
    QStringList kopfTexte;
    QList<GLTyp::PosSatz> positionen;
    QStringList positionsTexte;
    QList<QVariant> optionen;
};

// What a run wrote: its documents in the order it wrote them and the files
// it left; `abgerechnetBis` the date its billing marks set.
struct Vorbild {
    std::vector<Dokument> dokumente;
    QByteArray kopfDatei, kettenDatei, kunden, zeilen;
    qint32 abgerechnetBis = 0;
    bool ok = false;
};

// The texts a document's header names: chain letter, line width, key width
// (0: the document's number) and the header field holding its head.
struct KopfText {
    const char* art;
    qint16 breite;
    int schluessel;
    const GLTyp::FieldInfo* feld;
};

// The documents of the project `basis` + `ext` as written, read back with the
// storage layer's chain reads.
template <class Kopf>
bool Zuruecklesen(const QString& basis, const char* ext, const char* posArt,
                  std::initializer_list<KopfText> kopfTexte, bool optionen, Vorbild& v) {
    Projekt p;
    if (!p.oeffnen(basis, ext)) return false;
    const auto text = [&](const char* art, qint16 breite, const QString& key, qint32 kopf, QString& t) {
        QList<qint32> b(10002, 0);
        b[1] = kopf;
        return kopf < 2 || BIBModul01::DB_TextLines(1, breite, QString::fromLatin1(art), key, p.ketten,
                                                    p.hoechster, b, t, 32);
    };
    for (qint32 s = modZk4_01::kErsterDokumentSatz; s <= p.letzter; ++s) {
        Dokument d;
        if (!zk::storage::GetRecord(p.kopf, s, d.kopf).ok()) return false;
        const Kopf k = Kopf::fromBytes(d.kopf);
        const QString nr = k.Nr.leftJustified(10, u' ', true);
        for (const KopfText& t : kopfTexte) {
            QString gelesen;
            qint32 kopf = 0;
            std::memcpy(&kopf, d.kopf.constData() + t.feld->offset, sizeof kopf);
            if (!text(t.art, t.breite, t.schluessel ? QString(t.schluessel, u' ') : nr,
                      qFromLittleEndian(kopf), gelesen))
                return false;
            d.kopfTexte << gelesen;
        }
        d.positionen = QList<GLTyp::PosSatz>(300);
        QList<qint32> b(302, 0);
        b[1] = k.PtrPos;
        qint16 n = 0;
        if (!modZk4_01::PositionenLesenSchreiben(1, QString::fromLatin1(posArt), nr, p.ketten, p.hoechster,
                                                 d.positionen, b, n)
                 .ok)
            return false;
        d.positionen.resize(n + 1);
        d.positionsTexte = QStringList(n + 1);
        for (int z = 1; z <= n; ++z)
            if (!text("t", 135, QString(14, u' '), d.positionen.at(z).PtrTx, d.positionsTexte[z]))
                return false;
        if (optionen) {
            d.optionen = QList<QVariant>(modZk4_01::kDruckOptAnzahl + 1);
            qint32 start = k.PtrDrOpt;
            if (!modZk4_01::DruckOptionenLesenSchreiben(1, start, p.ketten, p.hoechster, d.optionen))
                return false;
        }
        v.dokumente.push_back(std::move(d));
    }
    v.kopfDatei = Datei(basis + QLatin1String(ext));
    v.kettenDatei = Datei(basis + QStringLiteral(".Z5F"));
    return true;
}

Wartung::LaufAuftrag RechnungsAuftrag() {
    Wartung::LaufAuftrag a;
    a.alle = true;
    a.datum = QStringLiteral("15.01.2024");
    a.fuer = QStringLiteral("Wartung");
    a.von = QStringLiteral("01.01.2024");
    a.bis = QStringLiteral("31.12.2024");
    a.markieren = true;
    return a;
}

// The invoice run made once on a folder of its own, and what it wrote.
const Vorbild& Rechnungen() {
    static const Vorbild v = [] {
        Vorbild r;
        Bestand b;
        if (!b.ok) return r;
        WartungsGleitung gleitung = Tabellen();
        Liz2004Cls liz;
        if (!liz.OpenLizenz()) return r;
        const Wartung::LaufErgebnis e =
            Wartung::WartungsRechnungenErzeugen(liz, gleitung, RechnungsAuftrag());
        liz.CloseLizenz();
        constexpr auto& f = GLTyp::RechnungKopf::kFields;
        r.abgerechnetBis = Tag(2024, 12, 31);
        r.ok = e.nummern.size() == kKunden &&
               Zuruecklesen<GLTyp::RechnungKopf>(zk::currentProject().gProjekt, ".Z5R", "R",
                                                 {{"f", 139, 10, GLTyp::FindField(f, "PtrTxF")},
                                                  {"l", 139, 10, GLTyp::FindField(f, "PtrTxL")}},
                                                 true, r);
        r.kunden = Datei(b.dir.filePath(QStringLiteral("STAMM___.LIV")));
        r.zeilen = Datei(b.dir.filePath(QStringLiteral("STAMM___.LIF")));
        return r;
    }();
    return v;
}

// The quote run made once on a folder of its own, and what it wrote.
const Vorbild& Anbote() {
    static const Vorbild v = [] {
        Vorbild r;
        Bestand b;
        if (!b.ok) return r;
        Wartung::AnboteAuftrag a;
        a.basis = b.dir.filePath(QStringLiteral("Wartungsanbote"));
        const Wartung::AnboteErgebnis e =
            Wartung::GenerateMaintenanceQuotes(a, Wartung::WartungsDaten::Lesen());
        r.ok = e.nummern.size() == kKunden &&
               Zuruecklesen<GLTyp::AnbotKopf>(
                   a.basis, ".Z5A", "A",
                   {{"a", 139, 0, GLTyp::FindField(GLTyp::AnbotKopf::kFields, "PtrTxA")}}, false, r);
        r.kunden = Datei(b.dir.filePath(QStringLiteral("STAMM___.LIV")));
        r.zeilen = Datei(b.dir.filePath(QStringLiteral("STAMM___.LIF")));
        return r;
    }();
    return v;
}

// Whether the files of `b` hold what the run's did (`basis` + `ext` the project).
bool WieDerLauf(const Vorbild& v, const Bestand& b, const QString& basis, const char* ext) {
    return Datei(basis + QLatin1String(ext)) == v.kopfDatei &&
           Datei(basis + QStringLiteral(".Z5F")) == v.kettenDatei &&
           Datei(b.dir.filePath(QStringLiteral("STAMM___.LIV"))) == v.kunden &&
           Datei(b.dir.filePath(QStringLiteral("STAMM___.LIF"))) == v.zeilen;
}

// Runs `schritt` once per repetition on a fresh folder; only `schritt`'s
// work between its ResumeTiming and PauseTiming is timed. `schritt` returns
// the documents written, or -1 with the failure in `fehler`.
template <class Schritt>
void Wiederholen(benchmark::State& state, const char* zaehler, Schritt schritt) {
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto b = std::make_unique<Bestand>();
        if (!b->ok) return state.SkipWithError("the customers could not be written");
        const char* fehler = "";
        n = schritt(*b, state, fehler);
        if (n < 0) return state.SkipWithError(fehler);
        b.reset();
        state.ResumeTiming();
    }
    state.counters[zaehler] = n;
}

}  // namespace WartungBenchDetail

static void BM_InvoiceRunAllCustomers(benchmark::State& state) {
    namespace D = WartungBenchDetail;
    D::Wiederholen(state, "invoices", [](D::Bestand&, benchmark::State& st, const char*& fehler) {
        WartungsGleitung gleitung = D::Tabellen();
        Liz2004Cls liz;
        if (!liz.OpenLizenz()) {
            fehler = "the customers could not be opened";
            return -1;
        }
        const Wartung::LaufAuftrag a = D::RechnungsAuftrag();
        st.ResumeTiming();
        const Wartung::LaufErgebnis e = Wartung::WartungsRechnungenErzeugen(liz, gleitung, a);
        st.PauseTiming();
        liz.CloseLizenz();
        return int(e.nummern.size());
    });
}
BENCHMARK(BM_InvoiceRunAllCustomers)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

static void BM_InvoiceWritesDirect(benchmark::State& state) {
    namespace D = WartungBenchDetail;
    const D::Vorbild& vorbild = D::Rechnungen();
    if (!vorbild.ok) return state.SkipWithError("the invoice run to compare with failed");
    D::Wiederholen(state, "invoices", [&](D::Bestand& bestand, benchmark::State& st, const char*& fehler) {
        D::Bestand* b = &bestand;
        const QString projekt = zk::currentProject().gProjekt;
        constexpr auto& rf = GLTyp::RechnungKopf::kFields;
        const GLTyp::FieldInfo& ptrTxF = *GLTyp::FindField(rf, "PtrTxF");
        const GLTyp::FieldInfo& ptrTxL = *GLTyp::FindField(rf, "PtrTxL");
        const GLTyp::FieldInfo& ptrPos = *GLTyp::FindField(rf, "PtrPos");
        const GLTyp::FieldInfo& ptrDrOpt = *GLTyp::FindField(rf, "PtrDrOpt");
        const GLTyp::FieldInfo& wVerBis = *GLTyp::FindField(GLTyp::LizZeileSatz::kFields, "WVerBis");
        const qint32 bisLe = qToLittleEndian(vorbild.abgerechnetBis);
        const QByteArray bis(reinterpret_cast<const char*>(&bisLe), sizeof bisLe);
        st.ResumeTiming();
        D::Projekt p;
        if (!p.oeffnen(projekt, ".Z5R")) {
            fehler = "no project";
            return -1;
        }
        // The run's journal: one line per invoice, removed at the end.
        QFile journal(b->dir.filePath(QStringLiteral("STAMM___.LIV.VJ")));
        if (!journal.open(QIODevice::ReadWrite) || journal.write("ZKVJ 1\n") != 7 || !journal.flush()) {
            fehler = "no journal";
            return -1;
        }
        qint64 journalEnde = 7;
        size_t nr = 0;
        // The check of the data the run makes before its first invoice (a
        // fault in any customer stops it before anything is written): every
        // customer's header and lines read once, the least such a check reads.
        if (!D::Kunden(
                b->dir.path(),
                [](GLTyp::LizKopfSatz, QStringList&, QList<qint32>&, qint16, qint16, qint32&) {
                    return true;
                },
                false, false)) {
            fehler = "the check pass failed";
            return -1;
        }
        QByteArray letzteRechnung;
        const bool ok = D::Kunden(
            b->dir.path(),
            [&](GLTyp::LizKopfSatz k, QStringList& texte, QList<qint32>& bloecke, qint16 n, qint16 kf,
                qint32& hf) {
                // The number of each invoice comes from the invoice file as it
                // stands (another desk may have added one): at the least its
                // count and its last record are read.
                qint32 letzter = 0;
                if (nr >= vorbild.dokumente.size() || !BIBModul01::DB_GetIndex(letzter, p.kopf) ||
                    (letzter > 1 && !zk::storage::GetRecord(p.kopf, letzter, letzteRechnung).ok()))
                    return false;
                const D::Dokument& r = vorbild.dokumente[nr++];
                QByteArray kopf = r.kopf;
                const QString nummer = zk::FromAnsi(kopf.left(10)).trimmed();
                const qint32 f = p.text("f", 139, QString(10, u' '), r.kopfTexte.at(0));
                const qint32 l = p.text("l", 139, QString(10, u' '), r.kopfTexte.at(1));
                QList<GLTyp::PosSatz> pos = r.positionen;
                for (int z = 1; z < pos.size(); ++z)
                    if (!r.positionsTexte.at(z).isEmpty())
                        pos[z].PtrTx = p.text("t", 135, QString(14, u' '), r.positionsTexte.at(z));
                const qint32 kette = p.positionen("R", nummer.leftJustified(10), pos);
                QList<QVariant> opt = r.optionen;
                qint32 start = 0;
                if (f < 0 || l < 0 || kette < 0 ||
                    !modZk4_01::DruckOptionenLesenSchreiben(2, start, p.ketten, p.hoechster, opt, false))
                    return false;
                D::Int32Setzen(kopf, ptrTxF, f);
                D::Int32Setzen(kopf, ptrTxL, l);
                D::Int32Setzen(kopf, ptrPos, kette);
                D::Int32Setzen(kopf, ptrDrOpt, start);
                // The billing marks: every line billed to the period's end.
                for (int z = 1; z <= n; ++z) {
                    QByteArray zeile = zk::ToAnsi(texte.at(z));
                    zeile.replace(wVerBis.offset, wVerBis.width, bis);
                    texte[z] = zk::FromAnsi(zeile);
                }
                // The marks noted in the run's journal, one write per invoice as the
                // run makes it before the invoice goes in.
                QByteArray eintrag = "E " + QByteArray("PRJ.Z5R").toHex() + ' ' + nummer.toUtf8().toHex() +
                                     ' ' + QByteArray::number(kette) + ' ';
                for (int z = 1; z <= n; ++z)
                    eintrag += zk::ToAnsi(k.Match).toHex() + QByteArray::number(z) + ' ';
                eintrag += '\n';
                if (::pwrite(journal.handle(), eintrag.constData(), size_t(eintrag.size()), journalEnde) !=
                    eintrag.size())
                    return false;
                journalEnde += eintrag.size();
                return p.kopfEinfuegen(nummer, 101, kopf) &&
                       BIBModul01::DB_Folgedaten(2, QString(), 235, QStringLiteral("L"), k.Match, kf, hf,
                                                 texte, bloecke, n);
            },
            true, true);
        journal.remove();
        st.PauseTiming();
        if (!ok) {
            fehler = "a direct write failed";
            return -1;
        }
        if (!D::WieDerLauf(vorbild, *b, projekt, ".Z5R")) {
            fehler = "the floor wrote otherwise than the invoice run";
            return -1;
        }
        return int(nr);
    });
}
BENCHMARK(BM_InvoiceWritesDirect)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

static void BM_QuoteRun(benchmark::State& state) {
    namespace D = WartungBenchDetail;
    D::Wiederholen(state, "quotes", [](D::Bestand& b, benchmark::State& st, const char*&) {
        Wartung::AnboteAuftrag a;
        a.basis = b.dir.filePath(QStringLiteral("Wartungsanbote"));
        const Wartung::WartungsDaten daten = Wartung::WartungsDaten::Lesen();
        st.ResumeTiming();
        const Wartung::AnboteErgebnis e = Wartung::GenerateMaintenanceQuotes(a, daten);
        st.PauseTiming();
        return int(e.nummern.size());
    });
}
BENCHMARK(BM_QuoteRun)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

static void BM_QuoteWritesDirect(benchmark::State& state) {
    namespace D = WartungBenchDetail;
    const D::Vorbild& vorbild = D::Anbote();
    if (!vorbild.ok) return state.SkipWithError("the quote run to compare with failed");
    D::Wiederholen(state, "quotes", [&](D::Bestand& bestand, benchmark::State& st, const char*& fehler) {
        D::Bestand* b = &bestand;
        const QString basis = b->dir.filePath(QStringLiteral("Wartungsanbote"));
        constexpr auto& af = GLTyp::AnbotKopf::kFields;
        const GLTyp::FieldInfo& ptrTxA = *GLTyp::FindField(af, "PtrTxA");
        const GLTyp::FieldInfo& ptrPos = *GLTyp::FindField(af, "PtrPos");
        st.ResumeTiming();
        D::Projekt p;
        if (!p.oeffnen(basis, ".Z5A")) {
            fehler = "no project";
            return -1;
        }
        size_t nr = 0;
        const bool ok = D::Kunden(
            b->dir.path(),
            [&](GLTyp::LizKopfSatz, QStringList&, QList<qint32>&, qint16, qint16, qint32&) {
                if (nr >= vorbild.dokumente.size()) return false;
                const D::Dokument& a = vorbild.dokumente[nr++];
                QByteArray kopf = a.kopf;
                const QString nummer = zk::FromAnsi(kopf.left(10));
                const qint32 t = p.text("a", 139, nummer, a.kopfTexte.at(0));
                QList<GLTyp::PosSatz> pos = a.positionen;
                for (int z = 1; z < pos.size(); ++z)
                    if (!a.positionsTexte.at(z).isEmpty())
                        pos[z].PtrTx = p.text("t", 135, QString(14, u' '), a.positionsTexte.at(z));
                const qint32 kette = p.positionen("A", nummer, pos);
                if (t < 0 || kette < 0) return false;
                D::Int32Setzen(kopf, ptrTxA, t);
                D::Int32Setzen(kopf, ptrPos, kette);
                return p.kopfEinfuegen(nummer.trimmed(), 100, kopf);
            },
            false, true);
        st.PauseTiming();
        if (!ok) {
            fehler = "a direct write failed";
            return -1;
        }
        if (!D::WieDerLauf(vorbild, *b, basis, ".Z5A")) {
            fehler = "the floor wrote otherwise than the quote run";
            return -1;
        }
        return int(nr);
    });
}
BENCHMARK(BM_QuoteWritesDirect)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

// The repetitions shuffled: the benchmarks here do not build on each other.
int main(int argc, char** argv) { return BenchSupport::RunInterleaved(argc, argv); }

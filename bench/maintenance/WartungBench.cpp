// The maintenance runs against the layers below them:
// - the invoice run over all customers, 1,000 due customers of 20
//   maintained lines each, a quarter with an escalated line, against
//   writing the same invoice headers with their chains (texts, positions,
//   long texts, print options) and the same billing marks directly through
//   the storage layer, each customer locked, read again under its lock and
//   freed, and one journal line per invoice, as the run must among other
//   desks and for a kill (goal: within 1.5 times);
// - the quote run for the same customers against writing the same quote
//   headers and chains directly (goal: within 1.5 times).
// The customers, the installation data and the project are made afresh for
// each repetition, in a temporary folder, from fixed patterns. Each figure
// counts by the median of five repetitions.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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

// Each customer's header and lines straight from the storage layer; `je`
// may write the lines back (the billing marks). With `gesperrt` each
// customer is billed as the run must bill it among other desks: its header's
// lock field set, the header and lines read again under it, and the header
// written back with the lock freed after `je`.
template <class Je>
bool Kunden(const QString& ordner, Je je, bool gesperrt = false) {
    QString liv = ordner + QStringLiteral("/STAMM___.LIV");
    QString lif = ordner + QStringLiteral("/STAMM___.LIF");
    qint16 kl = 0, kf = 0;
    qint32 hl = 0, hf = 0;
    bool ol = false, of = false;
    bool ok = BIBModul01::DB_Open(liv, 101, kl, hl, ol) && BIBModul01::DB_Open(lif, 201, kf, hf, of);
    QStringList texte(kZeilen + 1);
    QList<qint32> bloecke(kZeilen + 2, 0);
    QByteArray satz;
    const auto lesen = [&](qint32 s, GLTyp::LizKopfSatz& k, qint16& n) {
        if (!zk::storage::GetRecord(kl, s, satz).ok()) return false;
        k = GLTyp::LizKopfSatz::fromBytes(satz);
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
    BIBModul01::DB_Close(kf, of);
    BIBModul01::DB_Close(kl, ol);
    return ok;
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
        Wartung::LaufAuftrag a;
        a.alle = true;
        a.datum = QStringLiteral("15.01.2024");
        a.fuer = QStringLiteral("Wartung");
        a.von = QStringLiteral("01.01.2024");
        a.bis = QStringLiteral("31.12.2024");
        a.markieren = true;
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
    D::Wiederholen(state, "invoices", [](D::Bestand& bestand, benchmark::State& st, const char*& fehler) {
        D::Bestand* b = &bestand;
        st.ResumeTiming();
        D::Projekt p;
        if (!p.oeffnen(zk::currentProject().gProjekt, ".Z5R")) {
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
        int nr = 0;
        const QString rtf =
            QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\plain\\f0\\fs20 %1\\par }");
        // The check of the data the run makes before its first invoice (a
        // fault in any customer stops it before anything is written): every
        // customer's header and lines read once, the least such a check reads.
        if (!D::Kunden(b->dir.path(), [](GLTyp::LizKopfSatz, QStringList&, QList<qint32>&, qint16, qint16,
                                         qint32&) { return true; })) {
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
                if (!BIBModul01::DB_GetIndex(letzter, p.kopf) ||
                    (letzter > 1 && !zk::storage::GetRecord(p.kopf, letzter, letzteRechnung).ok()))
                    return false;
                const QString nummer = QStringLiteral("%1").arg(++nr, 5, 10, QLatin1Char('0'));
                GLTyp::RechnungKopf kopf;
                kopf.Nr = nummer;
                kopf.KdNr = k.Match;
                kopf.PtrTxF = p.text("f", 139, QString(10, u' '), rtf.arg(QStringLiteral("Wartung")));
                kopf.PtrTxL =
                    p.text("l", 139, QString(10, u' '), rtf.arg(QStringLiteral("01.01.2024 - 31.12.2024")));
                QList<GLTyp::PosSatz> pos{GLTyp::PosSatz{}};
                for (int z = 1; z <= n; ++z) {
                    GLTyp::PosSatz s = D::Position(
                        QString(), GLTyp::LizZeileSatz::fromBytes(zk::ToAnsi(texte.at(z))).ModulNr,
                        QStringLiteral("Modul"));
                    if (z == 1 && nr % 4 == 1)
                        s.PtrTx = p.text("t", 135, QString(14, u' '),
                                         rtf.arg(QStringLiteral("Gleitung: 10,00 x 110 / 100 = 11,00")));
                    pos << s;
                }
                pos << D::Position(QStringLiteral("S"), QString(), QString());
                GLTyp::PosSatz bank =
                    D::Position(QStringLiteral("T"), QString(), QStringLiteral("[Bankverbindung]"));
                bank.PtrTx = p.text(
                    "t", 135, QString(14, u' '),
                    rtf.arg(QStringLiteral("Bitte \\'fcberweisen Sie den Betrag auf unser Konto bei Bank, "
                                           "IBAN AT1, BIC B. Wir danken f\\'fcr Ihren Auftrag.")));
                pos << bank;
                kopf.PtrPos = p.positionen("R", nummer.leftJustified(10), pos);
                QList<QVariant> opt(modZk4_01::kDruckOptAnzahl + 1);
                qint32 start = 0;
                if (!modZk4_01::DruckOptionenLesenSchreiben(2, start, p.ketten, p.hoechster, opt, false))
                    return false;
                kopf.PtrDrOpt = start;
                if (!p.kopfEinfuegen(nummer, 101, kopf.toBytes())) return false;
                // The billing marks: every line billed to the period's end.
                for (int z = 1; z <= n; ++z) {
                    GLTyp::LizZeileSatz l = GLTyp::LizZeileSatz::fromBytes(zk::ToAnsi(texte.at(z)));
                    l.WVerBis = D::Tag(2024, 12, 31);
                    texte[z] = zk::FromAnsi(l.toBytes());
                }
                // The marks noted in the run's journal, one write per invoice as the
                // run makes it before the invoice goes in.
                QByteArray eintrag = "E " + QByteArray("PRJ.Z5R").toHex() + ' ' + nummer.toUtf8().toHex() +
                                     ' ' + QByteArray::number(kopf.PtrPos) + ' ';
                for (int z = 1; z <= n; ++z)
                    eintrag += zk::ToAnsi(k.Match).toHex() + QByteArray::number(z) + ' ';
                eintrag += '\n';
                if (::pwrite(journal.handle(), eintrag.constData(), size_t(eintrag.size()), journalEnde) !=
                    eintrag.size())
                    return false;
                journalEnde += eintrag.size();
                return BIBModul01::DB_Folgedaten(2, QString(), 235, QStringLiteral("L"), k.Match, kf, hf,
                                                 texte, bloecke, n);
            },
            true);
        journal.remove();
        st.PauseTiming();
        if (!ok) fehler = "a direct write failed";
        return ok ? nr : -1;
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
    D::Wiederholen(state, "quotes", [](D::Bestand& bestand, benchmark::State& st, const char*& fehler) {
        D::Bestand* b = &bestand;
        const auto texte = Wartung::AnbotTexte::Lesen(zk::folderSettings().glExePf);
        if (!texte) {
            fehler = "the fixed texts could not be read";
            return -1;
        }
        st.ResumeTiming();
        D::Projekt p;
        if (!p.oeffnen(b->dir.filePath(QStringLiteral("Wartungsanbote")), ".Z5A")) {
            fehler = "no project";
            return -1;
        }
        int nr = 0;
        const bool ok = D::Kunden(b->dir.path(), [&](GLTyp::LizKopfSatz k, QStringList& zeilen,
                                                     QList<qint32>&, qint16 n, qint16, qint32&) {
            const QString nummer = QStringLiteral("%1").arg(++nr, 5, 10, QLatin1Char('0'));
            GLTyp::AnbotKopf kopf;
            kopf.Nr = nummer;
            kopf.KdNr = k.Match;
            kopf.Tit = QStringLiteral("Angebot");
            kopf.PtrTxA = p.text("a", 139, nummer.leftJustified(10), texte->anschreiben);
            QList<GLTyp::PosSatz> pos{GLTyp::PosSatz{}};
            for (int z = 1; z <= n; ++z)
                pos << D::Position(QString(),
                                   GLTyp::LizZeileSatz::fromBytes(zk::ToAnsi(zeilen.at(z))).ModulNr,
                                   QStringLiteral("??????"));
            pos << D::Position(QStringLiteral("SG"), QString(), QString());
            for (const QString* t : {&texte->hardware, &texte->installation, &texte->zahlung}) {
                GLTyp::PosSatz s = D::Position(QStringLiteral("T"), QString(), QStringLiteral("[Text]"));
                s.PtrTx = p.text("t", 135, QString(14, u' '), *t);
                pos << s;
            }
            kopf.PtrPos = p.positionen("A", nummer.leftJustified(10), pos);
            return p.kopfEinfuegen(nummer, 100, kopf.toBytes());
        });
        st.PauseTiming();
        if (!ok) fehler = "a direct write failed";
        return ok ? nr : -1;
    });
}
BENCHMARK(BM_QuoteWritesDirect)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

// The repetitions shuffled: the benchmarks here do not build on each other.
int main(int argc, char** argv) { return BenchSupport::RunInterleaved(argc, argv); }

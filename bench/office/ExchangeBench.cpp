// The office exchange against the layers below it:
// - the workbook export of 100,000 addresses (all 31 fields, 7 sheets)
//   through the exchange run, against reading the same address records and
//   chains with the storage layer's raw calls, making each cell from its field and writing
//   the same cells (3.1 million, all alike) with the same sheet set-up
//   through the workbook layer directly;
// - the text import of 100,000 articles into an empty price list (keys
//   ascending, a long text on every tenth line) through the exchange run,
//   against reading the same file and making the same keyed inserts, record
//   writes and chains through the storage layer directly.
// The register, the file and the lists are made here, from fixed patterns,
// in a temporary folder.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstring>

#include <QFile>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringBuilder>
#include <QTemporaryDir>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/records/AddressRecords.h"
#include "base/records/PriceListRecords.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "base/workbook/Workbook.h"
#include "bench/support/BenchPriceLists.h"
#include "bench/support/BenchRecordFiles.h"
#include "office/core/ExImContrLogik.h"
#include "office/core/ExcelMappe.h"
#include "pricelist/core/PreislisteDatei.h"

namespace ExchangeBenchDetail {

constexpr int kAdressen = 100000;
constexpr int kArtikel = 100000;
constexpr int kJeBlatt = 15998;

const char* const kNamen[] = {"Maurer", "Tischlerei", "Elektro", "Installateur", "Dachdecker"};
const char* const kOrte[] = {"Wien", "Graz", "Linz", "Salzburg", "Innsbruck", "Wels"};

QString Match(int i) { return QStringLiteral("K%1").arg(i, 9, 10, QLatin1Char('0')); }

// The register: every field of every address filled, with three contact
// persons, ten branches and a note each; and the choice file that names
// every address.
struct Register {
    QTemporaryDir dir;
    QByteArray auswahl;
    bool built = false;

    Register() {
        zk::folderSettings().glAdrPf = dir.path() + QStringLiteral("/");
        zk::folderSettings().glExePf = dir.path() + QStringLiteral("/");
        zk::folderSettings().glTmpPf = dir.path() + QStringLiteral("/");
        zk::programIdentity().glUsr = QStringLiteral("BEN");
        QFile::copy(QStringLiteral(ZK_RESOURCES_DIR "/ADR_Laendercodes.csv"),
                    dir.filePath(QStringLiteral("ADR_Laendercodes.csv")));
        QByteArray bytes;
        bytes.reserve(static_cast<qsizetype>(kAdressen) * 896);
        for (int i = 0; i < kAdressen; ++i) {
            GLTyp::ADRSatz s;
            s.Nr = Match(i);
            s.KdNr = QStringLiteral("%1").arg(10000 + i);
            s.UIDNr = QStringLiteral("ATU%1").arg(i, 8, 10, QLatin1Char('0'));
            s.Anr = QStringLiteral("Firma");
            s.Nam1 = QStringLiteral("%1 %2").arg(QString::fromLatin1(kNamen[i % 5])).arg(i);
            s.Nam2 = QStringLiteral("Gesellschaft m.b.H.");
            s.Nam3 = QStringLiteral("Abteilung %1").arg(i % 17);
            s.Str = QStringLiteral("Hauptstraße %1").arg(i % 200);
            s.pf = QStringLiteral("Postfach %1").arg(i % 50);
            s.PLZ = QStringLiteral("%1").arg(1010 + i % 8000);
            s.Ort = QString::fromLatin1(kOrte[(i / 10) % 6]);
            s.LndKen = QStringLiteral("A");
            s.Tel1 = QStringLiteral("+43 1 %1").arg(100000 + i);
            s.Tel2 = QStringLiteral("+43 664 %1").arg(200000 + i);
            s.Fax = QStringLiteral("+43 1 %1-9").arg(100000 + i);
            s.Email = QStringLiteral("office%1@example.at").arg(i);
            bytes += s.toBytes();
            auswahl += zk::ToAnsi(Match(i)) + "\r\n";
        }
        if (!BenchRecordFiles::WriteRegister(dir.filePath(QStringLiteral("STAMM___.ADR")), 896, bytes,
                                             kAdressen))
            return;
        ADRV3Cls store;
        if (!store.OpenADR(100)) return;
        store.BRAVerzInit();
        bool ok = true;
        for (qint32 n = ADRV3Cls::FirstSatz(); ok && n <= store.Ind(); ++n) {
            store.GetADR(n);
            const int i = n - ADRV3Cls::FirstSatz();
            store.DimAnspPers();
            for (int p = 1; p <= 3; ++p) {
                ok = store.apAnr(p, p == 1 ? QStringLiteral("Herr") : QStringLiteral("Frau")) && ok;
                ok = store.apNam1(p, QStringLiteral("Ing.")) && ok;
                ok = store.apNam2(p, QStringLiteral("Person%1-%2").arg(p).arg(i)) && ok;
            }
            ok = store.PutAnspPers() && ok;
            QStringList branchen(ADRV3Cls::kBranchenSlots + 1);
            for (int b = 1; b <= 10; ++b) branchen[b] = QStringLiteral("%1").arg(100 + (i + b) % 400);
            ok = store.PutAdrBra(branchen) && ok;
            store.DimAnmTxtPtr();
            ok = store.AnmTxt(QStringLiteral("Kunde seit %1, Zahlung pünktlich.").arg(1990 + i % 30)) && ok;
            ok = store.PutADR() && ok;
        }
        store.CloseADR();
        // The register on disk before any measurement: otherwise the first
        // run pays for writing back the pages just written.
        for (const char* name : {"STAMM___.ADR", "STAMM___.ADF"}) {
            QFile f(dir.filePath(QString::fromLatin1(name)));
            ok = f.open(QIODevice::ReadOnly) && ::fsync(f.handle()) == 0 && ok;
        }
        built = ok;
    }
};

Register& TheRegister() {
    static Register r;
    return r;
}

namespace W = zk::workbook;

constexpr qint16 kAdrLaenge = 896;
constexpr qint32 kErsteAdresse = 3;
constexpr qint16 kPersonen = 100, kTextZeilen = 1000;  // the lines a chain of each kind holds at most

const GLTyp::FieldInfo& AdrFeld(const char* name) { return *GLTyp::FindField(GLTyp::ADRSatz::kFields, name); }
const GLTyp::FieldInfo& PersFeld(const char* name) {
    return *GLTyp::FindField(GLTyp::AnspPersSatz::kFields, name);
}

QString Text(const char* bytes, const GLTyp::FieldInfo& f) { return zk::FromAnsi(bytes + f.offset, f.width); }

qint32 Zahl(const char* bytes, const GLTyp::FieldInfo& f) {
    qint32 v = 0;
    std::memcpy(&v, bytes + f.offset, sizeof v);
    return v;
}

// The country names of the codes the register holds, made before the clock runs.
QHash<QString, QString> LaenderNamen() {
    QHash<QString, QString> namen;
    ADRV3Cls lesen;
    if (!lesen.OpenADR(102)) return namen;
    for (qint32 r = ADRV3Cls::FirstSatz(); r <= lesen.Ind(); ++r) {
        qint32 nr = r;
        lesen.GetADR(nr);
        QString anderer;
        if (!namen.contains(lesen.LndKen()))
            namen.insert(lesen.LndKen(), lesen.GetLänderCodeName(1, lesen.LndKen(), anderer));
    }
    lesen.CloseADR();
    return namen;
}

// The workbook row of the address record `satz`: its fields, its country's
// name, three contact persons, ten branch numbers and its note, the persons,
// branches and note read from `adf` in one read of the three chains.
W::Row AdressZeile(const QByteArray& satz, qint16 adf, qint32& hoechster,
                   const QHash<QString, QString>& laender, size_t spalten) {
    static const GLTyp::FieldInfo* const felder[] = {&AdrFeld("Nr"),   &AdrFeld("KdNr"), &AdrFeld("UIDNr"),
                                                     &AdrFeld("Anr"),  &AdrFeld("Nam1"), &AdrFeld("Nam2"),
                                                     &AdrFeld("Nam3"), &AdrFeld("Str"),  &AdrFeld("pf"),
                                                     &AdrFeld("PLZ"),  &AdrFeld("Ort"),  &AdrFeld("LndKen")};
    static const GLTyp::FieldInfo* const telefon[] = {&AdrFeld("Tel1"), &AdrFeld("Tel2"), &AdrFeld("Fax"),
                                                      &AdrFeld("Email")};
    static const GLTyp::FieldInfo &ansp = AdrFeld("zAnsp"), &bra = AdrFeld("zBra"), &anm = AdrFeld("zAnm");
    static const GLTyp::FieldInfo &pAnr = PersFeld("apAnr"), &pNam1 = PersFeld("apNam1"),
                                  &pNam2 = PersFeld("apNam2");
    static const int slot = GLTyp::FindField(GLTyp::BranchenSatz::kFields, "BrNr")->width;
    const char* b = satz.constData();
    W::Row zeile;
    zeile.reserve(spalten);
    const auto zelle = [&zeile](const QString& text) {
        QString t = text.trimmed();
        zeile.push_back(t.isEmpty() ? QVariant() : QVariant(std::move(t)));
    };
    for (const GLTyp::FieldInfo* f : felder) zelle(Text(b, *f));
    zelle(laender.value(Text(b, AdrFeld("LndKen"))));
    for (const GLTyp::FieldInfo* f : telefon) zelle(Text(b, *f));
    const QString schluessel = Text(b, *felder[0]).leftJustified(10, QLatin1Char(' '), true);
    std::vector<BIBModul01::RoheKette> roh;
    const struct {
        qint32 kopf;
        const char* art;
        qint16 kapazitaet;
    } ketten[] = {{Zahl(b, ansp), "A", kPersonen}, {Zahl(b, bra), "b", 1}, {Zahl(b, anm), "T", kTextZeilen}};
    int welche[3] = {-1, -1, -1};
    for (int k = 0; k < 3; ++k) {
        if (ketten[k].kopf <= 1) continue;
        BIBModul01::RoheKette r;
        r.kopf = ketten[k].kopf;
        r.breite = GLTyp::kADFZeilenBreite;
        r.art = QString::fromLatin1(ketten[k].art);
        r.kapazitaet = ketten[k].kapazitaet;
        r.schluessel = schluessel;
        welche[k] = int(roh.size());
        roh.push_back(std::move(r));
    }
    if (!roh.empty() &&
        BIBModul01::DB_FolgedatenRohLesen(adf, hoechster, roh) != BIBModul01::RohLesen::Gelesen)
        roh.clear();
    const auto kette = [&](int k) {
        return welche[k] >= 0 && !roh.empty() ? &roh[size_t(welche[k])] : nullptr;
    };
    const auto linie = [](const BIBModul01::RoheKette& r, int i) {
        return r.zeilen.constData() + qsizetype(i - 1) * GLTyp::kADFZeilenBreite;
    };
    const BIBModul01::RoheKette* personen = kette(0);
    for (int i = 1; i <= 3; ++i) {  // three contact person columns
        if (personen == nullptr || i > personen->anzahl) {
            zelle(QString());
            continue;
        }
        const char* p = linie(*personen, i);
        zelle(zk::QPRTrim(Text(p, pAnr)) % QLatin1Char(' ') % zk::QPRTrim(Text(p, pNam1)) % QLatin1Char(' ') %
              zk::QPRTrim(Text(p, pNam2)));
    }
    const BIBModul01::RoheKette* branchen = kette(1);
    const QString nummern = branchen != nullptr && branchen->anzahl >= 1
                                ? zk::FromAnsi(linie(*branchen, 1), GLTyp::kADFZeilenBreite)
                                : QString();
    for (int j = 1; j <= 10; ++j) zelle(nummern.mid(slot * (j - 1), slot));  // ten branch columns
    const BIBModul01::RoheKette* notiz = kette(2);
    QString anmerkung;
    if (notiz != nullptr) {
        QStringList zeilen(notiz->anzahl + 1);
        for (int i = 1; i <= notiz->anzahl; ++i)
            zeilen[i] = zk::FromAnsi(linie(*notiz, i), GLTyp::kADFZeilenBreite);
        anmerkung = BIBModul01::DB_TextAusZeilen(zeilen, notiz->anzahl, 32);
    }
    zelle(anmerkung);
    return zeile;
}

// The article file: a header and kArtikel lines, keys ascending, a long
// text on every tenth line.
struct Artikeldatei {
    QTemporaryDir dir;
    QString datei;
    QString liste;

    Artikeldatei() {
        datei = dir.filePath(QStringLiteral("artikel.txt"));
        liste = dir.filePath(QStringLiteral("Preise"));
        QByteArray bytes = "Nr\tText\tLohn\tLangtext\r\n";
        bytes.reserve(static_cast<qsizetype>(kArtikel) * 64);
        for (int i = 0; i < kArtikel; ++i) {
            const QString nr = QStringLiteral("A%1").arg(i, 8, 10, QLatin1Char('0'));
            QString zeile = nr + QStringLiteral("\tKupferrohr %1 Zoll Nr %2\t%3,%4\t")
                                     .arg(i % 7)
                                     .arg(i)
                                     .arg(i % 100)
                                     .arg(i % 10);
            if (i % 10 == 0)
                zeile += QStringLiteral(
                             "Kupferrohr nach EN 1057, blank, in Stangen zu 5 m, für Trinkwasser- und "
                             "Heizungsinstallationen, Außendurchmesser %1 mm, Wandstärke 1 mm.")
                             .arg(10 + i % 30);
            bytes += zk::ToAnsi(zeile) + "\r\n";
        }
        BenchPriceLists::WriteFile(datei, bytes);
    }
    // An empty price list to import into.
    void leereListe() const {
        BenchPriceLists::WriteFile(liste + QStringLiteral(".ZMP"),
                                   BenchPriceLists::ZmpBytes(0, QString(), [](int, GLTyp::PLSatz&) {}));
        BenchPriceLists::WriteFile(liste + QStringLiteral(".ZMF"), QByteArray());
        zk::currentProject().gPreisliste = liste;
    }
};

Artikeldatei& TheArtikeldatei() {
    static Artikeldatei a;
    return a;
}

// Before the clock runs: the floor's rows of the first addresses are the
// cells the address class gives for them, so that the floor does the
// export's work, no less.
bool ZeilenWieDieAdressklasse(QString adrPfad, QString adfPfad, const QHash<QString, QString>& laender,
                              size_t spalten) {
    ADRV3Cls lesen;
    if (!lesen.OpenADR(102)) return false;
    lesen.BRAVerzInit();
    ADRV3Cls::KettenWahl alle;
    alle.ansp = alle.branchen = alle.anmerkung = true;
    qint16 adr = 0, adf = 0;
    qint32 letzter = 0, hoechster = 0;
    bool adrOffen = false, adfOffen = false;
    bool gleich = BIBModul01::DB_Open(adrPfad, 102, adr, letzter, adrOffen) &&
                  BIBModul01::DB_Open(adfPfad, 102, adf, hoechster, adfOffen);
    QList<zk::adr::AdrBranche> branchen(ADRV3Cls::kBranchenSlots + 1);
    QByteArray satz(kAdrLaenge, '\0');
    for (qint32 r = kErsteAdresse; gleich && r < kErsteAdresse + 50 && r <= letzter; ++r) {
        qint32 nr = r;
        lesen.GetADR(nr);
        qint16 ansp = 0, anzahl = 0;
        QString anmerkung, anderer;
        lesen.GetKetten(alle, ansp, branchen, anzahl, anmerkung);
        QStringList texte{lesen.Nr(),
                          lesen.KdNr(),
                          lesen.UIDNr(),
                          lesen.Anr(),
                          lesen.Nam1(),
                          lesen.Nam2(),
                          lesen.Nam3(),
                          lesen.Str(),
                          lesen.pf(),
                          lesen.PLZ(),
                          lesen.Ort(),
                          lesen.LndKen(),
                          lesen.GetLänderCodeName(1, lesen.LndKen(), anderer),
                          lesen.Tel1(),
                          lesen.Tel2(),
                          lesen.Fax(),
                          lesen.Email()};
        for (int i = 1; i <= 3; ++i)
            texte << (i > ansp ? QString()
                               : QString(lesen.apAnr(i) % QLatin1Char(' ') % lesen.apNam1(i) %
                                         QLatin1Char(' ') % lesen.apNam2(i)));
        for (int b = 1; b <= 10; ++b) texte << branchen.at(b).nr;
        texte << anmerkung;
        W::Row erwartet;
        for (const QString& t : texte) {
            const QString getrimmt = t.trimmed();
            erwartet.push_back(getrimmt.isEmpty() ? QVariant() : QVariant(getrimmt));
        }
        gleich = zk::storage::GetRecord(adr, r, satz).ok() &&
                 AdressZeile(satz, adf, hoechster, laender, spalten) == erwartet;
    }
    BIBModul01::DB_Close(adf, adfOffen);
    BIBModul01::DB_Close(adr, adrOffen);
    lesen.CloseADR();
    return gleich;
}

}  // namespace ExchangeBenchDetail

static void BM_RunExchangeAddressWorkbookExport(benchmark::State& state) {
    namespace D = ExchangeBenchDetail;
    D::Register& reg = D::TheRegister();
    if (!reg.built) return state.SkipWithError("the register could not be written");
    for (auto _ : state) {
        zk::office::ExImContrLogik s;
        s.Aufsetzen(51, 1);
        s.FeldZuordnung = s.FeldNamen;
        s.FeldZuordnung << QString();
        s.DateiName = reg.dir.filePath(QStringLiteral("lauf.xlsx"));
        s.AdressenWaehlen = [&reg](ADRV3Cls&, const QString& datei) {
            QFile f(datei);
            if (f.open(QIODevice::WriteOnly)) f.write(reg.auswahl);
        };
        zk::office::UebernahmeOptionen o;
        s.RunExchange(o);
        state.counters["sheets"] = s.BlaetterBenutzt;
    }
}
BENCHMARK(BM_RunExchangeAddressWorkbookExport)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

static void BM_WorkbookLayerSameAddressCells(benchmark::State& state) {
    namespace D = ExchangeBenchDetail;
    namespace W = zk::workbook;
    D::Register& reg = D::TheRegister();
    if (!reg.built) return state.SkipWithError("the register could not be written");
    // The sheet set-up the run writes: captions and column formats.
    zk::office::ExImContrLogik s;
    s.Aufsetzen(51, 1);
    W::Row kopf;
    std::vector<QString> formate;
    for (int k = 0; k < s.FeldNamen.size(); ++k) {
        kopf.push_back(s.FeldNamen.at(k));
        formate.push_back(modExpImp::SpaltenFormatVonTyp(s.FeldTypen.at(k)));
    }
    if (kopf.size() != 31) return state.SkipWithError("the address fields are not the 31 the floor writes");
    // The floor does what the export cannot do without: it reads every address
    // record and its contact persons, branches and note chains with the
    // storage layer's raw calls (the record by number, the three chains in
    // one read), takes the fields the columns show straight from the bytes,
    // makes each cell from its field (the field's text trimmed, an empty one
    // left out) in the order of the columns, sizes the columns from the
    // cells, writes the workbook and frees it. The country's name of each
    // code is looked up in a table made before the clock runs. A floor that
    // read through the address class measured that class against itself (it
    // cost 34 µs an address against half a µs for its bytes).
    const QHash<QString, QString> laender = D::LaenderNamen();
    QString adrPfad = reg.dir.filePath(QStringLiteral("STAMM___.ADR"));
    QString adfPfad = reg.dir.filePath(QStringLiteral("STAMM___.ADF"));
    if (!D::ZeilenWieDieAdressklasse(adrPfad, adfPfad, laender, kopf.size()))
        return state.SkipWithError("the floor's cells are not the address class's");
    size_t blaetter = 0;
    for (auto _ : state) {
        qint16 adr = 0, adf = 0;
        qint32 letzter = 0, hoechster = 0;
        bool adrOffen = false, adfOffen = false;
        if (!BIBModul01::DB_Open(adrPfad, 102, adr, letzter, adrOffen) ||
            !BIBModul01::DB_Open(adfPfad, 102, adf, hoechster, adfOffen))
            return state.SkipWithError("the register could not be opened");
        W::Workbook buch;
        buch.fontName = QStringLiteral("Arial");
        buch.fontSize = 10;
        QByteArray satz(D::kAdrLaenge, '\0');
        for (qint32 r = D::kErsteAdresse; r <= letzter; ++r) {
            if ((r - D::kErsteAdresse) % D::kJeBlatt == 0) {
                W::Sheet blatt;
                blatt.name = QStringLiteral("Tabelle%1").arg(buch.sheets.size() + 1);
                blatt.rows = {kopf};
                blatt.boldFirstRow = true;
                blatt.columnFormats = formate;
                buch.sheets.push_back(std::move(blatt));
            }
            (void)zk::storage::GetRecord(adr, r, satz);
            buch.sheets.back().rows.push_back(D::AdressZeile(satz, adf, hoechster, laender, kopf.size()));
        }
        BIBModul01::DB_Close(adf, adfOffen);
        BIBModul01::DB_Close(adr, adrOffen);
        // Every cell is a text or empty: the text it shows is its string.
        for (W::Sheet& blatt : buch.sheets) {
            for (const W::Row& zeile : blatt.rows) {
                if (blatt.columnWidths.size() < zeile.size()) blatt.columnWidths.resize(zeile.size(), 0.0);
                for (size_t c = 0; c < zeile.size(); ++c)
                    blatt.columnWidths[c] =
                        std::max(blatt.columnWidths[c],
                                 std::min(static_cast<double>(zeile[c].toString().size()) + 2.0, 255.0));
            }
        }
        const W::WorkbookResult r = W::WriteWorkbook(reg.dir.filePath(QStringLiteral("direkt.xlsx")), buch);
        benchmark::DoNotOptimize(r.ok());
        blaetter = buch.sheets.size();
        {
            // The workbook freed here, inside the measurement, as the run frees its own.
            const W::Workbook weg = std::move(buch);
        }
    }
    state.counters["sheets"] = static_cast<double>(blaetter);
}
BENCHMARK(BM_WorkbookLayerSameAddressCells)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

static void BM_RunExchangeArticleTextImport(benchmark::State& state) {
    namespace D = ExchangeBenchDetail;
    const D::Artikeldatei& a = D::TheArtikeldatei();
    for (auto _ : state) {
        state.PauseTiming();
        a.leereListe();
        state.ResumeTiming();
        zk::office::ExImContrLogik s;
        s.Aufsetzen(500, 0);
        s.DateiName = a.datei;
        s.FeldZuordnung = {s.FeldNamen.at(0) + QStringLiteral(" <==> Nr"),
                           s.FeldNamen.at(1) + QStringLiteral(" <==> Text"),
                           s.FeldNamen.at(3) + QStringLiteral(" <==> Lohn"),
                           s.FeldNamen.at(14) + QStringLiteral(" <==> Langtext"), QString()};
        zk::office::UebernahmeOptionen o;
        o.set(zk::office::UebernahmeOptionen::kNeueImportieren, true);
        s.RunExchange(o);
        if (s.Abbruch) state.SkipWithError("the import stopped");
    }
}
BENCHMARK(BM_RunExchangeArticleTextImport)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

static void BM_StorageLayerSameArticleImport(benchmark::State& state) {
    namespace D = ExchangeBenchDetail;
    namespace P = zk::pricelist;
    const D::Artikeldatei& a = D::TheArtikeldatei();
    for (auto _ : state) {
        state.PauseTiming();
        a.leereListe();
        state.ResumeTiming();
        QString zmp = a.liste + QStringLiteral(".ZMP"), zmf = a.liste + QStringLiteral(".ZMF");
        qint16 kp = 0, kf = 0;
        qint32 lp = 0, lf = 0;
        bool op = false, of = false;
        BIBModul01::DB_Open(zmp, 101, kp, lp, op);
        BIBModul01::DB_Open(zmf, 201, kf, lf, of);
        QFile datei(a.datei);
        bool ok = datei.open(QIODevice::ReadOnly);
        (void)datei.readLine();
        while (ok && !datei.atEnd()) {
            QByteArray zeile = datei.readLine();
            zeile.chop(2);
            const QList<QByteArray> felder = zeile.split('\t');
            QString key = zk::FromAnsi(felder.value(0));
            qint32 recNo = 0;
            bool done = false;
            (void)BIBModul01::DB_InsertKey(zmp, key, P::kZmpKeyKind, kp, lp, recNo, done);
            GLTyp::PLSatz s;
            GLTyp::ArtikelLLeeren(s);
            s.ArtNr = key;
            s.ArtBez = zk::FromAnsi(felder.value(1));
            s.Lo =
                QString::fromLatin1(felder.value(2)).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
            QString lang = zk::FromAnsi(felder.value(3));
            if (!lang.isEmpty()) {
                QList<qint32> bloecke(1002, 0);
                ok = BIBModul01::DB_TextLines(2, 102, QStringLiteral("T"), P::KettenSchluessel(key), kf, lf,
                                              bloecke, lang, 32).ok;
                s.PtrTx = bloecke[1];
            }
            ok = ok && done && zk::storage::PutRecord(kp, recNo, s.toBytes()).ok();
        }
        BIBModul01::DB_Close(kp, op);
        BIBModul01::DB_Close(kf, of);
        if (!ok) state.SkipWithError("an insert or write failed");
    }
}
BENCHMARK(BM_StorageLayerSameArticleImport)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

BENCHMARK_MAIN();

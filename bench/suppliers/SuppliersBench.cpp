// The supplier assessments and the accounting export against the layers
// below them:
// - the import of a sheet of 10,000 assessment rows (match codes ascending,
//   a text on every row) into an empty STAMM___.ADB through the address
//   store, against reading the same workbook and making the same keyed
//   inserts, record writes and text chains through the storage layer;
// - the export of 50,000 addresses for the accounting product, against
//   reading their records with the storage layer's raw calls and writing the
//   same 40 cells per address through the workbook layer.
// The register and the sheet are made here, from fixed patterns, in a
// temporary folder.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "addresses/core/ADRLiefBeurt.h"
#include "addresses/core/ADRV3Cls.h"
#include "base/core/AnsiCodec.h"
#include "base/core/DateUtil.h"
#include "base/core/FolderSettings.h"
#include "base/core/ModalParameters.h"
#include "base/core/ProcessWide.h"
#include "base/core/ProgramIdentity.h"
#include "base/records/AddressRecords.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "base/workbook/CellText.h"
#include "base/workbook/Workbook.h"
#include "bench/support/BenchMuss.h"
#include "bench/support/BenchRecordFiles.h"
#include "grid/core/GridModel.h"
#include "shell/core/ExternalPrograms.h"
#include "suppliers/core/ADRVoskFinExcelExportLogik.h"
#include "ui/core/MessageBoxParams.h"

namespace SuppliersBenchDetail {

constexpr int kZeilen = 10000;
constexpr int kAdressen = 50000;
constexpr qint16 kAdrLaenge = 896;
// The direct export reads from this record number up to the last one DB_Open reports.
constexpr qint32 kErsteAdresse = 3;

// The zero padding makes the order of the texts the order of the numbers, and every match code in
// use here is ten characters long: Match(42) is "L000000042".
QString Match(int i) { return QStringLiteral("L%1").arg(i, 9, 10, QLatin1Char('0')); }

// The desktop is never asked to open the export.
class KeinDesktop : public zk::ExternalPrograms {
public:
    bool openUrl(const QUrl&) override { return true; }
};

// The folder settings and the user are process-wide, and the sheet and the register each have
// their own temporary folder. Whoever called this last decides which folder a store opens its
// files in, so each benchmark sets it again, directly or through leer(), before it opens a store.
void Ordner(const QTemporaryDir& dir) {
    zk::folderSettings().glAdrPf = dir.path() + QStringLiteral("/");
    zk::folderSettings().glExePf = dir.path() + QStringLiteral("/");
    zk::folderSettings().glExpPf = dir.path() + QStringLiteral("/");
    zk::folderSettings().glTmpPf = dir.path() + QStringLiteral("/");
    zk::programIdentity().glUsr = QStringLiteral("BEN");
}

// The assessment sheet: kZeilen rows, ten notes, a total and a text each.
struct Blatt {
    QTemporaryDir dir;
    QString datei;
    bool built = false;

    // The workbook is written once, before any clock runs. A failed write shows only in built,
    // which the benchmarks test before they use the sheet.
    Blatt() {
        datei = dir.filePath(QStringLiteral("Lieferanten_PLT.xlsx"));
        zk::workbook::Workbook mappe;
        zk::workbook::Sheet blatt;
        blatt.name = QStringLiteral("Tabelle1");
        for (int i = 0; i < kZeilen; ++i) {
            // The column constants count from 1 and the cells from 0, so a row of Text cells ends
            // with the text column. Cells 9 to 12 are not filled.
            zk::workbook::Row z(zk::adr::LiefBeurtSpalte::Text);
            z[0] = Match(i);
            z[1] = QStringLiteral("Baustelle %1").arg(i % 300);
            z[2] = QStringLiteral("Gewerk %1").arg(i % 12);
            z[3] = QStringLiteral("Bauleiter %1").arg(i % 40);
            z[4] = QStringLiteral("Polier %1").arg(i % 70);
            z[5] = QStringLiteral("Eigener BL %1").arg(i % 20);
            z[6] = QStringLiteral("Oberbauleiter %1").arg(i % 5);
            z[7] = QStringLiteral("BEN");
            z[8] = QDate(2024, 1, 1).addDays(i % 365);
            // The notes run from 1 to 5 and fill cells 13 to 22. Row 7 starts with 7 % 5 + 1 = 3
            // and ends with 16 % 5 + 1 = 2.
            for (int k = 0; k < 10; ++k) z[13 + k] = (i + k) % 5 + 1;
            // The total is a pattern of its own, not the mean of the notes: it runs from 2.5 to
            // 4.4 in steps of 0.1, so row 7 gets 3.2.
            z[23] = 2.5 + (i % 20) / 10.0;
            z[24] = QStringLiteral("Termingerecht geliefert, Mängel rasch behoben. Zeile %1.").arg(i);
            blatt.rows.push_back(std::move(z));
        }
        mappe.sheets.push_back(std::move(blatt));
        built = static_cast<bool>(zk::workbook::WriteWorkbook(datei, mappe));
    }
    // An empty address register and no assessments.
    void leer() const {
        // On the first call the files do not exist yet; remove then returns false, which is
        // ignored.
        for (const char* n : {"STAMM___.ADR", "STAMM___.ADF", "STAMM___.ADB"})
            QFile::remove(dir.filePath(QString::fromLatin1(n)));
        Ordner(dir);
    }
};

// The sheet is made on the first call and shared by both import benchmarks and their repetitions.
// It lives until the program ends, when its temporary folder is deleted with it. Both benchmarks
// call this ahead of their loops, which keeps the making of the sheet out of the times.
Blatt& DasBlatt() {
    static Blatt b;
    return b;
}

// The register of kAdressen addresses, every field the export reads filled.
struct Register {
    QTemporaryDir dir;
    bool built = false;

    // All records are put together in memory and written in one go. The match codes rise with the
    // record number because Match(i) does.
    Register() {
        Ordner(dir);
        QByteArray bytes;
        // Room for 44,800,000 bytes at once, so that the buffer does not have to grow and be
        // copied while records are added.
        bytes.reserve(static_cast<qsizetype>(kAdressen) * 896);
        for (int i = 0; i < kAdressen; ++i) {
            GLTyp::ADRSatz s;
            s.Nr = Match(i);
            s.DeBiKtn = QStringLiteral("%1").arg(200000 + i);
            s.UIDNr = QStringLiteral("ATU%1").arg(i, 8, 10, QLatin1Char('0'));
            s.Nam1 = QStringLiteral("Lieferant %1").arg(i);
            s.Nam2 = QStringLiteral("Gesellschaft m.b.H.");
            s.Nam3 = QStringLiteral("Abteilung %1").arg(i % 17);
            s.Str = QStringLiteral("Hauptstraße %1").arg(i % 200);
            s.pf = QStringLiteral("Postfach %1").arg(i % 50);
            s.PLZ = QStringLiteral("%1").arg(1010 + i % 8000);
            s.Ort = QStringLiteral("Wien");
            s.LndKen = QStringLiteral("A");
            // The pattern fills all four telephone cells. Address 7 gets "+43 (1) 100007-17".
            s.Tel1 = QStringLiteral("+43 (1) %1-%2").arg(100000 + i).arg(i % 90 + 10);
            s.Email = QStringLiteral("office%1@example.at").arg(i);
            bytes += s.toBytes();
        }
        built = BenchRecordFiles::WriteRegister(dir.filePath(QStringLiteral("STAMM___.ADR")), 896, bytes,
                                                kAdressen);
    }
};

// Made on the first call and shared by both export benchmarks. The constructor points the folder
// settings at this register, but a sheet benchmark may redirect them later, so having the register
// does not mean that its folder is the current one.
Register& DasRegister() {
    static Register r;
    return r;
}

// A telephone number in its four cells from `spalte` on, split by hand:
// the country code (the digits after "+"), the area code in brackets, the
// number, the extension after "-".
void TelefonZellen(const QString& eingabe, zk::workbook::Row& z, size_t spalte) {
    // The parts are cut off from front to back, each step leaving the rest for the next. "+43 (1)
    // 100007-17" gives "43" and leaves "(1) 100007-17", then "1" and "100007-17", and last
    // "100007" and "17".
    QString text = eingabe;
    QString land, vorwahl, durchwahl;
    const qsizetype plus = text.indexOf(u'+');
    if (plus >= 0) {
        qsizetype i = plus + 1;
        while (i < text.size() && text.at(i) == u' ') ++i;
        const qsizetype anfang = i;
        while (i < text.size() && text.at(i).isDigit()) ++i;
        land = text.mid(anfang, i - anfang);
        // The rest starts after the digits, so anything that stood before the plus is dropped
        // together with the country code.
        text = text.mid(i).trimmed();
    }
    const qsizetype auf = text.indexOf(u'('), zu = text.indexOf(u')');
    // Brackets count only when the closing one comes after the opening one. This also covers a
    // missing closing bracket, whose position is -1; the text then stays in the number.
    if (auf >= 0 && zu > auf) {
        vorwahl = text.mid(auf + 1, zu - auf - 1);
        text = text.mid(zu + 1).trimmed();
    }
    // The first hyphen separates the extension and later ones stay in it: "1234-5-6" gives "1234"
    // and "5-6".
    const qsizetype strich = text.indexOf(u'-');
    if (strich >= 0) {
        durchwahl = text.mid(strich + 1).trimmed();
        text = text.left(strich);
    }
    // All four cells are written, with empty strings for parts not found, so the row must already
    // have at least spalte + 4 cells.
    z[spalte] = land;
    z[spalte + 1] = vorwahl;
    z[spalte + 2] = text.trimmed();
    z[spalte + 3] = durchwahl;
}

// Whether the hand-split cells of every address's telephone number are the
// export's, checked once.
bool TelefoneWieDerExport(ADRV3Cls& store) {
    for (qint32 n = ADRV3Cls::FirstSatz(); n <= store.Ind(); ++n) {
        // GetADR is handed a copy of the record number, which keeps the loop counter apart from
        // whatever the call does with its argument.
        qint32 satz = n;
        store.GetADR(satz);
        zk::workbook::Row z(4, QString());
        TelefonZellen(store.Tel1(), z, 0);
        const auto t = ADRVoskFinExcelExportLogik::TelefonZerlegen(store.Tel1());
        // The first cell that differs ends the check. Without this agreement the direct export
        // would be timed on other work than the export it is measured against.
        if (z[0] != QVariant(t.land) || z[1] != QVariant(t.vorwahl) || z[2] != QVariant(t.nummer) ||
            z[3] != QVariant(t.durchwahl))
            return false;
    }
    return true;
}

// The export's row of the address record `satz` from its bytes: each field
// the export shows taken from its offset, trimmed as the export trims it
// (the debitor account on both sides, the others on the right), the
// telephone number split by hand.
const GLTyp::FieldInfo& AdrFeld(const char* name) { return *GLTyp::FindField(GLTyp::ADRSatz::kFields, name); }

QString Feld(const char* bytes, const GLTyp::FieldInfo& f) {
    // Trailing spaces are cut in the bytes, before the conversion to text. Leading spaces stay,
    // and a field of nothing but spaces gives an empty string, since the test n > 0 stops the loop
    // before it reads ahead of the field.
    qsizetype n = f.width;
    while (n > 0 && bytes[f.offset + n - 1] == ' ') --n;
    return zk::FromAnsi(bytes + f.offset, n);
}

// The fields are read at fixed offsets without a look at the size of satz, so it must hold a whole
// address record. The row needs at least 23 cells, because the highest one written is 22; cells
// without a field here keep the empty string they are created with.
zk::workbook::Row ExportZeile(const QByteArray& satz, int spalten) {
    // The fields are looked up by name on the first call only, which spares a search per address
    // inside the timed loop. Each name must exist in ADRSatz::kFields, since AdrFeld dereferences
    // the result of the search.
    static const GLTyp::FieldInfo &debi = AdrFeld("DeBiKtn"), &nr = AdrFeld("Nr"), &nam1 = AdrFeld("Nam1"),
                                  &nam2 = AdrFeld("Nam2"), &nam3 = AdrFeld("Nam3"), &str = AdrFeld("Str"),
                                  &lnd = AdrFeld("LndKen"), &plz = AdrFeld("PLZ"), &ort = AdrFeld("Ort"),
                                  &pf = AdrFeld("pf"), &tel = AdrFeld("Tel1"), &mail = AdrFeld("Email"),
                                  &www = AdrFeld("www");
    const char* b = satz.constData();
    zk::workbook::Row z(static_cast<size_t>(spalten), QString());
    z[0] = Feld(b, debi).trimmed();
    z[2] = Feld(b, nr);
    z[3] = Feld(b, nam1);
    z[4] = Feld(b, nam2);
    z[5] = Feld(b, nam3);
    z[6] = Feld(b, str);
    z[7] = Feld(b, lnd);
    z[8] = Feld(b, plz);
    z[9] = Feld(b, ort);
    z[12] = Feld(b, pf);
    // Fills cells 15 to 18.
    TelefonZellen(Feld(b, tel), z, 15);
    z[21] = Feld(b, mail);
    z[22] = Feld(b, www);
    return z;
}

// Whether the rows taken from the bytes are the rows of the address class,
// checked once for every address before the clock runs.
bool ZellenWieDieAdressklasse(const QString& adrPfad) {
    // The register is open twice here, once through the address class and once on a raw channel,
    // so that each record can be read both ways and compared.
    ADRV3Cls store;
    if (!store.OpenADR(102)) return false;
    QString pfad = adrPfad;
    qint16 adr = 0;
    qint32 letzter = 0;
    bool offen = false;
    if (!BIBModul01::DB_Open(pfad, 102, adr, letzter, offen)) return false;
    // Both ways must agree on the last record number; if they do not, the loop is skipped and the
    // check fails.
    bool gleich = letzter == store.Ind();
    QByteArray satz(kAdrLaenge, '\0');
    for (qint32 n = ADRV3Cls::FirstSatz(); gleich && n <= store.Ind(); ++n) {
        qint32 s = n;
        store.GetADR(s);
        (void)zk::storage::GetRecord(adr, n, satz);
        const zk::workbook::Row z = ExportZeile(satz, ADRVoskFinExcelExportLogik::kSpalten);
        // The telephone cells 15 to 18 are left out, as TelefoneWieDerExport compares them. A
        // difference ends the loop through its condition, so the channel and the store are still
        // closed below.
        gleich = z[0] == QVariant(store.DeBiKtn().trimmed()) && z[2] == QVariant(store.Nr()) &&
                 z[3] == QVariant(store.Nam1()) && z[4] == QVariant(store.Nam2()) &&
                 z[5] == QVariant(store.Nam3()) && z[6] == QVariant(store.Str()) &&
                 z[7] == QVariant(store.LndKen()) && z[8] == QVariant(store.PLZ()) &&
                 z[9] == QVariant(store.Ort()) && z[12] == QVariant(store.pf()) &&
                 z[21] == QVariant(store.Email()) && z[22] == QVariant(store.www());
    }
    BIBModul01::DB_Close(adr, offen);
    store.CloseADR();
    return gleich;
}

}  // namespace SuppliersBenchDetail

// Times the import as the address store does it. Emptying the folder, opening the register and
// making the grid model happen while the clock is stopped, so the time covers reading the workbook
// and storing its rows.
static void BM_AssessmentImportThroughTheAddressStore(benchmark::State& state) {
    namespace D = SuppliersBenchDetail;
    const D::Blatt& b = D::DasBlatt();
    if (!b.built) return state.SkipWithError("the sheet could not be written");
    for (auto _ : state) {
        state.PauseTiming();
        b.leer();
        ADRV3Cls store;
        if (!store.OpenADR(100)) return state.SkipWithError("the register could not be opened");
        zk::grid::GridModel ss;
        state.ResumeTiming();
        const bool ok = store.LiefBeurtAdrImportDatei(b.datei, ss);
        // Closing the assessments counts as part of the import, just as the storage layer
        // benchmark closes its two files on the clock. The address register itself is closed off
        // the clock.
        store.CloseLiefBeuAdr();
        state.PauseTiming();
        store.CloseADR();
        state.ResumeTiming();
        if (!ok) state.SkipWithError("the import read nothing");
    }
    // A plain number beside the times, not a rate.
    state.counters["rows"] = D::kZeilen;
}
// Each repetition calls the function anew with one iteration, so the three results come from three
// imports, each into a freshly emptied folder.
BENCHMARK(BM_AssessmentImportThroughTheAddressStore)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);

// Does the import's work by hand: for each row it builds the record, inserts the key, writes the
// text chain and then the record. It uses the same sheet and the same empty start as the import
// through the address store.
static void BM_StorageLayerSameAssessments(benchmark::State& state) {
    namespace D = SuppliersBenchDetail;
    namespace S = zk::adr::LiefBeurtSpalte;
    const D::Blatt& b = D::DasBlatt();
    if (!b.built) return state.SkipWithError("the sheet could not be written");
    for (auto _ : state) {
        state.PauseTiming();
        b.leer();
        {
            // The inner block ends the store's life before the clock resumes, so neither its
            // opening nor its destruction is timed.
            ADRV3Cls store;  // the empty register, made as the import finds it
            if (!store.OpenADR(100)) return state.SkipWithError("the register could not be opened");
            store.CloseADR();
        }
        state.ResumeTiming();
        QString adb = b.dir.filePath(QStringLiteral("STAMM___.ADB"));
        QString adf = b.dir.filePath(QStringLiteral("STAMM___.ADF"));
        qint16 ka = 0, kf = 0;
        qint32 la = 0, lf = 0;
        bool oa = false, of = false;
        BIBModul01::DB_Open(adb, 100, ka, la, oa);
        BIBModul01::DB_Open(adf, 200, kf, lf, of);
        zk::workbook::Workbook mappe;
        bool ok =
            static_cast<bool>(zk::workbook::ReadWorkbook(b.datei, mappe, zk::workbook::DateCells::AsDates));
        // Takes a column number counted from 1 and gives an empty text for a cell beyond the end
        // of the row. A width above 0 cuts or pads the text to that length, so "Gewerk 7" at width
        // 15 gets seven spaces; width 0 leaves it as it is, for numbers, the date and the long
        // text.
        const auto zelle = [](const zk::workbook::Row& z, int spalte, int breite) {
            const QString t = static_cast<size_t>(spalte) <= z.size()
                                  ? zk::workbook::CellText(z[static_cast<size_t>(spalte - 1)])
                                  : QString();
            return breite > 0 ? t.left(breite).leftJustified(breite, u' ') : t;
        };
        for (const zk::workbook::Row& z : mappe.sheets.front().rows) {
            GLTyp::ADBSatz s;
            s.AdrMatch = zelle(z, S::AdrMatch, 10);
            s.Baust = zelle(z, S::Baust, 43);
            s.Gew = zelle(z, S::Gew, 15);
            s.SubBL = zelle(z, S::SubBL, 30);
            s.SubPol = zelle(z, S::SubPol, 30);
            s.EigBL = zelle(z, S::EigBL, 30);
            s.EigOBL = zelle(z, S::EigOBL, 30);
            s.eUser = zelle(z, S::eUser, 6);
            s.Edat = BIBModul01::DateToNum(zelle(z, S::Edat, 0));
            // The notes are stored in hundredths: a cell of 3 becomes 300. A text that is not a
            // whole number becomes 0, because toInt returns 0 for it.
            for (int k = 0; k < zk::adr::kMaxKriterien; ++k)
                s.Note[static_cast<size_t>(k)] = static_cast<qint16>(zelle(z, S::Note1 + k, 0).toInt() * 100);
            s.GesNote =
                static_cast<qint16>(qRound(zelle(z, S::GesNote, 0).replace(u',', u'.').toDouble() * 100));
            QString key = s.AdrMatch;
            qint32 nr = 0;
            bool neu = false;
            // The parameters are process-wide and keep their values between rows, so site and
            // trade are set anew before each insertion. The key argument itself holds only the
            // match code.
            auto& p = zk::modalParameters().gParameter;
            p[1] = s.Baust;
            p[2] = s.Gew;
            // The insertion hands back in nr the record number PutRecord writes to below, and in
            // neu whether the key is new.
            BenchMuss::Muss(BIBModul01::DB_InsertKey(adb, key, 52, ka, la, nr, neu), "DB_InsertKey");
            BIBModul01::MsgBoxParamLoeschen();
            // A fresh list of zeros per row, so no block number of the previous text can end up in
            // this record.
            QList<qint32> bloecke(1002, 0);
            QString text = zelle(z, S::Text, 0);
            // The call stands to the left of ok, so the text is written even after an earlier
            // failure. It must come before the record is written, because the record carries the
            // first block number in zText.
            ok = BIBModul01::DB_TextLines(2, 363, QStringLiteral("L"), s.AdrMatch, kf, lf, bloecke, text,
                                          32) &&
                 ok;
            s.zText = bloecke[1];
            // The match codes are distinct and the file started empty, so a key that is not new
            // counts as a failure. Once ok is false, PutRecord is skipped for the remaining rows
            // and the benchmark reports an error at the end.
            ok = ok && neu && zk::storage::PutRecord(ka, nr, s.toBytes()).ok();
        }
        BIBModul01::DB_Close(ka, oa);
        BIBModul01::DB_Close(kf, of);
        if (!ok) state.SkipWithError("a read, insert or write failed");
    }
    state.counters["rows"] = D::kZeilen;
}
BENCHMARK(BM_StorageLayerSameAssessments)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// Times the complete export as the window's logic runs it. The register is opened once before the
// loop and closed after it, so neither step is part of the time.
static void BM_AccountingExportThroughTheWindowLogic(benchmark::State& state) {
    namespace D = SuppliersBenchDetail;
    D::Register& reg = D::DasRegister();
    if (!reg.built) return state.SkipWithError("the register could not be written");
    D::Ordner(reg.dir);
    // Stays in place until the function returns and so covers every export in the loop.
    zk::ProcessWide<zk::ExternalPrograms>::Scope<D::KeinDesktop> desktop;
    ADRV3Cls store;
    if (!store.OpenADR(102)) return state.SkipWithError("the register could not be opened");
    for (auto _ : state) {
        ADRVoskFinExcelExportLogik l;
        // The logic gets a plain pointer to the store, which is declared before the loop and
        // outlives each l.
        l.pcADR = &store;
        if (!l.AdressenExportieren()) state.SkipWithError("the export failed");
    }
    store.CloseADR();
    state.counters["addresses"] = D::kAdressen;
}
BENCHMARK(BM_AccountingExportThroughTheWindowLogic)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);

// Writes the export's cells with the layers below it. Two checks run first and must pass: the
// telephone split against the export's own, and the other cells against the address class. A time
// is reported only for a row layout that agrees with both.
static void BM_AddressStoreAndWorkbookLayerSameCells(benchmark::State& state) {
    namespace D = SuppliersBenchDetail;
    using L = ADRVoskFinExcelExportLogik;
    D::Register& reg = D::DasRegister();
    if (!reg.built) return state.SkipWithError("the register could not be written");
    D::Ordner(reg.dir);
    {
        // The block closes and destroys this store before the next check opens the register again.
        ADRV3Cls store;
        if (!store.OpenADR(102)) return state.SkipWithError("the register could not be opened");
        if (!D::TelefoneWieDerExport(store))
            return state.SkipWithError("the telephone cells differ from the export's");
        store.CloseADR();
    }
    QString adrPfad = reg.dir.filePath(QStringLiteral("STAMM___.ADR"));
    if (!D::ZellenWieDieAdressklasse(adrPfad))
        return state.SkipWithError("the floor's cells are not the address class's");
    // Title row and column count are fetched ahead of the loop and stay out of the time.
    const zk::workbook::Row titel(L::Titel().begin(), L::Titel().end());
    const int spalten = L::kSpalten;
    for (auto _ : state) {
        // The addresses by record number with the storage layer's raw call,
        // each cell taken from its field's bytes (trimmed as the export
        // trims it), written through the workbook layer.
        qint16 adr = 0;
        // Opening and closing the register are inside the loop here and therefore timed.
        qint32 letzter = 0;
        bool adrOffen = false;
        if (!BIBModul01::DB_Open(adrPfad, 102, adr, letzter, adrOffen))
            return state.SkipWithError("the register could not be opened");
        zk::workbook::Workbook mappe;
        zk::workbook::Sheet blatt;
        blatt.name = QStringLiteral("AdrVoskFin");
        blatt.boldFirstRow = true;
        // "@" is the spreadsheet format for text, which keeps digits such as postcodes and account
        // numbers from being shown as numbers.
        blatt.columnFormats.assign(static_cast<size_t>(spalten), QStringLiteral("@"));
        blatt.rows.push_back(titel);
        // One buffer serves all records. ExportZeile copies what it needs into strings, so the
        // next read may overwrite it.
        QByteArray satz(D::kAdrLaenge, '\0');
        for (qint32 n = D::kErsteAdresse; n <= letzter; ++n) {
            (void)zk::storage::GetRecord(adr, n, satz);
            blatt.rows.push_back(D::ExportZeile(satz, spalten));
        }
        BIBModul01::DB_Close(adr, adrOffen);
        mappe.sheets.push_back(std::move(blatt));
        const auto r = zk::workbook::WriteWorkbook(reg.dir.filePath(QStringLiteral("direkt.xlsx")), mappe);
        if (!r) state.SkipWithError("the workbook could not be written");
    }
    state.counters["addresses"] = D::kAdressen;
}
BENCHMARK(BM_AddressStoreAndWorkbookLayerSameCells)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);

// The grid model's default font needs a QGuiApplication; the offscreen
// platform keeps it off any display.
int main(int argc, char** argv) {
    // Has to be set before the QGuiApplication is created, which picks its platform then. A
    // platform already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Qt is shown only the program name, not the benchmark options. QGuiApplication keeps a
    // reference to this variable, so it must live as long as app.
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

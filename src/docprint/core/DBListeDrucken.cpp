// The contribution-margin list ("DB-Aufstellung") of the quote or invoice
// list: for every selected, visible document a block with its header data
// and its priced positions with sales value, purchase cost, contribution
// and contribution percentage, subtotalled by group headings and closed by
// the document's total; landscape, the column headings on every page
// (PP_EndPage with the legend "Leg_DBListe").
#include <array>
#include <cmath>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/PrintSettings.h"
#include "base/core/QuickPak.h"
#include "base/core/Rounding.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "docprint/core/BriefkopfPlatzhalter.h"
#include "docprint/core/Zk4DruckenCls.h"
#include "documents/core/DruckAuswahlListe.h"
#include "documents/core/ListenSuche.h"
#include "documents/core/Positionen.h"
#include "grid/core/GridModel.h"
#include "printengine/core/PageHeaderFooter.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintSettingsApply.h"
#include "ui/core/InputMaskRules.h"

namespace DBListeDruckenDetail {

const QString kBetrag = QStringLiteral("#,0.00;;\\ \\");
QString Zahl(double wert) { return InputMaskRules::FormatZahl(wert, kBetrag); }
double Teilen(double a, double b) { return BIBModul01::SichereDivision(a, b).toDouble(); }
constexpr int kMaxPositionen = 2000;

// What the list shows of a quote or an invoice header.
struct Kopf {
    QString nr, kdNr, adr1, adr2, adr3, str, plz, ort1, zei;
    qint32 dat = 0, eriDat = 0, ptrPos = 0;
    std::optional<qint16> stat;  // quotes only
};

// Reads one header record and reduces both kinds to the same Kopf. A failed or short read gives
// nullopt, and the caller then leaves that document out.
std::optional<Kopf> KopfLesen(bool anbot, qint16 kanal, qint32 satzNr) {
    QByteArray satz(anbot ? GLTyp::AnbotKopf::kSize : GLTyp::RechnungKopf::kSize, '\0');
    qint64 gelesen = 0;
    if (!zk::storage::GetRecord(kanal, satzNr, satz, &gelesen).ok() || gelesen != satz.size())
        return std::nullopt;
    Kopf k;
    if (anbot) {
        const GLTyp::AnbotKopf a = GLTyp::AnbotKopf::fromBytes(satz);
        // Filled by position, so the order must match the members of Kopf. The first nine are all
        // strings: two of them swapped would still compile and print in the wrong place.
        k = {a.Nr,   a.KdNr, a.Adr1, a.Adr2,   a.Adr3,   a.Str, a.Plz,
             a.Ort1, a.Zei,  a.Dat,  a.EriDat, a.PtrPos, a.Stat};
    } else {
        const GLTyp::RechnungKopf r = GLTyp::RechnungKopf::fromBytes(satz);
        // An invoice shows its billing address. It has no second date and no status here, so
        // eriDat is 0 and `stat` stays empty.
        k = {r.Nr, r.KdNr, r.RAdr1, r.RAdr2, r.RAdr3, r.RStr, r.RPlz, r.ROrt1, r.Zei, r.Dat, 0, r.PtrPos, {}};
    }
    return k;
}

// The customer's phone and fax; empty when the match code is not found.
std::pair<QString, QString> TelFax(ADRV3Cls& adr, const QString& kdNr) {
    QString match = kdNr;
    // A blank customer number skips the search and counts as not found.
    qint32 satzNr = zk::QPTrim(match).isEmpty() ? 0 : adr.SucheADR(match, false);
    if (satzNr <= 0) return {};
    adr.GetADR(satzNr);
    return {zk::QPRTrim(adr.Tel1()), zk::QPRTrim(adr.Fax())};
}

// The files of the main pass, closed whatever ends it.
class Dateien {
public:
    // Opens the header file of the chosen kind and the file that holds the positions of both
    // kinds. The channels stay usable only while this object lives.
    explicit Dateien(bool anbot) {
        const QString projekt = zk::currentProject().gProjekt;
        QString kopf = projekt + (anbot ? QStringLiteral(".Z5A") : QStringLiteral(".Z5R"));
        QString folge = projekt + QStringLiteral(".Z5F");
        BIBModul01::DB_Open(kopf, 102, kopfKanal, letzter, kopfWarOffen);
        BIBModul01::DB_Open(folge, 202, folgeKanal, hoechster, folgeWarOffen);
        // Without a register (no address file yet) phone and fax stay empty.
        adrOffen = zk::docprint::AdressRegisterDa(adr) && adr.OpenADR(102);
    }
    ~Dateien() {
        // Closes in the reverse order of opening. A channel that is not above 0 was not opened and
        // is left alone; the flags hand DB_Close what DB_Open reported.
        if (adrOffen) adr.CloseADR();
        if (folgeKanal > 0) BIBModul01::DB_Close(folgeKanal, folgeWarOffen);
        if (kopfKanal > 0) BIBModul01::DB_Close(kopfKanal, kopfWarOffen);
    }
    // A copy would close the same channels a second time.
    Dateien(const Dateien&) = delete;
    Dateien& operator=(const Dateien&) = delete;

    qint16 kopfKanal = 0, folgeKanal = 0;
    qint32 letzter = 0, hoechster = 0;
    bool kopfWarOffen = false, folgeWarOffen = false;
    ADRV3Cls adr;
    bool adrOffen = false;
};

// One document's running sums: level 0 the document, 1 the current group;
// rows sales value, purchase cost, contribution.
struct Summen {
    double wert[2][3] = {};
    int zeilen = 0;  // sum lines printed for the document
    QString gruppeNr, gruppeText;
};

using Spalten = std::array<double, 11>;

// Prints the sums of one level and sets them back to zero. If all three are practically zero, it
// prints nothing and does not count a line, so a first heading, or one right after another, brings
// no empty sum.
void SummenZeile(zk::print::PrintEngine& pp, const Spalten& sp, Summen& s, int ebene) {
    double* w = s.wert[ebene];
    if (std::abs(w[0]) <= 0.00001 && std::abs(w[1]) <= 0.00001 && std::abs(w[2]) <= 0.00001) return;
    ++s.zeilen;
    pp.NeedSpace(150);
    pp.SetFont(zk::printSettings().glPPFont, 8, true);
    pp.DrawHLine(1, 5, 0, 0, 4);
    pp.MoveDown(5);
    pp.PrintText(0, QStringLiteral("Summe"));
    pp.PrintText(sp[1], zk::QPRTrim(s.gruppeNr) + QLatin1Char(' ') + s.gruppeText);
    pp.PrintText(sp[6], Zahl(w[0]), 2);
    pp.PrintText(sp[8], Zahl(w[1]), 2);
    pp.PrintText(sp[9], Zahl(w[2]), 2);
    // The percentage is measured against purchase cost, not sales: a value of 120 with a cost of
    // 100 leaves 20, shown as 20 %.
    const double prozent = Teilen(w[2], w[1]) * 100;
    if (std::abs(prozent) > 0.0001) pp.PrintText(sp[10], Zahl(prozent) + QStringLiteral(" %"), 2);
    pp.NewLine(1.2);
    // Only the printed level is cleared. The next group starts from zero while the document's
    // total at level 0 keeps running.
    w[0] = w[1] = w[2] = 0;
}

// Prints one position and adds it to both levels of sums. For a price of 50, a discount of 10, a
// quantity of 3 and a cost of 30, the net price is 45, the value 135, the cost 90, the
// contribution 45 and the percentage 50.
void Position(zk::print::PrintEngine& pp, const Spalten& sp, Summen& s, const GLTyp::PosSatz& p) {
    pp.NeedSpace(70);
    pp.SetFont(zk::printSettings().glPPFont, 8, false);
    // Rounded before the quantity is applied, so the sales value follows from the net price as
    // printed and not from a longer hidden one.
    const double netto = BIBModul01::RundenNachText((100 - p.Rab) * p.EP / 100, QStringLiteral("2"));
    // A position marked "W" shows its prices, but has "W" in place of value and cost and counts as
    // 0 in all sums.
    const bool alternativ = p.Wp == QLatin1String("W");
    const double wert = alternativ ? 0 : netto * p.Mg;
    const double kosten = alternativ ? 0 : p.EKPreis * p.Mg;
    const double beitrag = wert - kosten;
    const double prozent = Teilen(beitrag, kosten) * 100;
    for (double* w : {s.wert[0], s.wert[1]}) {
        w[0] += wert;
        w[1] += kosten;
        w[2] += beitrag;
    }
    pp.PrintText(0, p.ArtNr);
    pp.PrintText(sp[1], p.ArtBez);
    pp.PrintText(sp[2], Zahl(p.Mg), 2);
    pp.PrintText(sp[2] + 10, p.EH);
    pp.PrintText(sp[3], Zahl(p.EP), 2);
    // The discount is printed with its sign turned, 10 as -10 %, and left out when there is none.
    if (std::abs(p.Rab) > 0.0001) pp.PrintText(sp[4], Zahl(-p.Rab) + QStringLiteral(" %"), 2);
    pp.PrintText(sp[5], Zahl(netto), 2);
    pp.PrintText(sp[6], alternativ ? QStringLiteral("W") : Zahl(wert), 2);
    pp.PrintText(sp[7], Zahl(p.EKPreis), 2);
    pp.PrintText(sp[8], alternativ ? QStringLiteral("W") : Zahl(kosten), 2);
    pp.PrintText(sp[9], Zahl(beitrag), 2);
    if (std::abs(prozent) > 0.0001) pp.PrintText(sp[10], Zahl(prozent) + QStringLiteral(" %"), 2);
    pp.NewLine(1.0);
}

// One document: its header block, its priced positions by group, its total.
void Dokument(zk::print::PrintEngine& pp, const Spalten& sp, bool anbot, const Kopf& k, Dateien& d) {
    const QString font = zk::printSettings().glPPFont;
    const auto [tel, fax] = d.adrOffen ? TelFax(d.adr, k.kdNr) : std::pair<QString, QString>{};
    pp.DrawHLine(1, 0, 0, 0, 4);
    pp.SetFont(font, 10, true);
    pp.PrintText(0, anbot ? QStringLiteral("Anbot Nr.") : QStringLiteral("Rechnung Nr."));
    pp.PrintText(225, k.nr, 1, true);
    pp.SetFont(std::nullopt, std::nullopt, false);
    pp.PrintText(225, k.adr1);
    pp.PrintText(900, k.adr3);
    pp.PrintText(1400, k.zei, 1, true);
    pp.PrintText(225, k.adr2);
    pp.PrintText(900, QStringLiteral("Tel.: ") + tel);
    pp.PrintText(1400, BIBModul01::NumToDate(k.dat), 1, true);
    pp.PrintText(225, k.str);
    pp.PrintText(900, QStringLiteral("Fax: ") + fax);
    // Invoices print an empty text here and in the date row below. Those calls still have to run,
    // because the last text of each row is the one that passes `true`, and the block keeps the
    // same rows for both kinds.
    pp.PrintText(1400, k.stat ? zk::docprint::AnbotStatusText(*k.stat) : QString(), 1, true);
    pp.PrintText(225, zk::QPRTrim(k.plz) + QLatin1Char(' ') + k.ort1);
    pp.PrintText(1400, anbot ? BIBModul01::NumToDate(k.eriDat) : QString(), 1, true);
    pp.DrawHLine(1, 5, 0, 0, 4);
    pp.NewLine(1.0);

    // Both lists count from 1, so they are larger than the limit and entry 0 stays unused. Entry 1
    // of `bloecke` gives the reader the block where the document's positions begin.
    QList<GLTyp::PosSatz> positionen(kMaxPositionen + 1);
    QList<qint32> bloecke(kMaxPositionen + 2, 0);
    bloecke[1] = k.ptrPos;
    qint16 anzahl = 0;
    qint16 kanal = d.folgeKanal;
    // With no position block or no open file, `anzahl` stays 0 and the document prints its header
    // block and closing line without sums.
    if (k.ptrPos > 1 && kanal > 0)
        (void)modZk4_01::PositionenLesenSchreiben(modZk4_01::PositionenModus::Lesen,
                                                  anbot ? QStringLiteral("A") : QStringLiteral("R"), k.nr,
                                                  kanal, d.hoechster, positionen, bloecke, anzahl);
    Summen s;
    pp.SetFont(font, 8);
    for (int i = 1; i <= anzahl; ++i) {
        const GLTyp::PosSatz& p = positionen[i];
        // An empty type is read as a blank and so treated as a priced position; front() must not
        // be called on an empty string.
        const QChar typ = p.ZTyp.isEmpty() ? QLatin1Char(' ') : p.ZTyp.front();
        if (typ == u'T' || typ == u'S' || typ == u'U') continue;
        if (typ == u'*') {
            // The finished group's sum has to be printed before its number and text are replaced
            // by those of the new heading. Positions ahead of the first heading get a sum line
            // without a group name.
            SummenZeile(pp, sp, s, 1);
            if (i > 1) pp.MoveDown(30);
            pp.NeedSpace(100);
            pp.SetFont(font, 10, true);
            pp.PrintText(0, p.ArtNr);
            pp.PrintText(sp[1], p.ArtBez);
            pp.NewLine(1.0);
            s.gruppeNr = p.ArtNr;
            s.gruppeText = p.ArtBez;
            continue;
        }
        Position(pp, sp, s, p);
    }
    if (s.zeilen > 0) SummenZeile(pp, sp, s, 1);
    s.gruppeNr.clear();
    s.gruppeText = QStringLiteral("GESAMT");
    SummenZeile(pp, sp, s, 0);
    pp.DrawHLine(3, 2, 0, 0, 4);
}

}  // namespace DBListeDruckenDetail

namespace zk::docprint {

QString AnbotStatusText(int stat) {
    static const char* const namen[] = {"Offen",      "Auftrag",      "Hoffnung 1",  "Hoffnung 2",
                                        "Hoffnung 3", "Fremdvergabe", "Ersetzt",     "Erledigt",
                                        "Versandt",   "Verloren",     "Freigegeben", "Nachgerufen"};
    // The number is the index into the names, so 1 gives "Auftrag" and 12 or a negative number
    // gives an empty text. The limit 12 must change together with the list.
    return stat >= 0 && stat < 12 ? QString::fromUtf8(namen[stat]) : QString();
}

void Zk4DruckenCls::DBListeDrucken(const QString& lAktion, const zk::grid::GridModel& SS,
                                   const AusgabeFrage& frage, bool lumerinVisible) {
    DBListeDrucken(lAktion, modZk4_01::MarkierteListenZeilen(SS), frage, lumerinVisible);
}

// Runs the whole printout: asks for the output, sets up the page, starts the print and gives each
// listed document a page of its own. Any action but "A" or "R" returns before something is asked
// or changed.
void Zk4DruckenCls::DBListeDrucken(const QString& lAktion, const modZk4_01::ListenZeilen& zeilen,
                                   const AusgabeFrage& frage, bool lumerinVisible) {
    namespace D = DBListeDruckenDetail;
    if (lAktion != QLatin1String("A") && lAktion != QLatin1String("R")) return;
    const bool anbot = lAktion == QLatin1String("A");
    // Without a question function the default output is used. A function that returns nothing
    // stops the run here, before the print engine is touched.
    const std::optional<ListenAusgabe> ausgabe = frage ? frage() : ListenAusgabe{};
    if (!ausgabe) return;

    LaufNeu(-1);
    zk::PrintSettings& druck = zk::printSettings();
    zk::print::PrintEngine& pp = *pp_;
    pp.BodyWidth(2550);
    // The legend is shared state outside this object and selects the column headings. It is
    // cleared on a failed start as well as at the end, or the next printout would carry this
    // list's headings.
    druck.gLegende = QStringLiteral("Leg_DBListe");
    pp.LeftMargin(50);
    BIBModul01::PPDruckEinstellungen(pp, -1, QString());
    QString vorlage = QStringLiteral("Standard_02a"), firma, kopfText, projBez1, projBez2;
    BIBModul01::DruckKopfVorlage(pp, QStringLiteral("DB-Aufstellung"), QString(), vorlage, firma, kopfText,
                                 projBez1, projBez2, 1);
    // A run that is not visible uses mode 3, whatever output was chosen; otherwise the screen is
    // -1 and the rest 0.
    const int modus = !lumerinVisible ? 3 : ausgabe->bildschirm ? -1 : 0;
    if (!pp.StartDoc(modus, std::max<int>(1, ausgabe->ersteSeite), QString(), QStringLiteral("Q"), 0)) {
        druck.gLegende.clear();
        return;
    }
    gestartet_ = true;
    const double spalten[] = {0, 225, 1050, 1300, 1425, 1625, 1825, 2025, 2225, 2425};
    for (int i = 1; i <= 9; ++i) DBSpalte[size_t(i)] = spalten[i];
    // The last column is the page width, which places the percentage at the right edge. Entry 0 is
    // not set here, as the first column is printed at 0 directly.
    DBSpalte[10] = pp.GetPageWidth();

    {
        // Lives in a block of its own, so the files are closed before EndDoc, also when the loop
        // is left early.
        D::Dateien dateien(anbot);
        pp.SetFont(druck.glPPFont, 10, false, false, false);
        bool umbruch = false;
        for (const modZk4_01::ListenZeilen::Zeile& zeile : zeilen.zeilen) {
            if (dateien.kopfKanal <= 0) break;
            const qint32 satzNr = modZk4_01::SatzNrVonNummer(zeile.nummer, dateien.letzter, anbot ? 100 : 101,
                                                             dateien.kopfKanal);
            // Record numbers up to 5 are not taken as documents, which also covers a number that
            // was not found if the search returns 0 or less.
            if (satzNr <= 5) continue;
            const std::optional<D::Kopf> kopf = D::KopfLesen(anbot, dateien.kopfKanal, satzNr);
            if (!kopf) continue;
            // The break stands before a document, not after it, and the flag is set only once one
            // was printed. If the first of three rows cannot be read, the other two need one break
            // and no blank page appears.
            if (umbruch) pp.PageBreak(0, 0);
            D::Dokument(pp, DBSpalte, anbot, *kopf, dateien);
            umbruch = true;
            // Cancelling only leaves the loop: the files are still closed, EndDoc is called and
            // the legend is cleared.
            if (pp.Cancelled()) break;
        }
    }
    pp.EndDoc();
    druck.gLegende.clear();
}

}  // namespace zk::docprint

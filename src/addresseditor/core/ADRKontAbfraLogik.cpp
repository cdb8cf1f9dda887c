/*
 * Lists the contacts of a range of addresses in a grid, one row per contact that passes the
 * filters. The constructor sets up columns and captions from one table. Oeffnen must have
 * succeeded before KontakteAbfragen finds anything, and Schliessen, which the destructor also
 * calls, releases the store. A query walks the address records in index order, loads the contacts
 * of each and tests them one by one; offen_ records whether the store is open.
 */
#include "addresseditor/core/ADRKontAbfraLogik.h"

#include <algorithm>

#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/core/ValueUtil.h"
#include "base/platform/Progress.h"
#include "grid/core/GridTypes.h"

namespace ADRKontAbfraLogikDetail {

// The columns: caption (a text number, negative for "_" + the text), width,
// the most characters, the cell kind.
struct Spalte {
    int text;
    double breite;
    // 0 sets no limit on the length.
    int laenge;
    int art;
};
constexpr int kT = zk::grid::CellType::Edit;
// The order is shared with the array `texte` in KontakteAbfragen and with the caption groups set
// in the constructor; a column moved here must be moved in both.
constexpr Spalte kSpalten[ADRKontAbfraLogik::kSpalten] = {
    {33760, 10, 10, kT},
    {3600, 20, 40, kT},
    {3605, 20, 40, kT},
    {14950, 7, 7, kT},
    {5855, 10, 40, kT},
    {3545, 10, 40, kT},
    {1245, zk::grid::kDatumSpaltenBreite, 10, zk::grid::CellType::Date},
    {4780, zk::grid::FeldSpaltenBreite(5), 5, kT},
    {23330, 10, 50, kT},
    {37770, 12, 30, kT},
    {23340, 10, 30, kT},
    {23350, 10, 30, kT},
    {1592, 10, 30, kT},
    {-1245, zk::grid::kDatumSpaltenBreite, 10, zk::grid::CellType::Date},
    {-4780, zk::grid::FeldSpaltenBreite(5), 5, kT},
    {-37770, 10, 30, kT},
    {-23350, 10, 30, kT},
    {3805, 30, 0, zk::grid::CellType::StaticText}};

// The up-down arrow of the third caption row: a click on it sorts.
const QString kSortZeichen = QStringLiteral("\u2195");

// An empty text counts as blank too, but a tab does not.
bool Leer(const QString& s) {
    for (const QChar c : s)
        if (c != u' ') return false;
    return true;
}

// "hh:mm" of a time text "hh:mm:ss".
QString Zeit(const QString& t) { return t.left(5); }

}  // namespace ADRKontAbfraLogikDetail

ADRKontAbfraLogik::ADRKontAbfraLogik() {
    namespace D = ADRKontAbfraLogikDetail;
    SS.setMaxCols(kSpalten);
    SS.setMaxRows(0);
    SS.setColHeaderRows(kKopfZeilen);
    SS.setText(1, zk::grid::kHeaderRow, zk::Txt(1015));
    SS.setText(7, zk::grid::kHeaderRow, zk::Txt(23345));
    SS.setText(14, zk::grid::kHeaderRow, zk::Txt(23355));
    // The first caption row groups the columns as 6 + 7 + 5 = 18: the address, the current contact
    // and the next contact. A new column changes one of these spans.
    SS.setHeaderSpan(0, 1, 6);
    SS.setHeaderSpan(0, 7, 7);
    SS.setHeaderSpan(0, 14, 5);
    for (int c = 1; c <= kSpalten; ++c) {
        const D::Spalte& s = D::kSpalten[c - 1];
        // The sign only marks the underscore: -1245 shows "_" before text 1245, which tells the
        // date of the next contact from that of the current one.
        const QString titel = s.text < 0 ? QStringLiteral("_") + zk::Txt(-s.text) : zk::Txt(s.text);
        SS.setText(c, zk::grid::kHeaderRow + 1, titel);
        SS.setText(c, zk::grid::kHeaderRow + 2, D::kSortZeichen);
        SS.setColWidth(c, s.breite);
        zk::grid::ColumnFormat f;
        f.cellType = s.art;
        if (s.laenge > 0) f.maxLength = s.laenge;
        SS.setColFormat(c, f);
    }
    SS.setHeaderToolTipRow(1);
    SS.setOperationMode(zk::grid::OperationMode::Row);
    SS.setLocked({-1, -1, -1, -1}, true);
    SS.setCellTips(true);
    // Columns 6 and 13 are the last of the first two caption groups, so the borders separate the
    // three groups.
    for (int c : {6, 13}) SS.setStyle(&zk::grid::CellStyle::borderRight, {c, -1, c, -1}, true);
    SS.setActiveCell(1, 1);
}

ADRKontAbfraLogik::~ADRKontAbfraLogik() { Schliessen(); }

bool ADRKontAbfraLogik::Oeffnen() {
    // A second call does not open the store again. After a failure offen_ stays false, so the call
    // can be repeated.
    if (offen_) return true;
    offen_ = adr_.OpenADRLesend();
    return offen_;
}

void ADRKontAbfraLogik::Schliessen() {
    // CloseADR runs only after a successful open, so calling this twice, or once before the
    // destructor, does no harm.
    if (!offen_) return;
    adr_.CloseADR();
    offen_ = false;
}

QStringList ADRKontAbfraLogik::KontaktArten() const {
    QStringList l;
    // Stops at the first empty caption, so the position in the list equals the index of the kind.
    // A caption after a gap would not be listed.
    for (int i = 0; i <= 9 && !adr_.KontaktArten(i).isEmpty(); ++i) l << adr_.KontaktArten(i);
    return l;
}

QStringList ADRKontAbfraLogik::KontaktStatus() const {
    QStringList l;
    for (int i = 0; i <= 5 && !adr_.KontaktStatus(i).isEmpty(); ++i) l << adr_.KontaktStatus(i);
    return l;
}

ADRKontAbfraLogik::Grenzen ADRKontAbfraLogik::Datumsgrenzen(const QString& von, const QString& bis) {
    namespace D = ADRKontAbfraLogikDetail;
    // A blank field is turned into kKeinDatum here and never reaches the conversion.
    qint32 unten = D::Leer(von) ? kKeinDatum : zk::EDate2Num(von);
    qint32 oben = D::Leer(bis) ? kKeinDatum : zk::EDate2Num(bis);
    BIBModul01::BisWertVorbelegen(unten, oben);
    return {unten, oben};
}

bool ADRKontAbfraLogik::DatumImBereich(qint32 tag, const Grenzen& g) {
    // A contact without a date passes only if the range is open at both ends; as soon as one limit
    // is set, it drops out.
    if (tag == kKeinDatum) return g.von == kKeinDatum && g.bis == kOffen;
    // Both limits belong to the range, so equal limits select a single day.
    return g.von <= tag && tag <= g.bis;
}

QString ADRKontAbfraLogik::KontakteAbfragen(const KontaktFilter& f) {
    namespace D = ADRKontAbfraLogikDetail;
    const Grenzen akt = Datumsgrenzen(f.vonDatum, f.bisDatum);
    const Grenzen nxt = Datumsgrenzen(f.nxtVonDatum, f.nxtBisDatum);
    // Cleared before the check of offen_, so a query on a closed store leaves an empty grid and no
    // old results.
    SS.setMaxRows(0);
    if (!offen_) return {};
    // The captions of the kinds and states, by their index.
    std::array<QString, 10> arten;
    std::array<QString, 6> status;
    // Read once before the loop, as the captions are needed for the filters and the cells of each
    // contact.
    for (int i = 0; i < 10; ++i) arten[static_cast<std::size_t>(i)] = adr_.KontaktArten(i);
    for (int i = 0; i < 6; ++i) status[static_cast<std::size_t>(i)] = adr_.KontaktStatus(i);
    const auto art = [&](qint16 i) {
        // The index comes from the stored contact; one outside the table gives an empty text
        // instead of an access beyond the array.
        return i >= 0 && i < 10 ? arten[static_cast<std::size_t>(i)] : QString();
    };
    const auto stat = [&](qint16 i) {
        return i >= 0 && i < 6 ? status[static_cast<std::size_t>(i)] : QString();
    };

    adr_.GetIndexADR();
    QString von = f.vonMatch;
    // A result below the first data record is raised to it.
    qint32 erste = std::max<qint32>(adr_.AdrSatzNrvonMatchUngefähr(von), ADRV3Cls::FirstSatz());
    // The last record is the upper limit unless an upper matchcode is given.
    qint32 letzte = adr_.Ind();
    if (!f.bisMatch.trimmed().isEmpty()) {
        QString bis = f.bisMatch;
        letzte = adr_.AdrSatzNrvonMatchUngefähr(bis);
    }
    // Limits entered in reverse order select the same range.
    if (letzte < erste) std::swap(erste, letzte);
    // Returns before the progress display starts and redrawing is switched off, so neither has to
    // be undone.
    if (adr_.Ind() < ADRV3Cls::FirstSatz()) return {};  // no address in the file

    zk::Progress& fortschritt = zk::Progress::current();
    fortschritt.StatusBar_Handler(zk::StatusAction::StartProgress, erste, letzte, zk::Txt(31290));
    SS.setRedraw(false);
    // A first estimate of one contact per address: records 5 to 14 give 10 rows. The loop enlarges
    // the grid when needed, and the surplus is cut off at the end.
    SS.setMaxRows(letzte - erste + 1);
    int zeile = 0;
    for (qint32 n = erste; n <= letzte; ++n) {
        if (n % 10 == 0) fortschritt.StatusBar_Handler(zk::StatusAction::Step, n, 0, QString());
        // GetADR gets a copy, so the loop counter cannot be changed by the call.
        qint32 satz = n;
        adr_.GetADR(satz);
        qint16 anzahl = 0;
        adr_.GetKont(anzahl);
        for (int i = 1; i <= anzahl; ++i) {
            // The filters are joined by AND, and an empty one lets everything pass. Person and
            // contacter match as a case-sensitive part of the text, whereas state and kind must
            // equal the caption exactly.
            if (!DatumImBereich(zk::EDate2Num(adr_.koDat(i)), akt)) continue;
            if (!f.wer.isEmpty() && !adr_.koWer(i).contains(f.wer, Qt::CaseSensitive)) continue;
            if (!f.status.isEmpty() && stat(adr_.koStat(i)) != f.status) continue;
            if (!DatumImBereich(zk::EDate2Num(adr_.konxtD(i)), nxt)) continue;
            if (!f.nxtAnsp.isEmpty() && !adr_.konxtAnsp(i).contains(f.nxtAnsp, Qt::CaseSensitive)) continue;
            if (!f.nxtArt.isEmpty() && art(adr_.konxtArt(i)) != f.nxtArt) continue;
            ++zeile;
            // Grows in steps of ten as soon as the last row is reached: with 10 rows, the tenth
            // hit raises the number to 20.
            if (zeile >= SS.maxRows()) SS.setMaxRows(SS.maxRows() + 10);
            QString notiz;
            qint32 kopf = adr_.KozAnm(i);
            // If the note cannot be read, whatever the call left in `notiz` is dropped and the
            // cell stays empty.
            if (kopf > 0 && !adr_.KoAnmTxt(1, kopf, notiz)) notiz.clear();
            // One text per column in the order of kSpalten; the array index is the column number
            // less one.
            QString texte[kSpalten] = {adr_.Nr().trimmed(),
                                       adr_.Nam1(),
                                       adr_.Nam2(),
                                       adr_.PLZ(),
                                       adr_.Ort(),
                                       adr_.Tel1(),
                                       adr_.koDat(i),
                                       D::Zeit(adr_.koZeit(i)),
                                       adr_.koThem(i),
                                       adr_.koAnsp(i),
                                       adr_.koWer(i),
                                       art(adr_.koArt(i)),
                                       stat(adr_.koStat(i)),
                                       adr_.konxtD(i),
                                       D::Zeit(adr_.konxtZ(i)),
                                       adr_.konxtAnsp(i),
                                       art(adr_.konxtArt(i)),
                                       std::move(notiz)};
            for (int c = 0; c < kSpalten; ++c) SS.setText(c + 1, zeile, std::move(texte[c]));
        }
    }
    fortschritt.StatusBar_Handler(zk::StatusAction::EndProgress, 0, 0, QString());
    // Cut to the rows actually filled before redrawing is switched on, so that the spare rows are
    // never painted.
    SS.setMaxRows(zeile);
    SS.setRedraw(true);
    SS.setActiveCell(1, 1);
    return SS.text(1, 1);
}

/*
 * Edits a control file in a grid: the rows live in SS, while datei_ keeps only the column widths
 * and headers. Laden leaves the rows as raw lines in roh_ and lets the grid decode them on demand;
 * Speichern writes the undecoded ones back as read and takes the others from the cells. Texts
 * entered through the row methods pass through Bereinigt, which enforces the column's width and
 * character rules. Address data comes from an ADRV3Cls object that holds one current record,
 * looked up by the match code in column 1. Editing methods set geaendert; a successful load or
 * save clears it.
 */
#include "addressprint/core/ADRSBSteuBearbLogik.h"

#include <QFileInfo>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/PathSplit.h"
#include "base/core/Paths.h"
#include "base/core/ProgramIdentity.h"

namespace ADRSBSteuBearbLogikDetail {

namespace S = zk::adressdruck::SteuerSpalte;

// A character a cell keeps: no control character (below blank, DEL, and
// the control characters beyond ASCII, which only the table of categories
// tells).
bool Druckbar(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80) return u >= 0x20 && u != 0x7f;
    return c.category() != QChar::Other_Control;
}

// Cuts white space at the end only; leading blanks stay, so "  Ab  " becomes "  Ab".
QString Rechts(const QString& s) {
    qsizetype n = s.size();
    while (n > 0 && s[n - 1].isSpace()) --n;
    return s.left(n);
}

// The address columns of the current record, with the column each fills.
std::vector<std::pair<int, QString>> AdressWerte(const ADRV3Cls& a) {
    return {{S::Match, Rechts(a.Nr())},   {S::KdNr, Rechts(a.KdNr())}, {S::UIDNr, Rechts(a.UIDNr())},
            {S::Anr, Rechts(a.Anr())},    {S::Nam1, Rechts(a.Nam1())}, {S::Nam2, Rechts(a.Nam2())},
            {S::Nam3, Rechts(a.Nam3())},  {S::PLZ, Rechts(a.PLZ())},   {S::Ort, Rechts(a.Ort())},
            {S::Str, Rechts(a.Str())},    {S::Pf, Rechts(a.pf())},     {S::Tel1, Rechts(a.Tel1())},
            {S::Tel2, Rechts(a.Tel2())},  {S::Fax, Rechts(a.Fax())},   {S::Email, Rechts(a.Email())},
            {S::Land, Rechts(a.LndKen())}};
}

}  // namespace ADRSBSteuBearbLogikDetail

ADRSBSteuBearbLogik::ADRSBSteuBearbLogik() {
    // Locked cells (the match codes) in the colours of the focused input field.
    SS.setLockColours(true);
    SS.setMaxCols(0);
    SS.setMaxRows(0);
}

zk::adressdruck::SteuerDatei::Gelesen ADRSBSteuBearbLogik::Laden(const QString& pfad) {
    if (pfad.isEmpty()) return {false, 0, {}};
    // The file is checked whole before the grid is touched, so a refused
    // file leaves the grid as it was. The rows stay lines of the file until
    // they are shown or worked on; unchanged, they are saved as they came.
    zk::adressdruck::SteuerDatei aufbau;
    zk::adressdruck::SteuerDatei::Roh roh;
    const auto gelesen = aufbau.LesenDateiRoh(pfad, roh);
    if (!gelesen.ok) return gelesen;
    // The grid is set up with columns but no rows; the raw lines supply the rows in the next step.
    const bool redraw = vorGrid(aufbau, 0);
    // The lines must move into the member first, since the decoder below reads roh_ and datei_
    // through this long after the function has returned. It receives zellen + 1 because grid
    // columns start at 1.
    roh_ = std::move(roh);
    SS.setUndecodedRows(static_cast<int>(roh_.zeilen.size()),
                        [this](int zeile, QString* zellen) { datei_.Zerlegen(roh_, zeile, zellen + 1); });
    nachGrid(redraw);
    p_SteuerDatName = pfad;
    geaendert = false;
    geladen_ = true;
    return gelesen;
}

// Switches redrawing off and returns the previous state, which the caller must hand to nachGrid;
// otherwise the grid would stay without redraw.
bool ADRSBSteuBearbLogik::vorGrid(const zk::adressdruck::SteuerDatei& d, int zeilen) {
    datei_.laengen = d.laengen;
    datei_.kopf = d.kopf;
    datei_.zeilen.clear();
    const bool redraw = SS.redraw();
    SS.setRedraw(false);
    SS.setMaxRows(0);
    SS.setMaxCols(d.spalten());
    SS.setMaxRows(zeilen);
    for (int c = 1; c <= d.spalten(); ++c) {
        // A column without a header of its own shows its number.
        const QString kopf = d.kopf.value(c - 1);
        SS.setText(c, 0, kopf.isEmpty() ? QString::number(c) : kopf);
        zk::grid::ColumnFormat f = SS.colFormat(c);
        // Limits typing in the grid to the width of the column in the file; laengen counts from 0,
        // the grid's columns from 1.
        f.maxLength = d.laengen[c - 1];
        SS.setColFormat(c, f);
    }
    return redraw;
}

void ADRSBSteuBearbLogik::nachGrid(bool redraw) {
    SS.setLocked({1, -1, 1, -1}, true);
    // Starts in column 2 because column 1 is locked; a file with a single column falls back to
    // column 1.
    SS.setActiveCell(std::min(2, SS.maxCols()), 1);
    SS.setRedraw(redraw);
}

zk::adressdruck::SteuerDatei ADRSBSteuBearbLogik::Datei() const {
    // The copy brings widths and headers; the rows are rebuilt from the grid, which holds their
    // current content.
    zk::adressdruck::SteuerDatei d = datei_;
    d.zeilen.clear();
    d.zeilen.reserve(SS.maxRows());
    for (int r = 1; r <= SS.maxRows(); ++r) {
        QStringList z;
        z.reserve(SS.maxCols());
        for (int c = 1; c <= SS.maxCols(); ++c) z << SS.text(c, r);
        d.zeilen << z;
    }
    return d;
}

QString ADRSBSteuBearbLogik::Speichern(const QString& pfad) {
    const QString ziel = pfad.isEmpty() ? p_SteuerDatName : pfad;
    // Rows never decoded go out as they were read, the others straight
    // from the grid's cells.
    const QString fehler = datei_.Schreiben(
        ziel, SS.maxRows(),
        [this](int r) -> std::optional<QByteArrayView> {
            // The writer counts rows from 0, the grid from 1. A negative entry means the row has
            // been decoded, and nullopt then makes the writer ask for its cells.
            const int zeile = SS.undecodedEntry(r + 1);
            return zeile >= 0 ? roh_.WieGelesen(zeile) : std::nullopt;
        },
        [this](int r, int c) -> const QString& { return SS.cellText(c + 1, r + 1); });
    // After a failed write the file name and the change flag stay as they were, so the data still
    // counts as unsaved.
    if (!fehler.isEmpty()) return fehler;
    p_SteuerDatName = ziel;
    geaendert = false;
    return {};
}

std::array<QString, 8> ADRSBSteuBearbLogik::ProgrammWerte() {
    // The position decides the column: entry i belongs to column Projekt + i. The order must
    // therefore match the columns, and the empty entries hold the places of those for which the
    // program has no value.
    return {zk::currentProject().gProjekt, {}, {}, {}, {}, zk::programIdentity().gFirma, {},
            zk::programIdentity().glUsr};
}

void ADRSBSteuBearbLogik::ZeileEinfuegen() {
    if (!geladen_) return;
    // The new row goes in at the active row and pushes that one down. The upper limit of maxRows +
    // 1 lets an empty grid, whose range would otherwise be 1 to 0, take its first row.
    const int row = std::clamp(SS.activeRow(), 1, SS.maxRows() + 1);
    SS.insertRows(row, 1);
    const auto werte = ProgrammWerte();
    for (int i = 0; i < 8; ++i) {
        const int c = ADRSBSteuBearbLogikDetail::S::Projekt + i;
        if (c <= SS.maxCols()) SS.setText(c, row, Bereinigt(c, werte[i]));
    }
    SS.setActiveCell(SS.activeCol(), row);
    geaendert = true;
}

bool ADRSBSteuBearbLogik::ZeileLoeschen() {
    // The last remaining row cannot be deleted; the caller learns this from the false result.
    if (SS.maxRows() < 2) return false;
    const int row = std::clamp(SS.activeRow(), 1, SS.maxRows());
    SS.deleteRows(row, 1);
    // Deleting the bottom row, say 5 of 5, would leave the active cell on row 5 of a grid of 4, so
    // it moves up to row 4.
    if (SS.activeRow() > SS.maxRows()) SS.setActiveCell(SS.activeCol(), SS.maxRows());
    geaendert = true;
    return true;
}

QString ADRSBSteuBearbLogik::Bereinigt(int spalte, const QString& text) const {
    const int l = laenge(spalte);
    // Column 1 never takes the shortcut, because its text must be put in capitals even when it is
    // short and has no control characters.
    if (spalte != 1 && (l <= 0 || text.size() <= l)) {
        bool rein = true;
        for (const QChar c : text)
            if (!ADRSBSteuBearbLogikDetail::Druckbar(c)) {
                rein = false;
                break;
            }
        if (rein) return text;  // the common case: nothing to clean
    }
    QString t;
    t.reserve(text.size());
    for (const QChar c : text)
        if (ADRSBSteuBearbLogikDetail::Druckbar(c)) t += c;
    if (spalte == 1) t = zk::FromAnsi(zk::AnsiUpper(zk::ToAnsi(t)));
    // Cutting comes last so that removed characters do not use up width: at width 3, "A", a tab
    // and "BCD" give "ABC". A width of 0 or less means no limit.
    if (l > 0 && t.size() > l) t.truncate(l);
    return t;
}

void ADRSBSteuBearbLogik::setzeWennAnders(int col, int row, const QString& wert) {
    if (col > SS.maxCols()) return;
    bereinigtSetzenWennAnders(col, row, Bereinigt(col, wert));
}

void ADRSBSteuBearbLogik::bereinigtSetzenWennAnders(int col, int row, const QString& neu) {
    if (col > SS.maxCols()) return;
    // Trailing blanks in the cell are ignored in the comparison: "Bonn  " already counts as "Bonn"
    // and is not rewritten.
    if (ADRSBSteuBearbLogikDetail::Rechts(SS.text(col, row)) != neu) SS.setText(col, row, neu);
}

void ADRSBSteuBearbLogik::adresseSchreiben(int row, ADRV3Cls& adr, bool nurAnders) {
    for (const auto& [col, wert] : ADRSBSteuBearbLogikDetail::AdressWerte(adr)) {
        // Cells that differ are the only ones written in either case; the flag merely protects
        // column 1, the key by which an update found the address.
        if (nurAnders && col == 1) continue;
        setzeWennAnders(col, row, wert);
    }
}

void ADRSBSteuBearbLogik::AdresseUebernehmen(int row, ADRV3Cls& adr) {
    if (row < 1 || row > SS.maxRows()) return;
    adresseSchreiben(row, adr, false);
    qint16 anz = 0;
    adr.GetAnspPers(anz);
    // Takes the first contact person. An address without one leaves the contact cells of the row
    // unchanged.
    if (anz > 0) {
        AnsprechpersonSetzen(row, {ADRSBSteuBearbLogikDetail::Rechts(adr.apAnr(1)),
                                   ADRSBSteuBearbLogikDetail::Rechts(adr.apNam1(1)),
                                   ADRSBSteuBearbLogikDetail::Rechts(adr.apNam2(1)),
                                   ADRSBSteuBearbLogikDetail::Rechts(adr.apSex(1))});
    }
    geaendert = true;
}

void ADRSBSteuBearbLogik::AnsprechpersonSetzen(int row, const std::array<QString, 4>& werte) {
    if (row < 1 || row > SS.maxRows()) return;
    for (int i = 0; i < 4; ++i) {
        const int c = ADRSBSteuBearbLogikDetail::S::ApAnr + i;
        // Files may have fewer columns than the full layout; values for absent columns are
        // dropped.
        if (c <= SS.maxCols()) SS.setText(c, row, Bereinigt(c, werte[i]));
    }
    geaendert = true;
}

QList<std::array<QString, 4>> ADRSBSteuBearbLogik::Ansprechpersonen(int row, ADRV3Cls& adr) const {
    QString match = SS.text(1, row).trimmed();
    if (match.isEmpty()) return {};
    qint32 n = adr.AdrSatzNrvonMatch(match);
    if (n <= 0) return {};
    // This makes the found address the current record of adr, so the caller's previous record is
    // replaced.
    adr.GetADR(n);
    qint16 anz = 0;
    adr.GetAnspPers(anz);
    namespace D = ADRSBSteuBearbLogikDetail;
    QList<std::array<QString, 4>> liste;
    for (int i = 1; i <= anz; ++i)
        liste.push_back({D::Rechts(adr.apAnr(i)), D::Rechts(adr.apNam1(i)), D::Rechts(adr.apNam2(i)),
                         D::Rechts(adr.apSex(i))});
    return liste;
}

void ADRSBSteuBearbLogik::ZeileEinfuegenAus(int row, const QStringList& zellen) {
    if (row < 1 || row > SS.maxRows() || zellen.isEmpty()) return;
    // Surplus cells are ignored, and with fewer cells than columns the rest of the row keeps its
    // content.
    const int n = std::min<int>(static_cast<int>(zellen.size()), SS.maxCols());
    for (int c = 1; c <= n; ++c) SS.setText(c, row, Bereinigt(c, zellen[c - 1]));
    geaendert = true;
}

void ADRSBSteuBearbLogik::Sortieren(int spalte) {
    if (spalte < 1 || spalte > SS.maxCols()) return;
    if (SS.maxRows() > 1) SS.sortRows({zk::grid::SortKey{spalte, richtung_}}, 1, SS.maxRows());
    // The direction alternates between 1 and 2 with each valid call, whichever column is sorted,
    // and also when there are too few rows to sort.
    richtung_ = richtung_ == 1 ? 2 : 1;
    geaendert = true;
}

void ADRSBSteuBearbLogik::Aktualisieren(ADRV3Cls& adr, const std::function<void(int, int)>& fortschritt) {
    auto werte = ProgrammWerte();
    for (int i = 0; i < 8; ++i) werte[i] = Bereinigt(ADRSBSteuBearbLogikDetail::S::Projekt + i, werte[i]);
    const int rows = SS.maxRows();
    for (int r = 1; r <= rows; ++r) {
        // Progress is reported before the checks, so skipped rows count too and the last call
        // reaches rows of rows.
        if (fortschritt) fortschritt(r, rows);
        QString match = SS.text(1, r).trimmed();
        if (match.isEmpty()) continue;
        qint32 n = adr.AdrSatzNrvonMatch(match);
        // A row whose match code is blank or unknown stays wholly untouched, including its program
        // values.
        if (n <= 0) continue;
        adr.GetADR(n);
        adresseSchreiben(r, adr, true);
        // The program's values, cleaned once above for every row.
        for (int i = 0; i < 8; ++i)
            bereinigtSetzenWennAnders(ADRSBSteuBearbLogikDetail::S::Projekt + i, r, werte[i]);
    }
    geaendert = true;
}

QString ADRSBSteuBearbLogik::ExcelName() const {
    QString ordner, name, ext, laufwerk, basis;
    // Only the base name of the control file is used; the export folder replaces its own folder.
    BIBModul01::PfadZerlegen(p_SteuerDatName, ordner, name, ext, laufwerk, &basis);
    return zk::folderSettings().glExpPf + basis;
}

QString ADRSBSteuBearbLogik::CsvName() const { return ExcelName() + QStringLiteral(".TXT"); }

QStringList ADRSBSteuBearbLogik::KopfZeile() const {
    QStringList kopf;
    // Row 0 of the grid holds the headers, so a column without a header exports its number.
    for (int c = 1; c <= SS.maxCols(); ++c) kopf << zk::FromAnsi(zk::AnsiUpper(zk::ToAnsi(SS.text(c, 0))));
    return kopf;
}

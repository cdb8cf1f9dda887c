/*
 * Moves article records into grid rows and back, and keeps the values that depend on other cells
 * in step. Opening loads the discount groups, sets up an empty grid and fills rows from their
 * records; a typed change then recalculates the row's percentage, price, date and locks and raises
 * one row-changed flag. That flag alone decides whether leaving the row or closing writes the
 * record, so a changed row has to be written before another is edited. The grid cells are the
 * working copy between reading and writing, including the hidden chain starts. Closing writes the
 * active row first, while its channel is still open.
 */
#include "pricelist/core/Zk4PreiseListeLogik.h"

#include <algorithm>
#include <array>

#include "base/core/AnsiCodec.h"
#include "base/core/Clock.h"
#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/PathSplit.h"
#include "base/core/TextCatalogue.h"
#include "base/core/ValueUtil.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "base/records/PriceListRecords.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/RecordFileStore.h"
#include "base/storage/StorageFailure.h"
#include "grid/core/GridModel.h"
#include "grid/core/GridTypes.h"
#include "pricelist/core/PaarDateiOeffnen.h"
#include "pricelist/core/PreislisteDatei.h"
#include "ui/core/InputMaskRules.h"

namespace Zk4PreiseListeLogikDetail {

namespace G = zk::grid;
using L = Zk4PreiseListeLogik;

// One column of the grid: caption, group caption over it, width in
// characters, descriptor of the hidden third caption row.
struct SpaltenKopf {
    int text;    // text number of the caption, 0 none
    int gruppe;  // text number of the group caption, 0 none
    double breite;
    const char* beschreibung;
};
// Entry i describes column i + 1, so the order here has to follow the Spalte values: inserting a
// column means changing both. The unit column takes its width from the record field, so it follows
// a change of that field.
constexpr std::array<SpaltenKopf, L::kSpalten> kKoepfe{{
    {93401, 0, 10, "| | |Art.Nr."},
    {93402, 0, 30, "| | |Artikelbezeichnung"},
    {93403, 0, zk::grid::FeldSpaltenBreite(GLTyp::FindField(GLTyp::PLSatz::kFields, "EH")->width), "| |a|EH"},
    {3640, 93419, 11, "| |a|Lohn"},
    {3645, 93419, 11, "| |a|Sonstiges"},
    {93404, 93419, 12, "| |a|VK-Preis"},
    {93405, 93420, 8, "| |a|Rabatt%"},
    {93406, 93420, 4, "| |a|RGr"},
    {93407, 93420, 4, "| |a|WGr"},
    {93408, 93420, 4, "| |a|KOA"},
    {93409, 93420, 4, "| |a|UGr"},
    {93410, 93420, 3, ""},
    {93411, 93420, 4, ""},
    {0, 93412, 11, "| |a|EK-Preis"},
    {0, 93413, 11, "| |a|Listenpreis Lieferant"},
    {93414, 0, 8.5, "| |a|Datum"},
    {93415, 0, 2, "| |a|La"},
    {93416, 0, 2, "| |a|In"},
    {93417, 0, 2, "| |a|HL"},
    {93418, 0, 2, "| |a|HS"},
    {0, 0, 4, "| | |ZTxt"},
    {0, 0, 4, "| | |ZAnm"},
    {0, 0, 4, "| | |ZBer"},
    {0, 0, 4, "| | |ZKam"},
}};
// Indexed by column minus PtrTx: column 21 takes entry 0 and column 24 takes entry 3. These
// replace the caption looked up from kKoepfe, whose text number is 0 for the four columns.
constexpr std::array<const char*, 4> kZeigerKoepfe{" ZTxt", " ZAnm", " ZBer", " ZKa"};

// Cell types: prices in the list's decimals, counters without decimals,
// the four "has a chain" marks as check boxes.
void SpaltenTypen(G::GridModel& grid) {
    const qint16 nk = zk::currentProject().gPrLiNk;
    for (int c : {L::Lo, L::So, L::VK, L::EKPreis, L::LiPrLief}) {
        G::ColumnFormat f;
        f.cellType = G::CellType::Number;
        f.decimals = nk;
        f.thousands = true;
        f.maxValue = 999999999999.0;
        grid.setColFormat(c, f);
    }
    for (int c : {static_cast<int>(L::UstGr), static_cast<int>(L::PtrTx), static_cast<int>(L::PtrAnm),
                  static_cast<int>(L::PtrHbLo), static_cast<int>(L::PtrHbSo)}) {
        G::ColumnFormat f;
        f.cellType = G::CellType::Number;
        f.decimals = 0;
        grid.setColFormat(c, f);
    }
    // The loop relies on the four mark columns having consecutive numbers, 17 to 20. A row of -1
    // in a cell address stands for the whole column, here and in the set-up of the locks.
    for (int c = L::HatTx; c <= L::HatHbSo; ++c) {
        G::ColumnFormat f;
        f.cellType = G::CellType::CheckBox;
        grid.setColFormat(c, f);
        grid.setStyle(&G::CellStyle::hAlign, {c, -1}, static_cast<int>(G::HAlign::Centre));
    }
    G::ColumnFormat art;
    art.maxLength = 1;
    art.charCase = G::CharCase::Upper;
    grid.setColFormat(L::Art, art);
    grid.setStyle(&G::CellStyle::hAlign, {L::Art, -1}, static_cast<int>(G::HAlign::Centre));
    G::ColumnFormat kat;
    kat.maxLength = 6;
    grid.setColFormat(L::Kat, kat);
    G::ColumnFormat datum;
    datum.maxLength = 10;
    grid.setColFormat(L::Datum, datum);
    grid.setStyle(&G::CellStyle::hAlign, {L::Datum, -1}, static_cast<int>(G::HAlign::Centre));
}

// A text field as stored: cut or padded to its width.
QString Feld(const QString& text, int breite) { return text.left(breite).leftJustified(breite, u' '); }

// Rounds halves away from zero: 2.5 becomes 3.0 and gives 3, -2.5 becomes -3.0 and gives -3. The
// cast cuts towards zero, so adding 0.5 to a negative value as well would turn -2.5 into -2. The
// result has to fit an int.
int Ganz(double v) { return static_cast<int>(v < 0 ? v - 0.5 : v + 0.5); }

}  // namespace Zk4PreiseListeLogikDetail

// The lengths of the text columns (40, 4, 1 and 6) match the widths ArtikelZeileSchreiben cuts
// those fields to. A greater length here would let the user type characters that the write drops.
Zk4PreiseListeLogik::Eingabe Zk4PreiseListeLogik::SpaltenEingabe(int spalte) {
    const QString zahl = QStringLiteral("#,0;;\\ \\");
    switch (spalte) {
        case ArtNr: return {QStringLiteral("M"), 10};
        case ArtBez: return {QStringLiteral("a"), 40};
        case EH: return {QStringLiteral("a"), 4};
        case Lo:
        case So:
        case VK:
        case EKPreis:
        case LiPrLief: return {zk::currentProject().gFmtPreisLeer, 12};
        case RabProz: return {QStringLiteral("#,0.00;;\\ \\"), 12};
        case RGr: return {zahl, 3};
        case WGr:
        case KoA: return {zahl, 4};
        case UstGr: return {zahl, 2};
        case Art: return {QStringLiteral("\\UW "), 1};
        case Kat: return {QStringLiteral("M"), 6};
        default: return {};
    }
}

QString Zk4PreiseListeLogik::ExportDatei(const QString& exportOrdner, const QString& preisliste) {
    QString ordner, name, ext, laufwerk, ohneExt;
    BIBModul01::PfadZerlegen(preisliste, ordner, name, ext, laufwerk, &ohneExt);
    // Nothing is put between folder and name, so the folder has to end with its separator:
    // "X:\Aus\" and the name "Holz" give "X:\Aus\Holz.xlsx". The full name stands in when the
    // split yields no name without extension.
    return exportOrdner + (ohneExt.isEmpty() ? name : ohneExt) + QStringLiteral(".xlsx");
}

QString Zk4PreiseListeLogik::SpaltenTip(int spalte) {
    switch (spalte) {
        case RGr: return zk::Txt(26409);
        case WGr: return zk::Txt(9550);
        case KoA: return zk::Txt(20095);
        case UstGr: return zk::Txt(93421);
        case HatTx: return zk::Txt(93422);
        case HatAnm: return zk::Txt(34060);
        case HatHbLo: return zk::Txt(93423);
        case HatHbSo: return zk::Txt(93424);
        default: return {};
    }
}

Zk4PreiseListeLogik::Taste Zk4PreiseListeLogik::TasteAuswerten(int key, int shift, int col, int row,
                                                               int seite, int zeilen) {
    enum : int {
        kTab = 9,
        kEnter = 13,
        kPgUp = 33,
        kPgDn = 34,
        kEnd = 35,
        kHome = 36,
        kLeft = 37,
        kUp = 38,
        kRight = 39,
        kDown = 40,
        kInsert = 45,
        kDelete = 46,
        kF4 = 115,
        kY = 89
    };
    // Limits the row to the list but passes the column on as it is, so the caller has to deal with
    // a column before the first or after the last. Page up from row 3 with a page of 50 gives -47
    // and lands on row 1. The inner max keeps the upper bound at 1 for an empty grid, because
    // std::clamp needs bounds in order.
    const auto zu = [&](int c, int r) {
        return Taste{Taste::Bewegen, c, std::clamp(r, 1, std::max(1, zeilen))};
    };
    if (shift & 1) return {};  // Shift: no key moves here, Shift+Tab neither
    // The modifiers are tested in the order Shift, Ctrl, Alt, and the first one held decides.
    // Ctrl+Alt+Delete therefore only marks the row as changed, while Alt+Delete alone asks for the
    // deletion.
    if (shift & 2) {
        if (key == kY || key == kDelete) return {Taste::Geaendert};
        return {};
    }
    if (shift & 4) {
        switch (key) {
            case kRight: return zu(col + 1, row);
            case kLeft: return zu(col - 1, row);
            case kHome: return zu(col, 1);
            case kEnd: return zu(col, zeilen);
            case kInsert: return {Taste::Anlegen};
            case kDelete: return {Taste::Loeschen};
            default: return {};
        }
    }
    switch (key) {
        case kTab:
        case kEnter: return zu(col + 1, row);
        case kUp: return zu(col, row - 1);
        case kDown: return zu(col, row + 1);
        case kPgUp: return zu(col, row - std::max(1, seite));
        case kPgDn: return zu(col, row + std::max(1, seite));
        case kDelete: return {Taste::Geaendert};
        // The returned row is the one to copy from, not a target: F4 in row 5 names row 4. Row 1
        // has nothing above it, so the key stays with the editor.
        case kF4: return row > 1 ? Taste{Taste::VonOben, col, row - 1} : Taste{};
        default: return {};
    }
}

Zk4PreiseListeLogik::Zk4PreiseListeLogik(zk::grid::GridModel& grid) : grid_(grid) {}

// Closing here still reads the active row and its cells, so the grid passed to the constructor has
// to outlive this object.
Zk4PreiseListeLogik::~Zk4PreiseListeLogik() { schliessen(); }

bool Zk4PreiseListeLogik::oeffnen(const QString& prefix, qint16 zmpKan, qint32 zmpInd, bool zmpKanWasOpen) {
    QString zmf = prefix + QStringLiteral(".ZMF");
    // The .ZMP members are set only after this succeeds. On failure zmpKan_ keeps its value, so
    // for an object not open before, offen() stays false and the destructor does not close the
    // caller's channel.
    if (!zk::pricelist::PaarDateiOeffnen(zmf, 201, zmfKan_, zmfLetzter_, zmfWasOpen_)) {
        zmfKan_ = 0;
        return false;
    }
    zmpKan_ = zmpKan;
    zmpInd_ = zmpInd;
    zmpKanWasOpen_ = zmpKanWasOpen;
    // While this is false, TextZeileSperren leaves ordinary rows alone: the grid has just been set
    // up with their locks and bold style, so only text rows need treatment during the first fill.
    geladen_ = false;
    // The groups have to be there before the first row is read, because the percentage and with it
    // the sales price of each row are looked up in them.
    BIBModul01::RabattGruppenLaden(gruppen_, zmpKan_, zmfKan_, zmfLetzter_);
    gitterEinrichten();
    seite_ = 50;
    // Record 1 has no grid row, so a last record number of 1 means a list without articles. With
    // 299 the 298 rows are all read at once; with 300 only the first page is.
    if (zmpInd_ > 1) {
        ZeilenNachladen(zmpInd_ < kVollLadenUnter ? -1 : 0);
        texteLesen();
    }
    geladen_ = true;
    return true;
}

void Zk4PreiseListeLogik::schliessen() {
    // A second call, or the destructor after an explicit close, ends here because the channels are
    // set to 0 below.
    if (zmpKan_ < 1) return;
    ArtikelZeileSchreiben(grid_.activeRow());
    if (zmfKan_ > 0) BIBModul01::DB_Close(zmfKan_, zmfWasOpen_);
    BIBModul01::DB_Close(zmpKan_, zmpKanWasOpen_);
    zmfKan_ = 0;
    zmpKan_ = 0;
    geladen_ = false;
}

Zk4PreiseListeLogik::Doppelklick Zk4PreiseListeLogik::DoppelklickAuswerten(int spalte) {
    switch (spalte) {
        case HatTx: return {ArtBez, 4};
        case HatAnm: return {ArtBez, 5};
        case HatHbLo: return {Lo, 4};
        case HatHbSo: return {So, 4};
        default: return {};
    }
}

void Zk4PreiseListeLogik::SpaltenAngleichen(bool intern) {
    if (grid_.colWidth(Datum) <= 0 || grid_.colHidden(Datum)) {
        grid_.setColHidden(Datum, false);
        grid_.setColWidth(Datum, 8.5);
    }
    for (int c = PtrTx; c <= PtrHbSo; ++c) grid_.setColHidden(c, true);
    // Only the hiding is done here: with `intern` set, both columns keep the state they already
    // have.
    if (!intern) {
        grid_.setColHidden(Art, true);
        grid_.setColHidden(Kat, true);
    }
}

void Zk4PreiseListeLogik::gitterEinrichten() {
    namespace D = Zk4PreiseListeLogikDetail;
    namespace G = zk::grid;
    const bool redraw = grid_.redraw();
    grid_.setRedraw(false);
    grid_.setMaxCols(kSpalten);
    grid_.setColHeaderRows(3);
    grid_.setMaxRows(0);  // nothing of an earlier list stays
    // One row fewer than records: 340 records give 339 rows, row 339 showing record 340. The rows
    // have to start out blank, since an empty article number is the sign that a row has not been
    // read yet.
    grid_.setMaxRows(std::max(0, zmpInd_ - 1));
    for (int c = 1; c <= kSpalten; ++c) {
        const D::SpaltenKopf& k = D::kKoepfe[static_cast<size_t>(c) - 1];
        // Columns 14 and 15 have their caption in the group row, over both rows.
        grid_.setText(c, G::kHeaderRow, k.gruppe ? zk::Txt(k.gruppe) : QString());
        QString kopf = k.text ? zk::Txt(k.text) : QString();
        if (c >= PtrTx) kopf = QString::fromLatin1(D::kZeigerKoepfe[static_cast<size_t>(c - PtrTx)]);
        grid_.setText(c, G::kHeaderRow + 1, kopf);
        grid_.setText(c, G::kHeaderRow + 2, QString::fromLatin1(k.beschreibung));
        grid_.setColWidth(c, k.breite);
        grid_.setHeaderToolTip(c, SpaltenTip(c));
    }
    grid_.setHeaderRowHidden(2, true);  // the descriptors, for the grid tools
    D::SpaltenTypen(grid_);
    grid_.setLockColours(true);
    // The locked columns are those the user does not type into: the number, the calculated price
    // and percentage, the date, the marks and the chain starts. The code itself still fills them
    // through setText. TextZeileSperren leaves the price and percentage out of its ranges, so
    // unlocking a row does not open them.
    grid_.setLocked({ArtNr, -1}, true);
    grid_.setLocked({VK, -1, RabProz, -1}, true);
    grid_.setLocked({Datum, -1, PtrHbSo, -1}, true);
    grid_.setStyle(&G::CellStyle::bold, {VK, -1}, true);
    // Lines between the column groups: solid after the unit, around the
    // purchase prices and after the date; dotted after the sales price and
    // between the two purchase prices.
    for (int c : {static_cast<int>(EH), static_cast<int>(LiPrLief), static_cast<int>(Datum)})
        grid_.setStyle(&G::CellStyle::borderRight, {c, -1}, true);
    grid_.setStyle(&G::CellStyle::borderLeft, {EKPreis, -1}, true);
    for (int c : {static_cast<int>(VK), static_cast<int>(EKPreis)})
        grid_.setStyle(&G::CellStyle::borderRightDotted, {c, -1}, true);
    for (int c = PtrTx; c <= PtrHbSo; ++c) grid_.setColHidden(c, true);
    grid_.setCurrentCell(ArtBez, 1);
    grid_.setActiveCell(ArtBez, 1);
    grid_.setRedraw(redraw);
}

QString Zk4PreiseListeLogik::zahl(double wert, bool preis) const {
    // Zero shows as an empty cell, for prices as well as for counters and chain starts.
    if (wert == 0.0) return {};
    if (!preis) return QString::number(Zk4PreiseListeLogikDetail::Ganz(wert));
    return InputMaskRules::FormatZahl(wert, zk::currentProject().gFmtPreisLeer);
}

void Zk4PreiseListeLogik::ZeilenNachladen(int flag) {
    const int zeilen = grid_.maxRows();
    if (zeilen < 1) return;
    if (seite_ < 2) seite_ = std::max(2, grid_.fullyVisibleRows());
    int von = 1, bis = zeilen;
    if (flag == 0) {
        von = std::clamp(grid_.topRow(), 1, zeilen);
        // With the top row at 1 and a page of 50 this gives rows 1 to 52, a little more than one
        // page. The other two bounds stop at the last record and the last grid row, whichever is
        // lower.
        bis = std::min({von + seite_ + 1, zmpInd_ - 1, zeilen});
    }
    zk::Progress& fortschritt = zk::Progress::current();
    if (flag == -1) fortschritt.StatusBar_Handler(zk::StatusAction::StartProgress, von, bis, zk::Txt(93425));
    const bool redraw = grid_.redraw();
    grid_.setRedraw(false);
    for (int r = von; r <= bis; ++r) {
        ArtikelZeileLesen(r);
        if (flag == -1 && r % 10 == 0) fortschritt.StatusBar_Handler(zk::StatusAction::Step, r, 0, QString());
    }
    grid_.setRedraw(redraw);
    if (flag == -1) fortschritt.StatusBar_Handler(zk::StatusAction::EndProgress, 0, 0, QString());
}

void Zk4PreiseListeLogik::ArtikelZeileLesen(int row) {
    // A filled article number means the row was read before, so calling this again while scrolling
    // costs no file access and does not overwrite edited cells. To have a row read afresh, its
    // first column has to be emptied.
    if (row < 1 || row > grid_.maxRows() || !grid_.text(ArtNr, row).isEmpty()) return;
    GLTyp::PLSatz s;
    if (!zk::pricelist::ArtikelLesen(zmpKan_, row + 1, s)) return;
    grid_.setText(ArtNr, row, s.ArtNr);
    grid_.setText(ArtBez, row, s.ArtBez);
    grid_.setText(EH, row, s.EH);
    grid_.setText(Lo, row, zahl(s.Lo, true));
    grid_.setText(So, row, zahl(s.So, true));
    // Has to be set before the sales price at the end, which takes the percentage from this cell
    // and not from the record.
    grid_.setText(RabProz, row,
                  zahl(BIBModul01::RabattProzentSuchen(gruppen_, s.RGr), false).isEmpty()
                      ? QString()
                      : InputMaskRules::FormatZahl(BIBModul01::RabattProzentSuchen(gruppen_, s.RGr),
                                                   QStringLiteral("#,0.00;;\\ \\")));
    grid_.setText(RGr, row, zahl(s.RGr, false));
    grid_.setText(WGr, row, zahl(s.WGr, false));
    grid_.setText(KoA, row, zahl(s.KoA, false));
    grid_.setText(UstGr, row, zahl(s.UstGr, false));
    grid_.setText(Art, row, s.Art);
    grid_.setText(Kat, row, s.Kat);
    grid_.setText(EKPreis, row, zahl(s.EKPreis, true));
    grid_.setText(LiPrLief, row, zahl(s.LiPrLief, true));
    grid_.setText(Datum, row, BIBModul01::NumToDate(s.Datum));
    // The index i serves both column groups, so the starts and their marks must stay in the same
    // order: i = 2 fills columns 23 and 19.
    const std::array<qint32, 4> zeiger{s.PtrTx, s.PtrAnm, s.PtrHbLo, s.PtrHbSo};
    for (int i = 0; i < 4; ++i) {
        grid_.setText(PtrTx + i, row, zahl(zeiger[static_cast<size_t>(i)], false));
        grid_.setText(HatTx + i, row,
                      zeiger[static_cast<size_t>(i)] != 0 ? QStringLiteral("1") : QStringLiteral("0"));
    }
    TextZeileSperren(s.EH, row);
    // Passing true keeps the stored date. The price cell is still empty at this point, so the
    // calculated price would otherwise count as changed and stamp today into the row just by
    // showing it.
    VKPreisAnzeigen(s.Lo, s.So, row, true);
}

bool Zk4PreiseListeLogik::ArtikelZeileSchreiben(int row) {
    namespace D = Zk4PreiseListeLogikDetail;
    // Nothing to write counts as success, so callers can call this without asking first. The last
    // test keeps the row within the file: row 339 needs record 340 to exist.
    if (!geaendert_ || zmpInd_ < 2 || row < 1 || row + 1 > zmpInd_) return true;
    GLTyp::PLSatz s;
    // The record is read first and only the fields below are replaced; the article number
    // therefore stays as stored. Sales price and percentage are not written either, as they are
    // worked out again when the row is read.
    if (!zk::pricelist::ArtikelLesen(zmpKan_, row + 1, s)) return false;
    s.ArtBez = D::Feld(grid_.text(ArtBez, row), 40);
    s.EH = D::Feld(grid_.text(EH, row), 4);
    s.Lo = grid_.value(Lo, row);
    s.So = grid_.value(So, row);
    // The counters are narrowed to 16 bits. The input lengths of at most four characters keep
    // typed values within 9999, well below the limit of 32767; a longer input length would need a
    // wider field.
    s.RGr = static_cast<qint16>(D::Ganz(grid_.value(RGr, row)));
    s.WGr = static_cast<qint16>(D::Ganz(grid_.value(WGr, row)));
    s.KoA = static_cast<qint16>(D::Ganz(grid_.value(KoA, row)));
    s.UstGr = static_cast<qint16>(D::Ganz(grid_.value(UstGr, row)));
    s.Art = D::Feld(grid_.text(Art, row), 1);
    s.Kat = D::Feld(grid_.text(Kat, row), 6);
    s.EKPreis = grid_.value(EKPreis, row);
    s.LiPrLief = grid_.value(LiPrLief, row);
    s.Datum = static_cast<qint16>(BIBModul01::DateToNum(grid_.text(Datum, row)));
    // The chain starts come from the hidden cells, not from the record just read. Code that gives
    // an article a new chain has to put the start into its cell, or the next write of the row
    // brings the old one back.
    s.PtrTx = D::Ganz(grid_.value(PtrTx, row));
    s.PtrAnm = D::Ganz(grid_.value(PtrAnm, row));
    s.PtrHbLo = D::Ganz(grid_.value(PtrHbLo, row));
    s.PtrHbSo = D::Ganz(grid_.value(PtrHbSo, row));
    // The editor holds the list with the write lock (mode 103): the record
    // number stays the article's; a failure goes to the user as the storage
    // layer reports it (retry repeats the write).
    const QByteArray bytes = s.toBytes();
    for (;;) {
        const zk::storage::IoStatus st = zk::storage::PutRecord(zmpKan_, row + 1, bytes);
        if (st.ok()) break;
        BIBModul01::Trace1(QStringLiteral("Zk4PreiseListe"), QStringLiteral("article %1 not written"),
                           row + 1, 1);
        // A failure that was already reported ends the attempt without a second message; otherwise
        // the user is asked, and only Retry goes round again. On false the changed flag stays set,
        // so a later call tries the row again.
        if (st.reported || zk::storage::ReportFailure(st, zk::storage::ChannelTable::current().path(
                                                              zmpKan_)) != zk::ErrAnswer::Retry)
            return false;
    }
    geaendert_ = false;
    return true;
}

void Zk4PreiseListeLogik::TextZeileSperren(const QString& einheit, int row) {
    namespace G = zk::grid;
    if (einheit.trimmed() == QStringLiteral("--")) {
        // Empties columns 4 to 15, so the values are gone from the row and not just hidden, and
        // the next write takes over the blanks. Changing the unit back unlocks the cells but does
        // not bring the values back.
        for (int c = Lo; c <= LiPrLief; ++c) grid_.setText(c, row, QString());
        grid_.setLocked({Lo, row, So, row}, true);
        grid_.setLocked({RGr, row, LiPrLief, row}, true);
        grid_.setStyle(&G::CellStyle::bold, {ArtNr, row, LiPrLief, row}, true);
    } else if (geladen_) {
        grid_.setLocked({Lo, row, So, row}, false);
        grid_.setLocked({RGr, row, LiPrLief, row}, false);
        grid_.setStyle(&G::CellStyle::bold, {ArtNr, row, LiPrLief, row}, false);
        // The line before clears bold over columns 1 to 15, which includes the sales price, so its
        // bold style has to be set again afterwards.
        grid_.setStyle(&G::CellStyle::bold, {VK, row}, true);
    }
}

void Zk4PreiseListeLogik::VKPreisAnzeigen(double lohn, double sonst, int row, bool laden) {
    const double vorher = grid_.value(VK, row);
    // The percentage comes from the grid, so a changed discount group has to have its new
    // percentage in the cell before this is called, as both change handlers do.
    const double vk = BIBModul01::VKPreisBerechnen(lohn, sonst, grid_.value(RabProz, row));
    grid_.setText(VK, row, zahl(vk, true));
    if (!laden && vk != vorher)
        grid_.setText(Datum, row, zk::Clock::current().now().date().toString(QStringLiteral("dd.MM.yyyy")));
}

void Zk4PreiseListeLogik::ZelleGeaendert(int col, int row) {
    if (row < 1 || row > grid_.maxRows()) return;
    // Set for every column, also those without dependent values such as the article text, because
    // the row would otherwise not be written when it is left.
    geaendert_ = true;
    switch (col) {
        case EH:
            // The order matters: a text row first loses its wage and other price, and the sales
            // price is then worked out from the emptied cells.
            TextZeileSperren(grid_.text(EH, row), row);
            VKPreisAnzeigen(grid_.value(Lo, row), grid_.value(So, row), row);
            break;
        case RGr: {
            const double p = BIBModul01::RabattProzentSuchen(
                gruppen_, static_cast<qint16>(Zk4PreiseListeLogikDetail::Ganz(grid_.value(RGr, row))));
            grid_.setText(
                RabProz, row,
                p == 0.0 ? QString() : InputMaskRules::FormatZahl(p, QStringLiteral("#,0.00;;\\ \\")));
            VKPreisAnzeigen(grid_.value(Lo, row), grid_.value(So, row), row);
            break;
        }
        case Lo:
        case So: VKPreisAnzeigen(grid_.value(Lo, row), grid_.value(So, row), row); break;
        case EKPreis:
            // A purchase price stamps the date on each reported change, without comparing values;
            // the sales price does so only when its amount differs.
            grid_.setText(Datum, row,
                          zk::Clock::current().now().date().toString(QStringLiteral("dd.MM.yyyy")));
            break;
        default: break;
    }
}

void Zk4PreiseListeLogik::EditorGeaendert(int col, int row, const QString& text) {
    // While the flag is clear, text arriving in the editor leaves the row and its date untouched.
    // The cell under the editor is not written here either; it takes its text later.
    if (!geaendert_ || row < 1 || row > grid_.maxRows()) return;
    const auto wert = [](QChar typ, QString t) {
        bool ok = false;
        const QVariant v = BIBModul01::FeldKompakt(typ, t, &ok);
        // Text that does not convert counts as 0, so a half-typed entry can show a price for an
        // empty cell until the text becomes a number.
        return ok ? v.toDouble() : 0.0;
    };
    switch (col) {
        case EH: TextZeileSperren(text, row); break;
        // The typed text stands in for the cell being edited, which still holds the old value; the
        // other part of the price comes from the grid.
        case Lo: VKPreisAnzeigen(wert(u'D', text), grid_.value(So, row), row); break;
        case So: VKPreisAnzeigen(grid_.value(Lo, row), wert(u'D', text), row); break;
        case RGr: {
            const double p = BIBModul01::RabattProzentSuchen(
                gruppen_, static_cast<qint16>(Zk4PreiseListeLogikDetail::Ganz(wert(u'I', text))));
            grid_.setText(
                RabProz, row,
                p == 0.0 ? QString() : InputMaskRules::FormatZahl(p, QStringLiteral("#,0.00;;\\ \\")));
            VKPreisAnzeigen(grid_.value(Lo, row), grid_.value(So, row), row);
            break;
        }
        case EKPreis:
            grid_.setText(Datum, row,
                          zk::Clock::current().now().date().toString(QStringLiteral("dd.MM.yyyy")));
            break;
        default: break;
    }
}

void Zk4PreiseListeLogik::ZelleBetreten(int col, int row) {
    // Compares the cell with the text it had on entry. This has to come before the write below,
    // because ZelleGeaendert sets the flag without which the write does nothing. The row test
    // covers rows that have been deleted since. Going from a changed wage in row 7 to row 8
    // recalculates row 7, then writes record 8.
    if (zelleRow_ > 0 && zelleRow_ <= grid_.maxRows() && grid_.text(zelleCol_, zelleRow_) != zelleText_)
        ZelleGeaendert(zelleCol_, zelleRow_);
    if (row > 0 && zelleRow_ > 0 && row != zelleRow_) {
        ArtikelZeileSchreiben(zelleRow_);
        // Reads the texts of the grid's active row, not of `row`, so the active cell has to be
        // moved before this method is called.
        texteLesen();
    }
    zelleCol_ = col;
    zelleRow_ = row;
    // Entering (0, 0) clears the remembered cell, so the next entry finds nothing to compare and
    // no row to write.
    zelleText_ = row > 0 ? grid_.text(col, row) : QString();
}

void Zk4PreiseListeLogik::ZeilenWechsel(int flag) {
    if (flag == -1) {
        wechselAktiv_ = true;
        gemerkteZeile_ = grid_.activeRow();
        return;
    }
    wechselAktiv_ = false;
    texteLesen();
    // Moving within one row writes nothing and leaves the flag set; the row is written once a
    // different row is active. A remembered row of 0 means there was none to leave.
    if (gemerkteZeile_ > 0 && gemerkteZeile_ != grid_.activeRow()) ArtikelZeileSchreiben(gemerkteZeile_);
}

QString Zk4PreiseListeLogik::zeilenZaehler() const {
    return QStringLiteral("%1/%2").arg(grid_.activeRow()).arg(grid_.maxRows());
}

QString Zk4PreiseListeLogik::kettenText(int spalte, const QString& art) const {
    const int row = grid_.activeRow();
    // A start of 0 or 1 counts as no chain, and the file is then not read.
    if (row < 1 || row > grid_.maxRows() || grid_.value(spalte, row) <= 1) return {};
    QList<qint32> bloecke(1001, 0);
    // The start block goes into index 1 of the list; index 0 stays 0.
    bloecke[1] = Zk4PreiseListeLogikDetail::Ganz(grid_.value(spalte, row));
    QString text;
    // The read works on copies, so the channel and the last record number kept by the editor stay
    // the same whatever the call does to its arguments.
    qint16 kanal = zmfKan_;
    qint32 letzter = zmfLetzter_;
    if (!zk::ShowMessages(BIBModul01::DB_TextLines(1, zk::pricelist::kTextZeile, art,
                                                   zk::pricelist::KettenSchluessel(grid_.text(ArtNr, row)),
                                                   kanal, letzter, bloecke, text, 32)))
        return {};
    return text;
}

void Zk4PreiseListeLogik::texteLesen() {
    // Both texts are kept as read here until the next call; langtext() and anmerkung() do not go
    // to the file themselves.
    langtext_ = kettenText(PtrTx, QStringLiteral("T"));
    anmerkung_ = kettenText(PtrAnm, QStringLiteral("A"));
}

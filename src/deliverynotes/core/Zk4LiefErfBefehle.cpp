// The line editor's commands: row-block marking with copy and cut into the
// process's row clipboard, the paste of its rows (the editor's own or the
// position editor's, each by its own columns), lines inserted and deleted,
// the field above, the long text and the quantity calculation of a line
// (F9), and the choices of the article and text-module searches and of the
// multi-selection.
#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/PosZwischenablage.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/records/PriceListRecords.h"
#include "base/storage/ChainTexts.h"
#include "deliverynotes/core/LiefSpalten.h"
#include "deliverynotes/core/LiefZeilen.h"
#include "deliverynotes/core/LiefZeilenTypen.h"
#include "deliverynotes/core/Zk4LiefErfLogik.h"
#include "documents/core/ListenHelfer.h"
#include "formulas/core/Berechnungszeilen.h"
#include "grid/core/Tq4ArrayViewerLogik.h"
#include "positions/core/PositionenEingabe.h"
#include "positions/core/PositionenSpalten.h"
#include "pricelist/core/PreislisteDatei.h"
#include "texts/core/TextbausteinDateien.h"

namespace Zk4LiefErfBefehleDetail {

namespace S = LiefSpalten;
using Ablage = zk::PosZwischenablage;

// Line width and line limit of a long-text chain; kettenKopieren repeats the same 135 and 10000 as
// plain numbers, so a change has to be made in both places.
constexpr qint16 kLangtextBreite = 135;
constexpr int kLangtextZeilen = 10000;
const QString kLangtextArt = QStringLiteral("t");
// The long-text chains are read and written under this key of 14 blanks, so only the head number
// in the line's PtrTx cell tells one line's text from another's.
const QString kLangtextSchluessel(14, u' ');
constexpr qint16 kFuellZeichen = 32;

void Melden(const QString& text) {
    zk::Interaction::current().messageBox({text, QStringLiteral("Achtung"), zk::MsgStyle::vbExclamation});
}

// Canonical paths see through links and different spellings, but Qt gives an empty one for a file
// that does not exist, and two missing files would then count as the same. So they are compared
// only when both exist; otherwise the absolute paths decide, upper and lower case alike.
bool GleicheDatei(const QString& a, const QString& b) {
    const QFileInfo fa(a), fb(b);
    if (fa.exists() && fb.exists()) return fa.canonicalFilePath() == fb.canonicalFilePath();
    return fa.absoluteFilePath().compare(fb.absoluteFilePath(), Qt::CaseInsensitive) == 0;
}

// A chain head from a cell's text: " 57 " gives 57, while an empty cell, "abc" and "-3" give 0,
// which stands for no chain.
qint32 Kopf(const QString& zelle) {
    bool ok = false;
    const qint32 k = zelle.trimmed().toInt(&ok);
    return ok && k > 0 ? k : 0;
}

// A number cell as pasted: the value shown, empty for (almost) zero.
QString Zahl(const QString& zelle) { return LiefZeilen::Angezeigt(zk::positions::EingabeZahl(zelle)); }

// One clipboard row in the line editor's 12 columns. A row of the position
// editor is taken by field: type, number, text, quantity, unit, the two
// chains, goods group and cost type; its prices and marks stay behind.
QStringList InLieferscheinSpalten(const QStringList& zeile, Ablage::Spalten spalten) {
    // The editor's own rows pass unchanged, even one with fewer cells; the paste reads cells with
    // value(), which gives an empty text beyond the end.
    if (spalten == Ablage::Spalten::Lieferschein) return zeile;
    namespace P = PositionenSpalten;
    // Column constants count from 1, the list from 0.
    const auto z = [&zeile](int c) { return zeile.value(c - 1); };
    // Columns without an assignment below stay empty, Rab among them, so a row from the position
    // editor arrives without a discount.
    QStringList aus(S::kSpalten);
    aus[S::Typ - 1] = z(P::Typ);
    aus[S::ArtNr - 1] = z(P::ArtNr);
    aus[S::ArtBez - 1] = z(P::ArtBez);
    aus[S::Menge - 1] = z(P::Menge);
    aus[S::EH - 1] = z(P::EH);
    aus[S::PtrTx - 1] = z(P::PtrTx);
    aus[S::PtrMg - 1] = z(P::PtrMg);
    aus[S::WGr - 1] = z(P::WGr);
    aus[S::KoA - 1] = z(P::KoA);
    return aus;
}

// True only for SZ and SG rows from the position editor; einfuegen leaves these out and names them
// in a message. The same type in a row of the line editor is pasted like any other.
bool IstSummenZeile(const QStringList& zeile, Ablage::Spalten spalten) {
    if (spalten != Ablage::Spalten::Positionen) return false;
    const QString t = zeile.value(PositionenSpalten::Typ - 1).trimmed();
    return t == QStringLiteral("SZ") || t == QStringLiteral("SG");
}

}  // namespace Zk4LiefErfBefehleDetail

// Mode 1 starts the block marking with the active row as its first marked row, mode 2 ends it, and
// any other value does nothing. The input box stays hidden from mode 1 until mode 2 brings it
// back.
void Zk4LiefErfLogik::blockModus(int modus) {
    if (modus == 1) {
        editorSchalten(2);
        grid_.setOperationMode(zk::grid::OperationMode::Normal);
        grid_.unmarkAll();
        grid_.setOperationMode(zk::grid::OperationMode::Extended);
        grid_.setMarked(grid_.row(), true);
        blockModus_ = true;
    } else if (modus == 2) {
        blockModus_ = false;
        for (const int row : grid_.markedRows()) grid_.setMarked(row, false);
        // Besides showing the box, this sets the grid back to its normal operation mode and so
        // ends the extended marking.
        editorSchalten(1);
    }
}

// The copy has to come first, because leaving the mode clears the marks it works from. The mode
// ends even when nothing was copied.
void Zk4LiefErfLogik::blockKopieren() {
    kopieren();
    blockModus(2);
}

void Zk4LiefErfLogik::blockAusschneiden() {
    ausschneiden();
    blockModus(2);
}

// Returns the grid row numbers of the copied rows, which ausschneiden needs for deleting them.
// With nothing to copy the result is empty and the clipboard keeps its former content.
std::vector<int> Zk4LiefErfLogik::markierteKopieren() {
    zk::grid::WerteFeld tabelle;
    modZk4_01::MarkierteZeilenKopieren(grid_, tabelle);
    std::vector<int> quellZeilen;
    if (tabelle.zeilen.empty()) return quellZeilen;
    zk::PosZwischenablage ablage;
    // The rows carry their chains only as block numbers, which mean something in this one file
    // alone; the paste needs its name to find the chains, also after a change of project.
    ablage.quelle = zk::currentProject().gProjekt + QStringLiteral(".Z5F");
    ablage.spalten = zk::PosZwischenablage::Spalten::Lieferschein;
    for (const std::vector<QVariant>& t : tabelle.zeilen) {
        // Element 0 of a table row is its grid row number, the cells follow from 1. Cells missing
        // at the end are filled with empty texts, so a stored row has the full number of columns.
        quellZeilen.push_back(t.at(0).toInt());
        QStringList zellen;
        for (int c = 1; c <= LiefSpalten::kSpalten; ++c)
            zellen << (size_t(c) < t.size() ? t[size_t(c)].toString() : QString());
        ablage.zeilen << zellen;
    }
    zk::currentProject().gPosZwischenablage = std::move(ablage);
    return quellZeilen;
}

void Zk4LiefErfLogik::kopieren() { markierteKopieren(); }

// Only grid rows are removed; the chains stay in their file, where the heads now in the clipboard
// still point to them. False when there was nothing to cut.
bool Zk4LiefErfLogik::ausschneiden() {
    const std::vector<int> zeilen = markierteKopieren();
    if (zeilen.empty()) return false;
    grid_.setRedraw(false);
    // From the last row to the first, so that a deletion does not shift the rows still to go: with
    // rows 3 and 5, deleting 3 first would turn 5 into 4 and the wrong line would be removed.
    for (auto it = zeilen.rbegin(); it != zeilen.rend(); ++it) {
        grid_.deleteRows(*it);
        grid_.insertRows(grid_.maxRows() + 1);  // the grid keeps its rows
    }
    grid_.setRedraw(true);
    return true;
}

// True when the paste was carried out, false when the clipboard holds nothing usable, the user
// cancels or the lines do not fit. The rows are written first with their chain heads at 0; the
// chains are then copied together and the new heads entered.
bool Zk4LiefErfLogik::einfuegen() {
    namespace D = Zk4LiefErfBefehleDetail;
    namespace S = LiefSpalten;
    // A copy: the clipboard stays as it is whatever the paste comes to.
    const zk::PosZwischenablage ablage = zk::currentProject().gPosZwischenablage;
    if (ablage.isEmpty()) return false;
    QList<QStringList> zeilen;
    QStringList summen;
    for (const QStringList& z : ablage.zeilen) {
        if (D::IstSummenZeile(z, ablage.spalten))
            summen << z.value(PositionenSpalten::ArtBez - 1).trimmed();
        else
            zeilen << D::InLieferscheinSpalten(z, ablage.spalten);
    }
    if (!summen.isEmpty()) D::Melden(zk::Txt(29042).replace(QStringLiteral("{1}"), summen.join(u", ")));
    // With nothing but sum rows in the clipboard the paste ends here, before the box is hidden and
    // the redraw switched off.
    if (zeilen.isEmpty()) return false;

    // From here on the method must reach its closing steps, or the grid would stay without redraw
    // and the box hidden. That is why a refusal only clears `fuellen` and does not return.
    editorSchalten(2);
    grid_.setRedraw(false);
    const int r = grid_.row(), col = grid_.col();
    const int n = int(zeilen.size());
    const int letzte = LiefZeilen::LetzteZeile(grid_);
    bool fuellen = true;
    // The question is asked only when the active row lies within the used lines. Without a
    // callback it counts as cancelled; an answer other than Abbrechen or Einfuegen writes over the
    // lines from the active row on.
    if (r <= letzte) {
        const Antwort antwort = fenster.frage ? fenster.frage() : Antwort::Abbrechen;
        if (antwort == Antwort::Abbrechen) {
            fuellen = false;
        } else if (antwort == Antwort::Einfuegen) {
            // Example: with the last line in row 990 and 12 rows to paste, 1002 exceeds 999, and
            // the message names 9 as the number that still fits.
            if (letzte + n > S::kZeilen) {
                // The lines from the active row on would be pushed off the grid.
                D::Melden(zk::Txt(29040)
                              .replace(QStringLiteral("{1}"), QString::number(n))
                              .replace(QStringLiteral("{2}"), QString::number(S::kZeilen - letzte)));
                fuellen = false;
            } else {
                grid_.insertRows(r, n);
                grid_.deleteRows(S::kZeilen + 1, n);  // empty rows only: the lines fit
            }
        }
    }
    if (fuellen) {
        // Row 999 never receives a pasted line.
        const int platz = std::clamp(S::kZeilen - r, 0, n);
        // Two heads per pasted row: the long text at k * 2, the quantity calculation at k * 2 + 1.
        std::vector<qint32> koepfe(size_t(platz) * 2, 0);
        for (int k = 0; k < platz; ++k) {
            const QStringList& z = zeilen.at(k);
            const int ziel = r + k;
            for (int c = 1; c <= S::kSpalten; ++c) {
                const QString text = z.value(c - 1);
                switch (c) {
                    case S::Menge:
                    case S::Rab:
                    case S::WGr:
                    case S::KoA: grid_.setText(c, ziel, D::Zahl(text)); break;
                    case S::PtrTx:
                    case S::PtrMg:
                        // Relies on PtrMg being the column right after PtrTx: for k = 3, PtrTx
                        // goes to index 6 and PtrMg to 7.
                        koepfe[size_t(k * 2 + c - S::PtrTx)] = D::Kopf(text);
                        grid_.setText(c, ziel, QStringLiteral("0"));  // the chain's own copy follows
                        break;
                    default: grid_.setText(c, ziel, text);
                }
            }
            LiefZeilenTypen::ZeilenTypZuruecksetzen(grid_, ziel);
            LiefZeilenTypen::ZeilenTypSetzen(grid_, ziel, true, z.value(S::Typ - 1));
        }
        // Replaces the source heads in `koepfe` by those of the copies. Pasting the source numbers
        // themselves would leave two lines sharing one chain, or point into another project's
        // file.
        kettenKopieren(koepfe, ablage.quelle);
        for (int k = 0; k < platz; ++k)
            for (int j = 0; j < 2; ++j)
                grid_.setText(S::PtrTx + j, r + k, QString::number(koepfe[size_t(k * 2 + j)]));
    }
    if (grid_.col() != col || grid_.row() != r) grid_.setActiveCell(col, r);
    grid_.setCurrentCell(col, r);
    grid_.setRedraw(true);
    editorSchalten(1);
    if (gemerktOffen_) zelleMerken(-1);  // the rows moved: only what is typed now is taken over
    return fuellen;
}

// `koepfe` goes in with the heads in the source file and comes back with those in this note's
// chain file, 0 for a line without a chain. It must have an even length, long text and calculation
// in turn. When the source cannot be used all heads become 0, so the lines are pasted without
// their chains.
void Zk4LiefErfLogik::kettenKopieren(std::vector<qint32>& koepfe, const QString& quelle) {
    namespace D = Zk4LiefErfBefehleDetail;
    const bool welche = std::any_of(koepfe.begin(), koepfe.end(), [](qint32 k) { return k > 0; });
    if (!welche) return;
    if (quelle.isEmpty() || z5f_.nr <= 0) {
        // Without the file the chains lie in, no block number can be trusted.
        std::fill(koepfe.begin(), koepfe.end(), 0);
        return;
    }
    std::vector<BIBModul01::KettenKopie> ketten;
    ketten.reserve(koepfe.size());
    for (size_t k = 0; k < koepfe.size(); k += 2) {
        // The entries hold pointers into `koepfe`, through which the new heads come back; the
        // vector must not grow or be reassigned before the copy is done.
        ketten.push_back(
            {&koepfe[k], 135, QStringLiteral("t"), 10000, D::kLangtextSchluessel, D::kLangtextSchluessel});
        ketten.push_back({&koepfe[k + 1], 149, QStringLiteral("m"), 50, {}, {}});
    }
    // Declared outside the branch so that a channel opened there still exists when the copy below
    // reads from it.
    zk::OffenerKanal fremd;
    // Source and target are the same channel unless the clipboard names another file. The highest
    // block is taken as a value of its own for the source side; the target side uses z5f_.letzter
    // itself.
    qint16 quellKanal = z5f_.nr;
    qint32 quellHoechster = z5f_.letzter;
    if (!D::GleicheDatei(quelle, zk::currentProject().gProjekt + QStringLiteral(".Z5F"))) {
        // The chain file the clipboard names, read only; a file that is gone is not created again.
        if (QFileInfo::exists(quelle) && fremd.oeffnen(quelle, 202)) {
            quellKanal = fremd.nr;
            quellHoechster = fremd.letzter;
        } else {
            D::Melden(zk::Txt(29043).replace(QStringLiteral("{1}"), QDir::toNativeSeparators(quelle)));
            std::fill(koepfe.begin(), koepfe.end(), 0);
            return;
        }
    }
    if (!zk::ShowMessages(
            BIBModul01::DB_FolgedatenKopierenAlle(ketten, quellKanal, quellHoechster, z5f_.nr, z5f_.letzter)))
        BIBModul01::Trace1(QStringLiteral("Zk4LiefErfLogik"),
                           QStringLiteral("Ketten aus {1} nicht vollständig kopiert"), quelle, 2);
}

// Puts an empty row at the active row and moves the lines from there on down by one; the active
// cell keeps its place. False only when the last row is in use.
bool Zk4LiefErfLogik::zeileEinfuegen() {
    namespace S = LiefSpalten;
    if (LiefZeilen::LetzteZeile(grid_) >= S::kZeilen) {
        // Row 999 holds a line: it would be pushed off the grid.
        Zk4LiefErfBefehleDetail::Melden(zk::Txt(29041));
        return false;
    }
    editorSchalten(2);
    const int r = grid_.row(), c = grid_.col();
    grid_.insertRows(r);
    grid_.deleteRows(S::kZeilen + 1);  // an empty row: the lines fit
    if (grid_.col() != c || grid_.row() != r) grid_.setActiveCell(c, r);
    grid_.setCurrentCell(c, r);
    editorSchalten(1);
    // Inside an open change bracket the remembered text belongs to the line that has just moved
    // down. Kept as it was, a remembered "4711" against the now empty number cell would look like
    // a typed change, and the take-over would run for the new row.
    if (gemerktOffen_) zelleMerken(-1);
    return true;
}

void Zk4LiefErfLogik::zeileLoeschen() {
    editorSchalten(2);
    const int r = grid_.row(), c = grid_.col();
    grid_.deleteRows(r);
    // maxRows() is one less after the deletion, so this appends an empty row at the end and
    // restores the row count.
    grid_.insertRows(grid_.maxRows() + 1);
    if (grid_.col() != c || grid_.row() != r) grid_.setActiveCell(c, r);
    grid_.setCurrentCell(c, r);
    // Alt+Delete has set this flag in `taste`. It is cleared before the box is laid on the cell
    // again, so that the line now moved up is not handled as typed text.
    getippt_ = false;
    editorSchalten(1);
    if (gemerktOffen_) zelleMerken(-1);
}

// False in the first row, in a hidden column and where the cell above is locked.
bool Zk4LiefErfLogik::feldDarueber() {
    const int c = grid_.col(), r = grid_.row();
    if (r <= 1 || grid_.colHidden(c) || grid_.locked(c, r - 1)) return false;
    // textGeaendert acts only while this flag is set and clears it again, so the copied text
    // counts as typed once.
    getippt_ = true;
    editor_.setText(grid_.text(c, r - 1));
    textGeaendert();  // a type copied into column 1 formats the row
    return true;
}

bool Zk4LiefErfLogik::f9() {
    if (grid_.col() == LiefSpalten::ArtBez) {
        langtextBearbeiten();
        return true;
    }
    if (grid_.col() == LiefSpalten::Menge) {
        berechnungBearbeiten();
        return true;
    }
    return false;
}

// The text window opens even after an incomplete read and shows what was read, but its text is
// then not stored. The cell gets a new head only after a successful write.
void Zk4LiefErfLogik::langtextBearbeiten() {
    namespace D = Zk4LiefErfBefehleDetail;
    editorSchalten(2);
    const int r = grid_.row();
    // Element 1 carries the chain's head in both directions: set here for the reading, and after
    // the writing read from there for the cell.
    QList<qint32> bloecke(D::kLangtextZeilen + 2, 0);
    bloecke[1] = LiefZeilen::Kette(grid_, LiefSpalten::PtrTx, r);
    QString text;
    // A chain that could not be read (the reader said so and gave what it read) is not written over.
    const bool gelesen =
        bloecke[1] <= 0 || zk::ShowMessages(BIBModul01::DB_TextLines(
                               1, D::kLangtextBreite, D::kLangtextArt, D::kLangtextSchluessel, z5f_.nr,
                               z5f_.letzter, bloecke, text, D::kFuellZeichen));
    if (bloecke[1] < 0) bloecke[1] = 0;
    // A text the writer refuses (too long) or a failed write keeps the line's previous long text.
    if (fenster.langtext && fenster.langtext(text) && gelesen &&
        zk::ShowMessages(BIBModul01::DB_TextLines(2, D::kLangtextBreite, D::kLangtextArt,
                                                  D::kLangtextSchluessel, z5f_.nr, z5f_.letzter, bloecke,
                                                  text, D::kFuellZeichen)))
        grid_.setText(LiefSpalten::PtrTx, r, QString::number(std::max<qint32>(bloecke.value(1), 0)));
    editorSchalten(1);
}

// Opens and closes its own change bracket. When `taste` or another caller has one open already,
// the inner closing ends it, and the outer one then finds nothing left to take over.
void Zk4LiefErfLogik::berechnungBearbeiten() {
    namespace B = Berechnungszeilen;
    zelleMerken(-1);
    editorSchalten(2);
    const int r = grid_.row();
    qint32 erster = LiefZeilen::Kette(grid_, LiefSpalten::PtrMg, r);
    B::Kette kette;
    const bool gelesen = B::KetteLesen(z5f_.nr, B::kMenge, erster, kette);
    // An empty element at the front lets the window count the lines from 1; each line is handed
    // over with at most 60 bytes.
    QByteArrayList zeilen{QByteArray()};
    for (const QByteArray& z : kette.zeilen) zeilen.append(z.left(60));
    qint16 anzahl = qint16(kette.zeilen.size());
    double ergebnis = 0;
    const bool uebernehmen = fenster.berechnung && fenster.berechnung(zeilen, anzahl, ergebnis);
    // The sheet's lines go back to the chain whether the result was taken or not.
    std::vector<B::Zeile> neu;
    for (int i = 1; i <= anzahl && i < zeilen.size() && i <= B::kMenge.maxZeilen; ++i)
        neu.push_back(B::Lesen(B::kMenge, zeilen.at(i)));
    kette.zeilen = B::Schreibzeilen(B::kMenge, neu, std::nullopt, true);
    // A chain that could not be read is not written over, and the cell keeps its head.
    if (gelesen && B::KetteSchreiben(z5f_.nr, B::kMenge, kette, erster))
        grid_.setText(LiefSpalten::PtrMg, r, QString::number(erster));
    // The remembered text is set to the result as well. Otherwise, for a quantity changed from 10
    // to 12.5, the closing zelleMerken(0) would ask whether the calculation is to be replaced, and
    // a refusal would put the 10 back.
    if (uebernehmen) {
        grid_.setText(LiefSpalten::Menge, r, LiefZeilen::Angezeigt(ergebnis));
        // The calculation's own quantity is none typed over it.
        gemerktText_ = grid_.text(LiefSpalten::Menge, r);
    }
    editorSchalten(1);
    zelleMerken(0);
}

// The active cell must be in the ArtNr column: the bracket remembers the active cell, and
// uebernehmen loads an article only for that column. Choosing the number already there changes
// nothing and loads nothing.
bool Zk4LiefErfLogik::artikelGewaehlt(qint32 satzNr) {
    GLTyp::PLSatz s;
    if (satzNr < 2 || zmp_.nr <= 0 || !zk::pricelist::ArtikelLesen(zmp_.nr, satzNr, s)) return false;
    zelleMerken(-1);
    const QString nr = s.ArtNr.left(14);
    grid_.setText(LiefSpalten::ArtNr, grid_.row(), nr);
    letzteArtikelNr_ = nr;
    while (letzteArtikelNr_.endsWith(u' ')) letzteArtikelNr_.chop(1);
    editor_.setText(letzteArtikelNr_);
    zelleMerken(0);
    return true;
}

// Only the number is entered here; the text follows through the closing bracket. uebernehmen goes
// by the row's type, so the row must already be of type kText, or the number would be looked up
// elsewhere or ignored.
bool Zk4LiefErfLogik::textbausteinGewaehlt(qint32 satzNr) {
    zk::texts::TextbausteinDateien* tb = textbausteine();
    const std::optional<GLTyp::TBVSatz> satz = tb && satzNr > 1 ? tb->satz(satzNr) : std::nullopt;
    if (!satz) return false;
    editorSchalten(2);
    zelleMerken(-1);
    grid_.setText(LiefSpalten::ArtNr, grid_.row(), satz->Nr.left(10));
    zelleMerken(0);
    editorSchalten(1);
    return true;
}

void Zk4LiefErfLogik::listenauswahl(const std::vector<std::pair<qint32, double>>& gewaehlt) {
    namespace S = LiefSpalten;
    editorSchalten(2);
    if (!gewaehlt.empty()) {
        const int letzte = LiefZeilen::LetzteZeile(grid_);
        int r = grid_.row();
        int frei = 0;
        if (r > letzte)
            for (int z = r; z <= S::kZeilen && grid_.text(S::ArtNr, z).trimmed().isEmpty(); ++z) ++frei;
        if (frei < int(gewaehlt.size())) r = letzte + 1;
        grid_.setActiveCell(S::ArtNr, std::min(r, S::kZeilen));
        grid_.setCurrentCell(S::ArtNr, std::min(r, S::kZeilen));
        for (const auto& [satzNr, menge] : gewaehlt) {
            if (r >= S::kZeilen) break;  // row 999 is never filled
            GLTyp::PLSatz s;
            if (zmp_.nr > 0 && zk::pricelist::ArtikelLesen(zmp_.nr, satzNr, s)) {
                grid_.setCurrentCell(S::ArtNr, r);
                // Remembers the still empty number, so that the one written next counts as
                // changed. uebernehmen is called directly because zelleMerken(0) would also run
                // freieZeileAnsteuern, which may move the active cell between two articles.
                zelleMerken(-1);
                gemerktOffen_ = true;
                grid_.setText(S::ArtNr, r, s.ArtNr.left(14));
                grid_.setText(S::Menge, r, LiefZeilen::Angezeigt(menge));
                uebernehmen();
                gemerktOffen_ = false;
            }
            // Moves on even when the article could not be read; its row stays empty.
            ++r;
        }
        const int ziel = std::min(r, S::kZeilen);
        grid_.setActiveCell(S::ArtNr, ziel);
        grid_.setCurrentCell(S::ArtNr, ziel);
    }
    // Opened afresh on the final cell, so the closing call finds no change and only looks for a
    // better free row.
    zelleMerken(-1);
    editorSchalten(1);
    zelleMerken(0);
}

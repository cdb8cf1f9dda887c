// The line editor's cell editing: the input box on and off, the change
// bracket around each key and command, the keys of the box, a line type
// typed into column 1, the take-over of articles and text modules when
// column 2 changed, and the jump back from the empty part of the grid.
#include <algorithm>
#include <cmath>

#include "base/core/QuickPak.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/records/PriceListRecords.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/KeyedFile.h"
#include "deliverynotes/core/LiefSpalten.h"
#include "deliverynotes/core/LiefZeilen.h"
#include "deliverynotes/core/LiefZeilenTypen.h"
#include "deliverynotes/core/Zk4LiefErfLogik.h"
#include "positions/core/PositionenBerechnung.h"
#include "positions/core/PositionenEingabe.h"
#include "pricelist/core/PreislisteDatei.h"
#include "texts/core/TextbausteinDateien.h"

namespace Zk4LiefErfEingabeDetail {

// The modifiers the box's keys compare.
constexpr Qt::KeyboardModifiers kUmschaltung = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

// A key without Shift, Ctrl or Alt alone.
bool Schlicht(Qt::KeyboardModifiers m) {
    // Compares the whole value, so the caller has to mask it with kUmschaltung first: with the
    // keypad bit left in, Shift would no longer equal ShiftModifier. Two modifiers together, such
    // as Ctrl+Shift, pass as plain.
    return m != Qt::ShiftModifier && m != Qt::ControlModifier && m != Qt::AltModifier;
}

// The key as the box compares it: the keypad's Enter as Enter, Shift+Tab's Backtab as Tab.
Qt::Key Vergleichbar(Qt::Key key) {
    if (key == Qt::Key_Enter) return Qt::Key_Return;
    return key == Qt::Key_Backtab ? Qt::Key_Tab : key;
}

// Width, kind and key must match those langtextBearbeiten uses, since it later opens the chains
// that langtextNeu writes here.
constexpr qint16 kLangtextBreite = 135;
const QString kLangtextArt = QStringLiteral("t");
const QString kLangtextSchluessel(14, u' ');
constexpr qint16 kFuellZeichen = 32;
// The line limits for taking over the long text of an article and of a text module; langtextNeu
// sizes its block list by them.
constexpr int kArtikelZeilen = 1000;
constexpr int kTextbausteinZeilen = 10000;
constexpr int kOperationNormal = 0;
constexpr int kOperationNurLesen = 1;

}  // namespace Zk4LiefErfEingabeDetail

// The first pair of cell numbers is the cell being left, the second the one entered. With -1 for
// the first, the box is laid on the active cell without leaving another.
void Zk4LiefErfLogik::boxNeuLegen() {
    int c = grid_.col(), r = grid_.row();
    BIBModul01::SetSSUnReDo(grid_, editor_, -1, -1, c, r, tabelle_);
}

// Mode 2 leaves the active cell, hides the box and sets the grid to read-only; mode 1 undoes this
// and gives the box the focus. Commands that move or write rows put their work between the two, so
// each mode 2 needs a later mode 1.
void Zk4LiefErfLogik::editorSchalten(int modus) {
    namespace D = Zk4LiefErfEingabeDetail;
    if (modus == 1) {
        grid_.setOperationMode(D::kOperationNormal);
        editor_.setVisible(true);
        editor_.bringToFront();
        boxNeuLegen();
        editor_.setFocus();
    } else if (modus == 2) {
        // The cell is left, with -1 as the cell entered, while the box is still visible and before
        // the grid becomes read-only.
        int c = -1, r = -1;
        BIBModul01::SetSSUnReDo(grid_, editor_, grid_.col(), grid_.row(), c, r, tabelle_);
        editor_.setVisible(false);
        editor_.sendToBack();
        grid_.setOperationMode(D::kOperationNurLesen);
    }
}

// The change bracket: -1 remembers the active cell and its text, any other value closes it and
// takes over what has changed since. A second -1 simply starts again from the present cell; a
// second closing takes nothing over.
void Zk4LiefErfLogik::zelleMerken(int flag) {
    if (flag == -1) {
        gemerktOffen_ = true;
        gemerktCol_ = grid_.col();
        gemerktRow_ = grid_.row();
        gemerktText_ = grid_.text(gemerktCol_, gemerktRow_);
        return;
    }
    // Cleared before the take-over, so that a closing call reached from within it does not run the
    // take-over a second time.
    const bool offen = gemerktOffen_;
    gemerktOffen_ = false;
    if (offen) uebernehmen();
    freieZeileAnsteuern();
}

// The row is held within 1 to kZeilen, so callers may pass r - 1 in the first row or a whole page
// too far. The column is passed on unchecked, and the cell reached may differ from the one asked
// for; callers read it from the grid afterwards.
void Zk4LiefErfLogik::gehe(int col, int row) {
    int c = col, r = std::clamp(row, 1, LiefSpalten::kZeilen);
    BIBModul01::SetSSUnReDo(grid_, editor_, grid_.col(), grid_.row(), c, r, tabelle_);
}

// A text put into the box by the program leaves getippt_ unset and is ignored. Only a line type
// works at once; article numbers and quantities wait for the closing of the bracket.
void Zk4LiefErfLogik::textGeaendert() {
    if (!getippt_) return;
    if (grid_.col() == LiefSpalten::Typ) LiefZeilenTypen::TypGetippt(grid_, grid_.row(), editor_.text());
    getippt_ = false;
}

// The flag makes the chosen type count as typed, so the row is formatted just as after a key.
void Zk4LiefErfLogik::typWaehlen(const QString& typ) {
    getippt_ = true;
    editor_.setText(typ);
    textGeaendert();
}

// Most keys are turned into an action first, which then runs inside one change bracket. Keiner
// means the key has no meaning here and no bracket was opened. Escape, F1 and F6 are reported
// straight away, without a bracket.
Zk4LiefErfLogik::Befehl Zk4LiefErfLogik::taste(QKeyCombination taste, const BefehlFn& befehl) {
    namespace D = Zk4LiefErfEingabeDetail;
    namespace S = LiefSpalten;
    const auto melden = [&befehl](Befehl b) {
        if (befehl) befehl(b);
        return b;
    };
    Qt::Key key = D::Vergleichbar(taste.key());
    Qt::KeyboardModifiers m = taste.keyboardModifiers() & D::kUmschaltung;
    if (key == Qt::Key_Escape) return melden(Befehl::Schliessen);
    if (key == Qt::Key_F1) return melden(Befehl::Hilfe);
    // These keys change the box's text without a character being typed, so the change has to be
    // marked as the user's here.
    if (key == Qt::Key_Delete || (key == Qt::Key_Insert && m == Qt::ShiftModifier)) getippt_ = true;
    // Shift+Down is F6 without Shift.
    if (key == Qt::Key_Down && m == Qt::ShiftModifier) key = Qt::Key_F6, m = Qt::NoModifier;
    // Worked out after the rewriting above, so Shift+Down passes as a plain F6.
    const bool schlicht = D::Schlicht(m), alt = m == Qt::AltModifier;
    const int c = grid_.col(), r = grid_.row();
    const QString typ = grid_.text(S::Typ, r).trimmed();
    Befehl ergebnis = Befehl::Erledigt;
    std::function<void()> aktion;
    // When the step ends in the type column, it goes on to the article number. The row is read
    // from the grid, since the step may have led into another one.
    const auto weiter = [this, c, r] {
        gehe(c + 1, r);
        if (grid_.col() == LiefSpalten::Typ) gehe(LiefSpalten::ArtNr, grid_.row());
    };
    const auto zurueck = [this, c, r] { gehe(c - 1, r); };
    // A command of the window inside the change.
    const auto imWechsel = [&ergebnis, &aktion, &befehl](Befehl b) {
        // The window carries out the command between the opening and the closing of the bracket,
        // which is why the row commands remember the cell anew once they have moved the rows.
        // `aktion` holds `befehl` by reference and must not outlive this call.
        ergebnis = b;
        aktion = [&befehl, b] {
            if (befehl) befehl(b);
        };
    };
    switch (key) {
        case Qt::Key_Return:
            if (schlicht) aktion = weiter;
            break;
        case Qt::Key_Right:
            if (alt) aktion = weiter;
            break;
        case Qt::Key_Tab:
            // Tab moves on as Enter does, taking an article number typed;
            // Shift+Tab back as Alt+Left (the box keeps the focus either way).
            if (m == Qt::NoModifier)
                aktion = weiter;
            else if (m == Qt::ShiftModifier)
                aktion = zurueck;
            break;
        case Qt::Key_Left:
            if (alt) aktion = zurueck;
            break;
        case Qt::Key_Down:
            if (schlicht) aktion = [this, c, r] { gehe(c, r + 1); };
            break;
        case Qt::Key_Up:
            if (schlicht) aktion = [this, c, r] { gehe(c, r - 1); };
            break;
        case Qt::Key_PageUp:
            if (schlicht) aktion = zugAktion(Zug::SeiteHoch);
            break;
        case Qt::Key_PageDown:
            if (schlicht) aktion = zugAktion(Zug::SeiteRunter);
            break;
        case Qt::Key_Home:
            if (alt) aktion = zugAktion(Zug::Anfang);
            break;
        case Qt::Key_End:
            if (alt) aktion = zugAktion(Zug::Ende);
            break;
        case Qt::Key_Insert:
            if (alt) imWechsel(Befehl::ZeileEinfuegen);
            break;
        case Qt::Key_Delete:
            if (alt) imWechsel(Befehl::ZeileLoeschen);
            break;
        case Qt::Key_F2:
            // The empty action still closes the bracket, so a number just typed is taken over
            // before the search opens. In a row of another type F2 does only that.
            if (schlicht) {
                if (typ == LiefZeilenTypen::kText) ergebnis = Befehl::TextSuche;
                aktion = [] {};
            }
            break;
        case Qt::Key_F6:
            if (schlicht) return melden(Befehl::BlockModus);
            break;
        case Qt::Key_F7:
            if (schlicht) imWechsel(Befehl::BlockEinfuegen);
            break;
        case Qt::Key_F10:
            // F10 is used up in every column, but only the type column asks for the popup.
            if (schlicht) {
                if (c == S::Typ) ergebnis = Befehl::Popup;
                aktion = [] {};
            }
            break;
        default: break;
    }
    if (!aktion) return Befehl::Keiner;
    zelleMerken(-1);
    aktion();
    zelleMerken(0);
    // Sent after the closing, because a choice made there opens a bracket of its own, as
    // textbausteinGewaehlt does.
    if ((ergebnis == Befehl::TextSuche || ergebnis == Befehl::Popup) && befehl) befehl(ergebnis);
    return ergebnis;
}

// Returns the move without carrying it out, so that the caller can open the bracket first. The
// page moves keep the cell that was active when the action was made.
std::function<void()> Zk4LiefErfLogik::zugAktion(Zug z) {
    const int c = grid_.col(), r = grid_.row();
    switch (z) {
        case Zug::SeiteHoch: return [this, c, r] { gehe(c, r - sichtbar_); };
        case Zug::SeiteRunter: return [this, c, r] { gehe(c, r + sichtbar_); };
        case Zug::Anfang: return [this] { gehe(LiefSpalten::Typ, 1); };
        case Zug::Ende:
            return [this] {
                // Searches from the bottom for the last row with a type and goes to the one below:
                // last type in row 20 gives 21, an empty grid gives 1. With row 999 filled, `gehe`
                // holds 1000 back to 999.
                int k = 0;
                for (int z = std::min(grid_.maxRows(), LiefSpalten::kZeilen); z >= 1 && k == 0; --z)
                    if (!zk::QPRTrim(grid_.text(LiefSpalten::Typ, z)).isEmpty()) k = z;
                gehe(LiefSpalten::Typ, k + 1);
            };
        case Zug::Einfuegen: return [this] { einfuegen(); };
    }
    return [] {};
}

void Zk4LiefErfLogik::zug(Zug z) {
    const std::function<void()> aktion = zugAktion(z);
    zelleMerken(-1);
    aktion();
    zelleMerken(0);
}

// Works on the remembered cell, not the active one, because the move has usually happened by now:
// after Enter in the number column the active cell is already elsewhere.
void Zk4LiefErfLogik::uebernehmen() {
    namespace S = LiefSpalten;
    const int row = gemerktRow_;
    if (!geladen_ || row < 1 || row > grid_.maxRows()) return;
    if (gemerktCol_ == S::Menge) {
        mengeUeberBerechnung(row);
        return;
    }
    if (gemerktCol_ != S::ArtNr) return;
    const QString nr = grid_.text(S::ArtNr, row);
    // An unchanged number loads nothing, so a description or unit edited by hand survives a mere
    // pass through the column. Blanks at either end make no difference.
    if (nr.trimmed() == gemerktText_.trimmed()) return;
    const QString typ = grid_.text(S::Typ, row).trimmed();
    bool gefunden = false;
    if (typ == LiefZeilenTypen::kText)
        gefunden = textbausteinUebernehmen(row, nr);
    else if (typ == QStringLiteral("S") || typ == LiefZeilenTypen::kZusatz ||
             typ == LiefZeilenTypen::kUmbruch || typ == LiefZeilenTypen::kGruppe)
        return;
    else
        gefunden = artikelUebernehmen(row, nr);
    // The take-over has written cells of the row, and the box may lie on one of them, so it is
    // laid anew.
    if (gefunden) boxNeuLegen();
}

// Asks only for a line with a quantity calculation, since a typed quantity would no longer agree
// with it. Agreement drops the link to the calculation, refusal restores the old quantity.
void Zk4LiefErfLogik::mengeUeberBerechnung(int row) {
    namespace S = LiefSpalten;
    if (LiefZeilen::Kette(grid_, S::PtrMg, row) <= 0) return;
    const double alt = zk::positions::EingabeZahl(gemerktText_);
    const double neu = zk::positions::EingabeZahl(grid_.text(S::Menge, row));
    // The values are compared, not the texts, so the same number written differently raises no
    // question.
    if (std::abs(neu - alt) < 1e-9) return;
    if (zk::positions::MengeErsetzenFragen(alt, neu)) {
        // The chain's blocks stay in the file; the line no longer points to them.
        grid_.setText(S::PtrMg, row, QStringLiteral("0"));
        return;
    }
    grid_.setText(S::Menge, row, gemerktText_);
    // The box is laid anew only if it still stands on the restored cell; after a move it belongs
    // to another one.
    if (grid_.col() == S::Menge && grid_.row() == row) boxNeuLegen();
}

// A number that is empty or not found clears the number cell and leaves the rest of the row as it
// was. Quantity and discount are not touched in either case.
bool Zk4LiefErfLogik::artikelUebernehmen(int row, const QString& nr) {
    namespace D = Zk4LiefErfEingabeDetail;
    namespace S = LiefSpalten;
    namespace P = zk::pricelist;
    qint32 satzNr = 0;
    bool gefunden = false;
    if (!nr.trimmed().isEmpty() && zmp_.nr > 0) {
        QString key = nr.left(14);
        qint32 letzter = 0;
        // A failed search counts as not found, whatever it left in `gefunden`.
        if (!BIBModul01::DB_Seek(key, letzter, P::kZmpKeyKind, zmp_.nr, satzNr, gefunden)) gefunden = false;
    }
    GLTyp::PLSatz s;
    if (!gefunden || !P::ArtikelLesen(zmp_.nr, satzNr, s)) {
        grid_.setText(S::ArtNr, row, QString());
        return false;
    }
    // An article without a long text leaves the line's present one in place.
    if (s.PtrTx > 1) {
        QList<qint32> bloecke(D::kArtikelZeilen + 2, 0);
        bloecke[1] = s.PtrTx;
        QString text;
        qint16 kanal = zmf_.nr;
        // A damaged chain was reported by the storage layer; what was read is copied.
        if (!zk::ShowMessages(BIBModul01::DB_TextLines(1, P::kTextZeile, QStringLiteral("T"),
                                                       P::KettenSchluessel(s.ArtNr), kanal, zmf_.letzter,
                                                       bloecke, text, D::kFuellZeichen)))
            BIBModul01::Trace1(QStringLiteral("Zk4LiefErfLogik"),
                               QStringLiteral("Langtext des Artikels {1} unvollständig gelesen"), s.ArtNr, 2);
        // A text the writer refused keeps the line's previous long text.
        if (const std::optional<qint32> kopf = langtextNeu(text, D::kArtikelZeilen))
            grid_.setText(S::PtrTx, row, QString::number(*kopf));
    }
    grid_.setText(S::ArtBez, row, s.ArtBez.left(40));
    grid_.setText(S::EH, row, s.EH.left(4));
    grid_.setText(S::WGr, row, QString::number(s.WGr));
    grid_.setText(S::KoA, row, QString::number(s.KoA));
    return true;
}

// Unlike an article number, an unknown module number stays in the cell. A module's text that could
// be read only in part is still copied, with an entry in the trace.
bool Zk4LiefErfLogik::textbausteinUebernehmen(int row, const QString& nr) {
    namespace D = Zk4LiefErfEingabeDetail;
    namespace S = LiefSpalten;
    zk::texts::TextbausteinDateien* tb = textbausteine();
    if (!tb || nr.trimmed().isEmpty()) return false;
    const qint32 satzNr = tb->suchen(nr);
    const std::optional<GLTyp::TBVSatz> satz = satzNr >= 2 ? tb->satz(satzNr) : std::nullopt;
    if (!satz) return false;
    grid_.setText(S::ArtBez, row, satz->Bez);
    if (satz->TxPtr > 1) {
        QString text;
        if (!tb->textLesen(*satz, text))
            BIBModul01::Trace1(QStringLiteral("Zk4LiefErfLogik"),
                               QStringLiteral("Text des Textbausteins {1} unvollständig gelesen"), satz->Nr,
                               2);
        if (const std::optional<qint32> kopf = langtextNeu(text, D::kTextbausteinZeilen))
            grid_.setText(S::PtrTx, row, QString::number(*kopf));
    }
    return true;
}

// Writes the text as a chain of its own and returns its head, or nothing when the chain file is
// not open or the writing failed. The line's former chain is neither changed nor removed; the
// caller only replaces the number in the cell.
std::optional<qint32> Zk4LiefErfLogik::langtextNeu(QString text, int zeilen) {
    namespace D = Zk4LiefErfEingabeDetail;
    if (z5f_.nr <= 0) return std::nullopt;
    // All zeros, so no existing chain is handed to the writer; the new head is read from element
    // 1.
    QList<qint32> bloecke(zeilen + 2, 0);
    if (!zk::ShowMessages(BIBModul01::DB_TextLines(2, D::kLangtextBreite, D::kLangtextArt,
                                                   D::kLangtextSchluessel, z5f_.nr, z5f_.letzter, bloecke,
                                                   text, D::kFuellZeichen)))
        return std::nullopt;
    return std::max<qint32>(bloecke.at(1), 0);
}

// Moves the active cell up to the first row after the last line when it stands among empty rows.
// Example: with the last line in row 20, row 21 stays, as row 20 above it is filled, while row 22
// leads to 21. A gap of three empty rows between lines leads there too.
void Zk4LiefErfLogik::freieZeileAnsteuern() {
    namespace S = LiefSpalten;
    const auto leer = [this](int z) {
        if (z < 1) return false;  // the caption row
        if (z > grid_.maxRows()) return true;
        // Only type and number count; a row holding nothing but a description is empty here.
        return grid_.text(S::Typ, z).trimmed().isEmpty() && grid_.text(S::ArtNr, z).trimmed().isEmpty();
    };
    const int r = grid_.row();
    if (!leer(r) || !leer(r - 1) || !leer(r + 1)) return;
    const int ziel = std::min(LiefZeilen::LetzteZeile(grid_) + 1, S::kZeilen);
    if (ziel != r) gehe(grid_.col(), ziel);
}

bool Zk4LiefErfLogik::hatLangtext() const {
    return LiefZeilenTypen::HatKette(grid_.text(LiefSpalten::PtrTx, grid_.row()));
}

bool Zk4LiefErfLogik::hatBerechnung() const {
    return LiefZeilenTypen::HatKette(grid_.text(LiefSpalten::PtrMg, grid_.row()));
}

// Only the link is cleared; the chain's blocks stay in the file. False when the line has no long
// text.
bool Zk4LiefErfLogik::langtextEntfernen() {
    const int r = grid_.row();
    if (LiefZeilen::Kette(grid_, LiefSpalten::PtrTx, r) <= 0) return false;
    grid_.setText(LiefSpalten::PtrTx, r, QStringLiteral("0"));
    return true;
}

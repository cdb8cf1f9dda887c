/*
 * Moves the input box over the grid and carries what it holds into the row. Keys and commands end
 * in laufen, which settles a formula in the quantity before a move, opens a bracket, moves the box
 * or passes the command on, and as a rule closes the bracket. commit acts while geaendert_ is set:
 * for a number it loads the row into the members, replaces the typed one and works out amount and
 * sums. Those members belong to the row werteLesen loaded last, so it must run before they are
 * used.
 */
#include "positions/core/PositionenEingabe.h"

#include <QVariant>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "base/core/CurrentProject.h"
#include "base/core/Rounding.h"
#include "base/core/TextCatalogue.h"
#include "base/core/ValueUtil.h"
#include "base/platform/Interaction.h"
#include "positions/core/PositionSpalten.h"
#include "positions/core/Preisfindung.h"
#include "positions/core/ZeilenTypen.h"
#include "ui/core/InputMaskRules.h"

namespace zk::positions {

namespace PositionenEingabeDetail {
// Prices and parts no larger than this count as zero, which also keeps preisEingeben from dividing
// by a vanishing old price.
constexpr double kSchwelle = 0.0005;
// The grid's operation modes.
constexpr int kNormal = 0, kNurLesen = 1;
}  // namespace PositionenEingabeDetail

// Only sonst is rounded and lohn takes the rest, so the two always make up the price: parts 20 and
// 10 with a price of 100 give sonst 33,33 and lohn 66,67.
PreisTeile PreisAufteilen(double lohn, double sonst, double preis) {
    const double anteil = sonst * BIBModul01::SichereDivision(100.0, lohn + sonst).toDouble();
    PreisTeile t;
    t.sonst = BIBModul01::RundenNachText(anteil * (preis / 100.0), QStringLiteral("2"));
    t.lohn = preis - t.sonst;
    return t;
}

double EingabeZahl(const QString& text) {
    QString t = text;
    return BIBModul01::FeldKompakt(u'D', t).toDouble();
}

// Reads the cells, not the box; a typed value must be assigned after this call or the old cell
// would replace it.
void PositionenEingabe::werteLesen(int row) {
    wp_ = grid_.text(Spalte::Wp, row).trimmed();
    menge_ = EingabeZahl(grid_.text(Spalte::Menge, row));
    lohn_ = EingabeZahl(grid_.text(Spalte::Lohn, row));
    sonst_ = EingabeZahl(grid_.text(Spalte::Sonstiges, row));
    preis_ = EingabeZahl(grid_.text(Spalte::Preis, row));
    rabatt_ = EingabeZahl(grid_.text(Spalte::Rabatt, row));
    ek_ = EingabeZahl(grid_.text(Spalte::EKPreis, row));
}

void PositionenEingabe::betragUndSummen(int row) {
    ZeilenBetrag(grid_, row, wp_, menge_, preis_, rabatt_, ek_);
    summen_.neuRechnen();
}

void PositionenEingabe::zahlSetzen(int col, int row, double wert) { grid_.setText(col, row, ZellZahl(wert)); }

// The mark is cleared at the end, so a second call does nothing. For Menge, Lohn, Sonstiges,
// Rabatt and EKPreis the typed cell itself is not written here, just what follows from it.
void PositionenEingabe::commit() {
    if (!geaendert_) return;
    const int col = grid_.col(), row = grid_.row();
    const QString text = box_.text();
    if (row >= 1 && row <= grid_.maxRows()) {
        switch (col) {
            case Spalte::Typ: typEingeben(row, text); break;
            case Spalte::Wp:
                werteLesen(row);
                wp_ = text.trimmed();
                grid_.setText(Spalte::Wp, row, text);
                betragUndSummen(row);
                break;
            case Spalte::Menge:
                werteLesen(row);
                // A formula being typed counts once the box is left: until
                // then the amount is that of the quantity the cell keeps.
                if (InputMaskRules::IstFormel(text)) {
                    betragUndSummen(row);
                    break;
                }
                // The quantity as its cell keeps it: with the project's decimals.
                menge_ = BIBModul01::RundenKaufm(EingabeZahl(text), zk::currentProject().gProjNk);
                betragUndSummen(row);
                break;
            case Spalte::Lohn:
            case Spalte::Sonstiges:
                werteLesen(row);
                (col == Spalte::Lohn ? lohn_ : sonst_) = EingabeZahl(text);
                // Typing either part makes the price their sum: Lohn 30 beside Sonstiges 12,50
                // gives 42,50, whatever price stood there.
                preis_ = lohn_ + sonst_;
                zahlSetzen(Spalte::Preis, row, preis_);
                betragUndSummen(row);
                break;
            case Spalte::Preis:
                werteLesen(row);
                preisEingeben(row, EingabeZahl(text));
                break;
            case Spalte::Rabatt:
                werteLesen(row);
                rabatt_ = EingabeZahl(text);
                betragUndSummen(row);
                break;
            case Spalte::EKPreis:
                werteLesen(row);
                ek_ = EingabeZahl(text);
                betragUndSummen(row);
                break;
            default: break;
        }
    }
    geaendert_ = false;
}

// The cells 2 onward: the type cell itself is written as the box leaves it.
QStringList PositionenEingabe::zeilenZellen(int row) const {
    // Column c stands at index c - 2 here, and at c - 1 once typEingeben has put the type in
    // front.
    QStringList zellen;
    for (int c = Spalte::Typ + 1; c <= kSpalten; ++c) zellen << grid_.text(c, row);
    return zellen;
}

// A new type can change or empty other cells of the row, so typVorher_ remembers how they were and
// typing the old type again restores them. An entry counts only while the cells from column 2 on
// are exactly as that change left them; after another edit, restoring would destroy that edit.
void PositionenEingabe::typEingeben(int row, const QString& typ) {
    const QStringList jetzt = zeilenZellen(row);
    // Searched from the back, so the newest matching entry wins.
    const auto gemerkt = std::find_if(typVorher_.rbegin(), typVorher_.rend(),
                                      [&](const TypVorher& t) { return t.row == row && t.nachher == jetzt; });
    if (gemerkt != typVorher_.rend() && typ.trimmed() == gemerkt->vorher.front().trimmed()) {
        // Back to the type the row had: its cells as they were.
        const QStringList vorher = gemerkt->vorher;
        // base() of a reverse iterator points one element further on, so next is needed to hit the
        // entry itself.
        typVorher_.erase(std::next(gemerkt).base());
        for (int c = Spalte::Typ + 1; c <= kSpalten; ++c)
            if (grid_.text(c, row) != vorher[c - 1]) grid_.setText(c, row, vorher[c - 1]);
        ZeilenTypSetzen(grid_, row, typ, false);
        summen_.neuRechnen();
        return;
    }
    // The type before: the cell as the bracket around this change found it
    // (an undo writes the cell before its commit), else as it stands.
    const bool geklammert = klammerOffen_ && gemerkt_.col == Spalte::Typ && gemerkt_.row == row;
    QStringList vorher = jetzt;
    vorher.prepend(geklammert ? gemerkt_.text : grid_.text(Spalte::Typ, row));
    // Emptying the type empties the whole row; `vorher`, taken above, is what can bring it back.
    if (typ.trimmed().isEmpty()) {
        for (int c = 1; c <= kSpalten; ++c)
            if (!grid_.text(c, row).isEmpty()) grid_.setText(c, row, QString());
        ZeilenFormatZuruecksetzen(grid_, row);
    }
    ZeilenTypSetzen(grid_, row, typ, geladen_);
    const QStringList nachher = zeilenZellen(row);
    // `gemerkt` is still valid here, as typVorher_ has not been changed since the search.
    if (gemerkt != typVorher_.rend()) {
        gemerkt->nachher =
            nachher;  // the same change typed on: the row before it stays the one to go back to
    } else if (nachher != jetzt) {
        // At most ten changes are kept and the oldest goes first. A type that left the other cells
        // alone is not noted, as there would be nothing to restore.
        if (typVorher_.size() >= 10) typVorher_.erase(typVorher_.begin());
        typVorher_.push_back(TypVorher{row, vorher, nachher});
    }
    // A sum row set, a row emptied or its type changed: the sums follow.
    summen_.neuRechnen();
}

// Spreads a typed price over Lohn and Sonstiges. If old price and both parts are above the
// threshold they are scaled; otherwise pa_ decides, and for a value other than 0 or 1 the parts
// stay as they are.
void PositionenEingabe::preisEingeben(int row, double neu) {
    namespace D = PositionenEingabeDetail;
    const double alt = preis_;
    if (std::abs(alt) > D::kSchwelle && std::abs(lohn_) > D::kSchwelle && std::abs(sonst_) > D::kSchwelle) {
        // Keeps the proportion: 60 and 40 at an old price of 100 become 90 and 60 for a new price
        // of 150.
        lohn_ = lohn_ * neu / alt;
        sonst_ = sonst_ * neu / alt;
        zahlSetzen(Spalte::Lohn, row, lohn_);
        zahlSetzen(Spalte::Sonstiges, row, sonst_);
        zahlSetzen(Spalte::Preis, row, neu);
    } else if (pa_ == 0) {
        // The whole price goes to Lohn if the row has one, otherwise to Sonstiges, which therefore
        // also takes it in a row with no parts yet.
        if (std::abs(lohn_) > D::kSchwelle) {
            lohn_ = neu;
            zahlSetzen(Spalte::Lohn, row, lohn_);
        } else {
            sonst_ = neu;
            zahlSetzen(Spalte::Sonstiges, row, sonst_);
        }
    } else if (pa_ == 1) {
        const PreisTeile t = PreisAufteilen(lohn_, sonst_, neu);
        lohn_ = t.lohn;
        sonst_ = t.sonst;
        zahlSetzen(Spalte::Lohn, row, lohn_);
        zahlSetzen(Spalte::Sonstiges, row, sonst_);
        zahlSetzen(Spalte::Preis, row, neu);
    }
    // Must be set before betragUndSummen, which takes the price from the member and not from the
    // cell.
    preis_ = neu;
    betragUndSummen(row);
}

void PositionenEingabe::bearbeitenBeginnen() {
    namespace D = PositionenEingabeDetail;
    if (grid_.maxRows() < 1) return;
    grid_.setOperationMode(D::kNormal);
    // Laid over the active cell before it is shown, so that it does not appear at its former
    // place.
    boxNeuLegen();
    box_.setVisible(true);
    box_.setFocus();
}

// Compares the typed quantity with the one still in the cell and asks only if the row has a
// calculation and the two differ. After a Yes the box keeps the typed text.
void PositionenEingabe::mengeUeberBerechnung() {
    const int row = grid_.row();
    if (!mengeErsetzen_ || EingabeZahl(grid_.text(Spalte::PtrMg, row)) <= 0) return;
    const double alt = EingabeZahl(grid_.text(Spalte::Menge, row));
    // Rounded to the project's decimals as commit does; otherwise digits the cell would drop
    // anyway could raise the question.
    const double neu = BIBModul01::RundenKaufm(EingabeZahl(box_.text()), zk::currentProject().gProjNk);
    if (std::abs(neu - alt) < 1e-9 || mengeErsetzen_(row, alt, neu)) return;
    // The calculation stays, and with it its quantity.
    box_.setText(grid_.text(Spalte::Menge, row));
    // An earlier commit may already have worked out the amount from the typed quantity, so it is
    // done again with the restored one.
    geaendert_ = true;
    commit();
}

// True means the box may leave the cell, which includes the other columns. After false, moves stay
// where they are, while bearbeitenBeenden puts the old quantity back and goes on.
bool PositionenEingabe::formelUebernehmen() {
    const int row = grid_.row();
    const QString text = box_.text();
    if (grid_.col() != Spalte::Menge || row < 1 || row > grid_.maxRows()) return true;
    if (!InputMaskRules::IstFormel(text)) {
        // More decimals than the project's would be rounded away by the cell.
        if (const std::optional<QString> grund = InputMaskRules::NachkommaGrund(box_.tag(), text)) {
            zk::MsgBox(*grund + QStringLiteral(" Die Menge wird nicht übernommen."),
                       zk::MsgStyle::vbExclamation | zk::MsgStyle::vbOKOnly, zk::Txt(780));
            return false;
        }
        mengeUeberBerechnung();
        return true;
    }
    if (box_.uebergelaufen()) {
        // What the box holds is not the formula typed: it is refused whole,
        // and the quantity stays as it was.
        zk::MsgBox(QStringLiteral("Das Feld ist voll: es nimmt höchstens %1 Zeichen. Die Formel wird nicht "
                                  "übernommen, die Menge bleibt, wie sie war. Eine längere Formel gehört in "
                                  "die Mengenberechnung (F9).")
                       .arg(box_.maxLength()),
                   zk::MsgStyle::vbExclamation | zk::MsgStyle::vbOKOnly, zk::Txt(780));
        box_.setText(grid_.text(Spalte::Menge, row));
        geaendert_ = true;
        commit();
        return false;
    }
    const std::optional<double> wert = mengenFormel_ ? mengenFormel_(row, text.trimmed()) : std::nullopt;
    // The formula stays in the box as typed, ready to be corrected. A missing mengenFormel_ counts
    // as a refusal too.
    if (!wert) return false;
    // With the plain number in the box, commit takes its number branch instead of treating the
    // text as a formula still being typed.
    box_.setText(ZellZahl(*wert));
    geaendert_ = true;
    commit();
    return true;
}

void PositionenEingabe::bearbeitenBeenden() {
    namespace D = PositionenEingabeDetail;
    // A formula refused as the editing ends leaves the quantity as it was.
    if (!formelUebernehmen()) box_.setText(grid_.text(Spalte::Menge, grid_.row()));
    // A target of -1, -1 takes the box off the active cell without sending it to another.
    int c = -1, r = -1;
    BIBModul01::SetSSUnReDo(grid_, box_, grid_.col(), grid_.row(), c, r, tabelle_);
    box_.setVisible(false);
    grid_.setOperationMode(D::kNurLesen);
}

void PositionenEingabe::boxNeuLegen() {
    int c = grid_.col(), r = grid_.row();
    // The reverse of bearbeitenBeenden: -1, -1 as the cell being left, the active cell as the
    // target.
    BIBModul01::SetSSUnReDo(grid_, box_, -1, -1, c, r, tabelle_);
}

// Brackets do not nest: opening again overwrites the cell noted before.
void PositionenEingabe::klammerOeffnen() {
    klammerOffen_ = true;
    gemerkt_ = {grid_.col(), grid_.row(), grid_.text(grid_.col(), grid_.row())};
}

Uebernahme PositionenEingabe::klammerSchliessen() {
    if (!klammerOffen_) return Uebernahme::Keine;
    // Cleared before uebernahme_ runs, so a close from inside that function returns at once.
    klammerOffen_ = false;
    const Uebernahme u = uebernahme_ ? uebernahme_(gemerkt_) : Uebernahme::Keine;
    // These two results can mean new text in the row, so the box is laid over the cell again to
    // match it.
    if (u == Uebernahme::Artikel || u == Uebernahme::Textbaustein) boxNeuLegen();
    return u;
}

Uebernahme PositionenEingabe::gehe(int col, int row) {
    // A refused formula gives Keine just like an ordinary move; whether the box has moved shows in
    // the grid's active cell.
    if (!formelUebernehmen()) return Uebernahme::Keine;
    klammerOeffnen();
    int c = col, r = row;
    BIBModul01::SetSSUnReDo(grid_, box_, grid_.col(), grid_.row(), c, r, tabelle_);
    return klammerSchliessen();
}

int PositionenEingabe::endeZeile() const {
    // Searches upward for the last row with an article number: if that is row 7 the result is 8,
    // in a full grid it is the last row, and without any it is 1.
    for (int r = std::min(grid_.maxRows(), kZeilen); r >= 1; --r)
        if (!grid_.text(Spalte::ArtNr, r).trimmed().isEmpty()) return std::min(r + 1, grid_.maxRows());
    return 1;
}

TastenBefehl PositionenEingabe::taste(QKeyCombination taste, bool gesperrt, const BefehlFn& befehl) {
    // A locked editor never gets the mark, so a later commit finds nothing to do.
    if (!gesperrt && TasteSetztMarke(taste)) geaendert_ = true;
    return laufen(TasteAbbilden(taste, gesperrt), befehl);
}

TastenBefehl PositionenEingabe::ausfuehren(TastenBefehl b, bool gesperrt, const BefehlFn& befehl) {
    using enum TastenBefehl;
    // The commands still let through when locked close, show help or move; the others become
    // Gesperrt.
    const bool frei = b == Schliessen || b == Hilfe || b == Hoch || b == Runter || b == Weiter;
    return laufen(gesperrt && !frei ? Gesperrt : b, befehl);
}

TastenBefehl PositionenEingabe::laufen(TastenBefehl b, const BefehlFn& befehl) {
    using enum TastenBefehl;
    // These four return before the formula check and without a bracket.
    if (b == Keiner || b == Gesperrt || b == Schliessen || b == Hilfe) {
        if ((b == Schliessen || b == Hilfe) && befehl) befehl(b);
        return b;
    }
    // A move leaves the cell: a formula in the quantity is taken first, and
    // a refused one keeps the box where it is.
    const bool bewegt = b == Weiter || b == WeiterTab || b == Links || b == Runter || b == Hoch ||
                        b == SeiteRunter || b == SeiteHoch || b == Anfang || b == Ende;
    // `b` is returned although the move did not take place.
    if (bewegt && !formelUebernehmen()) return b;
    klammerOeffnen();
    const int col = grid_.col(), row = grid_.row();
    // Asks the grid for the active cell at each call, which the second step of Weiter relies on.
    const auto ziehen = [this](int c, int r) {
        BIBModul01::SetSSUnReDo(grid_, box_, grid_.col(), grid_.row(), c, r, tabelle_);
    };
    switch (b) {
        case Weiter:
        case WeiterTab:
            // After Weiter the mark is gone and a commit does nothing; WeiterTab leaves it set.
            if (b == Weiter) geaendert_ = false;
            ziehen(col + 1, row);
            // Past the row's last cell the move goes on in column 1 of the next row: on to column 2.
            if (grid_.col() == Spalte::Typ && grid_.row() != row) ziehen(Spalte::ArtNr, grid_.row());
            break;
        case Links: ziehen(col - 1, row); break;
        case Runter: ziehen(col, row + 1); break;
        case Hoch: ziehen(col, row - 1); break;
        case SeiteRunter: ziehen(col, row + sichtbar_); break;
        case SeiteHoch: ziehen(col, row - sichtbar_); break;
        case Anfang: ziehen(Spalte::Typ, 1); break;
        case Ende: ziehen(Spalte::Typ, endeZeile()); break;
        case Leeren:
        case Zurueck:
            // Set here as well, because a command coming through ausfuehren has not passed the
            // marking in taste.
            geaendert_ = true;
            commit();
            break;
        default:
            if (befehl) befehl(b);
            break;
    }
    // For the commands that keep it open, klammerSchliessen has to follow when they are finished,
    // or the noted cell is never handed to uebernahme_.
    if (!KlammerBleibtOffen(b)) klammerSchliessen();
    return b;
}

}  // namespace zk::positions

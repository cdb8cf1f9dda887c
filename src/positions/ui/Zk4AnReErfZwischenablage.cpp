// The position editor's row selection and row clipboard in the window: F6
// (or Shift+Down) in the input box hands the keys to the grid, which marks
// whole rows; there Enter or Ctrl+C copies, Ctrl+X cuts, Alt+Delete cuts or
// deletes the active row, Esc goes back to the input box (the rows of the
// command table, Zk4AnReErfBefehle.cpp). F7 pastes the
// clipboard's rows, asking whether to insert or overwrite. The logic is
// PositionenZwischenablage's; here the keys, the question and the focus.
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/GridWidget.h"
#include "positions/core/PositionenZwischenablage.h"
#include "positions/ui/Zk4AnReErfFrm.h"
#include "ui/dialogs/MsgBoxZeigen.h"

namespace Zk4AnReErfZwischenablageDetail {

using Antwort = zk::positions::PositionenZwischenablage::Antwort;

// The question of a paste inside the positions: insert, overwrite or cancel (Esc).
Antwort EinfuegenFragen() {
    switch (Call02Bas::MsgBoxZeigen(
        QStringLiteral("Achtung"), QStringLiteral("Wollen Sie die Zeilen aus der Zwischenablage"),
        QStringLiteral("&Einfügen"), QStringLiteral("&Überschreiben"), QStringLiteral("&Abbrechen"))) {
        case 0: return Antwort::Einfuegen;
        case 1: return Antwort::Ueberschreiben;
        default: return Antwort::Abbrechen;
    }
}

}  // namespace Zk4AnReErfZwischenablageDetail

void Zk4AnReErfFrm::ZeilenModus() {
    if (!ablage_ || ablage_->imZeilenModus()) return;
    ablage_->zeilenModus();
    // The grid takes the keys while rows are marked.
    SS->setFocusPolicy(Qt::StrongFocus);
    SS->setFocus();
}

void Zk4AnReErfFrm::BearbeitenModusZeigen() {
    SS->setFocusPolicy(Qt::NoFocus);
    SummeZeigen();
    FreigabeSetzen();
    MarkenZeigen();
}

void Zk4AnReErfFrm::ZeilenModusVerlassen() {
    if (!ablage_ || !ablage_->imZeilenModus()) return;
    ablage_->bearbeitenModus();
    BearbeitenModusZeigen();
}

void Zk4AnReErfFrm::ZeilenBefehl(const std::function<void()>& tun) {
    tun();
    if (!ablage_->imZeilenModus()) BearbeitenModusZeigen();
}

void Zk4AnReErfFrm::BlockEinfuegen() {
    if (!ablage_ || logik_->nurLesen()) return;
    ZeilenModusVerlassen();
    // Nothing to ask about an empty clipboard: einfuegen does nothing then.
    static_cast<void>(ablage_->einfuegen(Zk4AnReErfZwischenablageDetail::EinfuegenFragen));
    BearbeitenModusZeigen();
}

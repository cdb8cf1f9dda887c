// The position editor: the lines of one quote, invoice, purchase order or
// order in a grid of 20 columns over the floating input box, the header's
// number, title, customer and date above it, the total below it.
//
// The window holds the grid and its input box; the document, its opening and
// its saving are Zk4AnReErfLogik's; the frame is the line editors'
// ZeilenEditorRahmen. It is opened by Zk4AnReErfFenster (the list windows'
// opener), lives in the main window's window area, and shows the opener's
// window again when it closes.
#pragma once

#include <QKeyCombination>

#include <functional>
#include <memory>
#include <vector>

#include "positions/core/EingabeTasten.h"
#include "positions/core/PositionenBefehle.h"
#include "positions/core/PositionenSpalten.h"
#include "positions/core/Zk4AnReErfLogik.h"
#include "positions/ui/ZeilenEditorRahmen.h"

class AllGemCls;
class QCloseEvent;

namespace zk::positions {
class PositionenBerechnung;
class PositionenSuchen;
class PositionenZwischenablage;
}  // namespace zk::positions

class Zk4AnReErfFrm : public ZeilenEditorRahmen {
    Q_OBJECT
public:
    explicit Zk4AnReErfFrm(QWidget* parent = nullptr);
    ~Zk4AnReErfFrm() override;

    // Window parameter, set by the opener before Form_Load (beside the frame's).
    qint16 pAktion = 1;

    // Opens the document; false (a file or the header could not be read) leaves nothing open.
    bool Form_Load();
    // "&Zwischendurch speichern": the input box's text goes into its cell, the save runs, editing goes on.
    void ZwischendurchSpeichern();
    // "Listenaus&wahl": the articles marked in the price list's multiple selection into the rows.
    void Listenauswahl();
    // "ID_ADR": the address window on the header's customer; this window is disabled until it unloads.
    void AdressenBearbeiten();

    Zk4AnReErfLogik& logik() { return *logik_; }

    // The items of the input box's popup menu: article searches, the
    // text-module search, the row types.
    QAction* menPupUp[11] = {};

    // The menus' items and separators by place, built from the command table.
    QAction* menBearbeiten[18] = {};
    QAction* menSuchen[7] = {};

    // Menus and toolbar for the active column; the marks of the active row.
    void FreigabeSetzen();
    void MarkenZeigen();
    QLabel* Lk[8] = {};
    QLabel* Lf[2] = {};

protected:
    bool Geladen() const override { return logik_ && logik_->geladen(); }
    void ZelleVerlassen() override;
    void closeEvent(QCloseEvent* e) override;
    // Activation starts cell editing again (the box over the active cell) and enables for its column.
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Narrows the columns up to the amount to the grid's width.
    void SpaltenEinpassen();
    PositionenSpalten::Breiten gewuenscht_{};
    bool einpassen_ = false;
    // A key of the input box after the common rules of input boxes; true when it was taken.
    bool TasteUnten(QKeyCombination taste);
    void Befehl(zk::positions::TastenBefehl befehl);
    // Shows the popup menu for the active cell at `wo` (global); false when the cell has none.
    bool PopupZeigen(const QPoint& wo);
    // A row type chosen in the popup goes into the input box as if typed.
    void TypWaehlen(const QString& typ);
    // The popup's searches: the box marked changed, then the search's row.
    void PopupSuchen(int index);
    // The search `index` (zk::positions::SuchIndex) of the active cell.
    void Suchen(int index);
    void SummeZeigen();
    int SichtbareZeilen() const;
    void KopfZeigen();
    void NurLesenZeigen();
    // The command table (Zk4AnReErfBefehle.cpp): every command of the
    // menus, the toolbar and the grid's keys, once.
    std::vector<zk::BefehlsZeile> BefehlsZeilen();
    void MenuesAufbauen();
    void SymbolleisteAufbauen();
    void MenuesNachArt();
    void ZeileEinfuegen();
    void Drucken();
    // The address button: hidden under the customer overview, on while the address window is registered.
    void AdressenKnopfZeigen();
    Q_SLOT void eAdrBearbeitenFrm_OnFormUnload();
    // F9, the global variables, Ctrl+L and the long text's removal (Zk4AnReErfBerechnung.cpp).
    zk::positions::PositionenBerechnung Berechnung();
    void Berechnen();
    void GlobaleVariablenDefinieren();
    void LeerstelleSuchen();
    void LangtextEntfernen();
    // Row selection and the row clipboard (Zk4AnReErfZwischenablage.cpp):
    // F6 marks rows, the grid's keys cut, copy and delete, F7 pastes.
    void ZeilenModus();
    void BearbeitenModusZeigen();
    // Back to cell editing when rows are marked, before a command on the input box's cell.
    void ZeilenModusVerlassen();
    // A command of the row clipboard: `tun`, then back to cell editing shown if it ended row selection.
    void ZeilenBefehl(const std::function<void()>& tun);
    void BlockEinfuegen();

    std::unique_ptr<Zk4AnReErfLogik> logik_;  // made once the input box exists
    std::shared_ptr<AllGemCls> undo_;
    std::unique_ptr<zk::positions::PositionenBefehle> befehle_;
    std::unique_ptr<zk::positions::PositionenSuchen> suchen_;
    std::unique_ptr<zk::positions::PositionenZwischenablage> ablage_;  // made once the document is open
    std::unique_ptr<QObject> eAdrBearbeitenFrm;  // the address window's opener, once this window used it
    zk::BefehlsMenue bearbeitenMenue_;
    zk::BefehlsMenue suchenMenue_;
};

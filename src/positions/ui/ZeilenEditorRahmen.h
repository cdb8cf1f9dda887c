// The frame both line editors stand on, the position editor (Zk4AnReErfFrm)
// and the delivery-note line editor (Zk4LiefErfFrm): the menu bar, the
// toolbar, the header panel, the grid under its floating input box and the
// price-list panel below it, laid out one under the other; the window
// parameters their openers set; the window's command table (`befehlsTabelle_`)
// from which the menus are built and which the toolbar's clicks, the
// shortcuts and the grid's keys run; the toolbar items and pop-up pieces
// both have, and what both do when they load and close.
//
// An editor fills the header panel (`kopf_`) and the bottom panel
// (`FussAnlegen`), sets its command table (ZeilenEditorBefehle.h has the
// rows both have), builds its menus from it and its logic and then calls
// `Anordnen`; it says whether its document is loaded (`Geladen`) and what a
// click that leaves the input box's cell does (`ZelleVerlassen`).
#pragma once

#include <QByteArrayList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "grid/core/GridEditing.h"
#include "grid/core/GridModel.h"
#include "grid/ui/ToolbarBuilder.h"
#include "ui/core/BefehlsTabelle.h"
#include "ui/widgets/BefehlsMenue.h"

class QAction;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QMenu;
class QMenuBar;

namespace zk::grid {
class GridEditController;
class GridWidget;
class ToolbarUI;
}  // namespace zk::grid

class ZeilenEditorRahmen : public QWidget {
    Q_OBJECT
public:
    ~ZeilenEditorRahmen() override;

    // Window parameters, set by the opener before Form_Load.
    qint32 pCurrSaNr = 0;
    QString pNummer;  // the document's number as the opener found it (the logic finds it by it)
    QPointer<QWidget> pBackForm;

    // The editor is open on its document (KopfFensterOeffnen::Offenes).
    bool offen() const { return Geladen(); }

    zk::grid::GridModel& model() { return model_; }
    zk::grid::GridEditController& editor() { return *edit_; }
    // The window's commands: its menu items, toolbar buttons and keys run them.
    zk::BefehlsTabelle& befehle() { return befehlsTabelle_; }

    QMenuBar* menu = nullptr;
    QMenu* menBearbeitenMenue = nullptr;
    QMenu* menSuchenMenue = nullptr;
    QMenu* menWin = nullptr;  // "&Fenster"
    QAction* menHelp = nullptr;
    QMenu* menPOP = nullptr;  // the input box's pop-up menu
    zk::grid::ToolbarUI* ToBa1 = nullptr;
    QWidget* SSPan[2] = {};
    QLabel* PreislisteLbl = nullptr;
    zk::grid::GridWidget* SS = nullptr;

    // A toolbar button by its key: runs its row of the command table.
    void SymbolGeklickt(const QString& key);

    // The auxiliary calculation sheet (F9 on a quantity); true when taken.
    static bool HilfsblattZeigen(QByteArrayList& zeilen, qint16& anzahl, double& ergebnis);

    // The rows of a toolbar table in their order, numbered from 1.
    class Symbole {
    public:
        Symbole();
        ~Symbole();
        void zeile(const char* key, int art, int bild, const QString& tip, double breite = 0);
        void trenner();
        // The long-text and calculation indicators: a field 300 twips wide behind a button, then a separator.
        void marke();
        std::vector<zk::grid::ToolbarZeile>& tabelle() { return tabelle_; }

    private:
        std::vector<zk::grid::ToolbarZeile> tabelle_;
    };

protected:
    // `name`, `titel`: the window's object name and title; `spalten`: the input box's columns.
    ZeilenEditorRahmen(const QString& name, const QString& titel, zk::grid::EditColumnTable spalten,
                       QWidget* parent);

    virtual bool Geladen() const = 0;
    // A click leaves the input box's cell: the editor's logic is told before the edit controller moves.
    virtual void ZelleVerlassen() = 0;

    // The bottom panel with the price list on the left; the editor adds its own to the layout.
    QHBoxLayout* FussAnlegen();
    // The panels one under the other, then the window's size and zoom.
    void Anordnen();

    // The items of the command table's rows of menu `name` into `menue`,
    // and by place (separators counted) into `aktionen`; object names `name`
    // and the place; an item's shortcut works anywhere in this window.
    zk::BefehlsMenue MenueAnlegen(QMenu& menue, const QString& name, std::span<QAction*> aktionen);
    // "&Fenster" in the menu bar: each time it opens, the shown child windows
    // of the main window's window area by their titles (this window's own,
    // disabled, where there is none); the one chosen comes to the front.
    void FensterAnlegen();
    // "&?" in the menu bar: runs the row ZeilenEditorBefehle::kHilfe.
    void HilfeAnlegen();
    // The help on this window.
    void Hilfe();
    // The toolbar both editors begin with: the row block, the searches, the
    // moves, the row commands, the long text and the quantity calculation.
    static void SymboleAnfangen(Symbole& s);
    // The toolbar from `s`, its clicks to SymbolGeklickt; the print button on while `drucken` is
    // registered; a right click on the long-text button runs `langtextEntfernen`.
    void SymbolleisteAnlegen(Symbole& s, const QString& drucken, std::function<void()> langtextEntfernen);
    // The toolbar's items enabled by `maske`; the print button on while `drucken` is registered.
    void SymbolMaskeSetzen(const QString& maske, const QString& drucken);
    // The indicator on toolbar item `item` shown or not.
    void MarkeSetzen(int item, bool an);

    // The rows as tall as the input box laid over them needs.
    void ZeilenHoeheSetzen();
    void PreislisteZeigen();
    // A load that failed: nothing open, the main window as it was.
    bool NichtGeladen();
    // Closes the article search and, unless the customer overview needs it, the address editor `adressen`.
    static void NebenfensterSchliessen(std::unique_ptr<QObject> adressen);
    // Closing: the layout kept, the side windows closed, the main window as it was.
    void SchliessenBeginnen(std::unique_ptr<QObject> adressen);
    // Then the opener's window shown again.
    void SchliessenBeenden();

    zk::grid::GridModel model_;
    zk::BefehlsTabelle befehlsTabelle_;  // before the menus bound to it
    zk::grid::GridEditController* edit_ = nullptr;
    QGridLayout* kopf_ = nullptr;  // the header panel's captions and values
    bool geschlossen_ = false;
};

// The frame both line editors stand on, the position editor (Zk4AnReErfFrm)
// and the delivery-note line editor (Zk4LiefErfFrm): the menu bar, the
// toolbar, the header panel, the grid under its floating input box and the
// price-list panel below it, laid out one under the other; the window
// parameters their openers set; the toolbar items, menu items and pop-up
// pieces both have, and what both do when they load and close.
//
// An editor fills the header panel (`kopf_`) and the bottom panel
// (`FussAnlegen`), builds its menus and logic and then calls `Anordnen`; it
// says whether its document is loaded (`Geladen`) and what a click that
// leaves the input box's cell does (`ZelleVerlassen`).
#pragma once

#include <QByteArrayList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "grid/core/GridEditing.h"
#include "grid/core/GridModel.h"
#include "grid/ui/ToolbarBuilder.h"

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

    QMenuBar* menu = nullptr;
    QMenu* menBearbeitenMenue = nullptr;
    QMenu* menSuchenMenue = nullptr;
    QAction* menHelp = nullptr;
    QMenu* menPOP = nullptr;  // the input box's pop-up menu
    zk::grid::ToolbarUI* ToBa1 = nullptr;
    QWidget* SSPan[2] = {};
    QLabel* PreislisteLbl = nullptr;
    zk::grid::GridWidget* SS = nullptr;

    // A toolbar button by its key.
    virtual void SymbolGeklickt(const QString& key) = 0;

    // The auxiliary calculation sheet (F9 on a quantity); true when taken.
    static bool HilfsblattZeigen(QByteArrayList& zeilen, qint16& anzahl, double& ergebnis);

    // An item of a menu bar's menu: its text ("-" a separator) and its key ("" none).
    struct Punkt {
        const char* text;
        const char* taste;
    };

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

    // The menu items `punkte` into `menue` and `aktionen` (object names `name` and the index); an
    // item's key works anywhere in this window; a click runs `klick(i)`.
    void PunkteAnlegen(QMenu& menue, const QString& name, std::span<const Punkt> punkte,
                       std::span<QAction*> aktionen, const std::function<void(int)>& klick);
    // The "&Bearbeiten" menu both editors begin with (the row block, the
    // rows, the field above), then `weitere`.
    static std::vector<Punkt> BearbeitenPunkte(std::initializer_list<Punkt> weitere);
    // "&?" in the menu bar: the help on this window.
    void HilfeAnlegen();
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
    // The key code and shift state a moving toolbar button sends (ID_HOME, ID_PGUP, ID_PGDN, ID_END).
    static std::optional<std::pair<int, int>> BewegungsTaste(const QString& key);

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
    zk::grid::GridEditController* edit_ = nullptr;
    QGridLayout* kopf_ = nullptr;  // the header panel's captions and values
    bool geschlossen_ = false;
};

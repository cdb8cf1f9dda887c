// The delivery-note line editor "Lieferschein erfassen": the lines of one
// note in a grid of 12 columns under the floating input box, the note's
// number, date, sender, recipient, shipping and clerk above it, the current
// price list below it, menus, a toolbar with two chain indicators and the
// pop-up menu of the input box.
//
// The window holds the widgets; the note, its lines and the commands are
// Zk4LiefErfLogik's; the frame is the line editors' ZeilenEditorRahmen. It is
// opened by Zk4LiefErfFenster (through zk::DokumentFensterVon<zk::fenster::LieferZeilen>),
// lives in the main window's window area and shows the opener's window again
// when it closes; closing always saves.
#pragma once

#include <QKeyCombination>

#include <memory>
#include <vector>

#include "deliverynotes/core/Zk4LiefErfLogik.h"
#include "positions/ui/ZeilenEditorRahmen.h"

class QCloseEvent;

class Zk4LiefErfFrm : public ZeilenEditorRahmen {
    Q_OBJECT
public:
    explicit Zk4LiefErfFrm(QWidget* parent = nullptr);
    ~Zk4LiefErfFrm() override;

    // Opens the note; false (a file or the header could not be read) leaves nothing open.
    bool Form_Load();

    Zk4LiefErfLogik& logik() { return *logik_; }

    // An item of the pop-up menu: the searches run their rows of the command table.
    void menPupUpClick(int index);
    // MenueStatusSetzen and ZusatzAnzeigeSetzen.
    void MenueStatusSetzen();
    void ZusatzAnzeigeSetzen();

    // The menus' items and separators by place, built from the command table.
    QAction* menBearbeiten[14] = {};
    QAction* menSuchen[3] = {};
    QAction* menPupUp[8] = {};
    QLabel* Lk[12] = {};

protected:
    bool Geladen() const override { return logik_ && logik_->geladen(); }
    void ZelleVerlassen() override;
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The command table (Zk4LiefErfBefehle.cpp): every command of the
    // menus, the toolbar and the grid's keys, once.
    std::vector<zk::BefehlsZeile> BefehlsZeilen();
    void MenuesAufbauen();
    void SymbolleisteAufbauen();
    void KopfZeigen();
    // A key of the input box after the common rules of input boxes; true when it was taken.
    bool TasteUnten(QKeyCombination taste);
    void Befehl(Zk4LiefErfLogik::Befehl befehl);
    bool PopupZeigen(const QPoint& wo);
    int SichtbareZeilen() const;
    void BlockModus(int modus);
    void ZeilenTypListe();
    void ArtikelSuchen(int index);
    void TextbausteinSuchen();
    void Listenauswahl();
    // "&Zwischendurch speichern".
    void ZwischendurchSpeichern();
    // The search `index` (0 by number, 1 by text, 2 the text module) for the active cell.
    void Suchen(int index);
    void Drucken();
    void AdressenBearbeiten();
    Zk4LiefErfLogik::Fenster Fenster();

    std::unique_ptr<Zk4LiefErfLogik> logik_;
    std::unique_ptr<QObject> adressen_;  // the address window, once this window used it
};

// The purchase-order list "Bestellungen": the purchase orders of the current
// project, one row a purchase-order header, as a child window of the main
// window.
//
// Built as the quote and order lists on the list frame with the part of the
// print and data-exchange menus (ListenMenueTeil): the fourteen columns under their group captions
// (Zk4BestListeLogik), the command table (edit menu, keys, toolbar), the list
// commands (zk::DokumentListenBefehle) run for purchase orders with their
// copy rules, and a quote copied into a new purchase order ("Anbot
// kopieren", Shift+F4) through the copy-source dialog of the dialog registry. A click on a column caption
// sorts, descending first; a click on a group caption does nothing. The
// header window is zk::DokumentFensterVon<zk::fenster::BestellKopf>, the
// position editor (kind 3) is zk::PositionenEditor; the list hides itself while they
// are open and, shown again, fills the active row again, or loads the whole
// list when the purchase-order file grew or shrank meanwhile.
#pragma once

#include "documents/ui/DokumentListeRahmen.h"
#include "documents/ui/ListenBefehlsTeil.h"
#include "documents/ui/ListenMenueTeil.h"
#include "purchaseorders/core/BestellungAusAnbot.h"

class Zk4BestListeFrm : public DokumentListeRahmen {
    Q_OBJECT
    // The parts beside the frame, made first: members below refer into them.
    ListenBefehlsTeil befehle_;
    ListenMenueTeil menues_;

public:
    explicit Zk4BestListeFrm(QWidget* parent = nullptr);
    ~Zk4BestListeFrm() override;

    // A click on caption row `kopfZeile` (0 the group captions) of column `col`.
    void KopfKlick(int kopfZeile, int col);
    // The header window unloaded: the active row again, or the list.
    Q_SLOT void eZk4BestKopfFrm_OnFormUnload();

    void ZeileAnzeigen(qint32 satzNr, int row) override;
    bool NeuesDokument(const zk::KopfFuellen& fuellen) override;

    // The edit items by place, the data-exchange and print menus (the menu part's).
    QAction* const* const menBA = menues_.menBA;
    QMenu*& menDatAust = menues_.menDatAust;
    QMenu*& menDr = menues_.menDr;

    static const QString kAdressen;
    static const QString kKopieQuelle;

protected:
    void ZeileDoppelklick(int row) override;
    void SpaltenEinrichten() override;
    void NachAktivierung() override { menues_.NachAktivierung(); }
    void Entladen() override { menues_.Entladen(); }
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The command table (Zk4BestListeFrmBefehle.cpp): the edit menu's groups
    // create, copy, delete | header window, positions | copy a quote |
    // long-text font | write protection on/off; the keys and toolbar keys.
    std::vector<zk::BefehlsZeile> Befehle();
    // The create step's result shown: the list loaded, the new purchase order active.
    void Anlegen();
    void Kopieren();
    void KopfdatenOeffnen();
    void PositionenOeffnen();
    void AnbotKopieren();
};

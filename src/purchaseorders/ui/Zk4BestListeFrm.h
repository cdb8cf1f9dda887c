// The purchase-order list "Bestellungen": the purchase orders of the current
// project, one row a purchase-order header, as a child window of the main
// window.
//
// Built as the quote and order lists over the frame of the lists with print
// and data-exchange menus (MenueListenRahmen): the fourteen columns under their group captions
// (Zk4BestListeLogik), the command table (edit menu, keys, toolbar), the list
// commands (zk::DokumentListenBefehle) run for purchase orders with their
// copy rules, and a quote copied into a new purchase order ("Anbot
// kopieren", Shift+F4) through the copy-source dialog of the dialog registry. A click on a column caption
// sorts, descending first; a click on a group caption does nothing. The
// header window ("Zk4BestKopfFrm") and the position editor ("Zk4AnReErfFrm",
// kind 3) come from the dialog registry; the list hides itself while they
// are open and, shown again, fills the active row again, or loads the whole
// list when the purchase-order file grew or shrank meanwhile.
#pragma once

#include "documents/ui/MenueListenRahmen.h"
#include "purchaseorders/core/BestellungAusAnbot.h"

class Zk4BestListeFrm : public MenueListenRahmen {
    Q_OBJECT
public:
    explicit Zk4BestListeFrm(QWidget* parent = nullptr);
    ~Zk4BestListeFrm() override;

    // A click on caption row `kopfZeile` (0 the group captions) of column `col`.
    void KopfKlick(int kopfZeile, int col);
    // The header window unloaded: the active row again, or the list.
    Q_SLOT void eZk4BestKopfFrm_OnFormUnload();

    void ZeileAnzeigen(qint32 satzNr, int row) override;
    bool NeuesDokument(const zk::KopfFuellen& fuellen) override;

    static const QString kKopfFenster;
    static const QString kPositionen;
    static const QString kAdressen;
    static const QString kKopieQuelle;

protected:
    void ZeileDoppelklick(int row) override;
    void SpaltenEinrichten() override;
    DokumentListeRegeln::Schutz SchutzDerZeilen() override;
    void UmgebungErgaenzen(zk::BefehlsUmgebung& umgebung) override;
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

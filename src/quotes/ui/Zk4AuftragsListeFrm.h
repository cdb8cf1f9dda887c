// The order list "Auftragsliste": the orders of the current project, one row
// an order header, as a child window of the main window.
//
// Built as the quote list on the list frame with the parts the two share
// (AnbotsListenTeil, ListenMenueTeil): the order columns
// (Zk4AuftragsListeLogik), its command table (edit menu, keys, toolbar), the commands of the quote list run
// for orders (zk::quotes::AnbotsBefehle over the order files) and the order made from a quote ("Anbot
// kopieren", Shift+F4, through the copy-source dialog). The order header window is
// zk::DokumentFensterVon<zk::fenster::AuftragsKopf>, the position editor (kind 6) is
// zk::PositionenEditor; the list hides itself while they are open. When the header window unloads, and when
// the list is active again after the position editor, the active row is filled again, or the whole list
// loaded when the order file grew or shrank.
#pragma once

#include <memory>

#include "documents/ui/DokumentListeRahmen.h"
#include "documents/ui/ListenMenueTeil.h"
#include "quotes/ui/AnbotsListenTeil.h"

class Zk4AuftragsListeFrm : public DokumentListeRahmen {
    Q_OBJECT
    // The parts beside the frame, made first: members below refer into them.
    AnbotsListenTeil anbote_;
    ListenMenueTeil menues_;

public:
    explicit Zk4AuftragsListeFrm(QWidget* parent = nullptr);
    ~Zk4AuftragsListeFrm() override;

    // The order header window unloaded: the active row again, or the list.
    Q_SLOT void eZk4AuftragsKopfFrm_OnFormUnload();

    void ZeileAnzeigen(qint32 satzNr, int row) override;
    bool NeuesDokument(const zk::KopfFuellen& fuellen) override;

    // The edit items by place, the data-exchange and print menus (the menu part's).
    QAction* const* const menBA = menues_.menBA;
    QMenu*& menDatAust = menues_.menDatAust;
    QMenu*& menDr = menues_.menDr;

    // The last record number of the order file when the header window opened.
    qint32 AnzahlVorher() const { return anzahlVorher_; }

    static const QString kAdressen;

protected:
    void ZeileDoppelklick(int row) override;
    void NachAktivierung() override { menues_.NachAktivierung(); }
    void Entladen() override { menues_.Entladen(); }

private:
    // The command table (Zk4AuftragsListeFrmBefehle.cpp): the edit menu's
    // groups create, copy, delete | header window, positions | order from a
    // quote | long-text font | write protection on/off; the keys and toolbar keys.
    std::vector<zk::BefehlsZeile> Befehle();
    // The create step's result shown: the list loaded, the new order active.
    void AuftragAnlegen();
    void AuftragKopieren();
    void AuftragLoeschen();
    void KopfdatenOeffnen();
    void PositionenOeffnen();
    void AuftragAusAnbot();
    zk::quotes::AnbotsBefehle& befehle() { return anbote_.befehle(); }

    qint32 anzahlVorher_ = 0;
};

// The part of a document list (quotes, orders, purchase orders) that runs
// the shared list commands (zk::DokumentListenBefehle, or a kind's commands
// built on them) over the list's files: the lists' one connection of
// commands and files (ListenFenster::Befehlsanschluss) with the create,
// copy and delete steps and the row shown afterwards.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "documents/core/DokumentListenBefehle.h"
#include "documents/core/ListenBefehlsTypen.h"
#include "documents/ui/ListenBefehle.h"

class DokumentListeRahmen;

class ListenBefehlsTeil
    : public ListenFenster::Befehlsanschluss<zk::DokumentListenBefehle, zk::ListenDateien> {
public:
    using Anschluss = ListenFenster::Befehlsanschluss<zk::DokumentListenBefehle, zk::ListenDateien>;
    // `machen`: the kind's commands (empty: the shared ones); `ergaenzen`:
    // what the kind adds to the surroundings (the rules of its copies).
    explicit ListenBefehlsTeil(DokumentListeRahmen& liste, Machen machen = {},
                               std::function<void(zk::BefehlsUmgebung&)> ergaenzen = {});
    ~ListenBefehlsTeil();

    // The commands as the list runs them (their files follow the list's).
    zk::DokumentListenBefehle& befehle() { return holen(liste_); }

    // The commands' files taken from the frame's, and given back after a command.
    void DateienHolen() { Anschluss::DateienHolen(liste_); }
    void DateienZurueck() { Anschluss::DateienZurueck(liste_); }
    // A document the commands created (`e`) made the list's active row: the
    // list loaded again and the row of its number sought; the grid keeps the focus.
    void NeuZeigen(const zk::AnlegenErgebnis& e);
    // Creates a document under the number box's caption `titel`, completed
    // by `fuellen` before it goes in, and shows it; false when none was created.
    bool NeuesDokumentAnlegen(const QString& titel, const zk::KopfFuellen& fuellen);
    // The active row's document copied under a new number, the copy shown.
    void AktiveKopieren();
    // The active row, or the marked rows that are shown, deleted
    // (ListenFenster::ZeilenLoeschen); the row below becomes active.
    void ZeilenLoeschen();
    // The marked rows' write protection set (`ein`) or taken away.
    void SchutzSchalten(bool ein);

private:
    DokumentListeRahmen& liste_;
};

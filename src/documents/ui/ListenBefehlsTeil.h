// The part of a document list (quotes, orders, purchase orders) that runs
// the shared list commands (zk::DokumentListenBefehle, or a kind's commands
// built on them) over the list's files: the commands made on first use
// with the kind's surroundings, the files handed to them before a command
// and taken back after it, and the create, copy and delete steps with the
// row shown afterwards.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "documents/core/DokumentListenBefehle.h"
#include "documents/core/ListenBefehlsTypen.h"

class DokumentListeRahmen;

class ListenBefehlsTeil {
public:
    // Makes the commands over `dateien` with `umgebung`.
    using Machen = std::function<std::unique_ptr<zk::DokumentListenBefehle>(
        zk::ListenDateien& dateien, const zk::BefehlsUmgebung& umgebung)>;
    // `machen`: the kind's commands (empty: the shared ones); `ergaenzen`:
    // what the kind adds to the surroundings (the rules of its copies).
    explicit ListenBefehlsTeil(DokumentListeRahmen& liste, Machen machen = {},
                               std::function<void(zk::BefehlsUmgebung&)> ergaenzen = {});
    ~ListenBefehlsTeil();

    // The commands as the list runs them (their files follow the list's).
    zk::DokumentListenBefehle& befehle();

    // The commands' files taken from the frame's, and given back after a command.
    void DateienHolen();
    void DateienZurueck();
    // A document the commands created (`e`) made the list's active row: the
    // list loaded again and the row of its number sought; the grid keeps the focus.
    void NeuZeigen(const zk::AnlegenErgebnis& e);
    // Creates a document under the number box's caption `titel`, completed
    // by `fuellen` before it goes in, and shows it; false when none was created.
    bool NeuesDokumentAnlegen(const QString& titel, const zk::KopfFuellen& fuellen);
    // The active row's document copied under a new number, the copy shown.
    void AktiveKopieren();
    // The active row, or the marked rows, deleted; the row below becomes active.
    void ZeilenLoeschen();
    // The marked rows' write protection set (`ein`) or taken away.
    void SchutzSchalten(bool ein);

    zk::ListenDateien dateien;

private:
    DokumentListeRahmen& liste_;
    Machen machen_;
    std::function<void(zk::BefehlsUmgebung&)> ergaenzen_;
    std::unique_ptr<zk::DokumentListenBefehle> befehle_;
};

// The document list that runs the shared list commands
// (zk::DokumentListenBefehle) over its files: the commands made once with the
// kind's surroundings, the files handed to them before a command and taken
// back after it, the active and marked rows as the commands want them, and
// the create, copy and delete steps with the row shown afterwards.
//
// A kind whose commands add its own derives its commands from
// DokumentListenBefehle and makes them in BefehleMachen(); a kind with its
// own copy rules adds them in UmgebungErgaenzen().
#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "documents/core/DokumentListenBefehle.h"
#include "documents/core/DokumentListenFenster.h"
#include "documents/core/ListenBefehlsTypen.h"
#include "documents/ui/DokumentListeRahmen.h"

class BefehlsListenRahmen : public DokumentListeRahmen {
    Q_OBJECT
public:
    BefehlsListenRahmen(Einrichtung einrichtung, QWidget* parent);
    ~BefehlsListenRahmen() override;

    // The commands as the window runs them (their files follow the window's).
    zk::DokumentListenBefehle& befehle();

protected:
    // The commands over `dateien` with `umgebung`; the shared ones unless a
    // kind adds its own.
    virtual std::unique_ptr<zk::DokumentListenBefehle> BefehleMachen(zk::ListenDateien& dateien,
                                                                     const zk::BefehlsUmgebung& umgebung);
    // What a list of another kind adds to its commands' surroundings (the
    // rules of its copies) before they are made; nothing by default.
    virtual void UmgebungErgaenzen(zk::BefehlsUmgebung& umgebung) { (void)umgebung; }

    zk::ListenZeile AktiveZeile();
    std::vector<zk::ListenZeile> MarkierteZeilen();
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

    zk::ListenDateien dateien_;

private:
    std::unique_ptr<zk::DokumentListenBefehle> befehle_;
};

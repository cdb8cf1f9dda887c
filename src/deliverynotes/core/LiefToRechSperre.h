// One invoice run from delivery notes per project at a time: the run holds
// an open-file-description lock on the first byte of a file beside the
// project's delivery-note file (`stamm` + ".VL") from before it settles a
// killed run's journal until it ends, with its user's code written in the
// file. A second desk's run finds the lock held and is told who runs; it
// collects no note, so no note goes into two invoices. A run that dies
// frees the lock with its process; the file itself stays, since a file
// removed while another desk opens it would give two desks two locks.
#pragma once

#include <QString>

namespace zk::deliverynotes {

class LiefToRechSperre {
public:
    enum class Stand {
        Gehalten,  // this run holds the lock
        Belegt,    // another run holds it: `inhaber` names its user when it could be read
        Fehler     // the file could not be made or locked (traced)
    };

    // Tries once, without waiting, to take the lock of the project whose
    // delivery-note file is `stamm`, for the user `benutzer`.
    LiefToRechSperre(const QString& stamm, const QString& benutzer);
    ~LiefToRechSperre();
    LiefToRechSperre(const LiefToRechSperre&) = delete;
    LiefToRechSperre& operator=(const LiefToRechSperre&) = delete;

    Stand stand() const { return stand_; }
    const QString& inhaber() const { return inhaber_; }
    // The message for a run that found the lock held, else empty.
    QString Meldung() const;

private:
    int fd_ = -1;
    Stand stand_ = Stand::Fehler;
    QString inhaber_;
};

}  // namespace zk::deliverynotes

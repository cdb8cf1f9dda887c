// What the logic of every header window without an edit lock (delivery
// notes, appointments) does alike, beside what every header logic has
// (KopfLogikGrund): the header read without a lock, at the record that
// holds its number now (the first time record pCurrSaNr as it stands), the
// user told once when the document meant is gone, and the activation that
// reads the header the first time and again after the window handed it on
// (NeuLesen(): the line editor, the address editor), else keeps what the
// user typed.
//
// A kind's logic derives from it and keeps its values, its fields and its
// own save: these documents carry no lock field, so a save checks under
// the record's lock what another desk changed meanwhile.
#pragma once

#include <QString>

#include <optional>

#include "documents/core/DokumentKopf.h"
#include "documents/core/KopfBausteine.h"
#include "documents/core/KopfLogikGrund.h"

namespace zk {

class KopfLogikOhneSperre : public KopfLogikGrund {
public:
    // The window handed the document on (to the line editor, the address
    // editor): its next activation reads the header anew.
    void NeuLesen() { neuLesen_ = true; }

protected:
    // The kind `art` (DokumentArt); a header that is gone is traced under
    // `modul` as "<wort> <number> fehlt", and the first load tells the user
    // so by message `fehlt`.
    KopfLogikOhneSperre(qint16 art, QString modul, QString wort, QString fehlt);
    ~KopfLogikOhneSperre();

    // The window became active: `lesen()` reads at the first activation and
    // after NeuLesen() (then cleared), else Unveraendert.
    template <class Lesen>
    Geladen Aktivieren(const Lesen& lesen) {
        return KopfBausteine::Aktivieren(geladen(), neuLesen_, Geladen::Unveraendert, lesen);
    }
    // Reads the header into `kopf` without a lock: Ja (the logic counts as
    // loaded, the document's number is the header's), Fehlt (the user told
    // on the first load) or Fehler (also while the files are not open).
    Geladen KopfOhneSperreHolen(std::optional<modZk4_01::DokumentKopf>& kopf);

private:
    const QString modul_;
    const QString wort_;
    const QString fehlt_;
    bool neuLesen_ = false;
};

}  // namespace zk

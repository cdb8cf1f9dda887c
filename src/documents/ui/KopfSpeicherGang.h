// The lock-and-save course of a header window with an edit lock (quotes,
// orders, invoices, purchase orders) as a part of the window: its logic
// (KopfLogikBasis: the header read under the user's lock, written back with
// the fields changed since the load), whether the header is only read, and
// the course of the commands that save in between and then open another
// window: the positions (F9) and the address editor ("ID_ADR"). After the
// save the window goes on only where the header was written or is only
// read; else the document is gone, taken by another user or not written,
// and the window stays (the user was told). It asks the window's other parts
// what it needs: the field table for the customer's match code, the texts
// for their change marks (where the kind's save writes the texts, they count
// as unchanged afterwards). Where the kind's next activation must read the
// header anew after an editor, the part marks so once the editor is made,
// and the window's activation asks it (neuLesen()).
#pragma once

#include <QString>

#include <memory>

#include "documents/core/KopfLogikBasis.h"

class KopfFelder;
class KopfTexte;
class QObject;
class QWidget;

class KopfSpeicherGang {
public:
    using Gespeichert = zk::KopfLogikBasis::Gespeichert;

    struct Regeln {
        qint16 art = 0;  // the document kind the position editor opens (DokumentArt)
        // Once the position editor, the address editor is made, the next
        // activation reads the header anew (else the kind's save sees to it).
        bool neuLesenNachPositionen = false;
        bool neuLesenNachAdressen = false;
        // The kind's save writes the texts: after the positions' save they
        // count as unchanged, after the address editor's where the header was written.
        bool texteGeschrieben = false;
    };

    // The window's logic (which outlives the part) and the index of the
    // customer box in the field table, whose match code the address editor starts at.
    void anlegen(const zk::KopfLogikBasis& logik, int kundenFeld, Regeln regeln);
    bool da() const { return logik_ != nullptr; }
    // Held by another user or write-protected: nothing is written.
    bool nurLesen() const { return logik_ && logik_->nurLesen(); }
    // The header's record as the logic last found it (it follows the document when it moves).
    qint32 satzNr() const { return logik_ ? logik_->pCurrSaNr : 0; }

    // The positions after the save `g`: where it goes on, the position
    // editor opens for the document at `satzNr` from `fenster`. True when it went on.
    bool positionen(QWidget& fenster, Gespeichert g, KopfTexte& texte, qint32 satzNr);
    // The address editor after the save `g`: where it goes on, it opens into
    // `editor` at the match code the customer box of `felder` holds. True when it went on.
    bool adressen(std::unique_ptr<QObject>& editor, Gespeichert g, const KopfFelder& felder,
                  KopfTexte& texte);
    // Whether the activation now reads the header anew (an editor the rules
    // name was made since the last activation); asking clears the mark.
    bool neuLesen();

private:
    // Whether a save in between that came to `g` goes on to its editor.
    static bool weiter(Gespeichert g);

    const zk::KopfLogikBasis* logik_ = nullptr;
    int kundenFeld_ = -1;
    Regeln regeln_;
    bool neuLesen_ = false;
};

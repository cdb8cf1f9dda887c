// The logic of the purchase-order header window Zk4BestKopfFrm: loading one
// header of the project's purchase-order file under the user's lock into the
// window's values, saving them back, the three header texts read when the
// text tab opens and written when it is left, and the take-over of an
// address into one of the three address blocks.
//
// The window holds the record number of its purchase order (`pCurrSaNr`);
// the header is read at the first activation and again only after the
// window saved it to open the position editor or the address editor
// (`KopfNeuLaden`), each time at the record that holds the number now, so a
// header moved by another copy of the program is still found and what the
// user typed survives a switch to another window. The lock taken at loading
// stays through those saves; every close removes the user's own mark (also
// from the read-only view, where nothing else is written), "&Abbrechen"
// writing nothing but the lock field. A header held by another user or
// write-protected opens read-only. What every header with an edit lock does
// alike comes from KopfLogikBasis.
#pragma once

#include <QList>
#include <QString>

#include <array>
#include <memory>

#include "documents/core/DokumentKopf.h"
#include "documents/core/KopfBausteine.h"
#include "documents/core/KopfLogikBasis.h"
#include "purchaseorders/core/BestKopfFelder.h"
#include "purchaseorders/core/BestKopfRegeln.h"

// One header text as the window hands it to the save: its plain text (for
// the empty test), its content to store (RTF, empty when the control is
// empty or holds a line end only), its change mark, and whether the control
// holds the text the tab's opening loaded (a control reset by an earlier
// save holds nothing of it: such a text is passed over, its start kept).
struct BestKopfText {
    QString klar;
    QString inhalt;
    bool geaendert = false;
    bool imFenster = true;
};

class Zk4BestKopfLogik : public zk::KopfLogikBasis {
public:
    // What became of one header text at the save.
    enum class Text {
        Unveraendert,  // no change mark: nothing written, its chain start kept
        Leer,          // empty: its chain start is 0 now, nothing written
        Geschrieben,   // written through its block list, its chain start the first block
        Abgelehnt,     // not written (the storage layer or a message said why): the old
                       // chain start stays, the window keeps the text and its change mark
    };

    Zk4BestKopfLogik();

    bool SpeichernBeimSchliessen = true;  // "&Abbrechen" sets it false, "&Ok" true
    bool KopfNeuLaden = false;            // the window saved for F9 or "ID_ADR": the next activation loads

    // The window became active: loads at the first activation and when
    // KopfNeuLaden is set (then clears it), else Unveraendert.
    Geladen aktivieren(BestKopfWerte& werte);
    // Reads the header, takes the lock, fills `werte`.
    Geladen KopfLesen(BestKopfWerte& werte);
    // Takes `werte` into the header and, with SpeichernBeimSchliessen and not
    // read-only, writes it with the chain starts the text save set; otherwise
    // (at a close) removes only the user's own mark.
    Gespeichert KopfSchreiben(const BestKopfWerte& werte, Anlass anlass);

    // The three header texts from their chains (the text tab opened), each
    // through a fresh block list from its chain start; a damaged chain gives
    // what could be read (the storage layer said so) and is not written over
    // unless the user changes the text.
    std::array<QString, BestKopfRegeln::kTexte> TexteLesen();
    // The three texts back (the text tab left): an empty one sets its chain
    // start to 0; a changed one is written as its chain, reusing its blocks.
    // Nothing is written for a read-only header or one no longer in the file.
    std::array<Text, BestKopfRegeln::kTexte> TexteSchreiben(
        const std::array<BestKopfText, BestKopfRegeln::kTexte>& texte);

    // Chk1 follows Chk at loading: enabled only while Chk is ticked (never read-only).
    bool Chk1Frei() const;

    // Takes address record `satzNr` into block `block` (1..3) of `werte`:
    // number, VAT number (blocks 2, 3), name lines 1 and 2, the third name
    // line emptied, street, postcode, place line 1, country code and name;
    // place line 2 stays. False when the address store could not be opened;
    // another block opens and closes the store and changes nothing.
    bool AdresseUebernehmen(int block, qint32 satzNr, BestKopfWerte& werte);
    // The record number of address `match` when it differs from `beimEintritt`
    // and is not blank (the typed number's take-over), else 0.
    static qint32 GetippteAdresse(const QString& match, const QString& beimEintritt);

private:
    // The block lists of the three texts as their last load read them, and
    // whether that load found the chain damaged.
    std::array<QList<qint32>, BestKopfRegeln::kTexte> bloecke_{
        KopfBausteine::Bloecke(), KopfBausteine::Bloecke(), KopfBausteine::Bloecke()};
    std::array<bool, BestKopfRegeln::kTexte> beschaedigt_{};
};

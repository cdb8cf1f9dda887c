// What the logic of every header window with an edit lock (quotes, orders,
// invoices, purchase orders) does alike: the project's header file of its
// kind and continuation file, the header of one document read under the
// user's lock at the record that holds its number now, the user's own lock
// removed on Cancel, the check that the document is still in the file before
// a chain is written, the header written back, the header texts read and
// written through their block lists, the address taken over from the
// register, and the names of a country and of a building-site address.
//
// A kind's logic derives from it and keeps only what differs: its values,
// its fields and texts, its own rules. What a load and a save came to is
// the same for every kind (Geladen, Gespeichert); messages name the kind by
// its KopfNamen. The files, the address store, the document meant and the
// country names it shares with the logics without a lock (KopfLogikGrund).
#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <optional>

#include "documents/core/DokumentKopf.h"
#include "documents/core/KopfBausteine.h"
#include "documents/core/KopfLogikGrund.h"

class ADRV3Cls;

namespace zk {

class KopfLogikBasis : public KopfLogikGrund {
public:
    // What a load came to (KopfLogikGrund::Geladen): Ja read-only or not
    // (nurLesen()); Fehlt with the message shown.

    // Why a save runs.
    enum class Anlass {
        Zwischendurch,  // F9, "ID_ADR", an export: the window stays open, the lock stays
        Schliessen,     // Ok, the close box, Cancel: the user's own lock is removed
    };
    // What a save came to.
    enum class Gespeichert {
        Ja,         // the header (and the texts due) were written
        NurSperre,  // Cancel, or closing a read-only view: only the user's own lock was removed
        NurLesen,   // read-only window that stays: nothing written
        Fehlt,      // the document is no longer in the file: message shown, nothing written
        Gesperrt,   // another user took the header meanwhile: message shown, nothing written
        Fehler,     // a write failed (the storage layer reported it)
    };

    // One header text: the letter of its chain and the header field holding its first block.
    struct TextKette {
        const char* buchstabe;
        const char* feld;
    };

    // The kind `art` (DokumentArt), named in traces and messages by `namen`.
    KopfLogikBasis(qint16 art, KopfBausteine::KopfNamen namen);
    ~KopfLogikBasis();

    // Held by another user or write-protected: nothing is written.
    bool nurLesen() const;
    // The header as loaded and last saved.
    const modZk4_01::DokumentKopf* kopf() const;

    // The first name line of the address with match code `match`; empty when none.
    static QString BauvorhabenName(const QString& match);

protected:
    // The fields of an address the take-over copies, right-trimmed.
    struct Adresse {
        QString nr, uid, nam1, nam2, nam3, str, plz, ort, land, kategorie, seit;
    };

    // The continuation file while open.
    KopfBausteine::Datei& z5f();
    // The loaded header (only after a load that came to Ja).
    modZk4_01::DokumentKopf& geladenerKopf();

    // The window became active: `lesen()` loads at the first activation and
    // when `neuLaden` is set (then cleared), else Unveraendert.
    template <class Lesen>
    Geladen Aktivieren(bool& neuLaden, const Lesen& lesen) {
        if (geladen() && !neuLaden) return Geladen::Unveraendert;
        const Geladen g = lesen();
        neuLaden = false;
        return g;
    }
    // Reads the header (the first load the record pCurrSaNr, later the one
    // that holds its number now) and takes the lock: Ja, Fehlt or Fehler.
    Geladen KopfHolen();
    // A kind's read of its values: the header fetched and locked
    // (KopfHolen()); where that came to Ja, `werte` starts afresh and
    // `lesen(kopf, felder)` takes the values from the header and its fields
    // (KopfBausteine::Felder). What the fetch came to.
    template <class Werte, class Lesen>
    Geladen KopfLesenIn(Werte& werte, const Lesen& lesen) {
        const Geladen g = KopfHolen();
        if (g != Geladen::Ja) return g;
        const modZk4_01::DokumentKopf& k = geladenerKopf();
        werte = Werte{};
        lesen(k, KopfBausteine::Felder{k});
        return Geladen::Ja;
    }
    // Cancel: only the user's own lock goes, from the record and the loaded
    // header: NurSperre, Fehlt (message shown) or Fehler.
    Gespeichert SperreEntfernen();
    // Whether the document is still in the file before a chain is written
    // (the blocks of a deleted one may belong to another document by now):
    // Ja (`aufDisk`, when given, holds it as it stands), Fehlt (message
    // shown) or Fehler.
    Gespeichert NochDa(std::optional<modZk4_01::DokumentKopf>* aufDisk = nullptr);
    // Writes back the fields `neu` changed against the header as loaded (or
    // last written) over the record as it stands, so what another path wrote
    // into other fields meanwhile (a run's status or mark) stays; the user's
    // own lock goes on close (`schliessen`). On Ja the loaded header and the
    // base of the next save are `neu` (what the window holds; the record as
    // written is read at the next load): a later save writes only what the
    // user changed since.
    Gespeichert Ablegen(modZk4_01::DokumentKopf neu, bool schliessen);

    // Reads text `kette` of the loaded header through `bloecke` (made from
    // its chain start). False, traced, when the chain is damaged (what was
    // read is in `text`).
    bool TextKetteLesen(const TextKette& kette, QList<qint32>& bloecke, QString& text);
    // Writes `text` as text `kette` of `neu` through `bloecke`, reusing its
    // blocks: a blank text sets the chain start to 0; a text the chain
    // writer refuses keeps the old start (the storage layer said why). True
    // when the chain start is what `text` asks for.
    bool TextKetteSchreiben(const TextKette& kette, modZk4_01::DokumentKopf& neu, QList<qint32>& bloecke,
                            const QString& text);

    // Reads address record `satzNr` of the register; false when the store
    // could not be opened.
    bool AdresseLesen(qint32 satzNr, Adresse& adresse);

private:
    struct Zustand;
    std::unique_ptr<Zustand> z_;
};

}  // namespace zk

// What the logic of every header window has, with an edit lock or without:
// the kind, the project's header file of that kind and the continuation
// file (.Z5F), the address store, the document the opener means (its record
// and number) and whether it was read, the country names.
//
// The two families stand on it: KopfLogikBasis, the logics with an edit
// lock (quotes, orders, invoices, purchase orders), and
// KopfLogikOhneSperre, those without (delivery notes, appointments). What a
// load came to (Geladen) is the same for all of them.
#pragma once

#include <QString>

#include <memory>

#include "documents/core/KopfBausteine.h"

class ADRV3Cls;

namespace modZk4_01 {
struct DokumentArtInfo;
}

namespace zk {

class KopfLogikGrund {
public:
    // What a load came to.
    enum class Geladen {
        Ja,            // the values are the header's
        Unveraendert,  // not due: the window keeps what the user typed
        Fehlt,         // the document is no longer in the file (nothing read)
        Fehler,        // a file could not be read (the storage layer reported it)
    };

    KopfLogikGrund(const KopfLogikGrund&) = delete;
    KopfLogikGrund& operator=(const KopfLogikGrund&) = delete;

    qint32 pCurrSaNr = 0;  // the header's record; follows the document when it moves
    // The number of the document the opener means (its list row's): the
    // first load takes the record that holds it now, wherever other desks
    // moved it, and tells the user when it is gone. Without one the first
    // load takes record pCurrSaNr as it stands. Only before the first load.
    void NummerVorgeben(const QString& nummer);

    // The project's header file of the kind and its continuation file;
    // false (nothing left open) when one could not be opened.
    bool oeffnen();
    // A channel open before the window opened it stays open.
    void schliessen();
    bool offen() const;
    // The header file's channel while open, 0 otherwise.
    qint16 kopfKanal() const;

    // Read at least once.
    bool geladen() const;
    // The document's number as stored (padded); empty before the first load
    // unless the opener gave one.
    QString nummer() const;

    // The country name of `code` in the interface language, right-trimmed;
    // empty for a blank or unknown code.
    QString LaenderName(const QString& code) const;

    // The window's address store (created with the logic).
    ADRV3Cls& adressen();

protected:
    // The kind `art` (DokumentArt).
    explicit KopfLogikGrund(qint16 art);
    ~KopfLogikGrund();

    const modZk4_01::DokumentArtInfo& art() const;
    KopfBausteine::Dateien& dateien();
    // The number a load looks for, and takes as the document's once read.
    QString& dokumentNummer();
    // The first load is done: the logic counts as loaded from now on.
    void alsGeladen();

private:
    struct Daten;
    std::unique_ptr<Daten> g_;
};

}  // namespace zk

// Writing an address from the customer administration: under the address's
// edit lock, and never over another user's mark.
//
// The record is read afresh once the lock is taken, the change runs on it,
// the record is written and the lock freed again (a lock this user held
// already, as the address editor does on its current address, stays).
#pragma once

#include <functional>

#include <QString>

class ADRV3Cls;

namespace zk::intern {

enum class AdrSchreiben {
    Geschrieben,   // changed and written
    Gesperrt,      // another user holds the address: nothing written
    Unveraendert,  // the change function left it as it was
    Fehler,        // gone, read-only, or the write failed
};

struct AdrSchreibErgebnis {
    AdrSchreiben stand = AdrSchreiben::Fehler;
    QString halter;  // the holder's user code when Gesperrt
};

// `adr` is open for writing; `satzNr` the address's record. `aendern` gets
// the store with the address as the file holds it and returns true to have it written.
AdrSchreibErgebnis AdresseUnterSperre(ADRV3Cls& adr, qint32 satzNr,
                                      const std::function<bool(ADRV3Cls&)>& aendern);

// "Achtung: dieser Datensatz wird gerade von " + holder + " Bearbeitet".
QString GesperrtText(const QString& halter);

}  // namespace zk::intern

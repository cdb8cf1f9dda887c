// The words the list commands (DokumentListenBefehle) use for the kind of
// their list: the number prompt, the word of the "already there" message, the
// copy's window title and the delete questions, for quotes, orders and
// purchase orders, and whether a new document of the kind dated before
// 31.03.2002 gets print options of its own.
#pragma once

#include <QString>

#include "documents/core/DokumentArten.h"

namespace zk::ListenArtTexte {

struct Texte {
    const char* nummerFrage;   // "Neue Anbotnummer eingeben"
    const char* nummerWort;    // "Anbotsnummer" (" ´...´ bereits vorhanden.")
    const char* anlegen;       // "Anbot anlegen"
    const char* kopierenVor;   // "Anbot ´" (the copy's title before the number)
    const char* kopierenNach;  // "´ kopieren"
    const char* frageEinzeln;  // "Wollen Sie das Anbot ´"
    const char* frageMehrere;  // "Wollen Sie die markierten Anbote wirklich löschen?"
    bool alteDruckOptionen;    // quotes and purchase orders: print options 5 and 30 of an old date as 0
};

// The words of kind `art` (modZk4_01::DokumentArt); a kind without a list of
// its own here has the quote's.
inline const Texte& Von(qint16 art) {
    static const Texte anbot{"Neue Anbotnummer eingeben",
                             "Anbotsnummer",
                             "Anbot anlegen",
                             "Anbot ´",
                             "´ kopieren",
                             "Wollen Sie das Anbot ´",
                             "Wollen Sie die markierten Anbote wirklich löschen?",
                             true};
    static const Texte auftrag{"Neue Auftragsnummer eingeben",
                               "Auftragsnummer",
                               "Auftrag anlegen",
                               "Auftrag '",
                               "' kopieren",
                               "Wollen Sie den Auftrag ´",
                               "Wollen Sie die markierten Aufträge wirklich löschen?",
                               false};
    static const Texte bestellung{"Neue Bestellungsnummer eingeben",
                                  "Bestellungsnummer",
                                  "Bestellung anlegen",
                                  "Bestellung ´",
                                  "´ kopieren",
                                  "Wollen Sie die Bestellung ´",
                                  "Wollen Sie die markierten Bestellungen wirklich löschen?",
                                  true};
    if (art == modZk4_01::DokumentArt::Bestellung) return bestellung;
    return art == modZk4_01::DokumentArt::Auftrag ? auftrag : anbot;
}

// The kind's row; the quote's for a number outside the kinds.
inline const modZk4_01::DokumentArtInfo& Info(qint16 art) {
    const modZk4_01::DokumentArtInfo* a = modZk4_01::DokumentArtVon(art);
    return a ? *a : *modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Anbot);
}

}  // namespace zk::ListenArtTexte

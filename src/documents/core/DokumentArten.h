// The six document kinds of a project and what the routines know of each:
// its header file, record length, key kind, positions chain and words.
#pragma once

#include <QString>

namespace modZk4_01 {

// The kinds by their numbers in the list, header and print windows.
namespace DokumentArt {
enum : qint16 { Anbot = 1, Rechnung = 2, Bestellung = 3, Lieferschein = 4, Termin = 5, Auftrag = 6 };
}

// Header records 2 to 5 are reserved; documents start at record 6.
inline constexpr qint32 kErsterDokumentSatz = 6;

struct DokumentArtInfo {
    qint16 art;            // DokumentArt
    const char* endung;    // extension of the header file, with the dot
    qint16 satzLaenge;     // record length of the header file
    qint16 schluesselArt;  // key kind of the storage layer
    const char* kette;     // letter of the positions chain, empty for none
    const char* wort;      // "Angebot", ... (the kind word of messages)
    const char* keinWort;  // "kein Angebot," (the first-document question)
    const char* objekt;    // "das erste Angebot"
    const char* nrWort;    // "Anbotnummer"
    const char* liste;     // class name of the list window
};

// The row of kind `art`, or nullptr for a number outside 1..6.
const DokumentArtInfo* DokumentArtVon(qint16 art);
// The row of key kind `schluesselArt` (100 .. 106), or nullptr.
const DokumentArtInfo* DokumentArtVonSchluessel(qint16 schluesselArt);

}  // namespace modZk4_01

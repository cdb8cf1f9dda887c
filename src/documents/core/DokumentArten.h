// The six document kinds of a project, each described once: its header file,
// record length and key kind, the header's field table and its fields by
// role, the chains the header owns, the letters of its positions chain and of
// its edit lock, and the words of its messages.
//
// Every offset comes from the header record's field table (DocumentRecords.h);
// a role the kind does not have is nullptr. DokumentKopf.h reads and writes a
// header of any kind by role over these rows.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <span>

#include "base/records/RecordLayout.h"

namespace modZk4_01 {

// The kinds by their numbers in the list, header and print windows.
namespace DokumentArt {
enum : qint16 { Anbot = 1, Rechnung = 2, Bestellung = 3, Lieferschein = 4, Termin = 5, Auftrag = 6 };
}

// Header records 2 to 5 are reserved; documents start at record 6.
inline constexpr qint32 kErsterDokumentSatz = 6;

// Line widths of the header's chains in the project's `.Z5F` (blocks of 160
// bytes): text chains owned by the document number, and chains without an
// owner key.
inline constexpr qint16 kTextKettenBreite = 139;
inline constexpr qint16 kDatenKettenBreite = 149;

// What a header field means, whatever its name and place in the kind's record.
enum class KopfRolle : std::uint8_t {
    Nr,     // document number, the key
    Titel,  // title
    Datum,  // document date (an appointment: the day it was entered)
    Zeit,   // time an appointment was entered
    KdNr,   // match code of the (first) address
    Name1,  // name lines of the (first) address
    Name2,
    Name3,
    Name4,
    Strasse,  // street
    Plz,      // postcode
    Ort1,     // town lines
    Ort2,
    Land,           // country code
    Zeichen,        // sign
    AusstellOrt,    // place of issue
    Mwst,           // VAT rate
    Waehrung,       // currency option
    Preisanzeige,   // price display
    Rundung,        // price rounding
    Betrag,         // total (invoice) amount
    Bezahlt,        // amount paid
    FremdWaehrung,  // foreign currency code
    Sperre,         // edit lock field
    Bits,           // flag bits
    Positionen,     // chain starts: the positions,
    DruckOptionen,  //   print options,
    DruckForm,      //   print form,
    Variablen,      //   calculation variables,
    Crm,            //   the CRM opportunity id
};
inline constexpr int kKopfRollen = int(KopfRolle::Crm) + 1;

// One chain a header owns: its start field, the letter of its blocks (the
// positions chain: the kind's `kette`), its line width, the most lines a copy
// takes (0: as many as it holds), whether the document number is the owner
// key, and whether a copy of the document takes it along (the CRM link stays
// behind).
struct DokumentKette {
    const GLTyp::FieldInfo* feld;
    const char* art;
    qint16 breite;
    qint16 zeilen;
    bool nrSchluessel;
    bool positionen;
    bool kopie;
};

struct DokumentArtInfo {
    qint16 art;                                // DokumentArt
    const char* endung;                        // extension of the header file, with the dot
    qint16 satzLaenge;                         // record length of the header file
    qint16 schluesselArt;                      // key kind of the storage layer
    const char* kette;                         // letter of the positions chain, empty for none
    const char* sperre;                        // letter of the edit lock ("A", "R", "B", "G"), empty for none
    const char* wort;                          // "Angebot", ... (the kind word of messages and the new title)
    const char* mehrzahl;                      // "Anbote", ...
    const char* keinWort;                      // "kein Angebot," (the first-document question)
    const char* objekt;                        // "das erste Angebot"
    const char* nrWort;                        // "Anbotnummer"
    const char* liste;                         // class name of the list window
    const char* geschuetzt;                    // "Anbot" (" ist schreibgeschützt!"), with a lock
    const char* inBearbeitung;                 // "Das aktuelle Anbot" (" wird momentan von ..."), with a lock
    std::span<const GLTyp::FieldInfo> felder;  // the header record's field table
    std::array<const GLTyp::FieldInfo*, kKopfRollen> rollen;  // by KopfRolle; nullptr: none
    std::span<const DokumentKette> ketten;                    // in the order a copy takes them
    QByteArray (*leer)();  // the blank header of the kind (its ...KopfLeeren)

    const GLTyp::FieldInfo* rolle(KopfRolle r) const { return rollen[std::size_t(r)]; }
};

// The row of kind `art`, or nullptr for a number outside 1..6.
const DokumentArtInfo* DokumentArtVon(qint16 art);
// The row of key kind `schluesselArt` (100 .. 106), or nullptr.
const DokumentArtInfo* DokumentArtVonSchluessel(qint16 schluesselArt);
// The row of lock letter `buchstabe` ("A", "R", "B", "G"), or nullptr.
const DokumentArtInfo* DokumentArtVonSperre(const QString& buchstabe);
// The six rows in the order of their kind numbers.
std::span<const DokumentArtInfo> DokumentArten();

}  // namespace modZk4_01

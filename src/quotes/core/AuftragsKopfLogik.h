// The logic of the order header window Zk4AuftragsKopfFrm: loading the
// header of one order under the user's lock into the window's values with
// its head text and notes, saving them back, the customer take-over with the
// VAT number, and the address of the VAT-number check.
//
// The window holds the record number of its order (`pCurrSaNr`); the header
// is read at the first activation and again only when the window comes back
// from the position editor (`KopfNeuLaden`), each time at the record that
// holds the order's number now, so a record moved by another copy of the
// program is still found. The lock taken at loading stays through the saves
// that leave the window open; closing (Ok, the close box) and Cancel remove
// it, Cancel writing nothing but the lock field. A header held by another
// user or write-protected opens read-only and is never written. The texts
// stay in the window; the save writes each one whose changed flag is set,
// through the block list its load read, after checking the order is still
// in the file. What every header with an edit lock does alike comes from
// KopfLogikBasis.
#pragma once

#include <QList>
#include <QString>

#include <array>
#include <iterator>
#include <memory>
#include <optional>

#include "base/records/DocumentRecords.h"
#include "documents/core/DokumentKopf.h"
#include "documents/core/KopfBausteine.h"
#include "documents/core/KopfLogikBasis.h"
#include "quotes/core/AnbotAuftragBoxen.h"

// The input boxes by the field they show (Im(i)).
struct AuftragsKopfEingaben {
    enum Eingabe : int {
        ImTit = 0,
        ImBauVorh = 1,
        ImZei = 2,
        ImAOrt = 3,
        ImDat = 4,
        ImKdNr = 5,
        ImUIDNr = 6,
        ImAdr1 = 7,
        ImAdr2 = 8,
        ImAdr3 = 9,
        ImAdr4 = 10,
        ImStr = 11,
        ImPlz = 12,
        ImOrt1 = 13,
        ImOrt2 = 14,
        ImLandID = 15,
        ImZuLo = 16,
        ImZuSo = 17,
        ImMwst = 18,
        ImFremdWaeh = 19,
        ImFaktor = 20,
    };
    // The frames of the header page.
    enum Rahmen : int { RahmenAuftrag = 0, RahmenAdresse = 1, RahmenZuschlaege = 2 };
};
// The order header's input boxes by index, from which the logic reads and
// writes the header and the window builds its boxes and places them with
// their captions: the frame "Auftrag" in two columns, the address under its
// number and VAT number (one row, the link "Uid.Nr." between them; the
// postcode and the town in one row, the country code in a row with its
// picture button and name), the surcharges one a row.
namespace AuftragsKopfFelder {
using E = AuftragsKopfEingaben;
using AnbotAuftragBoxen::Datum;
using AnbotAuftragBoxen::Faktor;
using AnbotAuftragBoxen::Prozent;
using AnbotAuftragBoxen::Text;
using KopfBoxen::Reihe;
constexpr KopfBoxen::Zelle A(int zeile, int spalte, int breite = 1) {
    return {E::RahmenAuftrag, zeile, spalte, breite};
}
constexpr KopfBoxen::Zelle Ad(int zeile, int breite = 2, Reihe reihe = Reihe::Allein) {
    return {E::RahmenAdresse, zeile, 1, breite, reihe};
}
constexpr KopfBoxen::Zelle Z(int zeile) { return {E::RahmenZuschlaege, zeile, 1, 1}; }
inline constexpr KopfBoxen::Box kBoxen[] = {
    Text(E::ImTit, "Tit", 40, "a", "Titel", A(1, 1, 2)),
    Text(E::ImBauVorh, "BauVorh", 10, "M", "Bauvor-\nhaben", A(2, 1)),
    Text(E::ImZei, "Zei", 10, "a", "Zeichen", A(0, 4)),
    Text(E::ImAOrt, "AOrt", 15, "a", "Ort", A(1, 4)),
    Datum(E::ImDat, "Dat", "Datum", A(2, 4)),
    Text(E::ImKdNr, "KdNr", 10, "M", "Nummer", Ad(0, 2, Reihe::Fest)),
    Text(E::ImUIDNr, "UIDNr", 14, "M", "", Ad(0, 2, Reihe::Dehnend)),
    Text(E::ImAdr1, "Adr1", 40, "a", "Name", Ad(1)),
    Text(E::ImAdr2, "Adr2", 40, "a", "", Ad(2)),
    Text(E::ImAdr3, "Adr3", 40, "a", "", Ad(3)),
    Text(E::ImAdr4, "Adr4", 40, "a", "", Ad(4, 1)),
    Text(E::ImStr, "Str", 40, "a", "Straße", Ad(5)),
    Text(E::ImPlz, "Plz", 7, "A", "PLZ / Ort", Ad(6, 2, Reihe::Fest)),
    Text(E::ImOrt1, "Ort1", 40, "a", "", Ad(6, 2, Reihe::Dehnend)),
    Text(E::ImOrt2, "Ort2", 40, "a", "", Ad(7)),
    Text(E::ImLandID, "LandID", 2, "M", "Land", Ad(8, 2, Reihe::Fest)),
    Prozent(E::ImZuLo, "ZuLo", "Lohn in %", Z(0)),
    Prozent(E::ImZuSo, "ZuSo", "Sonstiges  in %", Z(1)),
    Prozent(E::ImMwst, "Mwst", "USt  in %", Z(2)),
    Text(E::ImFremdWaeh, "FWaeh", 3, "A", "Fremdwährung", Z(4)),
    Faktor(E::ImFaktor, "FWaehF", "Faktor", Z(5)),
};
static_assert(KopfBoxen::InReihe(kBoxen), "row i of the order header's boxes names box i");
static_assert(KopfBoxen::Passend(kBoxen, GLTyp::AuftragKopf::kFields),
              "the order header's boxes fit its record");
inline constexpr int kEingaben = int(std::size(kBoxen));
}  // namespace AuftragsKopfFelder

// What the window shows: the texts of the input boxes Im(0) .. Im(20), the
// value labels, the list indexes of Cmb1(0) (status), Cmb1(2) (price split)
// and Cmb1(3) (rounding), the check boxes Chk(0) ("Rabatt berechnen") and
// Chk(1) ("Rabatt darstellen"), 1 ticked, 0 clear, and the two texts.
struct AuftragsKopfWerte {
    static constexpr int kEingaben = AuftragsKopfFelder::kEingaben;
    std::array<QString, kEingaben> Im;
    QString L1;                 // the order number, 10 characters
    QString L4;                 // first name line of the building-site address
    QString L15;                // country name of the country code
    QString L22;                // the project currency
    std::array<int, 4> Cmb1{};  // index 0, 2, 3 as the lists are numbered; 1 unused
    std::array<int, 2> Chk{};
    std::array<QString, 2> Txt;  // head text (rich or plain), notes (plain)
};

// The input boxes (Eingabe) are AuftragsKopfEingaben's, by AuftragsKopfFelder.
class AuftragsKopfLogik : public zk::KopfLogikBasis, public AuftragsKopfEingaben {
public:
    // The lists Cmb1(i).
    enum Liste : int { CmbStat = 0, CmbPa = 2, CmbRund = 3 };
    // The texts of the tabs 2 and 3.
    enum Text : int { Kopftext = 0, Notizen = 1 };

    AuftragsKopfLogik();

    bool SpeichernJN = true;    // closing saves; Cancel sets it false, Ok true
    bool KopfNeuLaden = false;  // the window opened the position editor: the next activation loads

    // The window became active: loads at the first activation and when
    // KopfNeuLaden is set (then clears it), else Unveraendert.
    Geladen aktivieren(AuftragsKopfWerte& werte);
    // Reads the header and both texts, takes the lock, fills `werte`.
    Geladen KopfLesen(AuftragsKopfWerte& werte);
    // Takes `werte` into the header and writes it with the texts whose flag
    // in `geaendert` is set (SpeichernJN, not read-only); with SpeichernJN
    // false only removes the user's own lock.
    Gespeichert KopfSchreiben(const AuftragsKopfWerte& werte, const std::array<bool, 2>& geaendert,
                              Anlass anlass);

    // Chk(1) follows Chk(0) at loading: enabled only while it is ticked (never read-only).
    bool Chk1Frei() const;
    // The status as the last load read it, and whether the list index `gewaehlt` differs from it.
    int StatusBeimLaden() const;
    bool StatusChanged(int gewaehlt) const { return geladen() && gewaehlt != StatusBeimLaden(); }

    // The customer take-over from address record `satzNr`: number, VAT
    // number, name lines 1 to 3, street, postcode, town line 1, country code
    // and its name; Adr4 and Ort2 keep their text. False when the address
    // store could not be opened.
    bool AdresseUebernehmen(qint32 satzNr, AuftragsKopfWerte& werte);

    // The page the VAT-number check opens: the machine-wide setting
    // UIDNrCheck when it is an http or https address, else the built-in
    // address (which is not written back).
    static QString UidNrAdresse();
    static QString UidNrAdresseEingebaut();

private:
    int statusBeimLaden_ = 0;
    // The block lists of the head text and the notes, as the last load read them.
    std::array<QList<qint32>, 2> bloecke_{KopfBausteine::Bloecke(), KopfBausteine::Bloecke()};
};

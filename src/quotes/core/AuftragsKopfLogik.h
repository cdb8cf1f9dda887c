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
};
// The order header's input boxes by index, from which the logic reads and
// writes the header and the window builds its boxes: the quote's, and the
// order's own VAT number.
namespace AuftragsKopfFelder {
using E = AuftragsKopfEingaben;
inline constexpr auto kBoxen = AnbotAuftragBoxen::Boxen<E>(
    E::ImAdr4, std::array<KopfBoxen::Box, 1>{{AnbotAuftragBoxen::Text(E::ImUIDNr, "UIDNr", 14, "M")}});
static_assert(KopfBoxen::InReihe(kBoxen), "row i of the order header's boxes names box i");
static_assert(KopfBoxen::Passend(kBoxen, GLTyp::AuftragKopf::kFields),
              "the order header's boxes fit its record");
inline constexpr int kEingaben = int(kBoxen.size());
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

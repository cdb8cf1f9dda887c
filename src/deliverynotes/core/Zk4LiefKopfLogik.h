// The logic of the delivery-note header window Zk4LiefKopfFrm: the header of
// one note read into the window's values and saved back, the addresses taken
// from the address store into block E (recipient) or A (sender), the country
// names, and the pick lists of the country table and the project's invoices.
//
// The window holds the record number of its note (`pCurrSaNr`). The header
// is read when the window is first shown and again when the line editor it
// opened has closed; any other activation keeps what the user typed. The
// save writes only the boxes the user changed since the read (site, date,
// shipping method, clerk, invoice number, the blocks E and A with their
// country codes) into the record as it stands in the file at that moment,
// found by its number under the record's lock (KopfAbgleich): the run's
// invoice number and flags, the positions and print chains and block R
// that others wrote meanwhile stay. Where another desk changed a field the
// user changed too, the user is asked whether to write over it. A note
// moved by other desks' insertions is found wherever it went; a note that
// is gone gets the message and nothing is written. Delivery notes carry no
// edit lock.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

#include "base/records/DocumentRecords.h"
#include "documents/core/KopfBoxen.h"
#include "documents/core/KopfLogikOhneSperre.h"

class ADRV3Cls;

// The input boxes by the field they show (Im(i)).
struct LiefKopfEingaben {
    enum Eingabe : int {
        ImBaust = 0,
        ImDat = 1,
        ImVers = 2,
        ImBearb = 3,
        ImAKdNr = 4,  // block A: 4 .. 11
        ImAAdr1 = 5,
        ImAAdr2 = 6,
        ImAAdr3 = 7,
        ImAStr = 8,
        ImAPlz = 9,
        ImAOrt1 = 10,
        ImAOrt2 = 11,
        ImEKdNr = 12,  // block E: 12 .. 19
        ImEAdr1 = 13,
        ImEAdr2 = 14,
        ImEAdr3 = 15,
        ImEStr = 16,
        ImEPlz = 17,
        ImEOrt1 = 18,
        ImEOrt2 = 19,
        ImReNr = 20,
        ImELandID = 21,
        ImALandID = 22,
    };
};
// The delivery-note header's input boxes by index, from which the logic
// reads and writes the header (and finds the fields of the boxes the user
// changed) and the window builds its boxes.
namespace LiefKopfFelder {
using E = LiefKopfEingaben;
using KopfBoxen::Art;
using KopfBoxen::kEigen;
inline constexpr KopfBoxen::Box kBoxen[] = {
    {E::ImBaust, "Baust", Art::Text, 10, "M", "", "", kEigen},
    {E::ImDat, "Dat", Art::Tag, 10, "d", "%%.%%.%%%%", "", kEigen},
    {E::ImVers, "Vers", Art::Text, 10, "a", "", "", kEigen},
    {E::ImBearb, "Bearb", Art::Text, 10, "a", "", "", kEigen},
    {E::ImAKdNr, "AKdNr", Art::Text, 10, "M", "", "", kEigen},
    {E::ImAAdr1, "AAdr1", Art::Text, 40, "a", "", "", kEigen},
    {E::ImAAdr2, "AAdr2", Art::Text, 40, "a", "", "", kEigen},
    {E::ImAAdr3, "AAdr3", Art::Text, 40, "a", "", "", kEigen},
    {E::ImAStr, "AStr", Art::Text, 40, "a", "", "", kEigen},
    {E::ImAPlz, "APlz", Art::Text, 7, "A", "", "", kEigen},
    {E::ImAOrt1, "AOrt1", Art::Text, 40, "a", "", "", kEigen},
    {E::ImAOrt2, "AOrt2", Art::Text, 40, "a", "", "", kEigen},
    {E::ImEKdNr, "EKdNr", Art::Text, 10, "M", "", "", kEigen},
    {E::ImEAdr1, "EAdr1", Art::Text, 40, "a", "", "", kEigen},
    {E::ImEAdr2, "EAdr2", Art::Text, 40, "a", "", "", kEigen},
    {E::ImEAdr3, "EAdr3", Art::Text, 40, "a", "", "", kEigen},
    {E::ImEStr, "EStr", Art::Text, 40, "a", "", "", kEigen},
    {E::ImEPlz, "EPlz", Art::Text, 7, "A", "", "", kEigen},
    {E::ImEOrt1, "EOrt1", Art::Text, 40, "a", "", "", kEigen},
    {E::ImEOrt2, "EOrt2", Art::Text, 40, "a", "", "", kEigen},
    {E::ImReNr, "ReNr", Art::Text, 10, "M", "", "", kEigen},
    {E::ImELandID, "ELandID", Art::Text, 2, "A", "", "", kEigen},
    {E::ImALandID, "ALandID", Art::Text, 2, "A", "", "", kEigen},
};
static_assert(KopfBoxen::InReihe(kBoxen), "row i of the delivery-note header's boxes names box i");
static_assert(KopfBoxen::Passend(kBoxen, GLTyp::LieferscheinKopf::kFields),
              "the delivery-note header's boxes fit its record");
inline constexpr int kEingaben = int(std::size(kBoxen));
}  // namespace LiefKopfFelder

// What the window shows: the input boxes Im(0) .. Im(22), the number label
// L(1) and the country-name labels L(16) (block E) and L(18) (block A).
struct LiefKopfWerte {
    static constexpr int kEingaben = LiefKopfFelder::kEingaben;
    std::array<QString, kEingaben> Im;
    QString L1;
    QString L16;
    QString L18;
};

// The input boxes (Eingabe) are LiefKopfEingaben's, by LiefKopfFelder.
class Zk4LiefKopfLogik : public zk::KopfLogikOhneSperre, public LiefKopfEingaben {
public:
    // The two address blocks.
    enum class Block { E, A };
    // The block of input box `im`, or nothing for a box outside both.
    static std::optional<Block> BlockVon(int im);

    // What a load came to: KopfLogikGrund::Geladen (Fehlt: the note is gone).
    enum class Gespeichert {
        Ja,      // the window's fields were written
        Nicht,   // "&Abbrechen": nothing to write
        Fehlt,   // the note is no longer in the file: message shown, nothing written
        Fehler,  // the write failed (the storage layer reported it)
    };

    Zk4LiefKopfLogik();
    ~Zk4LiefKopfLogik();

    // The record, the opener's number, the files (`.Z5L` and `.Z5F`, held
    // for the window's life) and the country names: KopfLogikGrund's.
    bool SpeichernJN = true;  // closing saves; "&Abbrechen" sets it false

    // The window became active: reads the header the first time and after
    // the line editor closed (ZeilenGeoeffnet), else Unveraendert.
    Geladen aktivieren(LiefKopfWerte& werte);
    // F9 opened the line editor: its closing brings the window back to read anew.
    void ZeilenGeoeffnet() { NeuLesen(); }
    // Reads the header at pCurrSaNr (the first time as it stands, then the
    // record that holds its number now) into `werte`.
    Geladen KopfLesen(LiefKopfWerte& werte);
    // Takes the boxes of `werte` the user changed into the record as the
    // file holds it now and writes it; with SpeichernJN false nothing (Nicht).
    Gespeichert KopfSchreiben(const LiefKopfWerte& werte);

    // The header's own fields from `werte` into `kopf` (texts padded or cut
    // by the record), and from `kopf` into `werte` (the country names by
    // `laender`, empty without it).
    static void WerteInKopf(const LiefKopfWerte& werte, GLTyp::LieferscheinKopf& kopf);
    void KopfInWerte(const GLTyp::LieferscheinKopf& kopf, LiefKopfWerte& werte) const;

    // The address at record `satzNr` of the address store into block `b`:
    // number, name lines 1 and 2, street, postcode, place line 1 and the
    // country code with its name; name line 3 and place line 2 emptied.
    // False when the address store could not be opened.
    bool AdresseUebernehmen(qint32 satzNr, Block b, LiefKopfWerte& werte);
    // A number typed into a block's number box (`alt` its text when the box
    // got the focus): a different, not blank number of an existing address
    // takes that address into the block. True when it did.
    bool NummerGetippt(Block b, const QString& alt, LiefKopfWerte& werte);

    // Ctrl+Y in box `im`: the invoice number, or a country code with its
    // name, emptied. False for another box.
    static bool FeldLeeren(int im, LiefKopfWerte& werte);

    // The pick list of the project's invoices (`.Z5R` read-only): number and
    // title per invoice in file order; empty without an invoice.
    static QList<QStringList> RechnungsTabelle();

private:
    struct Zustand;
    std::unique_ptr<Zustand> z_;
};

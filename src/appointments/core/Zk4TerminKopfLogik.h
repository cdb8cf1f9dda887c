// The logic of the appointment window Zk4TerminKopfFrm: one appointment read
// into the window's values and saved back with its note, the orderer taken
// over from the address store, the country names, and the states of menu
// and toolbar by the control that has the focus.
//
// The window holds the record number of its appointment (`pCurrSaNr`). The
// appointment is read at the window's first activation and again after the
// window saved it for the address editor ("ID_ADR"); any other activation
// keeps what the user typed. The save writes the note chain first, then the
// record, found by its number wherever other desks moved it, under the
// record's lock (zk::storage::ChangeCheckedRecord). Appointments carry no
// lock field: when the stored record differs from the one this window
// loaded, another user changed it meanwhile, and the user is asked whether
// to write over it or keep the stored one; the write checks under the lock
// that the record is still the one looked at, and a save by another user
// in between is asked about anew. A note the chain layer refuses
// (more than 1000 lines) keeps the old note pointer and the editor's text.
#pragma once

#include <QString>

#include <array>
#include <memory>

#include "base/records/DocumentRecords.h"
#include "documents/core/KopfBoxen.h"
#include "documents/core/KopfLogikOhneSperre.h"

class ADRV3Cls;

// The input boxes by the field they show (Im(i)).
struct TerminKopfEingaben {
    enum Eingabe : int {
        ImADat = 0,
        ImAZeit = 1,
        ImAZei = 2,
        ImKdNr = 3,
        ImAdr1 = 4,
        ImAdr2 = 5,
        ImZHd = 6,
        ImStr = 7,
        ImPlz = 8,
        ImOrt = 9,
        ImTel = 10,
        ImFax = 11,
        ImTDat = 12,
        ImTZeit = 13,
        ImTDauer = 14,
        ImTErl = 15,
        ImTTref = 16,
        ImLand = 17,
    };
};
// The appointment header's input boxes by index, from which the logic reads
// and writes the header and the window builds its boxes. The dates and
// times (a day number and a time number as the box shows them) and the
// texts shown as stored, untrimmed, are the logic's own. The frames:
// 0 "Auftrag", 1 "Besteller" (postcode, town and country in rows of their
// own), 2 "Termin".
namespace TerminKopfFelder {
using E = TerminKopfEingaben;
using KopfBoxen::Art;
using KopfBoxen::kEigen;
inline constexpr const char* kDatum = "%%.%%.%%%%";
inline constexpr const char* kZeit = "%%:%%";
inline constexpr KopfBoxen::Box kBoxen[] = {
    {E::ImADat, "", Art::Eigen, 10, "d", kDatum, "Datum", {0, 2, 1, 1}},
    {E::ImAZeit, "", Art::Eigen, 5, "a", kZeit, "Uhrzeit", {0, 3, 1, 1}},
    {E::ImAZei, "Zei", Art::Eigen, 20, "a", "", "Zeichen", {0, 4, 1, 1}},
    {E::ImKdNr, "KdNr", Art::Text, 10, "M", "", "Nummer", {1, 0, 1, 2}},
    {E::ImAdr1, "Name1", Art::Text, 40, "a", "", "Name", {1, 1, 1, 2}},
    {E::ImAdr2, "Name2", Art::Text, 40, "a", "", "", {1, 2, 1, 2}},
    {E::ImZHd, "ZHd", Art::Text, 40, "a", "", "z.Hd.", {1, 3, 1, 1}},
    {E::ImStr, "Str", Art::Text, 40, "a", "", "Straße", {1, 4, 1, 2}},
    {E::ImPlz, "Plz", Art::Text, 7, "A", "", "", kEigen},
    {E::ImOrt, "Ort1", Art::Text, 40, "a", "", "", kEigen},
    {E::ImTel, "Tel", Art::Text, 40, "a", "", "Telefon", {1, 6, 1, 2}},
    {E::ImFax, "Fax", Art::Text, 40, "a", "", "Telefax", {1, 7, 1, 2}},
    {E::ImTDat, "", Art::Eigen, 10, "d", kDatum, "Datum", {2, 0, 1, 1}},
    {E::ImTZeit, "", Art::Eigen, 5, "a", kZeit, "Uhrzeit", {2, 1, 1, 1}},
    {E::ImTDauer, "TLaenge", Art::Eigen, 30, "a", "", "Geschätzte Dauer", {2, 2, 1, 1}},
    {E::ImTErl, "TErl", Art::Eigen, 30, "a", "", "Erlediger", {2, 3, 1, 1}},
    {E::ImTTref, "TTref", Art::Eigen, 50, "a", "", "Treffpunkt", {2, 4, 1, 1}},
    {E::ImLand, "LandID", Art::Text, 2, "A", "", "", kEigen},
};
static_assert(KopfBoxen::InReihe(kBoxen), "row i of the appointment header's boxes names box i");
static_assert(KopfBoxen::Passend(kBoxen, GLTyp::TerminKopf::kFields),
              "the appointment header's boxes fit its record");
inline constexpr int kEingaben = int(std::size(kBoxen));
}  // namespace TerminKopfFelder

// What the window shows: the input boxes Im(0) .. Im(17), the two state
// combos, the frame caption, the country name L(18) and the note.
struct TerminKopfWerte {
    static constexpr int kEingaben = TerminKopfFelder::kEingaben;
    std::array<QString, kEingaben> Im;
    std::array<int, 2> Cmb1{0, 0};
    QString Rahmen;  // frm(0): "Termin  " and the number
    QString L18;
    QString Notiz;  // the note editor's plain text
};

// The input boxes (Eingabe) are TerminKopfEingaben's, by TerminKopfFelder.
class Zk4TerminKopfLogik : public zk::KopfLogikOhneSperre, public TerminKopfEingaben {
public:
    // What a load came to: KopfLogikGrund::Geladen (Fehlt: the appointment is gone).
    enum class Gespeichert {
        Ja,           // written
        Behalten,     // another user's change was kept: nothing written
        Fehlt,        // the appointment is gone: message shown, nothing written
        NotizFehler,  // the note was refused (the storage layer said why): nothing written
        Fehler,       // a write failed (the storage layer reported it)
    };

    Zk4TerminKopfLogik();
    ~Zk4TerminKopfLogik();

    // The record, the opener's number, the files (`.Z5T` and `.Z5F`, held
    // for the window's life) and the country names: KopfLogikGrund's.
    bool SpeichernBeimSchliessen = true;  // "&Abbrechen" sets it false

    // The window became active: reads the appointment the first time and
    // after a save for the address editor (FuerAdressenGespeichert), else
    // Unveraendert.
    Geladen aktivieren(TerminKopfWerte& werte);
    // Reads the appointment into `werte`; a note that is empty leaves the
    // editor's text as it is.
    Geladen TerminLesen(TerminKopfWerte& werte);
    // Takes `werte` into the record and writes it with its note.
    Gespeichert TerminSchreiben(const TerminKopfWerte& werte);
    // Saves before the address editor opens; the next activation reads anew.
    Gespeichert FuerAdressenSpeichern(const TerminKopfWerte& werte);
    // The record as last read or written by this window.
    const GLTyp::TerminKopf& termin() const;

    // The fields of `werte` into `t` (texts padded or cut by the record;
    // empty or incomplete dates and times 0), and of `t` into `werte`
    // (the country name by the address store; the note is not touched).
    static void WerteInTermin(const TerminKopfWerte& werte, GLTyp::TerminKopf& t);
    void TerminInWerte(const GLTyp::TerminKopf& t, TerminKopfWerte& werte) const;

    // The address at record `satzNr` of the address store into the orderer
    // boxes (number, names, street, postcode, place, telephone, fax,
    // country code and name); the contact box stays. False when the
    // address store could not be opened.
    bool AdresseUebernehmen(qint32 satzNr, TerminKopfWerte& werte);
    // The number box left with `werte.Im[ImKdNr]` (`alt` its text when it got
    // the focus): a different, not blank match code of an existing address
    // takes that address over. True when it did.
    bool NummerGetippt(const QString& alt, TerminKopfWerte& werte);

    // Ctrl+Y in the country box: code and name emptied. False for another box.
    static bool FeldLeeren(int im, TerminKopfWerte& werte);

    // ---- Focus states ------------------------------------------------------
    enum class Fokus { Datum, Adresse, Notiz, Anderes };
    static Fokus FokusVon(int im);  // an input box; -1: the note editor
    struct Zustand {
        QString muster;         // the toolbar pattern ("00|11|00|1")
        bool menBA0 = false;    // F2 item enabled
        bool menBA1 = false;    // F3 item enabled
        QString menBA0Caption;  // empty: unchanged
    };
    static Zustand ZustandVon(Fokus f);

private:
    struct Daten;
    std::unique_ptr<Daten> d_;
};

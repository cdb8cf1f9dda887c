// The logic of the quote header window Zk4AnbotsKopfFrm: loading the header
// of one quote under the user's lock into the window's values, saving them
// back, the head text and the notes, the customer take-over by match code
// and the contact a sent quote leaves in the customer's address.
//
// The window holds the record number of its quote (`pCurrSaNr`) while the
// user works; the header is read at the first activation and again only
// after a save that left the window open, each time at the record that
// holds the quote's number now. The lock taken at loading stays through the
// saves that leave the window open; only closing (Ok, the close box) and
// Cancel remove it. A header held by another user or write-protected opens
// read-only and is never written. The head text and the notes the user
// edited are kept here and written with the header; Cancel writes neither.
// What every header with an edit lock does alike comes from KopfLogikBasis.
#pragma once

#include <QString>

#include <array>
#include <memory>
#include <optional>

#include "base/records/DocumentRecords.h"
#include "documents/core/DokumentKopf.h"
#include "documents/core/KopfLogikBasis.h"
#include "quotes/core/AnbotAuftragBoxen.h"

// The input boxes by the field they show (Im(i)).
struct AnbotsKopfEingaben {
    enum Eingabe : int {
        ImTit = 0,
        ImZei = 1,
        ImAOrt = 2,
        ImDat = 3,
        ImKdNr = 4,
        ImAdr1 = 5,
        ImAdr2 = 6,
        ImAdr3 = 7,
        ImStr = 8,
        ImPlz = 9,
        ImOrt1 = 10,
        ImOrt2 = 11,
        ImZuLo = 12,
        ImZuSo = 13,
        ImMwst = 14,
        ImBauVorh = 15,
        ImEriDat = 16,
        ImNam3 = 17,
        ImLandID = 18,
        ImFremdWaeh = 19,
        ImFaktor = 20,
        ImFreigVon = 21,
        ImFreigAm = 22,
    };
};
// The quote header's input boxes by index, from which the logic reads and
// writes the header and the window builds its boxes: the order's, and the
// quote's own (the approval and the reminder).
namespace AnbotsKopfFelder {
using E = AnbotsKopfEingaben;
inline constexpr auto kBoxen =
    AnbotAuftragBoxen::Boxen<E>(E::ImNam3, std::array<KopfBoxen::Box, 3>{{
                                               AnbotAuftragBoxen::Text(E::ImFreigVon, "ZusNr", 10, "a"),
                                               AnbotAuftragBoxen::Datum(E::ImFreigAm, "ZusDat"),
                                               AnbotAuftragBoxen::Datum(E::ImEriDat, "EriDat"),
                                           }});
static_assert(KopfBoxen::InReihe(kBoxen), "row i of the quote header's boxes names box i");
static_assert(KopfBoxen::Passend(kBoxen, GLTyp::AnbotKopf::kFields),
              "the quote header's boxes fit its record");
inline constexpr int kEingaben = int(kBoxen.size());
}  // namespace AnbotsKopfFelder

// What the window shows: the texts of the input boxes Im(0) .. Im(22), the
// value labels, the list indexes of Cmb1(1) (price display), Cmb1(2)
// (rounding) and Cmb1(3) (status) and the values of the check boxes Chk
// ("Rabatt berechnen") and Chk1 ("Rabatt darstellen"), 1 ticked, 0 clear.
struct AnbotsKopfWerte {
    static constexpr int kEingaben = AnbotsKopfFelder::kEingaben;
    std::array<QString, kEingaben> Im;
    QString L2;                 // the quote number, 10 characters
    QString L18;                // first name line of the building-site address
    QString L21;                // country name of the country code
    QString L22;                // the project currency
    std::array<int, 4> Cmb1{};  // index 1 .. 3 as the lists are numbered; 0 unused
    int Chk = 0;
    int Chk1 = 0;
};

// What the window enables after loading.
struct AnbotsKopfFreigaben {
    // Held by another user or write-protected: every input box read-only;
    // CSCmd(0), CSCmd(1), the lists, cmdExpOutlook, both text controls, Chk,
    // Chk1 and "Abbrechen" disabled.
    bool nurLesen = false;
    // Chk1 follows Chk: enabled only while Chk is ticked (and never read-only).
    bool Chk1 = false;
};

// The input boxes (Eingabe) are AnbotsKopfEingaben's, by AnbotsKopfFelder.
class AnbotsKopfLogik : public zk::KopfLogikBasis, public AnbotsKopfEingaben {
public:
    // The lists Cmb1(i).
    enum Liste : int { CmbPa = 1, CmbRund = 2, CmbStat = 3 };
    // The texts of the tabs 2 and 3.
    enum Text : int { Kopftext = 0, Notizen = 1 };
    // The status "Versandt".
    static constexpr int kStatusVersandt = 8;

    // What the contact step did.
    enum class Kontakt {
        Keiner,       // not due (not chosen "Versandt" here, not the maker-internal mode, no customer)
        Eingetragen,  // one contact added to the customer's address
        Voll,         // the address holds the most contacts it can: none added, message shown
        Fehler,       // the address is not there or could not be written
    };

    AnbotsKopfLogik();

    bool SpeichernJN = true;  // closing saves; Cancel sets it false, Ok true

    // The window became active: loads the header when it is due (the first
    // activation, or after a save that left the window open), else Unveraendert.
    Geladen aktivieren(AnbotsKopfWerte& werte);
    // Loading itself: reads the header (at the first load the record
    // pCurrSaNr, then the record that holds its number now), takes the lock
    // and fills `werte`; the lists and check boxes from the record.
    Geladen KopfLesen(AnbotsKopfWerte& werte);
    // Saving: takes `werte` into the header and writes it (with SpeichernJN
    // and not read-only), with the texts kept by TextMerken, then runs the
    // contact step; with SpeichernJN false only removes the user's own lock.
    Gespeichert KopfSchreiben(const AnbotsKopfWerte& werte, Anlass anlass);

    AnbotsKopfFreigaben freigaben() const;

    // The text of tab 2 (Kopftext, rich or plain text) or tab 3 (Notizen):
    // the one kept here when the user left the tab with a change, else the
    // stored chain ("a" or "n", read afresh).
    QString TextLesen(Text k);
    // The tab of text `k` is left with the control holding `text`: a text
    // that is blank after trimming is kept as "no text" (changed or not); a
    // changed one is kept to be written at the next save; an unchanged one
    // leaves what is kept.
    void TextMerken(Text k, const QString& text, bool geaendert);
    // Whether a text is kept for the next save.
    bool TextGemerkt(Text k) const;

    // The user chose entry `index` of the status list (not when the load sets it).
    void StatusGewaehlt(int index);
    bool StatusVersandt() const { return statusVersandt_; }
    // The contact after a sent quote (run by the save step after the header
    // was written); the customer is the header's KdNr, the subject its
    // title and number, "who" its sign.
    Kontakt KontaktEintragen();

    // The customer take-over: fills Im(4) .. Im(10), Im(17), Im(18) and L(21)
    // from address record `satzNr` (Im(7) emptied, Im(11) kept). False when
    // the address store could not be opened.
    bool AdresseUebernehmen(qint32 satzNr, AnbotsKopfWerte& werte);
    // Leaving the customer box: takes the address of the typed match code
    // over when it differs from `vorher` and exists. True when taken over.
    bool KundeVerlassen(const QString& vorher, AnbotsKopfWerte& werte);

private:
    bool ladenFaellig_ = true;                     // the next activation reads the header
    std::array<std::optional<QString>, 2> texte_;  // kept for the next save; "" is no text
    bool statusVersandt_ = false;
};

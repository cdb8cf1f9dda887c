// The input boxes of a header window, one table per window: each box by its
// index (the kind's Eingabe value, also the tab order), the record field it
// shows, how the field holds it (a text, a day number, a percentage, a
// factor, or a value the kind's logic reads and writes itself), the most
// characters it takes, its input code and pattern, its caption and its
// place in the window's layout. The logic reads a header into the boxes'
// texts and writes them back by the table; the window builds its boxes from
// the same rows. And the rounding list's index as a header holds it.
//
// A kind keeps its table in its `core` folder beside its Eingabe enum; row
// i names box i, checked where the table is defined (`InReihe`).
#pragma once

#include <QString>

#include <span>
#include <string_view>

#include "base/records/RecordLayout.h"
#include "documents/core/DokumentKopf.h"

namespace KopfBoxen {

// How a box's text stands in its field.
enum class Art {
    Text,     // as typed; read right-trimmed
    Tag,      // a day number; the box shows the date
    Prozent,  // a number in the percentage format (a zero shows blank)
    Faktor,   // a number in the factor format (a zero shows blank)
    Eigen,    // the kind's logic reads and writes it itself (a VAT number in two fields, a time)
};

// Where the window puts a box: the frame (the kind's own numbering), the
// grid row and column of the box and the columns it spans; its caption, if
// any, stands in the column before. Frame kEigenerPlatz: the window places
// the box in a block of its own (an address block, a row of several boxes).
struct Zelle {
    int rahmen;
    int zeile;
    int spalte;
    int breite;
};
inline constexpr int kEigenerPlatz = -1;
inline constexpr Zelle kEigen{kEigenerPlatz, 0, 0, 0};

// One box.
struct Box {
    int im;              // its index among the window's boxes
    const char* feld;    // its header field(s) ("UIDNr+UIDNr2" for a value in two); "" for none
    Art art;             // how the field holds its text
    int laenge;          // the most characters it takes (bound: no more than the field holds)
    const char* code;    // its input code ("a", "M", "A", "d") or a number's display format
    const char* muster;  // its input pattern ("" for none; a date box takes "%%.%%.%%%%")
    const char* text;    // its caption ("" for none, or where the window puts a caption of its own)
    Zelle zelle;         // its place
};

// Whether row i of `boxen` names box i, for every row, and every row is
// filled (checked at compile time by each table).
constexpr bool InReihe(std::span<const Box> boxen) {
    for (std::size_t i = 0; i < boxen.size(); ++i)
        if (boxen[i].im != int(i) || !boxen[i].feld || !boxen[i].code || !boxen[i].muster || !boxen[i].text)
            return false;
    return true;
}

// The characters of the fields `feld` ("A+B") of record `felder`, each of
// kind `art`; -1 where one is not there or of another kind.
constexpr int Breite(std::span<const GLTyp::FieldInfo> felder, std::string_view feld, GLTyp::FieldKind art) {
    int breite = 0;
    while (true) {
        const std::size_t plus = feld.find('+');
        // The field looked up by name in place: a comparison of FindField's
        // result with null is no constant expression under the sanitizer.
        const std::string_view name = feld.substr(0, plus);
        int weite = -1;
        for (const GLTyp::FieldInfo& f : felder) {
            if (name != f.name) continue;
            if (f.kind == art) weite = f.width;
            break;
        }
        if (weite < 0) return -1;
        breite += weite;
        if (plus == std::string_view::npos) return breite;
        feld.remove_prefix(plus + 1);
    }
}

// Whether every row of `boxen` fits header record `felder`: a text names
// text fields and takes no more characters than they hold, a day number
// names a 4-byte integer, a percentage or a factor a double; a value of the
// logic's own names text fields it holds, or none. Checked at compile time
// by each table.
constexpr bool Passend(std::span<const Box> boxen, std::span<const GLTyp::FieldInfo> felder) {
    using K = GLTyp::FieldKind;
    for (const Box& b : boxen) {
        if (!b.feld) return false;
        switch (b.art) {
            case Art::Text:
                if (const int n = Breite(felder, b.feld, K::Text); n < 0 || b.laenge > n) return false;
                break;
            case Art::Tag:
                if (Breite(felder, b.feld, K::I32) != 4) return false;
                break;
            case Art::Prozent:
            case Art::Faktor:
                if (Breite(felder, b.feld, K::F64) != 8) return false;
                break;
            case Art::Eigen:
                if (!*b.feld) break;
                if (const int n = Breite(felder, b.feld, K::Text); n < 0 || b.laenge > n) return false;
                break;
        }
    }
    return true;
}

// Whether the window binds box `b` to its field(s): a text (or a value of
// the logic's own) with a field, save a date box over a text field.
constexpr bool Gebunden(const Box& b) {
    return (b.art == Art::Text || b.art == Art::Eigen) && *b.feld && std::string_view(b.code) != "d";
}

// The boxes `boxen` of header `k` into `im`, each at its index (Art::Eigen left to the caller).
void Lesen(const modZk4_01::DokumentKopf& k, std::span<const Box> boxen, std::span<QString> im);
// The texts `im` of the boxes `boxen` into header `neu`'s fields (Art::Eigen left to the caller).
void Schreiben(modZk4_01::DokumentKopf& neu, std::span<const Box> boxen, std::span<const QString> im);

// The rounding list's index of stored value `rund`; a value the list does
// not have is its first entry ("D - Dynamisch").
int Rundung(qint16 rund);

}  // namespace KopfBoxen

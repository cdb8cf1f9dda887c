// The 24 columns of the customer module editor's grid: caption, width,
// cell kind and the line field behind each, and the twenty line-detail
// fields with the column each one edits, its input tag and how its text is
// written into the grid.
#pragma once

#include <array>

#include <QString>

namespace LizVerwSpalten {

inline constexpr int kSpalten = 24;
inline constexpr int kDetailFelder = 20;

enum class Art { Text, Zahl, Datum, Zeit, Haken };

struct Spalte {
    const char* caption;  // empty: text 3170
    int breite;           // characters (the grid widens them with the zoom)
    Art art;
    int laenge;  // text cells: characters typed; number cells: decimals
    int feld;    // the detail field Im2(n), -1 none
    bool gross;  // text cells in capitals
};

// Columns 1 .. 24 (index 0 is column 1).
inline constexpr std::array<Spalte, kSpalten> kSpalte{{
    {"ModulNr", 10, Art::Text, 14, 0, true},
    {"Menge", 5, Art::Zahl, 2, 1, false},
    {"", 35, Art::Text, 43, 16, false},
    {"L", 3, Art::Text, 1, 2, true},
    {"NU", 4, Art::Zahl, 0, 3, false},
    {"CU", 4, Art::Zahl, 0, 4, false},
    {"W", 3, Art::Text, 1, 7, true},
    {"Gl", 3, Art::Text, 2, 13, false},
    {"Pak", 3, Art::Text, 2, 15, false},
    {"Inst Datum", 10, Art::Datum, 10, 5, false},
    {"W ab", 10, Art::Datum, 10, 8, false},
    {"W bis", 10, Art::Datum, 10, 10, false},
    {"W Verr bis", 10, Art::Datum, 10, 9, false},
    {"Preisbasis", 10, Art::Datum, 10, 14, false},
    {"W Betrag", 8, Art::Zahl, 2, 12, false},
    {"Fakt. Fliz", 6, Art::Zahl, 3, 11, false},
    {"Version", 10, Art::Text, 8, 6, false},
    {"Liz Nr", 20, Art::Text, 30, 17, false},
    {"Liz User", 20, Art::Text, 40, 18, false},
    {"Re-Nr", 15, Art::Text, 10, -1, false},
    {"LÄ Datum", 10, Art::Datum, 10, -1, false},
    {"LÄ Zeit", 8, Art::Zeit, 8, -1, false},
    {"LÄ User", 6, Art::Text, 6, -1, false},
    {"gelöscht", 2, Art::Haken, 1, 19, false},
}};

inline const Spalte& spalte(int col) { return kSpalte[static_cast<size_t>(col - 1)]; }

// How a detail field's text goes into its column.
enum class Wandlung { Text, Gross, Zahl };

struct DetailFeld {
    const char* caption;
    int spalte;  // grid column
    const char* tag;
    Wandlung wandlung;
    int laenge;  // typing limit: the narrower of record field and cell, 0 none
};

// Im2(0) .. Im2(19).
inline constexpr std::array<DetailFeld, kDetailFelder> kFeld{{
    {"Modul Nr.", 1, "M", Wandlung::Text, 14},
    {"Menge", 2, "#,0;;\\ \\", Wandlung::Zahl, 0},
    {"Lizenztyp", 4, "\\FTRLDSG ", Wandlung::Gross, 1},
    {"named User", 5, "#,0;;\\ \\", Wandlung::Zahl, 0},
    {"Conc User", 6, "#,0;;\\ \\", Wandlung::Zahl, 0},
    {"Inst. Dat", 10, "d", Wandlung::Text, 10},
    {"Version", 17, "", Wandlung::Text, 8},
    {"Wartung", 7, "j", Wandlung::Gross, 1},
    {"W Ab", 11, "d", Wandlung::Text, 10},
    {"W ver. Bis", 13, "d", Wandlung::Text, 10},
    {"W Bis", 12, "d", Wandlung::Text, 10},
    {"F Fliz.", 16, "#,0.00;;\\ \\", Wandlung::Zahl, 0},
    {"W Betrag", 15, "#,0.00;;\\ \\", Wandlung::Zahl, 0},
    {"Gleitung", 8, "M", Wandlung::Text, 2},
    {"Preisbasis", 14, "d", Wandlung::Text, 10},
    {"Paket zuo.", 9, "M", Wandlung::Text, 2},
    {"Kurztext", 3, "", Wandlung::Text, 43},
    {"Lizenz Nr.", 18, "", Wandlung::Text, 20},
    {"Liz. User", 19, "", Wandlung::Text, 40},
    {"gelöscht", 24, "J", Wandlung::Gross, 1},
}};

inline const DetailFeld& feld(int index) { return kFeld[static_cast<size_t>(index)]; }

// The detail field of a column, -1 when it has none.
inline int feldVonSpalte(int col) { return col >= 1 && col <= kSpalten ? spalte(col).feld : -1; }

// The date fields (the picker is their search).
inline bool istDatumsfeld(int index) {
    return index == 5 || index == 8 || index == 9 || index == 10 || index == 14;
}

}  // namespace LizVerwSpalten

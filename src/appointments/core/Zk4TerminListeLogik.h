// What the appointment list shows and offers, without its widgets: the
// eleven columns of an appointment row and their texts, the state words,
// and the toolbar table.
//
// A row shows one appointment of the project's `.Z5T`: number, work state,
// billing state, order date "dd.mm.yyyy" (it sorts by the day; no date shows
// an empty cell), customer, name, postcode (with the country code in front:
// "AT-1010   "), place, appointment date and who carries it out. Column 11
// stays hidden and empty: a row finds its record by its number.
#pragma once

#include <QString>

#include <array>
#include <vector>

#include "base/records/DocumentRecords.h"
#include "documents/core/DokumentListeRegeln.h"

class Zk4TerminListeLogik : public DokumentListeSpalten<11> {
public:
    static constexpr int kSpalteKdNr = 5;

    static const std::array<Spalte, kSpalten>& Spalten();

    // The texts of a row for `termin`; the stored texts keep their trailing
    // blanks, column 11 stays empty.
    static Zeile ZeileVon(const GLTyp::TerminKopf& termin);
    // Column 7: the postcode alone without a country code, else code, "-"
    // and the 7 characters of the postcode.
    static QString PlzText(const QString& landId, const QString& plz);
    // The word of a work state (0..2) and of a billing state (0..3); empty
    // outside the list.
    static QString BearbStatusText(int status);
    static QString VerrStatusText(int status);

    // Reads appointment `satzNr` of the open `.Z5T` `kanal`; false when it
    // could not be read (the record is then blank).
    static bool TerminLesen(qint16 kanal, qint32 satzNr, GLTyp::TerminKopf& termin);

    // The 16 entries of the list's toolbar.
    static std::vector<Symbol> Symbole();
};

// The documents one print run of document printouts prints, as a list names
// them: their numbers in print order (the run finds each in the kind's
// header file), and where the run reports what a printed document's list row
// shows anew. It carries no list itself, so the print run does not depend on
// the grid; DruckAuswahlListe.h makes one from a list's rows.
//
// ListenZeilen are the rows a list printout reads (the open-items list, the
// dunning letters, the contribution-margin list): data, not the grid.
//
// DruckListe is what the print dialog takes from the list it prints from:
// the document whose options it shows, how many rows are marked, and the
// documents a run prints, which the list makes when the run starts. The
// opener hands it to the dialog as the property "pDruckListe".
#pragma once

#include <QMetaType>
#include <QString>

#include <cstddef>
#include <functional>
#include <vector>

namespace modZk4_01 {

// What the print of a document reckons anew that its list row shows.
enum class ListenWert {
    Betrag,  // the document's total
    Verzug,  // an invoice's overdue day written back ("storno" for a cancelled one)
    Offen,   // an invoice's open amount: its new total less its payments
};

struct DruckAuswahl {
    // The documents' numbers as the list shows them, in print order.
    std::vector<QString> nummern;
    // Told for the document at `index` of `nummern` the list text of `wert`
    // as soon as the print reckons it; none: nobody is told.
    std::function<void(std::size_t index, ListenWert wert, const QString& text)> neuerWert;

    void melden(std::size_t index, ListenWert wert, const QString& text) const {
        if (neuerWert) neuerWert(index, wert, text);
    }
};

// The rows of a list a list printout reads, in row order.
struct ListenZeilen {
    struct Zeile {
        QString nummer;     // the document's number as the list shows it (column 1)
        qint32 satzNr = 0;  // the record number the list keeps in its last column: a first guess
    };
    std::vector<Zeile> zeilen;
    // Every row of the list is marked: the printout's range reads "Alle Zeilen".
    bool alle = false;
};

// The list a print dialog was opened from, as the dialog sees it. Empty (no
// `dokumente`): there is no list, nothing is shown or printed.
struct DruckListe {
    // The number of the document in the list's active row: the dialog shows
    // and saves its options.
    QString gezeigt;
    // The rows marked (hidden ones too); with more than one the dialog shows
    // the options and changes none.
    int markiert = 0;
    // The documents a run prints, made by the list when the run starts.
    std::function<DruckAuswahl()> dokumente;
};

}  // namespace modZk4_01

Q_DECLARE_METATYPE(modZk4_01::DruckListe)

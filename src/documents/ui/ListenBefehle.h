// What the six document lists do alike between their frame and their
// commands: the commands made on first use with the number input box, the
// files taken from the frame before a command and given back after it
// (Befehlsanschluss, over any kind's commands and files), a row as the
// commands take it (its number and the record found for it), and the copy
// and delete steps with the row shown afterwards; the delete is given the
// active row or the marked rows the user sees.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "documents/core/DokumentArten.h"
#include "documents/core/ListenBefehlsTypen.h"
#include "documents/ui/DokumentListeRahmen.h"
#include "documents/ui/ListenFenster.h"

namespace ListenFenster {

// Row `row` as the commands take it (filled first where the list fills its
// rows as they come into view): the number of column 1 and the record found
// for it.
zk::ListenZeile ZeileVon(DokumentListeRahmen& liste, int row);
// The active row; an empty one while the grid has no rows.
zk::ListenZeile AktiveZeile(DokumentListeRahmen& liste);

// What the delete command is given: the active row when fewer than two
// shown rows are marked (its number even where no record was found for
// it), else every marked row that is shown, in row order; `row` is the
// active row then. A row the filter or "&Zeilen ein/aus" hides is never
// deleted: it counts as neither marked nor active.
struct LoeschAuswahl {
    int row = 0;
    zk::ListenZeile aktiv;
    std::vector<zk::ListenZeile> markiert;
};
// Nothing while the file holds no document or the grid no row, and while
// the single row it would take (the active one) is hidden.
std::optional<LoeschAuswahl> LoeschAuswahlVon(DokumentListeRahmen& liste);
// After the delete: the grid has the focus, the row at the old active
// row's place (or the last) is active.
void NachLoeschen(DokumentListeRahmen& liste, int row);

// Opens window `fenster` on the active row's document as Oeffnen does, the
// list refreshed when it is shown again. Nothing while the grid has no rows,
// the active row is hidden or no document is found for it; false then and
// when there is no such window.
bool AktiveOeffnen(DokumentListeRahmen& liste, zk::DokumentFenster& fenster);

// Opens the registered address editor `klasse` on the match code in column
// `spalte` of the active row, held by `halter` (the one before goes); its
// OnFormUnload calls slot `geschlossen` (SLOT(...)) of `liste`; with
// `sperren` the list takes no input until then. Nothing when no editor is
// registered under `klasse`.
void AdressenOeffnen(DokumentListeRahmen& liste, const QString& klasse, int spalte, const char* geschlossen,
                     bool sperren, std::unique_ptr<QObject>& halter);

template <class Befehle, class Dateien>
class Befehlsanschluss;

// The active row's document copied by `kopieren(befehle, quelle)` (the
// commands' copy step, giving a KopieErgebnis), the files given back to the
// frame, and the copy shown by `zeigen(neu)` when one was made.
template <class Befehle, class Dateien, class Kopieren, class Zeigen>
void AktiveKopieren(DokumentListeRahmen& liste, Befehlsanschluss<Befehle, Dateien>& anschluss,
                    Kopieren kopieren, Zeigen zeigen) {
    const zk::ListenZeile quelle = AktiveZeile(liste);
    if (quelle.satzNr < modZk4_01::kErsterDokumentSatz) return;
    const auto e = kopieren(anschluss.holen(liste), quelle);
    anschluss.DateienZurueck(liste);
    if (e.neu.nummer.isEmpty()) return;
    zeigen(e.neu);
}

// The active row, or the marked rows that are shown (LoeschAuswahlVon),
// deleted by `loeschen(befehle, aktiv, markiert)` (giving a LoeschErgebnis),
// the files given back, the list loaded again by `neuLaden` when one went,
// and the row at the old place active.
template <class Befehle, class Dateien, class Loeschen, class NeuLaden>
void ZeilenLoeschen(DokumentListeRahmen& liste, Befehlsanschluss<Befehle, Dateien>& anschluss,
                    Loeschen loeschen, NeuLaden neuLaden) {
    const std::optional<LoeschAuswahl> wahl = LoeschAuswahlVon(liste);
    if (!wahl) return;
    const auto e = loeschen(anschluss.holen(liste), wahl->aktiv, wahl->markiert);
    anschluss.DateienZurueck(liste);
    if (!e.geloescht.empty()) neuLaden();
    NachLoeschen(liste, wahl->row);
}

// A list's commands (`Befehle`) over its files (`Dateien`: projekt,
// kopfKanal, letzter, folgeKanal, hoechster and perhaps the open flags);
// every document list holds one.
template <class Befehle, class Dateien>
class Befehlsanschluss {
public:
    // Makes the commands over `dateien` with `umgebung`.
    using Machen =
        std::function<std::unique_ptr<Befehle>(Dateien& dateien, const zk::BefehlsUmgebung& umgebung)>;
    // `machen`: the kind's commands (empty: `Befehle` itself); `ergaenzen`:
    // what the kind adds to the surroundings (the rules of its copies).
    explicit Befehlsanschluss(Machen machen = {}, std::function<void(zk::BefehlsUmgebung&)> ergaenzen = {})
        : machen_(std::move(machen)), ergaenzen_(std::move(ergaenzen)) {}

    // The commands with the files as the frame holds them now; made at the
    // first call with the number input box.
    Befehle& holen(DokumentListeRahmen& liste) {
        if (!befehle_) {
            zk::BefehlsUmgebung umgebung;
            umgebung.nummerAbfrage = NummerEingabe();
            if (ergaenzen_) ergaenzen_(umgebung);
            befehle_ = machen_ ? machen_(dateien, umgebung)
                               : std::make_unique<Befehle>(dateien, std::move(umgebung));
        }
        DateienHolen(liste);
        return *befehle_;
    }
    // The files as the frame holds them.
    void DateienHolen(DokumentListeRahmen& liste) {
        const zk::DokumentListeKanaele& k = liste.logik().kanaele();
        dateien.projekt = liste.logik().projekt();
        dateien.kopfKanal = k.kopfKanal;
        dateien.letzter = k.kopfLetzter;
        dateien.folgeKanal = k.folgeKanal;
        dateien.hoechster = k.folgeIndex;
        if constexpr (requires { dateien.kopfWarOffen; }) {
            dateien.kopfWarOffen = k.kopfWarOffen;
            dateien.folgeWarOffen = k.folgeWarOffen;
        }
    }
    // The counts the commands changed given back to the frame.
    void DateienZurueck(DokumentListeRahmen& liste) const {
        zk::DokumentListeKanaele& k = liste.logik().kanaele();
        k.kopfLetzter = dateien.letzter;
        k.folgeIndex = dateien.hoechster;
    }

    Dateien dateien;

private:
    Machen machen_;
    std::function<void(zk::BefehlsUmgebung&)> ergaenzen_;
    std::unique_ptr<Befehle> befehle_;
};

}  // namespace ListenFenster

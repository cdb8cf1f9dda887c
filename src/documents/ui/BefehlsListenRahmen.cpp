/*
 * Connects a document list window to the commands that delete, copy and create documents. A
 * command runs in three steps: befehle() copies channels and end counters from logik() into
 * dateien_, the command works with them, and DateienZurueck() returns the changed counters. After
 * that the list is reloaded if documents were removed or added, and focus and active row are set
 * again. Rows are handed over as number and record number, looked up from the grid just before the
 * command.
 */
#include "documents/ui/BefehlsListenRahmen.h"

#include <algorithm>

#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentListeRegeln.h"
#include "documents/core/ListenSuche.h"
#include "documents/ui/ListenFenster.h"
#include "grid/core/GridModel.h"
#include "grid/ui/GridWidget.h"

BefehlsListenRahmen::BefehlsListenRahmen(Einrichtung einrichtung, QWidget* parent)
    : DokumentListeRahmen(std::move(einrichtung), parent) {}

BefehlsListenRahmen::~BefehlsListenRahmen() = default;

std::unique_ptr<zk::DokumentListenBefehle> BefehlsListenRahmen::BefehleMachen(
    zk::ListenDateien& dateien, const zk::BefehlsUmgebung& umgebung) {
    return std::make_unique<zk::DokumentListenBefehle>(dateien, umgebung);
}

// The command object is made on first use and then kept, while dateien_ is refilled on each call.
// Call this anew for each command instead of holding the reference, or the command would work with
// old channels and counters.
zk::DokumentListenBefehle& BefehlsListenRahmen::befehle() {
    if (!befehle_) {
        zk::BefehlsUmgebung umgebung;
        umgebung.nummerAbfrage = ListenFenster::NummerEingabe();
        UmgebungErgaenzen(umgebung);
        befehle_ = BefehleMachen(dateien_, umgebung);
    }
    DateienHolen();
    return *befehle_;
}

void BefehlsListenRahmen::DateienHolen() {
    const zk::DokumentListeKanaele& k = logik().kanaele();
    dateien_.projekt = logik().projekt();
    dateien_.kopfKanal = k.kopfKanal;
    dateien_.letzter = k.kopfLetzter;
    dateien_.folgeKanal = k.folgeKanal;
    dateien_.hoechster = k.folgeIndex;
    dateien_.kopfWarOffen = k.kopfWarOffen;
    dateien_.folgeWarOffen = k.folgeWarOffen;
}

// Must follow each command that can add or remove records. Otherwise the next DateienHolen() would
// overwrite the new counters in dateien_ with the ones from before the command.
void BefehlsListenRahmen::DateienZurueck() {
    zk::DokumentListeKanaele& k = logik().kanaele();
    k.kopfLetzter = dateien_.letzter;
    k.folgeIndex = dateien_.hoechster;
}

// ---- Rows ----------------------------------------------------------------------------------

zk::ListenZeile BefehlsListenRahmen::AktiveZeile() {
    zk::ListenZeile z;
    zk::grid::GridModel& g = SS();
    if (g.maxRows() < 1) return z;
    const int row = g.activeRow();
    z.nummer = g.text(DokumentListeRegeln::kSpalteNr, row);
    z.satzNr = modZk4_01::SatzNrVonZeile(g, row, KopfLetzter(), logik().schluesselArt(), KopfKanal());
    return z;
}

std::vector<zk::ListenZeile> BefehlsListenRahmen::MarkierteZeilen() {
    std::vector<zk::ListenZeile> out;
    zk::grid::GridModel& g = SS();
    for (int row : g.markedRows()) {
        // A row can be marked and hidden at once; such a row is left out, so commands act on
        // visible rows.
        if (g.rowHidden(row)) continue;
        zk::ListenZeile z;
        z.nummer = g.text(DokumentListeRegeln::kSpalteNr, row);
        z.satzNr = modZk4_01::SatzNrVonZeile(g, row, KopfLetzter(), logik().schluesselArt(), KopfKanal());
        out.push_back(z);
    }
    return out;
}

// ---- Commands ------------------------------------------------------------------------------

void BefehlsListenRahmen::ZeilenLoeschen() {
    if (KopfLetzter() < modZk4_01::kErsterDokumentSatz) return;
    zk::grid::GridModel& g = SS();
    const int row = g.activeRow();
    zk::ListenZeile aktiv;
    aktiv.nummer = g.text(DokumentListeRegeln::kSpalteNr, row);
    std::vector<zk::ListenZeile> markiert;
    // With no or one marked row the active row counts, even if the mark is on another row. From
    // two marks on, the marked rows are passed and aktiv carries just its number.
    if (g.markedCount() <= 1) {
        aktiv = AktiveZeile();
    } else {
        markiert = MarkierteZeilen();
    }
    const zk::LoeschErgebnis e = befehle().Loeschen(aktiv, markiert);
    DateienZurueck();
    if (!e.geloescht.empty()) ListeLaden();
    SSFeld->setFocus();
    // The row was remembered before the reload and is limited to the rows left: deleting row 5 of
    // 5 activates row 4.
    if (g.maxRows() >= 1) ZeileAktivieren(std::min(row, g.maxRows()));
}

// Without a new document the list is not reloaded, and just focus and active row are restored.
void BefehlsListenRahmen::NeuZeigen(const zk::AnlegenErgebnis& e) {
    if (e.angelegt()) {
        ListeLaden();
        modZk4_01::ZeileSuchen(SS(), e.nummer);
    }
    SSFeld->setFocus();
    ZeileAktivieren(SS().activeRow());
}

void BefehlsListenRahmen::AktiveKopieren() {
    const zk::ListenZeile quelle = AktiveZeile();
    if (quelle.satzNr < modZk4_01::kErsterDokumentSatz) return;
    const zk::KopieErgebnis e = befehle().Kopieren(quelle);
    DateienZurueck();
    // An empty number means that no copy was started, so the window is left as it is.
    if (e.neu.nummer.isEmpty()) return;
    NeuZeigen(e.neu);
}

bool BefehlsListenRahmen::NeuesDokumentAnlegen(const QString& titel, const zk::KopfFuellen& fuellen) {
    const zk::AnlegenErgebnis e = befehle().Anlegen(titel, fuellen);
    DateienZurueck();
    if (!e.angelegt()) return false;
    NeuZeigen(e);
    return true;
}

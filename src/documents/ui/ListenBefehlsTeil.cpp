#include "documents/ui/ListenBefehlsTeil.h"

#include <algorithm>

#include "documents/core/DokumentArten.h"
#include "documents/core/ListenSuche.h"
#include "documents/ui/DokumentListeRahmen.h"
#include "documents/ui/ListenFenster.h"
#include "grid/core/GridModel.h"
#include "grid/ui/GridWidget.h"

ListenBefehlsTeil::ListenBefehlsTeil(DokumentListeRahmen& liste, Machen machen,
                                     std::function<void(zk::BefehlsUmgebung&)> ergaenzen)
    : liste_(liste), machen_(std::move(machen)), ergaenzen_(std::move(ergaenzen)) {}

ListenBefehlsTeil::~ListenBefehlsTeil() = default;

zk::DokumentListenBefehle& ListenBefehlsTeil::befehle() {
    if (!befehle_) {
        zk::BefehlsUmgebung umgebung;
        umgebung.nummerAbfrage = ListenFenster::NummerEingabe();
        if (ergaenzen_) ergaenzen_(umgebung);
        befehle_ = machen_ ? machen_(dateien, umgebung)
                           : std::make_unique<zk::DokumentListenBefehle>(dateien, umgebung);
    }
    DateienHolen();
    return *befehle_;
}

void ListenBefehlsTeil::DateienHolen() {
    const zk::DokumentListeKanaele& k = liste_.logik().kanaele();
    dateien.projekt = liste_.logik().projekt();
    dateien.kopfKanal = k.kopfKanal;
    dateien.letzter = k.kopfLetzter;
    dateien.folgeKanal = k.folgeKanal;
    dateien.hoechster = k.folgeIndex;
    dateien.kopfWarOffen = k.kopfWarOffen;
    dateien.folgeWarOffen = k.folgeWarOffen;
}

void ListenBefehlsTeil::DateienZurueck() {
    zk::DokumentListeKanaele& k = liste_.logik().kanaele();
    k.kopfLetzter = dateien.letzter;
    k.folgeIndex = dateien.hoechster;
}

void ListenBefehlsTeil::ZeilenLoeschen() {
    if (liste_.KopfLetzter() < modZk4_01::kErsterDokumentSatz) return;
    zk::grid::GridModel& g = liste_.SS();
    const int row = g.activeRow();
    zk::ListenZeile aktiv;
    aktiv.nummer = g.text(DokumentListeRegeln::kSpalteNr, row);
    std::vector<zk::ListenZeile> markiert;
    if (g.markedCount() <= 1) {
        aktiv = liste_.AktiveZeile();
    } else {
        markiert = liste_.MarkierteZeilen();
    }
    const zk::LoeschErgebnis e = befehle().Loeschen(aktiv, markiert);
    DateienZurueck();
    if (!e.geloescht.empty()) liste_.ListeLaden();
    liste_.SSFeld->setFocus();
    if (g.maxRows() >= 1) liste_.ZeileAktivieren(std::min(row, g.maxRows()));
}

void ListenBefehlsTeil::SchutzSchalten(bool ein) {
    if (ein)
        befehle().SchreibschutzEin(liste_.SS());
    else
        befehle().SchreibschutzAus(liste_.SS());
}

void ListenBefehlsTeil::NeuZeigen(const zk::AnlegenErgebnis& e) {
    if (e.angelegt()) {
        liste_.ListeLaden();
        modZk4_01::ZeileSuchen(liste_.SS(), e.nummer);
    }
    liste_.SSFeld->setFocus();
    liste_.ZeileAktivieren(liste_.SS().activeRow());
}

void ListenBefehlsTeil::AktiveKopieren() {
    const zk::ListenZeile quelle = liste_.AktiveZeile();
    if (quelle.satzNr < modZk4_01::kErsterDokumentSatz) return;
    const zk::KopieErgebnis e = befehle().Kopieren(quelle);
    DateienZurueck();
    if (e.neu.nummer.isEmpty()) return;
    NeuZeigen(e.neu);
}

bool ListenBefehlsTeil::NeuesDokumentAnlegen(const QString& titel, const zk::KopfFuellen& fuellen) {
    const zk::AnlegenErgebnis e = befehle().Anlegen(titel, fuellen);
    DateienZurueck();
    if (!e.angelegt()) return false;
    NeuZeigen(e);
    return true;
}

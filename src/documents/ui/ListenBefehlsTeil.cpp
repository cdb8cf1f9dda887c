/*
 * Runs create, copy, delete and write protection of a list through its command object. Each call
 * of befehle() refreshes the commands' files from the frame. Create, copy and delete give the
 * changed counts back before the list is loaded again, so the frame holds the new values by then;
 * the shared templates in ListenFenster do this for copy and delete.
 */
#include "documents/ui/ListenBefehlsTeil.h"

#include "documents/core/ListenSuche.h"
#include "documents/ui/DokumentListeRahmen.h"
#include "grid/core/GridModel.h"
#include "grid/ui/GridWidget.h"

ListenBefehlsTeil::ListenBefehlsTeil(DokumentListeRahmen& liste, Machen machen,
                                     std::function<void(zk::BefehlsUmgebung&)> ergaenzen)
    : Anschluss(std::move(machen), std::move(ergaenzen)), liste_(liste) {}

ListenBefehlsTeil::~ListenBefehlsTeil() = default;

void ListenBefehlsTeil::ZeilenLoeschen() {
    ListenFenster::ZeilenLoeschen(
        liste_, *this,
        [](zk::DokumentListenBefehle& b, const zk::ListenZeile& aktiv,
           const std::vector<zk::ListenZeile>& markiert) { return b.Loeschen(aktiv, markiert); },
        [this] { liste_.ListeLaden(); });
}

void ListenBefehlsTeil::SchutzSchalten(bool ein) {
    if (ein)
        befehle().SchreibschutzEin(liste_.SS());
    else
        befehle().SchreibschutzAus(liste_.SS());
}

void ListenBefehlsTeil::NeuZeigen(const zk::AnlegenErgebnis& e) {
    // The new row is sought by number only after the reload; without a new document just the focus
    // and the active row are renewed.
    if (e.angelegt()) {
        liste_.ListeLaden();
        modZk4_01::ZeileSuchen(liste_.SS(), e.nummer);
    }
    liste_.SSFeld->setFocus();
    liste_.ZeileAktivieren(liste_.SS().activeRow());
}

void ListenBefehlsTeil::AktiveKopieren() {
    ListenFenster::AktiveKopieren(
        liste_, *this,
        [](zk::DokumentListenBefehle& b, const zk::ListenZeile& quelle) { return b.Kopieren(quelle); },
        [this](const zk::AnlegenErgebnis& neu) { NeuZeigen(neu); });
}

bool ListenBefehlsTeil::NeuesDokumentAnlegen(const QString& titel, const zk::KopfFuellen& fuellen) {
    const zk::AnlegenErgebnis e = befehle().Anlegen(titel, fuellen);
    // Given back even when nothing was created, and before NeuZeigen loads the list.
    DateienZurueck();
    if (!e.angelegt()) return false;
    NeuZeigen(e);
    return true;
}

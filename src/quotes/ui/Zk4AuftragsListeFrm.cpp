#include "quotes/ui/Zk4AuftragsListeFrm.h"

#include <QMenu>

#include "base/core/ProgramModes.h"
#include "crm/ui/CrmVeroeffentlichen.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/ListenArtTexte.h"
#include "documents/ui/ListenFenster.h"
#include "grid/core/GridModel.h"
#include "grid/ui/GridWidget.h"
#include "quotes/core/Zk4AuftragsListeLogik.h"
#include "quotes/ui/AuftragAusAnbotBefehl.h"

const QString Zk4AuftragsListeFrm::kAdressen = QStringLiteral("ADRBearbeitenFrm");

namespace Zk4AuftragsListeFrmDetail {

using Logik = Zk4AuftragsListeLogik;

DokumentListeRahmen::Einrichtung Einrichtung() {
    DokumentListeRahmen::Einrichtung e =
        DokumentListeRahmen::EinrichtungVon(modZk4_01::DokumentArt::Auftrag, QStringLiteral("Auftragsliste"),
                                            QStringLiteral("QM_Zk_Auftrag"), Logik::Spalten());
    // Marking rows shows no sum in the order list.
    e.betragSpalte = 0;
    e.statistikAktion = modZk4_01::DokumentArt::Auftrag;  // the sums window's order captions
    e.luecken = Zk4LueckenSerachCls::Art::Auftrag;
    // A header click leaves the rows in their order, a cell shows no tip.
    e.kopfSortierung = false;
    e.zellTips = false;
    return e;
}

}  // namespace Zk4AuftragsListeFrmDetail

Zk4AuftragsListeFrm::Zk4AuftragsListeFrm(QWidget* parent)
    : DokumentListeRahmen(Zk4AuftragsListeFrmDetail::Einrichtung(), parent),
      anbote_(*this, zk::crm::BelegListe::Auftraege),
      menues_(
          *this,
          {&zk::DokumentFensterVon<zk::fenster::AuftragsKopf>::current(), kAdressen,
           Zk4AuftragsListeLogik::kSpalteKdNr},
          {.schutz =
               [this] { return Zk4AuftragsListeLogik::SchutzDerZeilen(SS(), KopfKanal(), KopfLetzter()); },
           .schutzSchalten = [this](bool ein) { anbote_.teil().SchutzSchalten(ein); },
           .dienste = [] { return AnbotsListenTeil::MenueDienste(); },
           .crmMassenexport = [this] { anbote_.CrmMassenexport(); }}) {
    anbote_.teil().dateien.art = modZk4_01::DokumentArt::Auftrag;
    BefehleSetzen(Befehle());
    menues_.MenuesAufbauen(ListenDruckAustausch::Liste::Auftraege, nullptr);
    ToolbarAufbauen(Zk4AuftragsListeLogik::Symbole(zk::programModes().glCRMSupportEnabled));
    menues_.Einrichten();
}

Zk4AuftragsListeFrm::~Zk4AuftragsListeFrm() = default;

// ---- Rows ----------------------------------------------------------------------------------

void Zk4AuftragsListeFrm::ZeileAnzeigen(qint32 satzNr, int row) {
    ZeileAusKopf<Zk4AuftragsListeLogik, GLTyp::AuftragKopf>(satzNr, row);
}

// ---- Commands ------------------------------------------------------------------------------

bool Zk4AuftragsListeFrm::NeuesDokument(const zk::KopfFuellen& fuellen) {
    return anbote_.teil().NeuesDokumentAnlegen(QStringLiteral("Auftrag anlegen"), fuellen);
}

// Creating an order opens no window: the new order is the active, marked row.
void Zk4AuftragsListeFrm::AuftragAnlegen() {
    const zk::quotes::AnlegenErgebnis e = befehle().AnbotAnlegen(QStringLiteral("Auftrag anlegen"));
    anbote_.teil().DateienZurueck();
    if (e.nummer.isEmpty()) return;  // nothing entered: the grid keeps its row
    anbote_.teil().NeuZeigen(e);
}

void Zk4AuftragsListeFrm::AuftragKopieren() { anbote_.teil().AktiveKopieren(); }

void Zk4AuftragsListeFrm::AuftragLoeschen() { anbote_.teil().ZeilenLoeschen(); }

void Zk4AuftragsListeFrm::KopfdatenOeffnen() {
    if (UebernahmeMarke()) return;
    const zk::quotes::ListenZeile z = AktiveZeile();
    if (z.satzNr < modZk4_01::kErsterDokumentSatz) return;
    anzahlVorher_ = KopfLetzter();
    (void)KopfFensterOeffnen(zk::DokumentFensterVon<zk::fenster::AuftragsKopf>::current(),
                             {z.satzNr, z.nummer}, false, SLOT(eZk4AuftragsKopfFrm_OnFormUnload()));
}

void Zk4AuftragsListeFrm::eZk4AuftragsKopfFrm_OnFormUnload() {
    // The order file read afresh: the active row again while its count is
    // the one of the opening, else (or when the order is gone) the list.
    // An order the header window set to "Beauftragt": its opportunity follows.
    const QObject* fenster = sender();
    if (fenster && fenster->property("StatusChanged").toBool())
        (void)zk::crm::ListeStufeNachKopf(zk::crm::BelegListe::Auftraege, *this, 1, 1);
    NachKopfFenster();
}

void Zk4AuftragsListeFrm::PositionenOeffnen() {
    const zk::quotes::ListenZeile z = AktiveZeile();
    if (!PositionenErlaubt(z)) return;
    if (!ListenFenster::PositionenOeffnen(*this, modZk4_01::DokumentArt::Auftrag, z.satzNr, z.nummer)) return;
    // Shown again after the editor, the list fills the order's row again.
    setListeAktualisieren(true);
}

void Zk4AuftragsListeFrm::AuftragAusAnbot() {
    zk::quotes::AuftragsDateien d;
    ListenBefehlsTeil& teil = anbote_.teil();
    teil.DateienHolen();
    d.kopfKanal = teil.dateien.kopfKanal;
    d.letzter = teil.dateien.letzter;
    d.folgeKanal = teil.dateien.folgeKanal;
    d.hoechster = teil.dateien.hoechster;
    // The list's own create step, with the number chosen in the dialog.
    const zk::quotes::AuftragAnlegenSchritt anlegen =
        [this, &teil, &d](const QString& nummer, const zk::quotes::KopfFuellen& fuellen) {
            zk::quotes::AnbotsBefehle& b = befehle();
            teil.dateien.letzter = d.letzter;
            teil.dateien.hoechster = d.hoechster;
            // The filling writes chains through `d`: the list's highest block follows.
            const zk::quotes::KopfFuellen f = [&teil, &d, &fuellen](QByteArray& kopf) {
                d.hoechster = teil.dateien.hoechster;
                const bool ok = !fuellen || fuellen(kopf);
                teil.dateien.hoechster = d.hoechster;
                return ok;
            };
            const zk::quotes::AnlegenErgebnis e = b.NummerAnlegen(nummer, f);
            d.letzter = teil.dateien.letzter;
            d.hoechster = teil.dateien.hoechster;
            return e;
        };
    const zk::quotes::AuftragAusAnbotErgebnis e = AuftragAusAnbotBefehl::Ausfuehren(d, anlegen, this);
    teil.dateien.letzter = d.letzter;
    teil.dateien.hoechster = d.hoechster;
    teil.DateienZurueck();
    if (!e.neu.angelegt()) return;
    teil.NeuZeigen(e.neu);
}

void Zk4AuftragsListeFrm::ZeileDoppelklick(int) { PositionenOeffnen(); }

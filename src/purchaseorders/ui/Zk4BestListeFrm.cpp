/*
 * Ties the shared list frame to purchase orders: columns with group captions, copy rules, menus
 * and command handlers. The constructor gives the frame its setup, builds the command part and the
 * menu part, and only then the command table, menus and toolbar that call into both. Commands that
 * open a window start from the active row and stop early when it does not qualify. Creating and
 * taking over a quote run through befehle_, which gets DateienZurueck() before the new row is
 * shown.
 */
#include "purchaseorders/ui/Zk4BestListeFrm.h"

#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>

#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentListenBefehle.h"
#include "documents/core/ListenBefehlsTypen.h"
#include "documents/ui/ListenFenster.h"
#include "grid/core/GridModel.h"
#include "grid/core/GridTypes.h"
#include "grid/ui/GridHeaderView.h"
#include "grid/ui/GridWidget.h"
#include "purchaseorders/core/Zk4BestListeLogik.h"
#include "purchaseorders/ui/BestellungAusAnbotBefehl.h"
#include "shell/core/DialogRoutines.h"
#include "ui/core/DialogRegistry.h"

const QString Zk4BestListeFrm::kAdressen = QStringLiteral("ADRBearbeitenFrm");
const QString Zk4BestListeFrm::kKopieQuelle = QStringLiteral("Zk4ReAnbotCopyFrm");

namespace Zk4BestListeFrmDetail {

using Logik = Zk4BestListeLogik;

// Runs as an argument of the base constructor, before any member of the list exists, so it may use
// static data only.
DokumentListeRahmen::Einrichtung Einrichtung() {
    DokumentListeRahmen::Einrichtung e = DokumentListeRahmen::EinrichtungVon(
        modZk4_01::DokumentArt::Bestellung, QStringLiteral("Bestellungen"),
        QStringLiteral("QM_Zk_Bestellung"), Logik::Spalten());
    e.betragSpalte = 0;
    e.luecken = Zk4LueckenSerachCls::Art::Bestellung;
    // The list sorts itself, by the column captions only.
    e.kopfSortierung = false;
    e.zellTips = false;
    e.statistikAktion = modZk4_01::DokumentArt::Bestellung;
    return e;
}

ListenMenueTeil::Teile Teile() {
    ListenMenueTeil::Teile t;
    // The address of the shared opener, not a copy: the menu part and KopfdatenOeffnen() work on
    // the same object.
    t.kopf = &zk::DokumentFensterVon<zk::fenster::BestellKopf>::current();
    t.adressen = Zk4BestListeFrm::kAdressen;
    t.adressSpalte = Logik::kSpalteKdNr;
    return t;
}

}  // namespace Zk4BestListeFrmDetail

Zk4BestListeFrm::Zk4BestListeFrm(QWidget* parent)
    : DokumentListeRahmen(Zk4BestListeFrmDetail::Einrichtung(), parent),
      // The purchase orders' copy rules, their numbers in key form.
      befehle_(*this, {},
               [](zk::BefehlsUmgebung& umgebung) {
                   umgebung.kopie = Zk4BestListeLogik::KopieRegeln();
                   umgebung.nummerInSchluesselForm = true;
               }),
      menues_(
          *this, Zk4BestListeFrmDetail::Teile(),
          {.schutz = [this] { return Zk4BestListeLogik::SchutzDerZeilen(SS(), KopfKanal(), KopfLetzter()); },
           .schutzSchalten = [this](bool ein) { befehle_.SchutzSchalten(ein); }}) {
    befehle_.dateien.art = modZk4_01::DokumentArt::Bestellung;
    // Befehle() takes rows from menues_ (write protection, print, addresses), so the table can be
    // built only once both parts are constructed.
    BefehleSetzen(Befehle());
    menues_.MenuesAufbauen(ListenDruckAustausch::Liste::Bestellungen, nullptr);
    ToolbarAufbauen(Zk4BestListeLogik::Symbole());
    // Qt delivers a header's mouse events to its viewport, so a filter on the header view itself
    // would miss the clicks.
    SSFeld->horizontalHeader()->viewport()->installEventFilter(this);
    menues_.Einrichten();
}

Zk4BestListeFrm::~Zk4BestListeFrm() = default;

// ---- Grid ----------------------------------------------------------------------------------

void Zk4BestListeFrm::SpaltenEinrichten() {
    zk::grid::GridModel& g = SS();
    const int zweite = zk::grid::kHeaderRow + 1;
    g.setRedraw(false);
    g.setColHeaderRows(2);
    for (int c = 1; c <= Zk4BestListeLogik::kSpalten; ++c) {
        // Grid columns count from 1, the table from 0: column 1 takes entry 0.
        g.setText(c, zweite, QString::fromUtf8(Zk4BestListeLogik::Spalten()[size_t(c - 1)].titel));
        g.setText(c, 0, QString());
    }
    // The title stands in the group's first column and the span stretches it: von 3 with breite 2
    // covers columns 3 and 4. Columns outside a group keep the empty text set above.
    for (const Zk4BestListeLogik::Gruppe& gruppe : Zk4BestListeLogik::Gruppen()) {
        g.setText(gruppe.von, 0, QString::fromUtf8(gruppe.titel));
        g.setHeaderSpan(0, gruppe.von, gruppe.breite);
    }
    g.setHeaderToolTipRow(1);
    g.setRowHeightTwips(zweite, zk::grid::kDefaultRowHeightTwips * 1.1);
    g.setRedraw(true);
}

void Zk4BestListeFrm::KopfKlick(int kopfZeile, int col) {
    if (col < 1 || !Zk4BestListeLogik::SortiertNachKlick(kopfZeile)) return;
    SpaltenkopfSortieren(col);
}

bool Zk4BestListeFrm::eventFilter(QObject* watched, QEvent* e) {
    auto* kopf = qobject_cast<zk::grid::GridHeaderView*>(SSFeld->horizontalHeader());
    if (kopf && watched == kopf->viewport() && e->type() == QEvent::MouseButtonRelease) {
        const auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::LeftButton) {
            const QPoint p = m->position().toPoint();
            // logicalIndexAt() counts from 0 and gives -1 beside the last column; with 1 added
            // that becomes 0, which KopfKlick() refuses.
            KopfKlick(kopf->headerRowAt(p.y()), kopf->logicalIndexAt(p.x()) + 1);
        }
    }
    return DokumentListeRahmen::eventFilter(watched, e);
}

void Zk4BestListeFrm::ZeileAnzeigen(qint32 satzNr, int row) {
    ZeileAusKopf<Zk4BestListeLogik, GLTyp::BestellungKopf>(satzNr, row);
}

// The row is not passed on, since PositionenOeffnen() works on the active row.
void Zk4BestListeFrm::ZeileDoppelklick(int) { PositionenOeffnen(); }

// ---- Commands ------------------------------------------------------------------------------

bool Zk4BestListeFrm::NeuesDokument(const zk::KopfFuellen& fuellen) {
    return befehle_.NeuesDokumentAnlegen(QStringLiteral("Bestellung anlegen"), fuellen);
}

// A new purchase order opens its header window (not while a take-over runs).
void Zk4BestListeFrm::Anlegen() {
    const zk::AnlegenErgebnis e = befehle_.befehle().Anlegen(QStringLiteral("Bestellung anlegen"));
    befehle_.DateienZurueck();
    if (e.nummer.isEmpty()) return;  // nothing entered: the grid keeps its row
    befehle_.NeuZeigen(e);
    // A result can carry a number without a created document; its row is shown, but no header
    // window opens.
    if (e.angelegt()) KopfdatenOeffnen();
}

void Zk4BestListeFrm::Kopieren() { befehle_.AktiveKopieren(); }

void Zk4BestListeFrm::KopfdatenOeffnen() {
    if (UebernahmeMarke()) return;
    const zk::ListenZeile z = AktiveZeile();
    if (z.satzNr < modZk4_01::kErsterDokumentSatz) return;
    (void)KopfFensterOeffnen(zk::DokumentFensterVon<zk::fenster::BestellKopf>::current(),
                             {z.satzNr, z.nummer}, true, SLOT(eZk4BestKopfFrm_OnFormUnload()));
}

// KopfdatenOeffnen() names this slot as text in SLOT(), so a rename here still compiles there but
// the connection fails at run time.
void Zk4BestListeFrm::eZk4BestKopfFrm_OnFormUnload() { NachKopfFenster(); }

void Zk4BestListeFrm::PositionenOeffnen() {
    // A purchase-order row, and the currency of project and price list
    // checked (the check shows its message).
    const zk::ListenZeile z = AktiveZeile();
    if (!PositionenErlaubt(z)) return;
    if (!ListenFenster::PositionenOeffnen(*this, modZk4_01::DokumentArt::Bestellung, z.satzNr, z.nummer))
        return;
    // Reached only when the editor was opened; a refused opening leaves the flag as it was.
    setListeAktualisieren(true);
}

void Zk4BestListeFrm::AnbotKopieren() {
    befehle_.DateienHolen();
    zk::DokumentListenBefehle& b = befehle_.befehle();
    // Gets the suggested number and a callback; the purchase order is created only when the
    // callback is called, with the number and fill function passed to it.
    const zk::purchaseorders::AusAnbotErgebnis e = BestellungAusAnbotBefehl::Ausfuehren(
        befehle_.dateien, b.NummerVorschlag(),
        [&b](const QString& nummer, const zk::KopfFuellen& fuellen) {
            return b.NummerAnlegen(nummer, fuellen);
        },
        this);
    befehle_.DateienZurueck();
    if (!e.neu.nummer.isEmpty()) befehle_.NeuZeigen(e.neu);
}

#include "positions/ui/Zk4AnReErfDruckListe.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QLayout>
#include <QMdiSubWindow>

#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentListenFenster.h"
#include "documents/core/DruckAuswahlListe.h"
#include "grid/ui/GridWidget.h"
#include "shell/hooks/ShellCommands.h"
#include "ui/widgets/ControlHelpers.h"
#include "ui/widgets/OffeneFenster.h"

namespace Zk4AnReErfDruckListeDetail {

// The list of a kind is opened by its command, as the main menu opens it.
const char* ListenBefehl(qint16 aktion) {
    switch (aktion) {
        case modZk4_01::DokumentArt::Anbot: return "modZk4_01.AnboteOeffnen";
        case modZk4_01::DokumentArt::Rechnung: return "modZk4_01.RechnungenOeffnen";
        case modZk4_01::DokumentArt::Bestellung: return "modZk4_01.BestellungenOeffnen";
        case modZk4_01::DokumentArt::Auftrag: return "modZk4_01.AuftraegeOeffnen";
        default: return nullptr;
    }
}

// The open list window of kind `aktion`, or null.
QWidget* Geladen(qint16 aktion) {
    return dynamic_cast<QWidget*>(zk::OffeneFenster::current().finden<zk::DokumentListenFenster>(
        [aktion](const zk::DokumentListenFenster& l) { return l.DokumentArt() == aktion; }));
}

// The frame of a child window, or the window itself.
QWidget& Rahmen(QWidget& w) {
    auto* rahmen = qobject_cast<QMdiSubWindow*>(w.parentWidget());
    return rahmen ? *static_cast<QWidget*>(rahmen) : w;
}

// The grid of list window `w`: a document list's `SS`, else its first grid.
zk::grid::GridModel* Gitter(QWidget& w) {
    if (auto* fenster = dynamic_cast<zk::DokumentListenFenster*>(&w)) return &fenster->SS();
    if (auto* tabelle = w.findChild<zk::grid::GridWidget*>()) return &tabelle->grid();
    return nullptr;
}

// The header records start at this record; a list's grid shows record r in row r - (this - 1).
constexpr qint32 kZeilenVersatz = modZk4_01::kErsterDokumentSatz - 1;

// Makes `zeile` of the list window's grid the active and selected row.
void ZeileAktivieren(QWidget& liste, int zeile) {
    auto* tabelle = liste.findChild<zk::grid::GridWidget*>();
    if (!tabelle || zeile < 1 || zeile > tabelle->grid().maxRows()) return;
    tabelle->grid().setCurrentCell(1, zeile);
    tabelle->grid().setActiveCell(1, zeile);
    if (QItemSelectionModel* auswahl = tabelle->selectionModel())
        auswahl->setCurrentIndex(tabelle->model()->index(zeile - 1, 0), QItemSelectionModel::ClearAndSelect);
}

}  // namespace Zk4AnReErfDruckListeDetail

Zk4AnReErfDruckListe::Zk4AnReErfDruckListe(QWidget& editor, qint16 aktion, qint32 satzNr) {
    namespace D = Zk4AnReErfDruckListeDetail;
    const modZk4_01::DokumentArtInfo* art = modZk4_01::DokumentArtVon(aktion);
    if (!art) return;
    // A list that is there already is the user's.
    if (QWidget* da = D::Geladen(aktion)) {
        if (zk::grid::GridModel* gitter = D::Gitter(*da)) druckListe_ = modZk4_01::DruckListeVon(*gitter);
        return;
    }
    const char* befehl = D::ListenBefehl(aktion);
    if (!befehl || !BIBModul01::IsFormLoaded(QStringLiteral("Zk4CRMFrm"))) return;
    if (!zk::ShellCommands::current().run(QString::fromLatin1(befehl))) return;
    liste_ = D::Geladen(aktion);
    if (!liste_) return;
    D::Rahmen(*liste_).hide();
    D::Rahmen(editor).showMaximized();
    if (editor.layout()) editor.layout()->activate();
    D::ZeileAktivieren(*liste_, int(satzNr - D::kZeilenVersatz));
    if (zk::grid::GridModel* gitter = D::Gitter(*liste_)) druckListe_ = modZk4_01::DruckListeVon(*gitter);
}

Zk4AnReErfDruckListe::~Zk4AnReErfDruckListe() {
    if (liste_) Zk4AnReErfDruckListeDetail::Rahmen(*liste_).close();
}

// The rows of a document list as its commands take them.
#include "documents/ui/ListenBefehle.h"

#include <algorithm>

#include "documents/core/DokumentArten.h"
#include "documents/core/ListenSuche.h"
#include "grid/core/GridModel.h"
#include "grid/ui/GridWidget.h"
#include "shell/core/DialogRoutines.h"
#include "ui/core/DialogRegistry.h"

namespace ListenFenster {

zk::ListenZeile ZeileVon(DokumentListeRahmen& liste, int row) {
    zk::grid::GridModel& g = liste.SS();
    // A list that fills its rows as they come into view fills this one now.
    g.fillRow(row);
    zk::ListenZeile z;
    z.nummer = g.text(1, row);
    // Searched with the frame's last header record and key kind; callers read a result below
    // kErsterDokumentSatz as no document found.
    z.satzNr = modZk4_01::SatzNrVonZeile(g, row, liste.KopfLetzter(), liste.logik().schluesselArt(),
                                         liste.KopfKanal());
    return z;
}

zk::ListenZeile AktiveZeile(DokumentListeRahmen& liste) {
    if (liste.SS().maxRows() < 1) return {};
    return ZeileVon(liste, liste.SS().activeRow());
}

std::optional<LoeschAuswahl> LoeschAuswahlVon(DokumentListeRahmen& liste) {
    zk::grid::GridModel& g = liste.SS();
    if (liste.KopfLetzter() < modZk4_01::kErsterDokumentSatz || g.maxRows() < 1) return std::nullopt;
    LoeschAuswahl a;
    a.row = g.activeRow();
    // A list that fills its rows as they come into view fills those it reads here.
    g.fillRow(a.row);
    std::vector<int> zeilen;
    for (int r : g.markedRowsFilled())
        if (!g.rowHidden(r)) zeilen.push_back(r);
    // Hidden rows are already out of the count: with three rows marked and two of them hidden one
    // is left, so the active row is taken and the marks are ignored.
    if (zeilen.size() < 2) {
        if (g.rowHidden(a.row)) return std::nullopt;
        a.aktiv = ZeileVon(liste, a.row);
        if (a.aktiv.satzNr < modZk4_01::kErsterDokumentSatz) a.aktiv.nummer = g.text(1, a.row);
    } else {
        // With several rows only the active row's number is set here; the rows to delete are in
        // markiert.
        a.aktiv.nummer = g.text(1, a.row);
        // A document gone meanwhile is passed over by the command.
        for (int r : zeilen) a.markiert.push_back(ZeileVon(liste, r));
    }
    return a;
}

bool AktiveOeffnen(DokumentListeRahmen& liste, zk::DokumentFenster& fenster) {
    zk::grid::GridModel& g = liste.SS();
    if (g.maxRows() < 1 || g.rowHidden(g.activeRow())) return false;
    const zk::ListenZeile z = AktiveZeile(liste);
    if (z.satzNr < modZk4_01::kErsterDokumentSatz) return false;
    if (!Oeffnen(liste, fenster, z.satzNr, z.nummer)) return false;
    // Set only once the window has opened, so a failed opening asks for no refresh.
    liste.setListeAktualisieren(true);
    return true;
}

void AdressenOeffnen(DokumentListeRahmen& liste, const QString& klasse, int spalte, const char* geschlossen,
                     bool sperren, std::unique_ptr<QObject>& halter) {
    // Made before the old editor is given up: an unregistered class leaves halter as it was.
    std::unique_ptr<QObject> aufruf = zk::DialogRegistry::current().create(klasse);
    if (!aufruf) return;
    zk::grid::GridModel& g = liste.SS();
    const QString match = g.maxRows() >= 1 ? g.text(spalte, g.activeRow()) : QString();
    halter = std::move(aufruf);
    // The editor is known only as a QObject, so its signal is looked up by name at run time; an
    // editor without it is opened unconnected.
    if (halter->metaObject()->indexOfSignal("OnFormUnload()") >= 0)
        QObject::connect(halter.get(), SIGNAL(OnFormUnload()), &liste, geschlossen);
    if (sperren) liste.setEnabled(false);
    // The match code must be in place before Form_Open, which runs directly within this call.
    halter->setProperty("StartMatch", match);
    QMetaObject::invokeMethod(halter.get(), "Form_Open", Qt::DirectConnection);
}

void NachLoeschen(DokumentListeRahmen& liste, int row) {
    liste.SSFeld->setFocus();
    // Deleting row 5 of 5 leaves 4 rows, so min(5, 4) activates row 4; an emptied grid has no row
    // to activate.
    if (liste.SS().maxRows() >= 1) liste.ZeileAktivieren(std::min(row, liste.SS().maxRows()));
}

}  // namespace ListenFenster

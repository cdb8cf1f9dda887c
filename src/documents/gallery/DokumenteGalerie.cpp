/*
 * Registers the take-over window with the gallery by passing the builder function itself, so
 * registering creates no window. When called, the builder loads the form first and then fills its
 * grid from a fixed table instead of reading a source project.
 */
#include "documents/gallery/DokumenteGalerie.h"

#include <QLabel>

#include "base/core/CurrentProject.h"
#include "documents/ui/Zk4DatUebernFrm.h"
#include "grid/ui/GridWidget.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/WindowGallery.h"

namespace DokumenteGalerieDetail {

// The take-over window with a source of three quotes and a proposed number.
std::unique_ptr<QObject> UebernahmeBeispiel() {
    auto frm = std::make_unique<Zk4DatUebernFrm>();
    frm->pAktion = 1;
    frm->Form_Load();
    zk::grid::GridModel& g = frm->logik().grid();
    const char* const zeilen[][8] = {
        {"0001", "Wohnhausanlage Grazer Straße", "HUBER", "Huber Bau GmbH", "A-9020", "Klagenfurt",
         "12345,50", "2026.01.12"},
        {"0002", "Dachsanierung", "MAIER", "Maier & Söhne", "8010", "Graz", "", "2026.02.03"},
        {"0003", "Fassade Nord", "HUBER", "Huber Bau GmbH", "A-9020", "Klagenfurt", "980,00", ""},
    };
    g.setMaxRows(3);
    // Grid columns and rows count from 1, the table from 0: column 7 of row 1 takes zeilen[0][6],
    // "12345,50".
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 8; ++c) g.setText(c, r, QString::fromUtf8(zeilen[r - 1][c - 1]));
    // The source beside the current project, under a name as long as the current one's.
    const QString aktuell = zk::currentProject().gProjekt;
    // With no current project a fixed path stands in; otherwise the source is the current prefix
    // with " Kopie" appended.
    frm->L[1]->setText(aktuell.isEmpty()
                           ? QStringLiteral("/home/buero/Projekte/2025/Wohnhausanlage Grazer Straße")
                           : aktuell + QStringLiteral(" Kopie"));
    frm->SS->setEnabled(true);
    frm->NummerVorschlagen();
    return frm;
}

}  // namespace DokumenteGalerieDetail

void DokumenteGalerie(zk::ShellHooks& shell) {
    shell.gallery().add(QStringLiteral("Zk4DatUebernFrm"), DokumenteGalerieDetail::UebernahmeBeispiel);
}

/*
 * Fills the window gallery with this module's five dialogs. Each entry pairs a window name with a
 * function that builds the window, so nothing is constructed until the gallery calls it. The
 * functions capture nothing and hand over the finished window as a unique_ptr, so the entries do
 * not depend on the shell argument after the call.
 */
#include "docprint/gallery/DokumentDruckGalerie.h"

#include <memory>

#include "docprint/ui/Zk4AnListDrFrm.h"
#include "docprint/ui/Zk4AnReDruckenFrm.h"
#include "docprint/ui/Zk4LueckenFehlerFrm.h"
#include "docprint/ui/Zk4MahnDruckFrm.h"
#include "docprint/ui/Zk4ReListDrFrm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/WindowGallery.h"

void DokumentDruckGalerie(zk::ShellHooks& shell) {
    shell.gallery().add(QStringLiteral("Zk4LueckenFehlerFrm"), [] {
        auto w = std::make_unique<Zk4LueckenFehlerFrm>();
        // Two rows for the same document; the second leaves the second argument empty, so the
        // sample covers both forms.
        w->SetLueckenErrorRow(QStringLiteral("A2026-0017"), QStringLiteral("FL-30-200"),
                              QStringLiteral("Fliesen verlegen, Format <$> x 30 cm, Dünnbett"), 12);
        w->SetLueckenErrorRow(QStringLiteral("A2026-0017"), QString(),
                              QStringLiteral("Zulage für Verfugung in Farbe <$>"), 14);
        return w;
    });
    // Without a list window behind it the dialog shows the kind's controls
    // with no document: the invoice shows them all.
    shell.gallery().add(QStringLiteral("Zk4AnReDruckenFrm"), [] {
        auto w = std::make_unique<Zk4AnReDruckenFrm>();
        w->pAktion = 2;
        // Form_Load() runs here so that the controls are already set up when the gallery receives
        // the window; the later showEvent() finds it loaded and returns.
        w->Form_Load();
        return w;
    });
    // The dunning letters' dialog as the invoice list sets it up.
    shell.gallery().add(QStringLiteral("Zk4MahnDruckFrm"), [] {
        auto w = std::make_unique<Zk4MahnDruckFrm>();
        w->setL1Caption(1, QStringLiteral("Selektierte Zeile(n)"));
        w->setL1Visible(4, false);
        w->setSEVisible(4, false);
        w->setSEText(5, QStringLiteral("Mahnung"));
        w->setCheck1Checked(true);
        w->setSEValue(6, 12);
        return w;
    });
    shell.gallery().add(QStringLiteral("Zk4ReListDrFrm"), [] { return std::make_unique<Zk4ReListDrFrm>(); });
    // pSS stays null here, so the screen and printer buttons close the dialog without printing.
    shell.gallery().add(QStringLiteral("Zk4AnListDrFrm"), [] { return std::make_unique<Zk4AnListDrFrm>(); });
}

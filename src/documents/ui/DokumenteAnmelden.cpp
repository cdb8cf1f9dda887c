#include "documents/ui/DokumenteAnmelden.h"

#include <QLabel>

#include "documents/core/CurrencyList.h"
#include "documents/core/DokumentArten.h"
#include "documents/ui/DokumentListen.h"
#include "documents/ui/Zk4DatUebernFrm.h"
#include "grid/ui/GridWidget.h"
#include "shell/hooks/ShellCommandNames.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/DialogRegistry.h"
#include "ui/core/WindowGallery.h"

namespace DokumenteAnmeldenDetail {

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
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 8; ++c) g.setText(c, r, QString::fromUtf8(zeilen[r - 1][c - 1]));
    frm->L[1]->setText(QStringLiteral("/home/buero/Projekte/2025/Wohnhausanlage Grazer Straße"));
    frm->SS->setEnabled(true);
    frm->NummerVorschlagen();
    return frm;
}

}  // namespace DokumenteAnmeldenDetail

void DokumenteAnmelden(zk::ShellHooks& shell) {
    shell.commands().add(zk::kCurrencyListCommand, [](int) { modZk4_01::WaehrungslisteLaden(); });
    // Bearbeiten -> "&Anbote" ... "&Termine": each opener once its list is there.
    const struct {
        const char* befehl;
        qint16 art;
    } oeffner[] = {
        {"modZk4_01.AnboteOeffnen", modZk4_01::DokumentArt::Anbot},
        {"modZk4_01.AuftraegeOeffnen", modZk4_01::DokumentArt::Auftrag},
        {"modZk4_01.RechnungenOeffnen", modZk4_01::DokumentArt::Rechnung},
        {"modZk4_01.BestellungenOeffnen", modZk4_01::DokumentArt::Bestellung},
        {"modZk4_01.LieferscheineOeffnen", modZk4_01::DokumentArt::Lieferschein},
        {"modZk4_01.TermineOeffnen", modZk4_01::DokumentArt::Termin},
    };
    for (const auto& o : oeffner) {
        const modZk4_01::DokumentArtInfo* info = modZk4_01::DokumentArtVon(o.art);
        if (!shell.dialogs().has(QString::fromLatin1(info->liste))) continue;
        const qint16 art = o.art;
        shell.commands().add(QString::fromLatin1(o.befehl),
                             [art](int) { modZk4_01::DokumentListeOeffnen(art); });
    }
    // The data-exchange menus of the quote, invoice, order and purchase-order lists.
    shell.dialogs().add(QStringLiteral("Zk4DatUebernFrm"),
                        [] { return std::make_unique<Zk4DatUebernFrm>(); });
    shell.gallery().add(QStringLiteral("Zk4DatUebernFrm"), DokumenteAnmeldenDetail::UebernahmeBeispiel);
}

/*
 * Puts the documents' commands and their take-over window into the shell's registries in two
 * passes. The first adds the currency list command and a factory that makes the take-over window
 * on request. The second reads the dialog registry to decide which list openers exist, so the list
 * windows have to be registered there before it runs.
 */
#include "documents/ui/DokumenteAnmelden.h"

#include "documents/core/CurrencyList.h"
#include "documents/core/DokumentArten.h"
#include "documents/ui/DokumentListen.h"
#include "documents/ui/Zk4DatUebernFrm.h"
#include "shell/hooks/ShellCommandNames.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/DialogRegistry.h"

void DokumenteAnmelden(zk::ShellHooks& shell) {
    shell.commands().add(zk::kCurrencyListCommand, [](int) { modZk4_01::WaehrungslisteLaden(); });
    // The data-exchange menus of the quote, invoice, order and purchase-order lists.
    shell.dialogs().add(QStringLiteral("Zk4DatUebernFrm"),
                        [] { return std::make_unique<Zk4DatUebernFrm>(); });
}

void DokumenteVerbinden(zk::ShellHooks& shell) {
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
        // Asked once, here: a list class registered after this pass gets no opener command.
        if (!shell.dialogs().has(QString::fromLatin1(info->liste))) continue;
        // The handler keeps its own copy of the kind, since `oeffner` is gone by the time a
        // command runs.
        const qint16 art = o.art;
        shell.commands().add(QString::fromLatin1(o.befehl),
                             [art](int) { modZk4_01::DokumentListeOeffnen(art); });
    }
}

/*
 * Adds two windows to the shell's gallery, each under its own name with a factory that builds the
 * window and fills it with invented sample data. One shows a progress state, the other a phase
 * with its data carrier and validation messages. The factories capture nothing, so they stay
 * usable after the registering function has returned.
 */
#include "a2063/gallery/A2063Galerie.h"

#include <memory>

#include "a2063/ui/AbfFortschrittFrm.h"
#include "a2063/ui/ValidationFrm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/WindowGallery.h"

void A2063Galerie(zk::ShellHooks& shell) {
    shell.gallery().add(QStringLiteral("AbfFortschrittFrm"), [] {
        auto frm = std::make_unique<AbfFortschrittFrm>();
        frm->Anzeigen(QStringLiteral("ÖNORM-Datenträger lesen"), QStringLiteral("Überprüfen der Lückentexte"),
                      37, 120);
        return frm;
    });
    shell.gallery().add(QStringLiteral("ValidationFrm"), [] {
        using namespace zk::a2063;
        auto frm = std::make_unique<ValidationFrm>();
        auto phase = std::make_shared<AbfComPhase>();
        phase->PhasenArt = 3;
        phase->Datentraeger = std::make_shared<AbfComDatentraeger>();
        phase->Datentraeger->Dateiname =
            QStringLiteral("/home/bauamt/Projekte/Wohnanlage Süd/Angebot_Baumeister_2026.onlv");
        phase->Datentraeger->Datum = QDate(2026, 3, 17);
        phase->Datentraeger->Programm = QStringLiteral("Ausschreibung Plus");
        phase->Datentraeger->Programmversion = QStringLiteral("12.4");
        auto ergebnisse = std::make_shared<AbfComValidationResults>();
        // One entry of severity 0 goes to one list and one of severity 1 to the other, so both
        // lists and both severities have a row.
        ergebnisse->add(ergebnisse->Meldungen, 0, QStringLiteral("Menge fehlt"), QStringLiteral("Menge"),
                        QStringLiteral("[1][02][015A]"), QStringLiteral("Position ohne Menge"));
        ergebnisse->add(ergebnisse->XsdMeldungen, 1,
                        QStringLiteral("Das Element 'Kommentar' ist hier nicht vorgesehen."), QString(),
                        QString(), QStringLiteral("Zeile 214"));
        frm->SetPhase(phase);
        frm->SetValidationResults(ergebnisse);
        return frm;
    });
}

/*
 * Registers three maintenance windows with the shell's gallery, each as a factory under its class
 * name. A factory builds the window, runs its Form_Load and only then puts in sample texts,
 * because loading may write to the same fields. The finished window is handed over as a
 * unique_ptr, so the receiver owns it.
 */
#include "maintenance/gallery/WartungGalerie.h"

#include <memory>

#include <QLabel>
#include <QLineEdit>

#include "ui/widgets/MaskedLineEdit.h"

#include "maintenance/ui/LizWartungsAnbote.h"
#include "maintenance/ui/Zk4WartungsrechnungFrm.h"
#include "maintenance/ui/frmLIZVonBis.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/WindowGallery.h"

void WartungGalerie(zk::ShellHooks& shell) {
    shell.gallery().add(QStringLiteral("Zk4WartungsrechnungFrm"), [] {
        auto frm = std::make_unique<Zk4WartungsrechnungFrm>();
        frm->Form_Load(false);
        frm->Im[0]->setText(QStringLiteral("00013"));
        frm->Im[5]->setText(QStringLiteral("01.01.2025"));
        frm->Im[6]->setText(QStringLiteral("31.12.2025"));
        frm->Im[4]->setText(QStringLiteral("Programm- und Datenwartung"));
        frm->L2->setText(QStringLiteral("/daten/preise/Software2025"));
        return frm;
    });
    shell.gallery().add(QStringLiteral("LizWartungsAnbote"), [] {
        auto frm = std::make_unique<LizWartungsAnbote>();
        // Loading sets both labels from the current project and marks the dialog as loaded. The
        // later call from showEvent then returns at once, and the sample paths stay.
        frm->Form_Load();
        frm->LblProj->setText(QStringLiteral("/daten/projekte/Wartungsanbote"));
        frm->LblPrLi->setText(QStringLiteral("/daten/preise/Software2025"));
        return frm;
    });
    shell.gallery().add(QStringLiteral("frmLIZVonBis"), [] {
        auto frm = std::make_unique<frmLIZVonBis>();
        // These two calls come before Form_Load, whereas the visible texts follow it.
        frm->WAktion(1);
        frm->VonNr(QStringLiteral("HUBER"));
        frm->Form_Load();
        frm->RE[0]->setText(QStringLiteral("00013"));
        frm->RE[3]->setText(QStringLiteral("Programmwartung"));
        frm->RE[4]->setText(QStringLiteral("1. Halbjahr 2025"));
        return frm;
    });
}

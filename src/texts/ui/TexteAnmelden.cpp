#include "texts/ui/TexteAnmelden.h"

#include "base/core/ModalParameters.h"
#include "shell/hooks/ShellCommandNames.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/hooks/ShellHooks.h"
#include "texts/ui/TBDruckFrm.h"
#include "texts/ui/TextFrm.h"
#include "texts/ui/TextModulesOpen.h"
#include "texts/ui/TexteFenster.h"
#include "texts/ui/Tq4RTFTextFrm.h"
#include "texts/ui/frmTBSuche.h"
#include "ui/core/DialogRegistry.h"
#include "ui/core/WindowGallery.h"

void TexteAnmelden(zk::ShellHooks& shell) {
    // Extras -> "&Textbausteine": the opener asks for a first module in an
    // empty library, then shows the directory window.
    shell.commands().add(QStringLiteral("Call02Bas.TextbausteineOeffnen"),
                         [](int) { Call02Bas::TextbausteineOeffnen(); });
    shell.commands().add(zk::kTextModulesCommand, [](int) { TexteFenster::VerzeichnisZeigen(); });

    shell.dialogs().add(QStringLiteral("frmTBSuche"), [] { return std::make_unique<frmTBSuche>(); });
    shell.dialogs().add(QStringLiteral("Tq4RTFTextFrm"), [] { return std::make_unique<Tq4RTFTextFrm>(); });
    shell.dialogs().add(QStringLiteral("TextFrm"), [] { return std::make_unique<TextFrm>(); });

    zk::WindowGallery& galerie = shell.gallery();
    galerie.add(QStringLiteral("frmTBSuche"), []() -> std::unique_ptr<QObject> {
        auto frm = std::make_unique<frmTBSuche>();
        frm->setProperty("pFilter", QStringLiteral("XXXXXXX"));
        frm->Form_Load();
        return frm;
    });
    galerie.add(QStringLiteral("TextFrm"), []() -> std::unique_ptr<QObject> {
        auto& p = zk::modalParameters().gParameter;
        p[1] = QStringLiteral("Anmerkung");
        p[2] = QStringLiteral("Rückruf am Montag wegen der Lieferung frei Baustelle.");
        auto frm = std::make_unique<TextFrm>();
        frm->Form_Load();
        return frm;
    });
    galerie.add(QStringLiteral("TBListeFrm"), [] { return std::make_unique<TBListeFrm>(); });
    galerie.add(QStringLiteral("TBDruckFrm"), [] { return std::make_unique<TBDruckFrm>(); });
    galerie.add(QStringLiteral("Tq4RTFTextFrm"), []() -> std::unique_ptr<QObject> {
        auto frm = std::make_unique<Tq4RTFTextFrm>();
        frm->setProperty("pCapt", QStringLiteral("Langtext eingeben"));
        frm->setProperty("pFontSize", 10);
        frm->setProperty("pIndentL", 3);
        frm->setProperty("pIndentR", 4.5);
        frm->setPRTFText(
            QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Mauerwerk aus Hochlochziegeln, "
                           "{\\b 25 cm}, einschlie\\'dflich Mörtel und Verarbeitung.\\par}"));
        frm->Form_Load();
        return frm;
    });
}

/*
 * Registers one factory per text window with the gallery, each of which builds its window and
 * supplies sample input. Windows that need a library get it through MitBeispielen, which ties the
 * library's lifetime to the window; the others take their samples from shared parameters or from
 * properties. Where Form_Load is called, the input is set before it.
 */
#include "texts/gallery/TexteGalerie.h"

#include "base/core/ModalParameters.h"
#include "shell/hooks/ShellHooks.h"
#include "texts/gallery/Beispieltexte.h"
#include "texts/ui/TBDruckFrm.h"
#include "texts/ui/TBListeFrm.h"
#include "texts/ui/TextFrm.h"
#include "texts/ui/Tq4RTFTextFrm.h"
#include "texts/ui/frmTBSuche.h"
#include "ui/core/WindowGallery.h"

namespace TexteGalerieDetail {

// A window of `Frm` on the sample library, which lasts as long as the
// window; null when the library could not be made.
template <class Frm>
std::unique_ptr<Frm> MitBeispielen() {
    // The library comes first, so that the current path already points to it when the window's
    // constructor runs.
    auto beispiele = std::make_unique<zk::texts::Beispieltexte>();
    if (!beispiele->angelegt()) return nullptr;
    auto frm = std::make_unique<Frm>();
    // Ownership passes to the window. QObject deletes its children in its own destructor, after
    // that of Frm, so the library is still there while the window is being taken down.
    beispiele.release()->setParent(frm.get());
    return frm;
}

}  // namespace TexteGalerieDetail

void TexteGalerie(zk::ShellHooks& shell) {
    zk::WindowGallery& galerie = shell.gallery();
    galerie.add(QStringLiteral("frmTBSuche"), []() -> std::unique_ptr<QObject> {
        auto frm = TexteGalerieDetail::MitBeispielen<frmTBSuche>();
        if (!frm) return nullptr;
        frm->setProperty("pFilter", QStringLiteral("XXXXXXX"));
        frm->Form_Load();
        return frm;
    });
    galerie.add(QStringLiteral("TextFrm"), []() -> std::unique_ptr<QObject> {
        // This window gets its title and text through the shared parameters 1 and 2, so they are
        // filled before it is made.
        auto& p = zk::modalParameters().gParameter;
        p[1] = QStringLiteral("Anmerkung");
        p[2] = QStringLiteral("Rückruf am Montag wegen der Lieferung frei Baustelle.");
        auto frm = std::make_unique<TextFrm>();
        frm->Form_Load();
        return frm;
    });
    galerie.add(QStringLiteral("TBListeFrm"),
                []() -> std::unique_ptr<QObject> { return TexteGalerieDetail::MitBeispielen<TBListeFrm>(); });
    galerie.add(QStringLiteral("TBDruckFrm"),
                []() -> std::unique_ptr<QObject> { return TexteGalerieDetail::MitBeispielen<TBDruckFrm>(); });
    galerie.add(QStringLiteral("Tq4RTFTextFrm"), []() -> std::unique_ptr<QObject> {
        auto frm = std::make_unique<Tq4RTFTextFrm>();
        frm->setProperty("pCapt", QStringLiteral("Langtext eingeben"));
        frm->setProperty("pFontSize", 10);
        frm->setProperty("pIndentL", 3);
        frm->setProperty("pIndentR", 4.5);
        // The text is set in \fs20, which RTF counts in half points: 10 points, the same as
        // pFontSize above. The escape \'df stands for the letter ß.
        frm->setPRTFText(
            QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Mauerwerk aus Hochlochziegeln, "
                           "{\\b 25 cm}, einschlie\\'dflich Mörtel und Verarbeitung.\\par}"));
        frm->Form_Load();
        return frm;
    });
}

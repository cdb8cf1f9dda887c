/*
 * Registers three sample error dialogs under their names, each with a function that builds a new
 * one on request. The functions capture nothing, so they stay usable after the registration has
 * returned. They set the values on a dialog that is not yet shown, because it loads its texts
 * once, at its first show, and then pass its ownership to the caller.
 */
#include "base/ui/Error01Gallery.h"

#include "base/core/AppHelper.h"
#include "base/core/TextCatalogue.h"
#include "base/ui/Error01Frm.h"
#include "ui/core/WindowGallery.h"

namespace zk {

void AddError01Gallery(WindowGallery& gallery) {
    gallery.add(QStringLiteral("Error01Frm"), [] {
        auto frm = std::make_unique<Error01Frm>();
        frm->setErrObj(70, QStringLiteral("Zugriff verweigert"));
        frm->setErrInProc(QStringLiteral("DB_Open | /prj/A.LV | 103"));
        frm->setErrInModul(QStringLiteral("BIBModul01"));
        frm->setButtons(QStringLiteral("1111"));
        return frm;
    });
    gallery.add(QStringLiteral("Error01Frm: beschädigte Datei"), [] {
        const QString file = QStringLiteral(
            "/home/buero/Projekte/2024/Wohnhausanlage Grazer Straße 12-18, "
            "Bauteil C/Angebote/Nachtragsangebot 7 Fassade.Z5A");
        auto frm = std::make_unique<Error01Frm>();
        // The number serves twice: as the error's number and as the key of the text that takes the
        // path.
        frm->setErrObj(91530, AppHelper::FillPlaceholders(Txt(91530), {file}));
        frm->setErrInProc(QStringLiteral("DB_Open | ") + file + QStringLiteral(" | 102"));
        frm->setErrInModul(QStringLiteral("BIBModul01"));
        frm->setButtons(QStringLiteral("1101"));
        return frm;
    });
    gallery.add(QStringLiteral("Error01Frm: interner Fehler"), [] {
        auto frm = std::make_unique<Error01Frm>();
        frm->setIntErrNr(999);
        frm->setIntErrMld(QStringLiteral("Zugriffsart unbekannt"));
        frm->setErrInModul(QStringLiteral("BIBModul01"));
        frm->setButtons(QStringLiteral("1101"));
        return frm;
    });
}

}  // namespace zk

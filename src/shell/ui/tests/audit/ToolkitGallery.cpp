/*
 * Passes the gallery to four other registration functions, then adds two windows by name, each
 * with a factory that builds a fresh one per call.
 */
#include "shell/ui/tests/audit/ToolkitGallery.h"

#include <QTextDocument>

#include "base/ui/Error01Gallery.h"
#include "grid/ui/GridGallery.h"
#include "printengine/ui/PrintGallery.h"
#include "richtext/ui/SpellCheckFrm.h"
#include "shell/ui/frmStartForm.h"
#include "ui/core/WindowGallery.h"
#include "ui/dialogs/DialogsGallery.h"

namespace zk {

void AddToolkitGallery(WindowGallery& gallery) {
    AddDialogsGallery(gallery);
    AddError01Gallery(gallery);
    AddGridGallery(gallery);
    AddPrintGallery(gallery);
    gallery.add(QStringLiteral("frmStartForm"), [] { return std::make_unique<frmStartForm>(); });
    gallery.add(QStringLiteral("SpellCheckFrm"), []() -> std::unique_ptr<QObject> {
        auto* text = new QTextDocument;
        // "Bausetlle" is the only word here that the list below lacks, so the checker has one
        // misspelling to find.
        text->setPlainText(QStringLiteral("Die Lieferung erfolgt frei Bausetlle."));
        const QStringList words{"Die", "Lieferung", "erfolgt", "frei", "Baustelle", "Bauteile"};
        auto frm =
            std::make_unique<richtext::SpellCheckFrm>(richtext::WordListChecker(words), *text, nullptr);
        // The form takes the text by reference; as its child, the text outlives this factory and
        // is deleted with the form.
        text->setParent(frm.get());
        return frm;
    });
}

}  // namespace zk

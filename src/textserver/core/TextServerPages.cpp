/*
 * Converts the page setup from twips to tenths of a millimetre and sets it on the engine before
 * StartDoc begins the run; a width of 11906 twips becomes about 2100.1.
 */
#include "textserver/core/TextServerPages.h"

#include <QSizeF>

#include "printengine/core/PrintEngine.h"

namespace zk::textserver {

bool LayOutPages(zk::print::PrintEngine& engine, const zk::rtf::PageSetup& page, const QString& title,
                 int mode) {
    // The comparison is strict, so square paper counts as portrait.
    const bool landscape = page.paperWidth > page.paperHeight;
    engine.PaperSize(QSizeF(TwipsToTenthsMm(page.paperWidth), TwipsToTenthsMm(page.paperHeight)));
    engine.PageMarginLeft(TwipsToTenthsMm(page.marginLeft));
    engine.PageMarginRight(TwipsToTenthsMm(page.marginRight));
    engine.PageMarginTop(TwipsToTenthsMm(page.marginTop));
    engine.PageMarginBottom(TwipsToTenthsMm(page.marginBottom));
    return engine.StartDoc(mode, 1, title, landscape ? QStringLiteral("Q") : QString());
}

}  // namespace zk::textserver

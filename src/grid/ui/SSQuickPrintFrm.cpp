/*
 * Shows the printed pages of a grid in a modal preview and sends them to a printer. The pages are
 * laid out once into a document the window owns; the view only holds a pointer to the current page
 * inside it. Toolbar clicks and the two orientation menu entries all arrive in one command handler
 * as text keys. Paging only moves the page number, while a change of orientation writes to the
 * grid and lays the pages out again. Printing first runs a replaceable dialog function and then a
 * replaceable output function, so the window itself never handles a printer outside these two
 * defaults.
 */
#include "grid/ui/SSQuickPrintFrm.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/core/AppHelper.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "grid/ui/GridPrint.h"
#include "grid/ui/ToolbarBuilder.h"
#include "printengine/core/PrintReplay.h"
#include "ui/widgets/CommandConnect.h"

namespace zk::grid {

// The jumps of ten stop at the ends: from page 7 "XTOSTART" gives 1, and from page 3 of 8 "XTOEND"
// gives 8. "PREV" and "NEXT" only check that a neighbouring page exists, so the result stays in
// range for a step of 1, which is what the window passes. With no pages "TOEND" gives 0, a page
// number the preview shows as empty.
int QuickPrintZielseite(const QString& key, int seite, int seiten, int schritt) {
    if (key == QLatin1String("TOSTART")) return 1;
    if (key == QLatin1String("XTOSTART")) return seite - 10 < 1 ? 1 : seite - 10;
    if (key == QLatin1String("PREV")) return seite > 1 ? seite - schritt : seite;
    if (key == QLatin1String("NEXT")) return seite < seiten ? seite + schritt : seite;
    if (key == QLatin1String("XTOEND")) return seite + 10 > seiten ? seiten : seite + 10;
    if (key == QLatin1String("TOEND")) return seiten;
    return seite;
}

// Takes no copy and no ownership: the page must stay alive until another page or null is set,
// because painting happens later, when the event loop handles the update.
void PageView::setPage(const zk::print::PrintPage* page) {
    page_ = page;
    update();
}

void PageView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Mid));
    if (!page_) return;
    const QSizeF paper = page_->paper;
    // The smaller ratio makes the whole page fit with at least 10 pixels on each side. A 420 x 920
    // widget and 200 x 300 paper give min(2, 3) = 2, so the page is shown as 400 x 600 with its
    // corner at (10, 160). A widget of 20 pixels or less in a direction gives no positive scale
    // and draws only the background.
    const double scale = std::min((width() - 20) / paper.width(), (height() - 20) / paper.height());
    if (scale <= 0) return;
    const QSizeF shown = paper * scale;
    // The shift comes before the scaling because it is in widget pixels; from the scaling on, the
    // painter works in paper units.
    p.translate((width() - shown.width()) / 2, (height() - shown.height()) / 2);
    p.scale(scale, scale);
    p.fillRect(QRectF(QPointF(0, 0), paper), Qt::white);
    zk::print::PrintReplay::ReplayPage(*page_, p);
}

}  // namespace zk::grid

namespace SSQuickPrintFrmDetail {

// Fills only the columns this toolbar needs and leaves the others empty. The values are
// positional, so their order must match the fields of ToolbarZeile.
zk::grid::ToolbarZeile Zeile(int nr, const char* key, QVariant art, QVariant bild, double breite = 0) {
    return zk::grid::ToolbarZeile{
        QVariant(), nr, QString::fromLatin1(key), QString(), art, bild, QString(), QVariant(), breite};
}

}  // namespace SSQuickPrintFrmDetail

SSQuickPrintFrm::SSQuickPrintFrm(QWidget* parent) : QDialog(parent) {
    using SSQuickPrintFrmDetail::Zeile;
    setObjectName(QStringLiteral("SSQuickPrintFrm"));
    setWindowTitle(QStringLiteral("Form1"));
    toolbar_ = new zk::grid::ToolbarUI(this);
    toolbar_->setObjectName(QStringLiteral("SmartToolbar"));
    // The empty first entry makes each row's index equal its number. The lookups below use the
    // found item unchecked, so each key they name needs a row here.
    std::vector<zk::grid::ToolbarZeile> tabelle{
        {},
        Zeile(1, "TOSTART", {}, 9),
        Zeile(2, "XTOSTART", {}, 10),
        Zeile(3, "PREV", {}, 10),
        Zeile(4, "NEXT", {}, 11),
        Zeile(5, "XTOEND", {}, 11),
        Zeile(6, "TOEND", {}, 12),
        Zeile(7, "", 3, {}),
        Zeile(8, "PAGE_N_OF_X", 4, {}, 1500),
        Zeile(9, "ZOOM", {}, {}),
        Zeile(10, "", 3, {}),
        Zeile(11, "PRINT", {}, 17),
        Zeile(12, "OPTIONS", {}, {}),
        Zeile(13, "CLOSE", {}, {}),
    };
    BIBModul01::L_ToolbarAufbauen(1, *toolbar_, tabelle, QString());
    const std::pair<const char*, QString> tips[] = {
        {"TOSTART", zk::Txt(13355)}, {"XTOSTART", zk::Txt(13360)}, {"PREV", zk::Txt(13365)},
        {"NEXT", zk::Txt(13370)},    {"XTOEND", zk::Txt(13375)},   {"TOEND", zk::Txt(13380)},
    };
    for (const auto& [key, tip] : tips) {
        auto* item = toolbar_->itemByKey(QString::fromLatin1(key));
        toolbar_->setToolTip(*item, tip);
        toolbar_->setCaption(*item, tip);
    }
    // The command handler has no branch for ZOOM; its key would fall through to paging and leave
    // the page unchanged.
    toolbar_->setVisible(*toolbar_->itemByKey(QStringLiteral("ZOOM")), 0);
    auto* print = toolbar_->itemByKey(QStringLiteral("PRINT"));
    toolbar_->setCaption(*print, zk::Txt(1085));
    toolbar_->setToolTip(*print, zk::Txt(1085));
    auto* options = toolbar_->itemByKey(QStringLiteral("OPTIONS"));
    toolbar_->setCaption(*options, zk::Txt(875) + QStringLiteral("  "));
    auto* menu = new QMenu(this);
    portrait_ = menu->addAction(zk::Txt(21995));
    portrait_->setObjectName(QStringLiteral("PRINT_PORTRAIT"));
    landscape_ = menu->addAction(zk::Txt(22000));
    landscape_->setObjectName(QStringLiteral("PRINT_LANDSCAPE"));
    for (QAction* a : {portrait_, landscape_}) a->setCheckable(true);
    // The signal is triggered, which Qt does not emit for setChecked, so the handler can set the
    // check marks without calling itself again.
    zk::ConnectCommand(portrait_, &QAction::triggered, this,
                       [this] { command(QStringLiteral("PRINT_PORTRAIT")); });
    zk::ConnectCommand(landscape_, &QAction::triggered, this,
                       [this] { command(QStringLiteral("PRINT_LANDSCAPE")); });
    options->action->setMenu(menu);
    if (auto* b = qobject_cast<QToolButton*>(toolbar_->widgetForAction(options->action)))
        b->setPopupMode(QToolButton::InstantPopup);
    toolbar_->setCaption(*toolbar_->itemByKey(QStringLiteral("CLOSE")), zk::Txt(35));
    zk::ConnectCommand(toolbar_, &zk::grid::ToolbarUI::itemClicked, this, &SSQuickPrintFrm::command);

    view_ = new zk::grid::PageView(this);
    status_ = new QStatusBar(this);
    panel1_ = new QLabel(status_);
    panel2_ = new QLabel(QPrinterInfo::defaultPrinterName(), status_);
    // The two panels share the bar half and half.
    status_->addWidget(panel1_, 1);
    status_->addWidget(panel2_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar_);
    layout->addWidget(view_, 1);
    layout->addWidget(status_);

    // Writes the answer back into the request only when the dialog is accepted. The printer object
    // ends with the call, so the chosen name is kept as a property of the window for the output
    // function.
    druckDialog = [this](zk::grid::DruckAnfrage& a) {
        QPrinter printer;
        printer.setPageOrientation(a.querformat ? QPageLayout::Landscape : QPageLayout::Portrait);
        QPrintDialog dlg(&printer, this);
        dlg.setOption(QAbstractPrintDialog::PrintSelection, false);
        dlg.setOption(QAbstractPrintDialog::PrintToFile, false);
        dlg.setMinMax(1, a.maxSeite);
        dlg.setFromTo(a.vonSeite, a.bisSeite);
        if (dlg.exec() != QDialog::Accepted) return false;
        a.seitenbereich = printer.printRange() == QPrinter::PageRange;
        a.vonSeite = printer.fromPage();
        a.bisSeite = printer.toPage();
        a.kopien = std::max(1, printer.copyCount());
        setProperty("zkDrucker", printer.printerName());
        return true;
    };
    // Prints one copy. Page n lies at index n - 1, so the range must start at 1 or higher; an end
    // past the last page is cut off, so 2 to 9 of 3 pages prints pages 2 and 3. Without a stored
    // name the printer object keeps its default printer, and the failure message uses a catalogue
    // text instead of the name.
    drucker = [this](const zk::print::PrintDocument& doc, int von, int bis) {
        zk::print::PrintDocument teil;
        teil.title = doc.title;
        for (int i = von; i <= bis && i <= static_cast<int>(doc.pages.size()); ++i)
            teil.pages.push_back(doc.pages[static_cast<size_t>(i) - 1]);
        QPrinter printer;
        const QString name = property("zkDrucker").toString();
        if (!name.isEmpty()) printer.setPrinterName(name);
        if (!zk::print::PrintReplay::ReplayDocument(teil, printer))
            zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(94075), {name.isEmpty() ? zk::Txt(94080) : name}),
                       zk::MsgStyle::vbExclamation, windowTitle());
    };
}

SSQuickPrintFrm::~SSQuickPrintFrm() = default;

void SSQuickPrintFrm::ShowPreview(zk::grid::GridModel& grid, const QString& dokumentName) {
    prepare(grid, dokumentName);
    zk::Interaction::current().runWindow(*this);
    // The grid is only borrowed for the time the window runs. Once it is cleared, new layouts and
    // printing return early.
    grid_ = nullptr;
}

// The grid and name must be stored first, since the layout reads both, and the status comes after
// the layout because it shows the new page count.
void SSQuickPrintFrm::prepare(zk::grid::GridModel& grid, const QString& dokumentName) {
    grid_ = &grid;
    name_ = dokumentName;
    SetSpreadKopfFuss();
    (grid.printOrientation() == 2 ? landscape_ : portrait_)->setChecked(true);
    ShowSeitenStatus();
    setWindowTitle(dokumentName.isEmpty() ? zk::Txt(22005)
                                          : zk::Txt(22005) + QStringLiteral(" - ") + dokumentName);
}

void SSQuickPrintFrm::SetSpreadKopfFuss() {
    if (!grid_) return;
    dokument_ = zk::grid::GridPrint::Seiten(*grid_, name_, grid_->printOrientation());
    // A new layout can have fewer pages: page 9 becomes 6 when only 6 remain. The inner maximum
    // keeps the upper bound at 1 for an empty document, as std::clamp needs a range that is not
    // reversed.
    seite_ = std::clamp(seite_, 1, std::max(1, seiten()));
    seiteZeigen();
}

// The pointer goes into the document's page list, so this must run again after each new layout; a
// number outside the list clears the view.
void SSQuickPrintFrm::seiteZeigen() {
    view_->setPage(seite_ >= 1 && seite_ <= seiten() ? &dokument_.pages[static_cast<size_t>(seite_) - 1]
                                                     : nullptr);
}

void SSQuickPrintFrm::ShowSeitenStatus() {
    auto* item = toolbar_->itemByKey(QStringLiteral("PAGE_N_OF_X"));
    toolbar_->setCaption(*item,
                         QString::number(seite_) + u' ' + zk::Txt(5840) + u' ' + QString::number(seiten()));
}

void SSQuickPrintFrm::command(const QString& key) {
    if (key == QLatin1String("PRINT")) {
        PrintSpread();
        return;
    }
    if (key == QLatin1String("CLOSE")) {
        accept();
        return;
    }
    if (key == QLatin1String("PRINT_PORTRAIT") || key == QLatin1String("PRINT_LANDSCAPE")) {
        const bool quer = key == QLatin1String("PRINT_LANDSCAPE");
        // The grid gets the orientation first because the new layout reads it from there. Both
        // check marks are set explicitly, since a click on the entry already checked would
        // otherwise leave it unchecked.
        if (grid_) grid_->setPrintOrientation(quer ? 2 : 1);
        portrait_->setChecked(!quer);
        landscape_->setChecked(quer);
        SetSpreadKopfFuss();
        ShowSeitenStatus();
        return;
    }
    seite_ = zk::grid::QuickPrintZielseite(key, seite_, seiten(), 1);
    seiteZeigen();
    ShowSeitenStatus();
}

// The page limits offered start at 1 even for an empty document. Without a chosen range the end is
// the true page count, so an empty document gives 1 to 0 and selects no page. Copies are made by
// calling the output function repeatedly, not by the printer's own copy count.
void SSQuickPrintFrm::PrintSpread() {
    if (!grid_) return;
    zk::grid::DruckAnfrage a;
    a.querformat = grid_->printOrientation() != 1;
    a.maxSeite = std::max(1, seiten());
    a.vonSeite = 1;
    a.bisSeite = a.maxSeite;
    if (!druckDialog || !druckDialog(a)) return;
    const int von = a.seitenbereich ? a.vonSeite : 1;
    const int bis = a.seitenbereich ? a.bisSeite : seiten();
    for (int i = 0; i < a.kopien; ++i)
        if (drucker) drucker(dokument_, von, bis);
}

void SSQuickPrintFrm::keyPressEvent(QKeyEvent* e) {
    // Escape ends the dialog as accepted, just like CLOSE, where QDialog would reject it.
    if (e->key() == Qt::Key_Escape) {
        accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

/*
 * Shows a finished document in Qt's preview widget, prints it or saves it as PDF, and ties viewer,
 * run display and printer together as the print output of the running program. The preview, the
 * printer and the PDF file replay the same document, so nothing is laid out again here. The page
 * slots go through showPage, which limits the number to the pages there are. Printing and saving
 * return false both when the user backs out and when the output fails, but only a failure brings a
 * message. During a run, WidgetPrintOutput owns the run window from RunStarted to RunEnded.
 */
#include "printengine/ui/PrintPreviewFrm.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <QVBoxLayout>

#include "base/core/AppHelper.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "printengine/core/PrintReplay.h"
#include "printengine/ui/PrintRunFrm.h"
#include "printengine/ui/PrinterOutput.h"
#include "ui/widgets/ScreenRoom.h"

namespace zk::print {

// The document is kept by reference and must outlive the viewer. The request is moved into its
// member, so the body reads request_ and not the parameter.
PrintPreviewFrm::PrintPreviewFrm(const PrintDocument& document, ViewerRequest request, QWidget* parent)
    : QDialog(parent), document_(document), request_(std::move(request)) {
    setObjectName(QStringLiteral("PrintPreviewFrm"));
    setWindowTitle(request_.caption.isEmpty() ? Txt(94000) : request_.caption);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    // A page's height, or what the screen has room for.
    resize(QSize(900, 1000).boundedTo(ScreenRoom()));

    // This printer only gives the preview its page surface. The preview widget gets a plain
    // pointer to it, and the viewer owns it.
    previewPrinter_ = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
    previewPrinter_->setFullPage(true);
    preview_ = new QPrintPreviewWidget(previewPrinter_.get(), this);
    preview_->setObjectName(QStringLiteral("Vorschau"));
    // The widget asks for its pages through this signal, so it must be connected before
    // updatePreview below, or the preview would get no pages.
    connect(preview_, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* printer) { PrinterOutput::PrintOn(document_, *printer); });
    connect(preview_, &QPrintPreviewWidget::previewChanged, this, &PrintPreviewFrm::updatePageLabel);

    auto* bar = new QToolBar(this);
    // The object name identifies an action independently of its catalogue text, for instance for
    // findChild.
    const auto add = [&](int text, const char* name, auto slot) {
        QAction* action = bar->addAction(Txt(text), this, slot);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    // Printing, saving and closing come first: a narrow window moves the
    // items at the end into the toolbar's overflow menu, never these.
    add(94045, "Drucken", [this] { printDocument(); });
    add(94050, "PdfSpeichern", [this] { savePdf(); });
    add(94055, "Schliessen", &PrintPreviewFrm::accept);
    bar->addSeparator();
    add(94005, "ErsteSeite", &PrintPreviewFrm::firstPage);
    add(94010, "VorherigeSeite", &PrintPreviewFrm::previousPage);
    pageLabel_ = new QLabel(bar);
    bar->addWidget(pageLabel_);
    add(94015, "NaechsteSeite", &PrintPreviewFrm::nextPage);
    add(94020, "LetzteSeite", &PrintPreviewFrm::lastPage);
    bar->addSeparator();
    add(94025, "Vergroessern", &PrintPreviewFrm::zoomIn);
    add(94030, "Verkleinern", &PrintPreviewFrm::zoomOut);
    add(94035, "Seitenbreite", &PrintPreviewFrm::fitWidth);
    add(94040, "GanzeSeite", &PrintPreviewFrm::fitPage);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addWidget(preview_, 1);
    // Generates the pages now and not at the first show, so that pageCount, the page label and
    // fitPage already have pages to work with while the window is still hidden.
    preview_->updatePreview();
    if (request_.ganzeSeite) fitPage();
    updatePageLabel();
}

// Defined here because the header only forward-declares QPrinter, and the unique_ptr needs the
// complete type to delete it.
PrintPreviewFrm::~PrintPreviewFrm() = default;

int PrintPreviewFrm::pageCount() const { return preview_->pageCount(); }

int PrintPreviewFrm::currentPage() const { return preview_->currentPage(); }

double PrintPreviewFrm::zoomFactor() const { return preview_->zoomFactor(); }

void PrintPreviewFrm::showPage(int page) {
    // The inner max keeps the upper limit at 1 or more, since std::clamp is undefined when the
    // upper limit lies below the lower one. On page 1 of 5, previousPage asks for 0 and gets 1; on
    // page 5, nextPage asks for 6 and gets 5.
    preview_->setCurrentPage(std::clamp(page, 1, std::max(1, pageCount())));
    updatePageLabel();
}

void PrintPreviewFrm::zoomIn() { preview_->zoomIn(1.25); }

void PrintPreviewFrm::zoomOut() { preview_->zoomOut(1.25); }

void PrintPreviewFrm::fitWidth() { preview_->fitToWidth(); }

void PrintPreviewFrm::fitPage() { preview_->fitInView(); }

void PrintPreviewFrm::updatePageLabel() {
    pageLabel_->setText(AppHelper::FillPlaceholders(Txt(94060), {currentPage(), pageCount()}));
}

bool PrintPreviewFrm::printDocument() {
    // A new printer for each call, so choices made in the dialog affect neither the preview nor
    // the next print.
    QPrinter printer(QPrinter::HighResolution);
    // Runs before the dialog is built, so the dialog starts from the job's printer and paper bin
    // and the user's choice comes last.
    PrinterOutput::Prepare(printer, request_.job);
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("QPrintDialog"));
    if (Interaction::current().runWindow(dialog) != QDialog::Accepted) return false;
    if (PrinterOutput::PrintOn(document_, printer)) {
        // The caller's flag is optional and is only ever set here, never cleared, so the caller
        // has to start it at false.
        if (request_.printed) *request_.printed = true;
        return true;
    }
    // A printer that writes to a file may have no printer name; the message then names the file.
    MsgBox(AppHelper::FillPlaceholders(Txt(94075), {printer.printerName().isEmpty() ? printer.outputFileName()
                                                                                    : printer.printerName()}),
           MsgStyle::vbExclamation, windowTitle());
    return false;
}

bool PrintPreviewFrm::savePdf() {
    FileRequest request;
    request.kind = FileRequest::Save;
    request.title = Txt(94050);
    request.folder = request_.pdfFolder.isEmpty() ? QDir::homePath() : request_.pdfFolder;
    QString name = document_.title.trimmed();
    // A slash in the title would read as a folder separator: "Angebot 12/3" is offered as "Angebot
    // 12_3.pdf". A blank title falls back to catalogue text 94000.
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    request.fileName = (name.isEmpty() ? Txt(94000) : name) + QStringLiteral(".pdf");
    request.filter = Txt(94065);
    const std::optional<QString> file = Interaction::current().chooseFile(request);
    if (!file) return false;
    if (PrintReplay::WritePdf(document_, *file)) {
        // The user sees where the file went.
        Progress::current().StatusBar_Handler(
            StatusAction::Comment, 0, 0,
            QStringLiteral("Als PDF gespeichert: ") + QDir::toNativeSeparators(*file));
        return true;
    }
    MsgBox(AppHelper::FillPlaceholders(Txt(94070), {*file}), MsgStyle::vbExclamation, windowTitle());
    return false;
}

// ---- output of the running program ----------------------------------------

WidgetPrintOutput::WidgetPrintOutput() = default;

WidgetPrintOutput::~WidgetPrintOutput() = default;

void WidgetPrintOutput::RunStarted(const QString& title) {
    // A run window still left from an earlier run is destroyed by this assignment.
    run_ = std::make_unique<PrintRunFrm>(title);
    run_->show();
}

// Outside a run there is no window to ask, and the answer is false.
bool WidgetPrintOutput::RunCancelled(int page) { return run_ && run_->poll(page); }

void WidgetPrintOutput::RunEnded() { run_.reset(); }

bool WidgetPrintOutput::ShowViewer(const PrintDocument& document, const ViewerRequest& request,
                                   bool* cancelled) {
    // The viewer comes after the run: there is nothing left to cancel.
    if (cancelled) *cancelled = false;
    // The viewer lives only for this call, and so does its reference to the document. The dialog's
    // result is not used: a print made from the viewer is reported through request.printed.
    PrintPreviewFrm viewer(document, request);
    Interaction::current().runWindow(viewer);
    return true;
}

bool WidgetPrintOutput::Print(const PrintDocument& document, const PrintJob& job) {
    if (PrinterOutput::Print(document, job)) return true;
    // A print that cannot start says why and what to do instead.
    if (PrinterOutput::InstalledPrinters().isEmpty())
        MsgBox(Txt(94076), MsgStyle::vbExclamation, document.title.isEmpty() ? Txt(94000) : document.title);
    else
        MsgBox(AppHelper::FillPlaceholders(Txt(94075), {job.printer.isEmpty() ? Txt(94080) : job.printer}),
               MsgStyle::vbExclamation, document.title.isEmpty() ? Txt(94000) : document.title);
    return false;
}

QStringList WidgetPrintOutput::Printers() const { return PrinterOutput::InstalledPrinters(); }

}  // namespace zk::print

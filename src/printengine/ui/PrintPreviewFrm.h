// The viewer of finished print documents: shows the pages of the display
// lists (the same replay as printer and PDF), pages through them, zooms,
// prints (through the print dialog) and saves them as PDF, without running
// the print run again. Shown modally through the interaction layer's window
// runner (WidgetPrintOutput).
#pragma once

#include <QDialog>
#include <memory>

#include "printengine/core/PrintDocument.h"
#include "printengine/core/PrintOutput.h"

class QLabel;
class QPrinter;
class QPrintPreviewWidget;

namespace zk::print {

class PrintRunFrm;

class PrintPreviewFrm : public QDialog {
    Q_OBJECT

public:
    PrintPreviewFrm(const PrintDocument& document, ViewerRequest request, QWidget* parent = nullptr);
    ~PrintPreviewFrm() override;

    int pageCount() const;
    int currentPage() const;  // 1-based
    double zoomFactor() const;
    QPrintPreviewWidget* preview() const { return preview_; }

public slots:
    void showPage(int page);
    void firstPage() { showPage(1); }
    void previousPage() { showPage(currentPage() - 1); }
    void nextPage() { showPage(currentPage() + 1); }
    void lastPage() { showPage(pageCount()); }
    void zoomIn();
    void zoomOut();
    void fitWidth();
    void fitPage();
    // Asks for the printer (print dialog) and prints; true when printed.
    bool printDocument();
    // Asks for the file and writes the PDF; true when written.
    bool savePdf();

private:
    void updatePageLabel();

    const PrintDocument& document_;
    ViewerRequest request_;
    std::unique_ptr<QPrinter> previewPrinter_;
    QPrintPreviewWidget* preview_ = nullptr;
    QLabel* pageLabel_ = nullptr;
};

// The viewer and the printer of the running program (installed by the
// shell in place of the default output, which has neither).
class WidgetPrintOutput : public PrintOutput {
public:
    WidgetPrintOutput();
    ~WidgetPrintOutput() override;

    bool ShowViewer(const PrintDocument& document, const ViewerRequest& request, bool* cancelled) override;
    bool Print(const PrintDocument& document, const PrintJob& job) override;
    QStringList Printers() const override;
    void RunStarted(const QString& title) override;
    bool RunCancelled(int page) override;
    void RunEnded() override;

    // The display of the run under way; null outside a run.
    PrintRunFrm* runWindow() const { return run_.get(); }

private:
    std::unique_ptr<PrintRunFrm> run_;
};

}  // namespace zk::print

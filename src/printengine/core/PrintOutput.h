// Where finished print documents go: the viewer and the printer.
//
// The engine hands a finished document to the output installed here. The
// default output has neither (no widgets in this layer): it shows nothing,
// prints nothing and knows no printers. The widget layer installs the
// viewer and the printer (printengine/ui, WidgetPrintOutput); tests install
// a recording one.
#pragma once

#include <QString>
#include <QStringList>

#include "base/core/ProcessWide.h"
#include "printengine/core/PrintDocument.h"

namespace zk::print {

// A printer job: the printer's device name (empty: the default printer)
// and the paper bin of every page (0: the printer's own choice).
struct PrintJob {
    QString printer;
    int paperBin = 0;
    bool centred = false;  // centre the page on the printable area
};

// What the viewer needs beside the document: its caption, the folder for
// PDF files and the printer job of its print button.
struct ViewerRequest {
    QString caption;
    QString pdfFolder;
    PrintJob job;
    // Set to true by the viewer when the user printed the document from it.
    bool* printed = nullptr;
    // The viewer opens at whole-page zoom (PrintEngine::SetViewerMode).
    bool ganzeSeite = false;
};

class PrintOutput {
public:
    virtual ~PrintOutput() = default;

    // Shows the document and returns when the viewer is closed. False when
    // there is no viewer. The viewer may set `cancelled` (its cancel).
    virtual bool ShowViewer(const PrintDocument&, const ViewerRequest&, bool* cancelled) {
        (void)cancelled;
        return false;
    }
    // Prints the document; false when it could not be printed.
    virtual bool Print(const PrintDocument&, const PrintJob&) { return false; }
    // The device names of the installed printers.
    virtual QStringList Printers() const { return {}; }

    // A print run from StartDoc to EndDoc (or Quit): the output may show
    // that the run is under way and offer to cancel it. RunCancelled is
    // asked by Cancelled with the page being laid out; true once the user
    // cancelled.
    virtual void RunStarted(const QString& title) { (void)title; }
    virtual bool RunCancelled(int page) {
        (void)page;
        return false;
    }
    virtual void RunEnded() {}

    static PrintOutput& current() { return ProcessWide<PrintOutput>::get(); }
};

using PrintOutputSlot = ProcessWide<PrintOutput>;

}  // namespace zk::print

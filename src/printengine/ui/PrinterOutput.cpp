/*
 * Sets up a QPrinter for a job and replays a finished document onto it. Print does both steps on a
 * printer of its own, while the viewer calls Prepare and PrintOn itself with the print dialog in
 * between.
 */
#include "printengine/ui/PrinterOutput.h"

#include <QObject>
#include <QPrinterInfo>

#include "printengine/core/PrintReplay.h"

namespace zk::print::PrinterOutput {

QStringList InstalledPrinters() { return QPrinterInfo::availablePrinterNames(); }

std::optional<QPrinter::PaperSource> PaperSourceOf(int paperBin) {
    // Up to 11 the bin numbers run one ahead of Qt's enum: 1 becomes 0 (Upper), 11 becomes 10
    // (LargeCapacity). Bins 14 and 15 break that pattern and are mapped by name.
    if (paperBin >= 1 && paperBin <= 11) return QPrinter::PaperSource(paperBin - 1);
    if (paperBin == 14) return QPrinter::Cassette;
    if (paperBin == 15) return QPrinter::FormSource;
    return std::nullopt;
}

void Prepare(QPrinter& printer, const PrintJob& job) {
    if (!job.printer.isEmpty() && InstalledPrinters().contains(job.printer))
        printer.setPrinterName(job.printer);
    if (const auto source = PaperSourceOf(job.paperBin)) printer.setPaperSource(*source);
    printer.setFullPage(true);  // the display lists are in paper coordinates
}

bool PrintOn(const PrintDocument& document, QPrinter& printer) {
    // Set here as well, because the preview's printer and others reach this function without
    // Prepare.
    printer.setFullPage(true);
    if (!document.title.isEmpty()) printer.setDocName(document.title);
    return PrintReplay::ReplayDocument(document, printer);
}

bool Print(const PrintDocument& document, const PrintJob& job) {
    QPrinter printer(QPrinter::HighResolution);
    Prepare(printer, job);
    // Without an installed printer Qt falls back to its PDF output, which has no file to write.
    if (InstalledPrinters().isEmpty() && printer.outputFileName().isEmpty()) return false;
    return PrintOn(document, printer);
}

}  // namespace zk::print::PrinterOutput

namespace BIBModul01 {

void DruckerAnControl(QObject& control, int wParam) {
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    control.setProperty("zkDrucker",
                        printer.printerName() + QLatin1Char(',') + printer.makeAndModel() + QLatin1Char(','));
    control.setProperty("zkDruckerParameter", wParam);
}

}  // namespace BIBModul01

// Printing a finished print document on a printer: the same display lists
// as preview and PDF, replayed onto a QPrinter, so the pages break alike.
//
// The paper bin numbers are those of the callers' settings (1 upper,
// 2 lower, 3 middle, 4 manual, 5 envelope, 6 envelope manual, 7 auto,
// 8 tractor, 9 small format, 10 large format, 11 large capacity,
// 14 cassette, 15 form source); 0 or any other number leaves the printer's
// own choice. A printer name that is not installed (or empty) prints on the
// default printer.
#pragma once

#include <QPrinter>
#include <QStringList>

#include "printengine/core/PrintDocument.h"
#include "printengine/core/PrintOutput.h"

class QObject;

namespace zk::print::PrinterOutput {

// The device names of the installed printers.
QStringList InstalledPrinters();

// The paper source of a paper bin number; nothing for "the printer's own".
std::optional<QPrinter::PaperSource> PaperSourceOf(int paperBin);

// Prepares `printer` for the job (printer name, paper bin, whole page).
void Prepare(QPrinter& printer, const PrintJob& job);

// Replays every page onto `printer` as it is set up; false when the printer
// could not be opened or a page not begun.
bool PrintOn(const PrintDocument& document, QPrinter& printer);

// Prints on the printer of the job.
bool Print(const PrintDocument& document, const PrintJob& job);

}  // namespace zk::print::PrinterOutput

namespace BIBModul01 {

// Hands the current (default) printer to a rich-text control, as the text
// "device name,driver,port" in its property "zkDrucker" with the word
// parameter in "zkDruckerParameter". Our rich-text control lays out with
// the print engine's device-independent metrics and needs no printer to do
// so; the property tells its print command where to print.
void DruckerAnControl(QObject& control, int wParam);

}  // namespace BIBModul01

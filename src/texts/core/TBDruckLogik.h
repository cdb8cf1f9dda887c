// The printout of the text-module library (TBDruckFrm without its widgets):
// the range of module numbers and the print run on the print engine, one
// line per module with number, name, date and the letters of its usage
// flags, on request with its text below, and the column legend on every
// page.
#pragma once

#include <QString>

namespace zk::print {
class PrintEngine;
}
namespace zk::texts {
class TextbausteinDateien;
}

namespace TBDruckLogik {

// Where a range of numbers starts and ends, as 10-character texts.
struct Bereich {
    QString von;
    QString bis;
};

// The range of the two number fields: padded to 10, an empty upper bound
// the highest text, the two exchanged when the lower is above the upper.
Bereich BereichVorbelegen(const QString& von, const QString& bis);
// True when from <= nr <= to, comparing the 10-character texts in byte order.
bool ImBereich(const Bereich& bereich, const QString& nr);

// The letters of usage flags 1 to 7.
inline const char* const kBuchstaben[] = {"A", "R", "L", "T", "H", "B", "M"};

// Prints the modules of `dateien` in the range onto a new document of `pp`
// (StartDoc mode -1 the screen, 0 the printer); with `langtexte` each
// module's text below its line. False when the document could not be
// started (then nothing is printed).
bool Drucken(zk::print::PrintEngine& pp, zk::texts::TextbausteinDateien& dateien, const Bereich& bereich,
             bool langtexte, int modus);

}  // namespace TBDruckLogik

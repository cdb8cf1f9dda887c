// The letterhead of the document printouts: which RTF files of the letterhead
// folder a kind's first and following pages carry, the logo, the heights the
// print engine keeps free for them, and where on the page they are drawn.
//
// Lengths are tenths of a millimetre from the paper's edges; the files are
// laid out like an A4 page in twips (one tenth of a millimetre is 5.67 twips).
#pragma once

#include <QString>

namespace zk::print {
class PrintEngine;
}

namespace zk::docprint {

inline constexpr double kTwipsJeZehntel = 5.67;

// The letterhead files of one kind: the headers and footers of the first and
// of the following pages, and the logo's name (without extension).
struct BriefkopfDateien {
    QString kopf1, fuss1, kopf2, fuss2, logo;
};

// The files of kind `art` (1, 2, 3, 4, 6; dunning letters use 2) in the
// folder glZk4DrckKopfPfad (the program folder glExePf while that is empty);
// nothing for another kind.
bool BriefkopfDateienVon(qint16 art, BriefkopfDateien& dateien);

// Where the letterheads lie on the page: on the screen (and in a kept
// document) 13.5 mm from the left and headers 10 mm from the top; on paper
// 20 mm and 16 mm.
struct BriefkopfLage {
    double links = 0, rechts = 0;  // the text's x range
    double kopfOben = 0;           // a header's top
    double seitenUnten = 0;        // a header's bottom: the page's end
};
BriefkopfLage BriefkopfLageVon(bool druckVorschau);

// A footer's top for the footer height `fussHoehe` and the printer's bottom
// margin `unten`: 5 mm above that room from the bottom of the page, 2 mm
// lower on paper; and its bottom (the page raised by 300 twips).
double FussOben(bool druckVorschau, double fussHoehe, double unten);
double FussUnten();

// The text width at which CheckKopfFussDateien measures (the body's 170 mm).
double MessBreite();

// Draws the logo `name` on the current page: the file glZk4DrckKopfPfad +
// name + ".WMF" (played through libwmf; else, or when it cannot be drawn,
// ".png", else ".svg") into the box that the program-key setting `name`
// gives as "x1|x2|y1|y2" from the paper's edges. A missing file, a missing
// or malformed setting or an unreadable picture draws nothing.
void PrintLogo(zk::print::PrintEngine& pp, const QString& name);

}  // namespace zk::docprint

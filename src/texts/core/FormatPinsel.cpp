#include "texts/core/FormatPinsel.h"

#include <algorithm>

void FormatPinsel::setModus(int modus, Port& port) {
    if (modus < 0 || modus > 2) return;
    modus_ = modus;
    if (modus != 0) erfassen(port);
}

void FormatPinsel::mausLosgelassen(Port& port) {
    if (port.selLength() <= 0 || modus_ == 0) return;
    anwenden(port);
    if (modus_ == 1) setModus(0, port);
}

void FormatPinsel::erfassen(Port& port) {
    absatzTeil_ = false;
    zeichen_ = port.zeichen();
    const int laenge = port.selLength();
    const int lf = int(port.selText().indexOf(QLatin1Char('\n')));
    if (lf >= 0) {
        // The first paragraph of the selection without its paragraph end.
        port.setSelLength(lf <= 1 ? 1 : lf - 1);
        absatzTeil_ = true;
    }
    absatz_ = port.absatz();
    listenTyp_ = port.listenTyp();
    if (listenTyp_ > 1) {
        punkte_ = port.punkte();
        nummern_ = port.nummern();
    }
    port.setSelLength(laenge);
}

void FormatPinsel::anwenden(Port& port) {
    port.setZeichen(zeichen_, zeichen_.b < 4);
    const int zeilenenden = int(port.selText().count(QLatin1Char('\n')));
    if (zeilenenden <= 0 || !absatzTeil_) return;
    const int laenge = port.selLength();
    port.setSelLength(laenge - 1);
    port.setAbsatz(absatz_);
    if (listenTyp_ & kPunkte) {
        Punkte p = punkte_;
        p[4] = -1;
        port.setPunkte(p);
    }
    if (listenTyp_ & kNummern) {
        nummern_.werte[1] = std::max(3, nummern_.werte[1]);
        port.setNummern(nummern_);
    }
    port.setSelLength(laenge);
}

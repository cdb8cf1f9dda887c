// The appointment form print run: the marked, visible appointments of the
// list, each filled into the user's form template (TerminFormular) and laid
// out from a page of its own, into one print document that goes to the
// screen or the printer; or, in a hand-over to the customer documents, each
// appointment as a document of its own filed as PDF.
//
// The template and the output are chosen at a print and at the first
// appointment of a hand-over; the following appointments of the hand-over
// take the choices kept in DruckWahl. A cancelled choice ends the call, and
// the hand-over command ends its whole run then. With no appointment to
// print no document is started and nothing is filed. The filled text is
// read as RTF when it begins with "{\rtf", else as plain text, laid out on
// A4 between the margins of the output and drawn page by page onto the
// print engine's pages.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "appointments/core/TerminBefehle.h"
#include "appointments/core/TerminFormular.h"

namespace zk::grid {
class GridModel;
}
namespace zk::print {
class PrintEngine;
}
namespace zk::docprint {
class Zk4DruckenCls;
}

namespace zk::appointments {

// The choices of the last form print, kept while the list is loaded.
struct DruckWahl {
    bool Vorschau = false;  // the screen (else the printer)
    qint16 NrErste = 0;     // number of the first page
    QString FormularDatei;  // the template's full path; empty: none chosen
    // The template as read for the first appointment of a hand-over; the
    // following ones take it as it is, without reading the file again. The
    // list lets it go when the hand-over ends.
    std::shared_ptr<const TerminFormular::Vorlage> Formular;
};

// How the run asks: the template file (nothing: cancelled) and the output
// (false: cancelled; it sets Vorschau and NrErste, the printer button
// hidden when `ohneDrucker`).
struct DruckDialoge {
    std::function<std::optional<QString>()> formular;
    std::function<bool(DruckWahl& wahl, bool ohneDrucker)> ausgabe;
};

// The folder the form chooser opens in: the folder of the print headers
// when it holds a form (*.AFT), else the program folder with the form the
// program ships; empty when neither holds one.
QString FormularOrdner(const QString& druckkoepfe, const QString& programmordner);

// What a call came to.
enum class DruckStand {
    Gedruckt,        // the document was made (shown, printed or filed)
    Abgebrochen,     // a choice was cancelled, or the print run: nothing made
    KeinTermin,      // no marked, visible appointment was found: nothing started
    FormularFehler,  // the template could not be read (said so): nothing started
    NichtGestartet,  // the print engine did not start the document
};

// The page geometry of the form by output, in the print engine's tenths of
// a millimetre: left, top, right, bottom margin.
struct FormularRaender {
    double links, oben, rechts, unten;
};
FormularRaender RaenderVon(bool vorschau);

class TerminDruck {
public:
    TerminDruck(TerminDateien& dateien, zk::grid::GridModel& liste, DruckDialoge dialoge);

    // One call: `drucken` true prints (UebergabeStatus 0), false hands the
    // one marked row over (`uebergabeStatus` 1 the first, 2 a following).
    DruckStand TerminFormularDrucken(bool drucken, int uebergabeStatus, DruckWahl& wahl,
                                     zk::docprint::Zk4DruckenCls& druck);

    // The appointments of the call in row order (marked, not hidden, found).
    std::vector<qint32> Termine() const;

    // The record read last (the buffer of the list).
    const GLTyp::TerminKopf& letzter() const { return termin_; }

private:
    QString NotizLesen(const GLTyp::TerminKopf& t) const;
    void Seiten(zk::print::PrintEngine& pp, const QByteArray& text, const FormularRaender& r, bool erster);

    TerminDateien& dateien_;
    zk::grid::GridModel& liste_;
    DruckDialoge dialoge_;
    GLTyp::TerminKopf termin_;
};

}  // namespace zk::appointments

// Loading the exchange state from the call parameters.
#include "office/core/ExImContrLogik.h"

#include "base/core/CurrentProject.h"
#include "base/core/ModalParameters.h"
#include "office/core/WeitereArtenDienste.h"
#include "ui/core/MessageBoxParams.h"

namespace zk::office {

void ExImContrLogik::Laden() {
    const auto& p = modalParameters().gParameter;
    const auto art = static_cast<qint16>(p[1].toInt());
    const auto richtung = static_cast<qint16>(p[2].toInt());
    const auto flags = static_cast<qint16>(p[3].toInt());
    const auto wert = static_cast<qint16>(p[4].toInt());
    const auto zahl = static_cast<qint32>(p[5].toInt());
    BIBModul01::MsgBoxParamLoeschen();
    Aufsetzen(art, richtung, flags, wert, zahl);
}

void ExImContrLogik::Aufsetzen(qint16 exImArt, qint16 richtung, qint16 flags, qint16 wert, qint32 zahl) {
    ExImArt = exImArt;
    Richtung = richtung;
    AufrufFlags = flags;
    AufrufWert = wert;
    AufrufZahl = zahl;
    Titel = FensterTitel(ExImArt, Richtung);
    if (ExImArt == 100 || ExImArt == 200) ProjektPfad = currentProject().gProjekt;
    ExImFeldTabelle t = FeldTabelleBauen(ExImArt, AufrufFlags);
    FeldNamen = std::move(t.FeldNamen);
    FeldTypen = std::move(t.FeldTypen);
    FeldZuordnung = FeldNamen;
    // The record routines their owners installed, unless the caller set its own.
    if (!SatzRoutinen) SatzRoutinen = WeitereArtenDienste::current().SatzRoutinen.get();
}

}  // namespace zk::office

namespace zk::office {

void ExImContrLogik::SetExcelColumnFormats(const QString& caption, qint32 spalte,
                                           modExpImp::ExcelMappe& blatt, QString& typ, qint16 modus) const {
    for (int p = 0; p < FeldNamen.size(); ++p) {
        if (FeldNamen.at(p) != caption) continue;
        typ = FeldTypen.value(p);
        const QString format = modExpImp::SpaltenFormatVonTyp(typ);
        if (format.isEmpty() || (modus != 1 && modus != 2)) continue;
        // Both modes reach the same column: by number, or by the range of its letters.
        modExpImp::SpaltenFormatSetzen(blatt, spalte + 1, format);
    }
}

}  // namespace zk::office

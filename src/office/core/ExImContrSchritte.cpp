// The control window's steps around the run: the field-mapping dialog's
// places, the mail step and the closing question.
#include <QFileInfo>

#include "base/core/AppHelper.h"
#include "base/core/ModalParameters.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "office/core/ExImContrLogik.h"
#include "ui/core/MessageBoxParams.h"

namespace zk::office {

namespace ExImContrSchritteDetail {

std::vector<QVariant> Werte(const QVariant& v) {
    const QVariantList l = v.toList();
    return {l.begin(), l.end()};
}

}  // namespace ExImContrSchritteDetail

void ExImContrLogik::EinstellungenSchreiben() const {
    auto& p = modalParameters().gParameter;
    p[1] = Richtung;
    p[2] = ProjektPfad;
    p[3] = FeldZuordnung;
    p[4] = FeldTypen;
    p[5] = ExImArt;
}

bool ExImContrLogik::EinstellungenLesen() {
    namespace D = ExImContrSchritteDetail;
    const auto& p = modalParameters().gParameter;
    const bool bestaetigt = !p[1].isNull() && p[1].toBool();
    if (bestaetigt) {
        FeldZuordnung = p[2].toStringList();
        DateiName = p[3].toString();
        VonWerte = D::Werte(p[4]);
        BisWerte = D::Werte(p[5]);
        FeldTypen = p[6].toStringList();
        ZusatzWerte = D::Werte(p[7]);
        SortFeld = p[8].toString();
        MitEmail = p[9].toInt();
    }
    BIBModul01::MsgBoxParamLoeschen();
    return bestaetigt;
}

bool ExImContrLogik::MitMail() const {
    return MitEmail != 0 && !DateiName.isEmpty() && QFileInfo(DateiName).isFile();
}

ExImContrLogik::Schliessen ExImContrLogik::SchliessenAnfrage(bool laeuft) {
    if (AbbruchFrage) {
        const int antwort =
            MsgBox(AppHelper::FillPlaceholders(Txt(98020), {Titel}),
                   MsgStyle::vbYesNo | MsgStyle::vbExclamation | MsgStyle::vbDefaultButton2, Txt(780));
        if (antwort != MsgAnswer::vbYes) return Schliessen::Bleiben;
        Abbruch = true;
        AbbruchGewuenscht = laeuft;
    }
    return laeuft ? Schliessen::NachDemLauf : Schliessen::Jetzt;
}

}  // namespace zk::office

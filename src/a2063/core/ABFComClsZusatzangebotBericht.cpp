// The report of an additional offer before its export: the positions that
// belong to the offer with quantity, unit and total, shown in the viewer
// and confirmed by the user; and the offer's number and title put into the
// phase header from the project's register.
#include <exception>

#include "a2063/core/ABFComCls.h"
#include "a2063/core/ProjektLV.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/NumberSettings.h"
#include "base/core/Paths.h"
#include "base/core/PrintSettings.h"
#include "base/core/Rounding.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "docprint/core/PPLegendenCls.h"
#include "printengine/core/PageHeaderFooter.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintSettingsApply.h"
#include "ui/core/InputMaskRules.h"

namespace zk::a2063 {

namespace ABFComClsZusatzangebotBerichtDetail {

const QString kModul = QStringLiteral("ABFComCls");

double Gesamtpreis(const AbfComPosition& pos) {
    const AbfComPositionPreis* p = pos.PositionsPreis.get();
    double ep = 0, s1 = 0, s2 = 0, s3 = 0, s4 = 0, gesamt = 0;
    BIBModul01::PreisAnteileRechnen(pos.Menge, p ? p->Anteil1 : 0, p ? p->Anteil2 : 0, 0, 0, ep, s1, s2, s3,
                                    s4, gesamt);
    return gesamt;
}

}  // namespace ABFComClsZusatzangebotBerichtDetail

bool ZumZusatzangebot(const AbfComPosition& pos, qint16 preisanteilFlag, qint16 zAuftNr) {
    if (pos.Art != 5) return false;
    if (preisanteilFlag != 0) {
        const AbfComPositionPreis* p = pos.PositionsPreis.get();
        return pos.Menge != 0 || (p && (p->Anteil1 != 0 || p->Anteil2 != 0));
    }
    return pos.Zusatzangebot == zAuftNr;
}

bool ABFComCls::ZusatzangebotBestaetigen(AbfComPhase& phase, qint16 zAuftNr, qint16 preisanteilFlag) {
    using namespace ABFComClsZusatzangebotBerichtDetail;
    AbfComProgress& fortschritt = AbfComObj_->Progress();
    fortschritt.StepText(Txt(48985));
    phase.PhasenArt = 10;
    const auto& p = currentProject();
    const QString titel =
        Txt(48990) + u' ' + QString::number(zAuftNr) + QStringLiteral(" / ") + p.gLVKopf.waehrung;
    std::unique_ptr<zk::print::PrintEngine> pp =
        berichtDruck ? berichtDruck() : std::make_unique<zk::print::PrintEngine>();
    // A component that could not be made prints nothing; the question stands.
    if (pp) {
        try {
            PPLegendenCls legende;
            pp->SetTemplateFile(BIBModul01::MitSlash(folderSettings().glExePf) +
                                printSettings().glPPDruckKopfFile + QStringLiteral(".dkf"));
            pp->SetTemplate(QStringLiteral("Standard_02"));
            pp->SetPlaceholders({{QStringLiteral("<Titel1>"), titel}, {QStringLiteral("<Bez>"), p.gLVBez1}});
            printSettings().gLegende = QStringLiteral("Leg_ZAExport");
            pp->LeftMargin(90);
            legende.SetPPReferenz(*pp);
            BIBModul01::DruckFussInfo(*pp, 1);
            BIBModul01::PPDruckEinstellungen(*pp, -1, QString());
            if (pp->StartDoc(3, 1, titel, QStringLiteral("H"), 0)) {
                pp->SetFont(std::nullopt, 10, true);
                pp->PrintText(0, Txt(10220), 1, true, -1, 0, QString());
                pp->NewLine(1.0);
                pp->SetFont(std::nullopt, std::nullopt, false);
                const auto& zahlen = numberSettings();
                for (const auto& pos : phase.PositionsListe) {
                    if (!pos || !ZumZusatzangebot(*pos, preisanteilFlag, zAuftNr)) continue;
                    pp->PrintText(0, pos->PosNr.trimmed(), 1, false, -1, 0, QString());
                    pp->PrintText(330, pos->TextDaten ? pos->TextDaten->Kurztext : QString(), 1, true, -1, 0,
                                  QString());
                    pp->PrintText(580, InputMaskRules::FormatZahl(pos->Menge, zahlen.gFmtLVZusatzLeer), 2,
                                  false, -1, 0, QString());
                    pp->PrintText(1180, InputMaskRules::FormatZahl(Gesamtpreis(*pos), zahlen.gFmtLVPreisLeer),
                                  2, false, -1, 0, QString());
                    pp->PrintText(600, pos->Einheit, 1, false, -1, 0, QString());
                    pp->NewLine(1.0);
                }
            }
            fortschritt.Close();
            pp->EndDoc();
            pp->ShowViewer(true);
        } catch (const std::exception& e) {
            BIBModul01::Trace1(kModul, QStringLiteral("ZusatzangebotBericht: {1}"),
                               QString::fromUtf8(e.what()), 2);
        }
    }
    pp.reset();
    const bool ja =
        zk::MsgBox(Txt(48995), MsgStyle::vbYesNo | MsgStyle::vbQuestion, Txt(12565)) == MsgAnswer::vbYes;
    fortschritt.Show();
    return ja;
}

void ABFComCls::ZusatzangebotAngaben(AbfComPhase& phase, qint16 zAuftNr, qint32 registerKopf) {
    std::vector<Zusatzangebot> zeilen;
    if (registerKopf > 0 && schritte_.zusatzangebote &&
        !schritte_.zusatzangebote(1, currentProject().gProjekt, zeilen, registerKopf))
        zeilen.clear();
    // The register has 999 rows; rows never written are empty (number 0).
    zeilen.resize(kZusatzangeboteMax);
    for (int i = kZusatzangeboteMax - 1; i >= 0; --i) {
        if (zeilen[size_t(i)].nummer != zAuftNr) continue;
        if (!phase.Header) phase.Header = std::make_shared<AbfComHeader>();
        phase.Header->Zusatzangebote.Clear();
        auto z = phase.Header->Zusatzangebote.Add();
        z->Nummer = zAuftNr;
        QString t = zeilen[size_t(i)].titel;
        while (!t.isEmpty() && t.back().isSpace()) t.chop(1);
        z->Titel = t;
        return;
    }
}

}  // namespace zk::a2063

// The header of a phase filled from a bill of quantities: version,
// currency, price-component names, LV kind, the data-carrier particulars
// and the conversion of the header texts.
#include <QDate>
#include <QFileInfo>

#include "a2063/core/ABFComCls.h"
#include "a2063/core/LBLaufHilfen.h"
#include "a2063/core/LVFillGrafiken.h"
#include "a2063/core/LVFillKopfListen.h"
#include "a2063/core/LVFillLauf.h"
#include "a2063/core/LVFillLeistungsteile.h"
#include "a2063/core/LVFillZuschlaege.h"
#include "a2063/core/ProjektLV.h"
#include "base/core/CurrentProject.h"
#include "base/core/PathSplit.h"
#include "base/core/Paths.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"

namespace zk::a2063 {

namespace ABFComClsFillKopfDetail {

// The phase's LV kind for the caller's: 1 to 10 give 2 to 11; 0 for any
// other (the phase keeps its own).
qint32 PhasenLVArt(qint32 lvArt) { return lvArt >= 1 && lvArt <= 10 ? lvArt + 1 : 0; }

// The name part of the carrier's path, of the project's when it is empty.
QString TraegerDateiname(const QString& traeger, const QString& projekt) {
    QString ordner, name, ext, laufwerk;
    BIBModul01::PfadZerlegen(traeger.isEmpty() ? projekt : traeger, ordner, name, ext, laufwerk);
    return name;
}

// The service parts and conversion rates of `quellen` into the header; the
// periods' start months from the project's search table, opened when the
// first is asked for.
void LeistungsteileFuellen(AbfComHeader& kopf, const LeistungsteilQuellen& quellen, const QString& projekt,
                           bool exportPA) {
    FillKanal pst;
    qint32 letzter = 0;
    bool offen = false;
    const ZeitraumBeginn beginn = [&](int periode) -> QString {
        if (!offen) {
            offen = true;
            QString datei = projekt + QStringLiteral(".PST");
            if (!QFileInfo(datei).isFile() ||
                !BIBModul01::DB_Open(datei, 102, pst.kanal, letzter, pst.warOffen))
                return {};
        }
        return pst.kanal > 0 ? ZeitraumBeginnAusSuchTabelle(pst.kanal, letzter, periode) : QString();
    };
    const QString fehler = LeistungsteileUndUmrechnung(kopf, quellen, exportPA, beginn);
    if (!fehler.isEmpty()) throw FillFehler{kFehlerAllgemein, fehler, QStringLiteral("Leistungsteile")};
}

}  // namespace ABFComClsFillKopfDetail

void ABFComCls::FillKopf(FillLauf& lauf) {
    using namespace ABFComClsFillKopfDetail;
    AbfComPhase& phase = *lauf.phase;
    auto& projekt = currentProject();
    if (!phase.Header) phase.Header = std::make_shared<AbfComHeader>();
    AbfComHeader& kopf = *phase.Header;
    const qint16 jahr = projekt.gLVVersion();
    phase.A2063Version = jahr == 2015 ? 2 : jahr == 2021 ? 3 : 1;
    AbfComObj_->Progress().StepText(Txt(49155));

    if (!kopf.Preisangaben) kopf.Preisangaben = std::make_shared<AbfComPreisangaben>();
    AbfComPreisangaben& preise = *kopf.Preisangaben;
    preise.Waehrung = projekt.gLVWaehrung();
    const qint16 anzahl = projekt.gLVAnzPreisanteile();
    preise.Anteilname1 = projekt.gLVPreisanteilNamen(0);
    preise.Anteilname2 = anzahl >= 2 ? projekt.gLVPreisanteilNamen(1) : QString();
    if (anzahl >= 3) preise.Anteilname3 = projekt.gLVPreisanteilNamen(2);
    if (anzahl == 4) preise.Anteilname4 = projekt.gLVPreisanteilNamen(3);
    preise.OhneAufgliederung = anzahl < 2 || anzahl > 4;
    if (const qint32 art = PhasenLVArt(lauf.a.LvArt)) phase.PhasenArt = art;
    AbfComObj_->Progress().StepText(Txt(49160));

    if (!phase.Datentraeger) phase.Datentraeger = std::make_shared<AbfComDatentraeger>();
    AbfComDatentraeger& angaben = *phase.Datentraeger;
    angaben.Dateiname = TraegerDateiname(lauf.a.strONLVFile, projekt.gProjekt);
    angaben.Datum = QDate::currentDate();
    const auto& programm = programIdentity();
    angaben.Programm = QStringLiteral("%1 %2.%3")
                           .arg(programm.gProgName)
                           .arg(programm.gVersionMajor)
                           .arg(programm.gVersionMinor);
    angaben.Programmversion = EigeneProgrammversion();
    if (lauf.a.OnXHTMLEditConvert) ConvertHeaderTexteToXHTML(&kopf, lauf.a.OnXHTMLEditConvert);
    AbfComObj_->Progress().StepText(Txt(49185));
    LeistungsteileFuellen(kopf, LeistungsteilQuellen{}, projekt.gProjekt, lauf.a.bExportPA);
    AbfComObj_->Progress().StepText(Txt(49165));

    if (!AKZListeFuellen(projekt.gProjekt, lauf.kette.kanal, lauf.ketteHoechster, kopf))
        throw FillFehler{kFehlerAllgemein, QStringLiteral("Suchtabelle nicht lesbar"),
                         QStringLiteral("AKZListe")};
    // The surcharges and discounts of the whole bill of quantities (record 16).
    QByteArray satz16(kLVSatzLaenge, '\0');
    if (!zk::storage::GetRecord(lauf.plv.kanal, 16, satz16).ok())
        throw FillFehler{kFehlerAllgemein, QStringLiteral("Satz 16 nicht lesbar"),
                         QStringLiteral("GetRecord")};
    LVZuschlaegeSetzen(kopf, LVZuschlagWerteAus(satz16), projekt.gLVAnzPreisanteile(),
                       lauf.a.KAVarExport == -1);
    AbfComObj_->Progress().StepText(Txt(49170));
    if (lauf.a.bExportGrafiken) VorbemerkungsGrafikenAnhaengen(kopf, BIBModul01::DokuOrdnerName());
    UStZeileSetzen(kopf, projekt.gLVUStSatz());
}

}  // namespace zk::a2063

// The state of one LV import (ABFComCls::LVImport): its arguments, the
// project files it holds open, the record being built and the lines of the
// measurement sheet being collected, with the steps by topic. The steps
// stand in ABFComClsImport*.cpp; a failure in a step after the decision is
// thrown as ImportFehler and ends the run in the frame.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QSet>

#include <QList>
#include <QString>

#include "a2063/core/ABFComCls.h"
#include "a2063/records/LVZusFelderCls.h"
#include "base/records/BillOfQuantitiesRecords.h"

namespace zk::print {
class PrintEngine;
}

namespace zk::a2063 {

// Why the run stopped, and at which entry ("" before the positions).
struct ImportFehler {
    QString position;
    QString ursache;
};

// Reports the failure of a run over the carrier `datei`: the carrier, then
// the entry and the cause in the text `eintragText` (or the cause alone).
void ImportFehlerMelden(const QString& datei, const ImportFehler& f, qint32 eintragText = 96100);

// A channel of the run, closed when the run ends however it ends; a file
// that was open before the run stays open.
struct ImportKanal {
    qint16 kanal = 0;
    qint32 letzter = 0;  // last record, or highest block of a chain file
    bool warOffen = false;
    ImportKanal() = default;
    ImportKanal(const ImportKanal&) = delete;
    ImportKanal& operator=(const ImportKanal&) = delete;
    ~ImportKanal() { schliessen(); }
    void schliessen();
};

class LVImportLauf {
public:
    LVImportLauf(ABFComCls& e, const QString& datei, bool zusatzLV, XhtmlConverter* wandler,
                 std::shared_ptr<AbfComPhase> phaseToImport);
    ~LVImportLauf();
    LVImportLauf(const LVImportLauf&) = delete;
    LVImportLauf& operator=(const LVImportLauf&) = delete;

    bool ausfuehren();

    // The print component of the additional offer's import list; a new
    // print engine when unset.
    std::function<std::unique_ptr<zk::print::PrintEngine>()> listenDruck;

private:
    // Frame (ABFComClsImport.cpp).
    // The bill's records and texts (an additional offer reads them before its
    // checks), then its sheet, formula and search-table files, made when
    // missing: only for a carrier that passed its checks.
    bool lvOeffnen();
    bool blattDateienOeffnen();
    bool phaseLaden();
    void schritt(const QString& text);
    void zuruecknehmen();
    void fehlerMelden(const ImportFehler& f);
    // Register and validation (ABFComClsImportPruefung.cpp).
    bool registerErsterDurchgang();
    void registerZweiterDurchgang();
    bool pruefen();
    // Header (ABFComClsImportKopf.cpp).
    void kopfSchreiben();
    void zuschlaegeLVZweiterDurchgang();
    void akzListeSchreiben();
    // Positions (ABFComClsImportPositionen.cpp).
    void positionen();
    void positionFuellen(const AbfComPosition& p);
    void gruppenZuschlaege(const AbfComPosition& p);
    // Additional offers (ABFComClsImportZusatz.cpp).
    qint32 zusatzPlatzieren(const AbfComPosition& p);
    void importListeStarten();
    void importListeZeile(const AbfComPosition& p);
    void importListeBeenden();
    // Texts (ABFComClsImportTexte.cpp).
    void texte(AbfComPosition& p);
    qint32 ketteSchreiben(const QString& art, const QString& text);
    void listenTabelle(const QString& liste);
    // Measurement sheets (ABFComClsImportAmbl.cpp).
    void mengenberechnung(const AbfComPosition& p);
    void freieFormelZeile(const AbfComPosition& p, const QString& formeltext);
    void kommentarZeile(const AbfComPosition& p, const QString& kommentar);
    void variablenZeile(const AbfComPosition& p, const QString& name, double wert);
    void standardformelZeile(const AbfComPosition& p, const AbfComFormel& f);
    GLTyp::FolgeZeile& neueZeile(const AbfComPosition& p);
    void registerLeeren() { register_ = {0, 0, 0}; }
    void blattSchreiben();
    QString neueBlattNummer();
    // End steps (ABFComClsImportAbschluss.cpp).
    void projektKenndaten();
    void xplvSpeichern();

    ABFComCls& e_;
    const QString datei_;
    const bool zusatzLV_;
    XhtmlConverter* wandler_;
    std::shared_ptr<AbfComPhase> phaseToImport_;
    const bool direkt_;
    AbfComProgress& fortschritt_;
    int zaehler_ = 0;
    bool ergebnis_ = false;

    LVKanal plv_;
    ImportKanal plt_, pav_, paf_, pst_;
    qint32 plvLetzterVorher_ = 0;
    qint64 plvGroesseVorher_ = -1;
    bool positionenBegonnen_ = false;

    qint16 preisanteilFlag_ = 0;
    bool registerBehandelt_ = false;
    bool angebotGefunden_ = false;
    qint32 registerGrenze_ = -1;

    // The record of the current item.
    GLTyp::LVPosSatz satz_;
    qint32 satzNr_ = 0;
    bool neuePosition_ = false;
    bool freieForm_ = false;
    QString aktuellePosition_;
    LVZusFelderCls zusFelder_;

    // The import list of an additional offer.
    std::unique_ptr<zk::print::PrintEngine> druck_;

    // The measurement sheet being collected.
    QList<GLTyp::FolgeZeile> zeilen_;  // index 0 unused
    qint16 zeilenAnzahl_ = 0;
    QString letzterBlattSchluessel_;
    GLTyp::PAVSatz blatt_;
    qint32 blattSatzNr_ = 0;
    QString blattNummer_;
    // The sheet numbers the ".PAV" holds, read once in the run (at the
    // first new sheet) and kept up with the sheets the run inserts.
    std::optional<QSet<QString>> blattNummern_;
    std::array<double, 3> register_{0, 0, 0};
    qint32 standardZeilen_ = 0;
    QString letzteFormelNummer_;
};

}  // namespace zk::a2063

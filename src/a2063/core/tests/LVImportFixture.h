// The project of the LV import tests: an empty bill of quantities (header
// records only) and carriers put into the in-memory library's store, with
// readers of the records, chains, sheets and search-table entries the
// import wrote.
#pragma once

#include <vector>

#include <QString>

#include "a2063/core/tests/LVExportFixture.h"
#include "base/records/SearchTableRecords.h"
#include "printengine/core/PrintOutput.h"

// The print output of the tests: the documents shown in the viewer, kept.
class GezeigteDrucke : public zk::print::PrintOutput {
public:
    bool ShowViewer(const zk::print::PrintDocument& d, const zk::print::ViewerRequest&, bool*) override {
        gezeigt.push_back(d);
        return true;
    }
    std::vector<zk::print::PrintDocument> gezeigt;
};

class LVImportFixture : public LVExportFixture {
protected:
    void SetUp() override;
    // The engine's printouts go nowhere (the findings are still counted).
    static void OhneDruck(zk::a2063::ABFComCls& e);

    // `phase` as the carrier `name` of the store (an empty file on disk, so
    // that the file check finds it); its path.
    QString Traeger(const zk::a2063::AbfComPhase& phase, const QString& name = QStringLiteral("A.onlv"));
    // A carrier of every level with texts, prices, variants, surcharges, an
    // AKZ list and a quantity calculation.
    static zk::a2063::AbfComPhase VollePhase();

    // The project's records from 41, its header record `nr`, a chain of the
    // ".PLT" as text, the sheets of the ".PAV", their lines, an entry of the
    // ".PST".
    std::vector<GLTyp::LVPosSatz> Saetze() const;
    QByteArray Kopfsatz(qint32 nr) const;
    QString Kette(qint32 kopf, const QString& art, const QString& posNr, qint16 breite = 103) const;
    std::vector<GLTyp::PAVSatz> Blaetter() const;
    QList<GLTyp::FolgeZeile> Zeilen(const GLTyp::PAVSatz& blatt) const;
    bool SuchEintragLesen(const QString& key, GLTyp::PSTSatz& e) const;
    std::shared_ptr<const zk::a2063::AbfComPhase> GespeichertePhase() const;
};

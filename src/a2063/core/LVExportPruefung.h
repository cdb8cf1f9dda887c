// The checks of an export over the records of the bill of quantities and
// the entries of the filled phase: gaps in base texts, additional
// positions whose numbers the referenced service description already uses
// (or that cannot be compared with one), tenderer gaps in free form,
// missing quantities, and the records that the project's exchange file
// lacked. Each finding is added to the internal messages.
#pragma once

#include <functional>
#include <memory>

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include "a2063/library/AbfComTypes.h"

namespace zk::a2063 {

// What the checks read of a record (the fill keeps them as it walks).
struct LVPruefSatz {
    QString kenn;   // level code as stored
    QString posNr;  // number as stored
    double menge = 0;
    qint32 gewerkKette = 0;  // first block of the trade chain "G"
};

struct LVPruefEingabe {
    qint32 lvArt = 0;              // 3: quantities are mandatory
    qint16 lvVersion = 0;          // the version year of the bill of quantities
    QStringList ausLVUebernommen;  // numbers the exchange file lacked
    // The service description a group refers to, given the group's entry
    // (Nothing when the phase has none); Nothing: none.
    std::function<std::shared_ptr<AbfComLBKenndaten>(const AbfComPhase&, const AbfComPosition* gruppe)>
        lbKenndaten;
    // The project (path without extension) that holds a service
    // description; "" when none does (the master-data lookup).
    std::function<QString(const AbfComLBKenndaten&)> lbDatei;
};

class LVExportPruefung {
public:
    LVExportPruefung(const AbfComPhase& phase, const LVPruefEingabe& eingabe,
                     AbfComValidationResults& ergebnis);

    // Checks one record of the walk (in record order from 41; `satzNr` its number).
    void satz(qint32 satzNr, const QString& kenn, const QString& posNr, double menge);
    // Adds the warnings of the entries taken from the bill of quantities.
    void uebernommeneMelden();

    // The service descriptions read so far (each once an export).
    int gelesenLBs() const { return geleseneLBs_; }

private:
    void lbBestimmen(const QString& kenn);
    void melden(const QString& bezug, const QString& posNr, const QString& text, qint32 schwere);
    void lbLaden(const QString& datei, const QString& schluessel);
    QString langtext(const QString& nr) const;

    const AbfComPhase& phase_;
    const LVPruefEingabe& e_;
    AbfComValidationResults& ergebnis_;
    QString gruppe_;
    bool lbBestimmt_ = false;
    bool freieGruppe_ = false;
    bool freieForm_ = false;
    QString lbDatei_;
    QString lbMeldung_;
    QString lbSchluessel_;
    const AbfComPosition* eintrag(const QString& nr) const;

    QHash<QString, const AbfComPosition*> index_;  // the entries by trimmed number
    QSet<QString> nummern_;                        // loaded LB keys, and "key|number" of their taken numbers
    int geleseneLBs_ = 0;
};

}  // namespace zk::a2063

// The structure-plan side of the exchange library's object model: a
// project's structure plan (PSP) with its elements and cost types, the
// lists of states, risks and TF types, the performance report's results
// and the stored lists the engine hands through without looking inside.
//
// As the phase's types (AbfComTypes.h): plain values whose members stand in
// one field list each, children as shared pointers, lists as AbfComList
// reached by their trimmed code, number or position number.
#pragma once

#include <memory>

#include <QString>

#include "a2063/library/AbfComTypes.h"

namespace zk::a2063 {

// clang-format off

// A state, a risk or a TF type of the structure plan: a code with its title.
#define ZK_A2063_PSPCODE_FIELDS(X) \
    X(QString, Code)               \
    X(QString, Bezeichnung)
struct AbfComPSPStatus { ZK_A2063_FIELDS(ZK_A2063_PSPCODE_FIELDS) };
struct AbfComPSPRisk { ZK_A2063_FIELDS(ZK_A2063_PSPCODE_FIELDS) };
struct AbfComTFType { ZK_A2063_FIELDS(ZK_A2063_PSPCODE_FIELDS) };
using AbfComPSPStati = AbfComList<AbfComPSPStatus>;
using AbfComPSPRisks = AbfComList<AbfComPSPRisk>;
using AbfComTFTypes = AbfComList<AbfComTFType>;

// A cost type (KOA) of the structure plan, reached by its number as text.
#define ZK_A2063_PSPKOSTENART_FIELDS(X) \
    X(QString, Nr)                      \
    X(QString, Bezeichnung)             \
    X(std::shared_ptr<AbfComPSPStatus>, Status)
struct AbfComPSPKostenart { ZK_A2063_FIELDS(ZK_A2063_PSPKOSTENART_FIELDS) };
using AbfComPSPKostenarten = AbfComList<AbfComPSPKostenart>;

// One element of a structure plan with the amounts of the five passes of
// the cost distribution: the LV quantity's and those of quantities 1 to 4.
#define ZK_A2063_PSPELEMENT_FIELDS(X) \
    X(QString, Code)                  \
    X(QString, Bezeichnung)           \
    X(double, Betrag1)                \
    X(double, Betrag2)                \
    X(double, Betrag3)                \
    X(double, Betrag4)                \
    X(double, BetragLV)
struct AbfComPSPElement { ZK_A2063_FIELDS(ZK_A2063_PSPELEMENT_FIELDS) };

// The structure plan of one LV group (`Code`, the group's number): its
// elements, reached by their code.
#define ZK_A2063_PSP_FIELDS(X) \
    X(QString, Code)           \
    X(AbfComList<AbfComPSPElement>, Elemente)
struct AbfComProjektStrukturPlan {
    ZK_A2063_FIELDS(ZK_A2063_PSP_FIELDS)
    int Count() const { return Elemente.Count(); }
    std::shared_ptr<AbfComPSPElement> Item(const QString& code) const { return Elemente.Item(code); }
    std::shared_ptr<AbfComPSPElement> Add(std::shared_ptr<AbfComPSPElement> element = nullptr) {
        return Elemente.Add(std::move(element));
    }
    auto begin() const { return Elemente.begin(); }
    auto end() const { return Elemente.end(); }
};

// The structure plans of a project, one per LV group, and its cost types.
#define ZK_A2063_PSPSAMMLUNG_FIELDS(X)                  \
    X(AbfComList<AbfComProjektStrukturPlan>, Plaene)    \
    X(AbfComPSPKostenarten, Kostenarten)
struct AbfComProjektStrukturPlanCollection {
    ZK_A2063_FIELDS(ZK_A2063_PSPSAMMLUNG_FIELDS)
    // The plan of the LV group `nummer` (trimmed), or Nothing.
    std::shared_ptr<AbfComProjektStrukturPlan> Item(const QString& nummer) const { return Plaene.Item(nummer); }
};

// An entry of a stored list of the structure-plan store.
#define ZK_A2063_WBSEINTRAG_FIELDS(X) \
    X(QString, Code)                  \
    X(QString, Bezeichnung)           \
    X(double, Wert)
struct AbfComWbsEintrag { ZK_A2063_FIELDS(ZK_A2063_WBSEINTRAG_FIELDS) };

// The stored lists the engine reads from the store and gives back to it
// unchanged: effort delimitation, material stock, award list, cost types
// for delimitation, cost-type list.
#define ZK_A2063_WBSLISTE_FIELDS(X) \
    X(AbfComList<AbfComWbsEintrag>, Eintraege)
struct AbfComAufwandAbgrenzungCollection { ZK_A2063_FIELDS(ZK_A2063_WBSLISTE_FIELDS) };
struct AbfComMaterialbestandCollection { ZK_A2063_FIELDS(ZK_A2063_WBSLISTE_FIELDS) };
struct AbfComVergabeliste { ZK_A2063_FIELDS(ZK_A2063_WBSLISTE_FIELDS) };
struct AbfComAbgrenzungsKOAListe { ZK_A2063_FIELDS(ZK_A2063_WBSLISTE_FIELDS) };
struct AbfComKostenartenliste { ZK_A2063_FIELDS(ZK_A2063_WBSLISTE_FIELDS) };

// The performance report's quantities of one position.
#define ZK_A2063_LMPOSITION_FIELDS(X) \
    X(QString, PosNr)                 \
    X(double, Menge1)                 \
    X(double, Menge2)                 \
    X(double, Menge3)                 \
    X(double, Menge4)
struct AbfComLeistungsmeldungPosition { ZK_A2063_FIELDS(ZK_A2063_LMPOSITION_FIELDS) };

// The results of the performance-report calculation, reached by position number.
#define ZK_A2063_LMERGEBNIS_FIELDS(X) \
    X(AbfComList<AbfComLeistungsmeldungPosition>, Positionen)
struct AbfComLeistungsmeldungResults { ZK_A2063_FIELDS(ZK_A2063_LMERGEBNIS_FIELDS) };

// The content of a project's structure-plan store (".WBS"): the plans by
// LV group with the cost types, the lists of risks, states and TF types,
// the default PSP codes by order kind (`Code` the key, `Bezeichnung` the
// code), the PSP code of each cost type (`Code` the cost type's number,
// `Bezeichnung` the code), and the stored lists as the setters gave them.
#define ZK_A2063_WBS_FIELDS(X)                                  \
    X(AbfComList<AbfComProjektStrukturPlan>, Plaene)            \
    X(AbfComPSPKostenarten, Kostenarten)                        \
    X(AbfComPSPRisks, Risks)                                    \
    X(AbfComPSPStati, Stati)                                    \
    X(AbfComTFTypes, TFTypes)                                   \
    X(AbfComList<AbfComWbsEintrag>, DefaultCodes)               \
    X(AbfComList<AbfComWbsEintrag>, KOAZuordnung)               \
    X(std::shared_ptr<AbfComAufwandAbgrenzungCollection>, AufwandAbgrenzung) \
    X(std::shared_ptr<AbfComMaterialbestandCollection>, Materialbestand)     \
    X(std::shared_ptr<AbfComVergabeliste>, Vergabeliste)                     \
    X(std::shared_ptr<AbfComAbgrenzungsKOAListe>, AbgrenzungsKOAListe)       \
    X(std::shared_ptr<AbfComKostenartenliste>, Kostenartenliste)             \
    X(qint32, GarantierteMengen)
struct AbfComWbs { ZK_A2063_FIELDS(ZK_A2063_WBS_FIELDS) };

// clang-format on

}  // namespace zk::a2063

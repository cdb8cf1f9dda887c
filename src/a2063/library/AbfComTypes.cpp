// The validation results' helpers.
#include "a2063/library/AbfComTypes.h"

#include "a2063/library/AbfComFieldOps.h"

namespace zk::a2063 {

bool AbfComValidationResults::hatFehler() const {
    // A null entry is skipped, and a message whose `Schwere` nobody set counts as an error, since
    // the field starts at 0.
    for (const auto* liste : {&Meldungen, &XsdMeldungen})
        for (const auto& m : *liste)
            if (m && m->Schwere == 0) return true;
    return false;
}

// Writes only to the list passed in, so the caller's choice of `liste` decides whether the message
// counts as internal or XSD.
void AbfComValidationResults::add(AbfComList<AbfComMeldung>& liste, qint32 schwere, const QString& text,
                                  const QString& bezug, const QString& stelle, const QString& zusatz) {
    auto m = liste.Add();
    m->Schwere = schwere;
    m->Text = text;
    m->Bezug = bezug;
    m->Stelle = stelle;
    m->Zusatz = zusatz;
}

void AbfComValidationResults::append(const AbfComValidationResults& andere) {
    // Messages are held by shared pointer; adding `m` itself would let a later edit in one result
    // show up in the other.
    for (const auto& m : andere.Meldungen) Meldungen.Add(TiefeKopieWert(m));
    for (const auto& m : andere.XsdMeldungen) XsdMeldungen.Add(TiefeKopieWert(m));
}

}  // namespace zk::a2063

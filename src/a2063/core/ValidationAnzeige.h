// What the exchange engine needs of the validation window: the phase whose
// carrier was validated and the results to show. The window is reached
// through the dialog registry under kValidationFrm and shown modally; the
// engine holds no widget type.
#pragma once

#include <memory>

#include <QString>

#include "a2063/library/AbfComTypes.h"

namespace zk::a2063 {

inline const QString kValidationFrm = QStringLiteral("ValidationFrm");

class ValidationAnzeige {
public:
    virtual ~ValidationAnzeige() = default;
    // The phase may be Nothing: then no carrier data are shown.
    virtual void SetPhase(std::shared_ptr<AbfComPhase> phase) = 0;
    virtual void SetValidationResults(std::shared_ptr<AbfComValidationResults> ergebnisse) = 0;
};

}  // namespace zk::a2063

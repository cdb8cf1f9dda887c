// The record routines of the price-element kinds (first form).
#include "hours/core/ExImSatzRoutinen.h"

namespace zk::hours {

Umwandlung ExImSatzRoutinen::ImportWageRecord(office::ExImContrLogik&, GLTyp::PLSatz&, const QString&,
                                              const office::UebernahmeOptionen&, QString&) {
    return {};
}
Umwandlung ExImSatzRoutinen::ImportMaterialRecord(office::ExImContrLogik&, GLTyp::BMSatzM&, const QString&,
                                                  const office::UebernahmeOptionen&, QString&) {
    return {};
}
Umwandlung ExImSatzRoutinen::ImportEquipmentRecord(office::ExImContrLogik&, GLTyp::BMSatzG&, const QString&,
                                                   const office::UebernahmeOptionen&, QString&) {
    return {};
}
Umwandlung ExImSatzRoutinen::ImportBARecord(office::ExImContrLogik&, GLTyp::BMSatzA&, const QString&,
                                            const office::UebernahmeOptionen&, QString&) {
    return {};
}
QVariant ExImSatzRoutinen::ExportWageRecord(office::ExImContrLogik&, GLTyp::PLSatz&, const QString&) {
    return {};
}
QVariant ExImSatzRoutinen::ExportMaterialRecord(office::ExImContrLogik&, GLTyp::BMSatzM&, const QString&) {
    return {};
}
QVariant ExImSatzRoutinen::ExportEquipmentRecord(office::ExImContrLogik&, GLTyp::BMSatzG&, const QString&) {
    return {};
}
QVariant ExImSatzRoutinen::ExportBARecord(office::ExImContrLogik&, GLTyp::BMSatzA&, const QString&) {
    return {};
}
void ExImSatzRoutinen::SetEquipmentCodeBits(GLTyp::BMSatzG&, const QString&) {}
Umwandlung ExImSatzRoutinen::ImportKind200Record(office::ExImContrLogik&, const QString&, QString&) {
    return {};
}
Umwandlung ExImSatzRoutinen::ImportKind400Record(office::ExImContrLogik&, const QString&, QString&) {
    return {};
}

}  // namespace zk::hours

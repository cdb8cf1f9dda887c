/*
 * Empties the shared list in place, index 0 included; its length stays.
 */
#include "ui/core/MessageBoxParams.h"

#include "base/core/ModalParameters.h"

namespace BIBModul01 {

void MsgBoxParamLoeschen() {
    for (QVariant& place : zk::modalParameters().gParameter) place = QVariant();
}

}  // namespace BIBModul01

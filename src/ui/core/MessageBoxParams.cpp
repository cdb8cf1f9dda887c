#include "ui/core/MessageBoxParams.h"

#include "base/core/Session.h"

namespace BIBModul01 {

void MsgBoxParamLoeschen() {
    for (QVariant& place : zk::session().gParameter) place = QVariant();
}

}  // namespace BIBModul01

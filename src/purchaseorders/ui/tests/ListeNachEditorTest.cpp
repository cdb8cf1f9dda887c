// The purchase-order list shows the total the position editor saved as soon
// as it closes (a purchase order not printed yet too).
#include "positions/ui/tests/ListeNachEditor.h"
#include "purchaseorders/core/Zk4BestListeLogik.h"
#include "purchaseorders/ui/Zk4BestListeFrm.h"

namespace BestListeNachEditorTestDetail {

using PositionenTest::ListeNachEditor;

TEST_F(ListeNachEditor, ThePurchaseOrderListShowsTheSavedTotal) {
    pruefen<Zk4BestListeFrm>(3, "ID_BL", Zk4BestListeLogik::kSpalteBetrag);
}

}  // namespace BestListeNachEditorTestDetail

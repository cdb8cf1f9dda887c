// The invoice list shows the total the position editor saved as soon as it
// closes.
#include "invoices/core/Zk4RechListeLogik.h"
#include "invoices/ui/Zk4RechListeFrm.h"
#include "positions/ui/tests/ListeNachEditor.h"

namespace RechListeNachEditorTestDetail {

using PositionenTest::ListeNachEditor;

TEST_F(ListeNachEditor, TheInvoiceListShowsTheSavedTotal) {
    pruefen<Zk4RechListeFrm>(2, "ID_AL", Zk4RechListeLogik::kSpalteBetrag);
}

}  // namespace RechListeNachEditorTestDetail

// The quote and order lists show the total the position editor saved as
// soon as it closes.
#include "positions/ui/tests/ListeNachEditor.h"
#include "quotes/core/Zk4AnbotsListeLogik.h"
#include "quotes/core/Zk4AuftragsListeLogik.h"
#include "quotes/ui/Zk4AnbotsListeFrm.h"
#include "quotes/ui/Zk4AuftragsListeFrm.h"

namespace AnbotListeNachEditorTestDetail {

using PositionenTest::ListeNachEditor;

TEST_F(ListeNachEditor, TheQuoteListShowsTheSavedTotal) {
    pruefen<Zk4AnbotsListeFrm>(1, "ID_AL", Zk4AnbotsListeLogik::kSpalteBetrag);
}

TEST_F(ListeNachEditor, TheOrderListShowsTheSavedTotal) {
    pruefen<Zk4AuftragsListeFrm>(6, "ID_AL", Zk4AuftragsListeLogik::kSpalteBetrag);
}

}  // namespace AnbotListeNachEditorTestDetail

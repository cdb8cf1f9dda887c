#include "addresses/ui/TextControlHelpers.h"

#include <QListWidget>

#include "addresses/core/ContactPersonList.h"
#include "ui/widgets/ControlHelpers.h"

namespace AdTx01 {

void AnspPersListe(ADRV3Cls& store, const QString& match, QListWidget& liste, QWidget* feld) {
    (void)store;
    const QStringList zeilen = AnspPersZeilen(match);
    if (zeilen.isEmpty()) {
        BIBModul01::SetFocusSafe(feld);
        return;
    }
    liste.clear();
    liste.addItems(zeilen);
    liste.setVisible(true);
    liste.setCurrentRow(0);
    liste.raise();
    BIBModul01::SetFocusSafe(&liste);
}

}  // namespace AdTx01

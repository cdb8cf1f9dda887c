/*
 * Offers the contact persons of an address in the caller's list box, or explains their absence in
 * a message and sends the focus back to the caller's field.
 */
#include "addresses/ui/TextControlHelpers.h"

#include <QListWidget>

#include "addresses/core/ContactPersonList.h"
#include "base/core/AppHelper.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "ui/widgets/ControlHelpers.h"

namespace AdTx01 {

void AnspPersListe(ADRV3Cls& store, const QString& match, QListWidget& liste, QWidget* feld) {
    (void)store;
    // Trimming comes first, so a match of blanks counts as no address and is never looked up.
    const QString m = zk::QPTrim(match);
    bool gefunden = false;
    const QStringList zeilen = m.isEmpty() ? QStringList() : AnspPersZeilen(match, &gefunden);
    // gefunden tells a known address without contact persons (40550) from an unknown one (40555).
    if (zeilen.isEmpty()) {
        // Nothing to choose from: the user hears why.
        const int text = m.isEmpty() ? 40545 : gefunden ? 40550 : 40555;
        zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(text), {m}), zk::MsgStyle::vbInformation,
                   zk::Txt(40560));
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

/*
 * Compares the currency of a price list with the project's and shows both in a message when they
 * differ. A false result also covers a blank path and a list that cannot be opened, so it does not
 * prove a mismatch.
 */
#include "pricelist/core/WaehrungPruefen.h"

#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/storage/RecordFileStore.h"
#include "pricelist/core/PaarDateiOeffnen.h"
#include "pricelist/core/PreislisteDatei.h"

namespace modZk4_01 {

bool WaehrungPruefen() { return WaehrungPruefen(zk::currentProject().gPreisliste); }

bool WaehrungPruefen(const QString& prefix) {
    if (prefix.trimmed().isEmpty()) return false;
    QString pfad = prefix + QStringLiteral(".ZMP");
    qint16 kanal = 0;
    qint32 last = 0;
    bool warOffen = false;
    if (!zk::pricelist::PaarDateiOeffnen(pfad, 102, kanal, last, warOffen)) return false;
    const QString liste = PreislistenWaehrung(kanal);
    // Closed before the message box, so the file is not held while the user reads.
    BIBModul01::DB_Close(kanal, warOffen);
    const QString projekt = zk::currentProject().gProjWaehrung;
    if (projekt == liste) return true;
    zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(93700), {projekt, liste}), zk::MsgStyle::vbCritical,
               zk::Txt(93701));
    return false;
}

}  // namespace modZk4_01

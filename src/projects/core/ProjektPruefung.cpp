/*
 * Guards the switch to another project by trial-opening its record files one by one, stopping at
 * the first that the storage layer records as damaged. Only when none is found does control reach
 * modZk4_01::ProjektOeffnen.
 */
#include "projects/core/ProjektPruefung.h"

#include <QFileInfo>

#include "base/core/AppHelper.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/storage/DamagedFileWatch.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/ProjektOeffnen.h"
#include "projects/core/ProjektDateien.h"

namespace ProjektPruefung {

QString BeschaedigteDatei(const QString& prefix) {
    if (prefix.isEmpty()) return {};
    const zk::storage::DamagedFileWatch watch;
    for (const QString& datei : ProjektDateien::Vorhandene(prefix)) {
        if (QFileInfo(datei).size() == 0) continue;
        QString pfad = datei;
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool offen = false;
        // Closed before the damage check, so the early return leaves no channel open; a failed
        // open has none to close.
        if (BIBModul01::DB_Open(pfad, 102, kanal, letzter, offen) && kanal > 0)
            BIBModul01::DB_Close(kanal, offen);
        if (!watch.damaged().isEmpty()) return datei;
    }
    return {};
}

void BeschaedigtMelden(const QString& prefix, const QString& datei) {
    zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(27987), {prefix, datei}), zk::MsgStyle::vbExclamation,
               QStringLiteral("Achtung"));
}

bool ProjektOeffnenGeprueft(const QString& prefix) {
    // An empty prefix yields an empty result here and so goes on to ProjektOeffnen without a
    // message.
    const QString datei = BeschaedigteDatei(prefix);
    if (!datei.isEmpty()) {
        BeschaedigtMelden(prefix, datei);
        return false;
    }
    modZk4_01::ProjektOeffnen(prefix);
    return true;
}

}  // namespace ProjektPruefung

/*
 * Writes three sample addresses through the ordinary store calls into a temporary folder, with the
 * global address folder pointed there first.
 */
#include "addresses/gallery/Beispieladressen.h"

#include "addresses/core/ADRV3Cls.h"
#include "base/core/FolderSettings.h"

namespace zk::adr {

// vorher_ takes the old folder before the body changes it, so the destructor can restore it even
// after an early return.
Beispieladressen::Beispieladressen(QObject* parent) : QObject(parent), vorher_(folderSettings().glAdrPf) {
    if (!dir_.isValid()) return;
    folderSettings().glAdrPf = dir_.path() + u'/';
    ADRV3Cls store;
    if (!store.OpenADR(100)) return;
    const char* zeilen[][3] = {{"AICHER", "Aicher Bau GmbH", "Graz"},
                               {"BERGER", "Berger Holzbau", "Linz"},
                               {"HUBER", "Huber Dach und Wand", "Wien"}};
    bool ok = true;
    for (const auto& zeile : zeilen) {
        QString match = QString::fromUtf8(zeile[0]);
        qint32 n = store.NewADR(match);
        if (n <= 0) {
            ok = false;
            break;
        }
        store.GetADR(n);
        store.Nam1(QString::fromUtf8(zeile[1]));
        store.Ort(QString::fromUtf8(zeile[2]));
        // PutADR stands first, so later rows are still written after one fails, while ok stays
        // false.
        ok = store.PutADR() && ok;
    }
    store.CloseADR();
    angelegt_ = ok;
}

Beispieladressen::~Beispieladressen() { folderSettings().glAdrPf = vorher_; }

}  // namespace zk::adr

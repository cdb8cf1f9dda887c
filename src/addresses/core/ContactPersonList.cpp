/*
 * Looks up the address in a store of its own, loads its record and then its contact persons, and
 * builds the lines from them. CloseADR is reached on every path, also after a failed opening.
 */
#include "addresses/core/ContactPersonList.h"

#include "addresses/core/ADRV3Cls.h"
#include "base/core/QuickPak.h"

namespace AdTx01 {

QStringList AnspPersZeilen(const QString& match, bool* gefunden) {
    QStringList zeilen;
    if (gefunden) *gefunden = false;
    ADRV3Cls store;
    if (store.OpenADRLesend()) {
        // The search takes a modifiable string, so it works on a copy.
        QString m = match;
        qint32 n = store.SucheADR(m, false);
        if (n > 0) {
            if (gefunden) *gefunden = true;
            store.GetADR(n);
            qint16 anzahl = 0;
            store.GetAnspPers(anzahl);
            // The second limit keeps the index within the persons the store has room for.
            for (int i = 1; i <= anzahl && i <= ADRV3Cls::kAnzAnspPers; ++i)
                zeilen << zk::QPTrim(store.apAnr(i) + QLatin1Char(' ') + store.apNam1(i) + QLatin1Char(' ') +
                                     store.apNam2(i));
        }
    }
    store.CloseADR();
    return zeilen;
}

}  // namespace AdTx01

// The header of a material list (".BML", record 1 of 220 bytes) as a bill
// of quantities' header reader takes it: the currency (position 71, 4
// characters), the price decimals (75, Integer, valid 2 to 4) and the
// percentage-columns switch (77, Integer).
//
// A list that is missing or shorter than 220 bytes is neither read nor
// repaired: the values stay as they were, and the rules still apply to
// them. A blank or "ÖS" currency becomes the bill's currency and decimals
// outside 2 to 4 become 2; both repairs are written into the list's
// record 1 when it exists.
#pragma once

#include <QString>

namespace zk::a2063 {

struct MaterialListenKopf {
    QString waehrung;
    qint16 nk = 0;
    qint16 schalter = 0;
};

// Reads and repairs the list `datei`; `zugriff` is the access mode the
// repairs open it with (100 shared, 103 others barred from writing).
void MaterialListeLesen(const QString& datei, qint16 zugriff, const QString& lvWaehrung,
                        MaterialListenKopf& kopf);

}  // namespace zk::a2063

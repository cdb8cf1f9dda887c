// The numbering mask of the current bill of quantities split into the start
// (from 1) and length of each level's digits and of the position and index
// parts. Levels "1" to "4" fill slots 1 to 4, "1" to "3" slots 2 to 4, "1"
// and "2" slots 3 and 4, "1" alone slot 3; a mask without "1" gives all
// zeros. A length counts every occurrence of its
// character; the start is its first.
#pragma once

#include <QtGlobal>

namespace BIBModul01 {

// Reads zk::currentProject().gLVGliederung; slots 1 to 4 stand for the
// record kinds HG, OG, LG and UG.
void LVGliederungZerlegen(qint16& start1, qint16& start2, qint16& start3, qint16& start4, qint16& startP,
                          qint16& startI, qint16& laenge1, qint16& laenge2, qint16& laenge3, qint16& laenge4,
                          qint16& laengeP, qint16& laengeI);

}  // namespace BIBModul01

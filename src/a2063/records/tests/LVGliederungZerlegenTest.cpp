// The numbering mask split into its level slots and the position and index
// parts.
#include <array>

#include <gtest/gtest.h>

#include "a2063/records/LVGliederungZerlegen.h"
#include "base/core/CurrentProject.h"
#include "testsupport/Fixture.h"

namespace LVGliederungZerlegenTestDetail {

using Werte = std::array<qint16, 12>;  // starts 1-4, P, I, then the lengths

class LVGliederungZerlegenTest : public zk::test::Fixture {};

TEST_F(LVGliederungZerlegenTest, SlotsByTheLevelsPresent) {
    struct Fall {
        const char* maske;
        Werte erwartet;
    };
    const Fall faelle[] = {
        {"11223344PPI", {1, 3, 5, 7, 9, 11, 2, 2, 2, 2, 2, 1}},
        {"112233PPPPI", {0, 1, 3, 5, 7, 11, 0, 2, 2, 2, 4, 1}},
        {"1122PPI", {0, 0, 1, 3, 5, 7, 0, 0, 2, 2, 2, 1}},
        {"11PPPP", {0, 0, 1, 0, 3, 0, 0, 0, 2, 0, 4, 0}},
        // "3" without "4" after "1" and "2" only: the two-level form
        {"1122 44PPI", {0, 0, 1, 3, 8, 10, 0, 0, 2, 2, 2, 1}},
        // a length counts every occurrence, the start is the first
        {"1P1222PI", {0, 0, 1, 4, 2, 8, 0, 0, 2, 3, 2, 1}},
        // no level "1": nothing, not even P and I
        {"2233PPI", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.maske);
        zk::currentProject().gLVGliederung = QString::fromLatin1(f.maske);
        Werte w;
        w.fill(-7);  // every output is set
        BIBModul01::LVGliederungZerlegen(w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7], w[8], w[9], w[10],
                                         w[11]);
        EXPECT_EQ(w, f.erwartet);
    }
}

}  // namespace LVGliederungZerlegenTestDetail

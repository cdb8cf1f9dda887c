// The file name of an e-invoice made from its invoice number.
#include <gtest/gtest.h>

#include "einvoice/core/Tq4Ext.h"

namespace ERechnungDateinameTestDetail {

struct Fall {
    const char* nr;
    const char* name;
};

// Every listed character becomes "_"; letters, digits, blanks (trailing ones
// too), dots, dashes and umlauts stay.
TEST(CreateFileNameFromNr, ReplacesTheThirteenCharactersAndKeepsTheRest) {
    const Fall faelle[] = {
        {"2024/0001", "2024_0001"},
        {"RE:[12]", "RE__12_"},
        {"a\\b/c:d?e*f^g\"h<i>j|k", "a_b_c_d_e_f_g_h_i_j_k"},
        {"0042      ", "0042      "},
        {"Ä-1.2 ß", "Ä-1.2 ß"},
        {"", ""},
        {"////", "____"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(CreateFileNameFromNr(QString::fromUtf8(f.nr)), QString::fromUtf8(f.name)) << f.nr;
    }
}

}  // namespace ERechnungDateinameTestDetail

// Empty labels of a letterhead: a labelled line, a dotted item, the line's
// control words and the font table, placeholders not among the values.
#include <gtest/gtest.h>

#include "docprint/core/LeereAngaben.h"

namespace LeereAngabenTestDetail {

TEST(LeereAngaben, EmptyLabelsAndItemsGoTheRestStays) {
    const std::vector<std::pair<QString, QString>> werte{
        {"<A>", "x"}, {"<B>", ""}, {"<C>", " "}, {"<D>", "d"}};
    const struct {
        const char* quelle;
        const char* ergebnis;
    } faelle[] = {
        {"Nr: <A>\\par Leer: <B>\\par <B>\\par", "Nr: <A>\\par <B>\\par"},  // an address line stays
        {"{\\fs14 <A> \\u183 ? Tel. <B> \\u183 ? <D>}\\par", "{\\fs14 <A> \\u183 ? <D>}\\par"},
        {"Tel. <B> \\u183 ? <C>\\par X", "X"},
        {"\\qr Leer: <B>\\par", "\\qr "},  // the line's control words stay
        {"{\\fonttbl{\\f0 Arial;}}Name: <B>\\par", "{\\fonttbl{\\f0 Arial;}}"},
        {"Seite <SNR> von <SANZ>\\par", "Seite <SNR> von <SANZ>\\par"},  // not among the values: stays
        {"Bank: <B> \\'b7 IBAN: <A>", " IBAN: <A>"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(zk::docprint::LeereAngabenWeglassen(f.quelle, werte), QByteArray(f.ergebnis)) << f.quelle;
}

}  // namespace LeereAngabenTestDetail

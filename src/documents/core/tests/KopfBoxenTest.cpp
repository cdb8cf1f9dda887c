// The field table of a header window: the order check (row i names box i)
// and the fit to the header record that each kind's table passes at compile
// time, here on a small record and a table of faults; and the read and
// write through the table, which leaves the logic's own boxes alone.
#include <gtest/gtest.h>

#include <vector>

#include "base/records/DocumentRecords.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/KopfBoxen.h"

namespace KopfBoxenTestDetail {

using KopfBoxen::Art;
using KopfBoxen::Box;
using KopfBoxen::kEigen;
using K = GLTyp::FieldKind;

// A small record: two text fields, a VAT number in two, a date and a rate.
constexpr GLTyp::FieldInfo kSatz[] = {
    {"Tit", 0, 40, K::Text},  {"Zei", 40, 10, K::Text}, {"Uid", 50, 12, K::Text},
    {"Uid2", 62, 4, K::Text}, {"Dat", 66, 4, K::I32},   {"Mwst", 70, 8, K::F64},
};

constexpr Box kTabelle[] = {
    {0, "Tit", Art::Text, 40, "a", "", "Titel", {0, 0, 1, 3}},
    {1, "Zei", Art::Text, 10, "a", "", "Zeichen", {0, 1, 1, 1}},
    {2, "Uid+Uid2", Art::Eigen, 16, "M", "", "", kEigen},
    {3, "Dat", Art::Tag, 10, "d", "", "Datum", {0, 1, 3, 1}},
    {4, "Mwst", Art::Prozent, 10, "#,0.00;;\\ \\", "", "", kEigen},
    {5, "", Art::Eigen, 5, "a", "%%:%%", "", kEigen},
};
static_assert(KopfBoxen::InReihe(kTabelle) && KopfBoxen::Passend(kTabelle, kSatz));

TEST(KopfBoxen, TheChecksRefuseARowOutOfPlaceOrNotFittingTheRecord) {
    struct Fall {
        const char* was;
        int zeile;  // the row changed
        Box box;    // what it becomes
        bool inReihe, passend;
    };
    const Fall faelle[] = {
        {"the table as it is", 0, kTabelle[0], true, true},
        // Out of place: a row that names its neighbour's box, or a row left empty.
        {"row 1 moved before row 0", 0, kTabelle[1], false, true},
        {"row 3 names box 4", 3, {4, "Dat", Art::Tag, 10, "d", "", "Datum", kEigen}, false, true},
        {"a row left empty", 2, Box{}, false, false},
        // Not fitting: more characters than the field holds, a field not in the
        // record, a number or a date over a field of another kind.
        {"a text wider than its field", 1, {1, "Zei", Art::Text, 11, "a", "", "", kEigen}, true, false},
        {"two fields narrower than the box",
         2,
         {2, "Uid+Uid2", Art::Eigen, 17, "M", "", "", kEigen},
         true,
         false},
        {"a field the record lacks", 1, {1, "Zeichen", Art::Text, 10, "a", "", "", kEigen}, true, false},
        {"the second of two fields lacking",
         2,
         {2, "Uid+Uid3", Art::Eigen, 16, "M", "", "", kEigen},
         true,
         false},
        {"a date over a text", 3, {3, "Zei", Art::Tag, 10, "d", "", "", kEigen}, true, false},
        {"a rate over a date", 4, {4, "Dat", Art::Prozent, 10, "#", "", "", kEigen}, true, false},
        {"a text over a rate", 4, {4, "Mwst", Art::Text, 8, "a", "", "", kEigen}, true, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        std::vector<Box> t(std::begin(kTabelle), std::end(kTabelle));
        t[size_t(f.zeile)] = f.box;
        EXPECT_EQ(KopfBoxen::InReihe(t), f.inReihe);
        EXPECT_EQ(KopfBoxen::Passend(t, kSatz), f.passend);
    }
}

TEST(KopfBoxen, TheWindowBindsTextsButNotDatesNumbersOrValuesWithoutAField) {
    const bool erwartet[] = {true, true, true, false, false, false};
    for (size_t i = 0; i < std::size(kTabelle); ++i)
        EXPECT_EQ(KopfBoxen::Gebunden(kTabelle[i]), erwartet[i]) << i;
    // A date mask over a text field holds a date: the box is not bound to the text.
    EXPECT_FALSE(KopfBoxen::Gebunden({0, "Tit", Art::Text, 10, "d", "", "", kEigen}));
}

TEST(KopfBoxen, ReadAndWriteGoByTheRowsAndLeaveTheLogicsOwnBoxes) {
    // The quote's header: title, date and VAT rate by the table; box 2 is the logic's own.
    const modZk4_01::DokumentArtInfo& art = *modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Anbot);
    constexpr Box boxen[] = {
        {0, "Tit", Art::Text, 40, "a", "", "", kEigen},
        {1, "Dat", Art::Tag, 10, "d", "", "", kEigen},
        {2, "Zei", Art::Eigen, 10, "a", "", "", kEigen},
        {3, "Mwst", Art::Prozent, 10, "#,0.00;;\\ \\", "", "", kEigen},
    };
    modZk4_01::DokumentKopf k(art, GLTyp::AnbotKopf{}.toBytes());
    k.setText(k.feld("Zei"), QStringLiteral("ZZ"));
    std::vector<QString> im = {QStringLiteral("Dach"), QStringLiteral("02.01.2025"), QStringLiteral("mein"),
                               QStringLiteral("20,00")};
    KopfBoxen::Schreiben(k, boxen, im);
    EXPECT_EQ(k.text(k.feld("Tit")).trimmed(), QStringLiteral("Dach"));
    EXPECT_NE(k.i32(k.feld("Dat")), 0);
    EXPECT_EQ(k.text(k.feld("Zei")).trimmed(), QStringLiteral("ZZ"));
    EXPECT_DOUBLE_EQ(k.f64(k.feld("Mwst")), 20.0);

    std::vector<QString> zurueck(4, QStringLiteral("vorher"));
    KopfBoxen::Lesen(k, boxen, zurueck);
    EXPECT_EQ(zurueck[0], QStringLiteral("Dach"));
    EXPECT_EQ(zurueck[1], QStringLiteral("02.01.2025"));
    EXPECT_EQ(zurueck[2], QStringLiteral("vorher"));
    EXPECT_EQ(zurueck[3], QStringLiteral("20,00"));
}

}  // namespace KopfBoxenTestDetail

// The one description of each document kind: every role's field, every chain
// and the lock letter, checked against the header layouts written out here,
// and the header view reading and writing by role.
#include <gtest/gtest.h>

#include "base/core/FieldPacking.h"
#include "base/records/DocumentRecords.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentKopf.h"

namespace DokumentArtenTestDetail {

using modZk4_01::KopfRolle;

// Offset and width of each role in the order of KopfRolle; {-1, 0}: the kind has none.
struct Feld {
    // Counted from 0 in bytes from the start of the record. A negative offset is the test's sign
    // for a role the kind does not have.
    int offset;
    int width;
};
// The width 0 is not looked at; the tests decide by the offset alone.
constexpr Feld kKeins{-1, 0};

// Expected values of one chain, listed in the order the described kind has to list them, as the
// comparison goes by index.
struct Kette {
    // Name of the pointer field. "PtrPos" also marks the chain as the one holding positions, which
    // the test derives from this name.
    const char* feld;
    int offset;
    // A blank for the chains without a letter of their own; none of those has the document number
    // as key.
    const char* art;
    // Width of a line, 0 for the position chains, which hold records and not text lines.
    int breite;
    // Also 0 for the text chain of kind 5, not just for positions.
    int zeilen;
    bool nrSchluessel;
    // False for PtrCRM alone, in each of the kinds that have it.
    bool kopie;
};

// One row of the table per document kind. The numbers are written out by hand and not taken from
// the record descriptions, so a shifted field cannot shift the expectation along with it.
struct Art {
    qint16 art;
    const char* endung;
    int laenge;
    // Key kind for the header file, a different one for each document kind; 102 is not among them.
    qint16 schluessel;
    // Letter of the position chain, empty for kind 5, which has no positions.
    const char* positionen;
    // Empty for kinds 4 and 5, which have no lock letter.
    const char* sperre;
    // Indexed by KopfRolle, so a new role needs a column in every row. The quote's row starts with
    // Nr at 0 (10 bytes) and Titel at 10 (40 bytes); KdNr then follows at 50. Rows spell out
    // kKeins to the end, because an omitted last entry would become {0, 0} and count as a field at
    // offset 0.
    Feld rollen[modZk4_01::kKopfRollen];
    std::vector<Kette> ketten;
};

// clang-format off
const Art kArten[] = {
    {1, ".Z5A", 512, 100, "A", "A",
     // Nr     Titel     Datum     Zeit    KdNr      Name1     Name2      Name3      Name4      Strasse    Plz       Ort1       Ort2       Land
     {{0, 10}, {10, 40}, {317, 4}, kKeins, {50, 10}, {60, 40}, {100, 40}, {140, 40}, {424, 40}, {180, 40}, {220, 7}, {227, 40}, {267, 40}, {468, 2},
     // Zeichen  AusstellOrt Mwst     Waehrung  Preisanz.  Rundung   Betrag    Bezahlt FremdW.   Sperre    Bits      Pos       DrOpt     DrForm    Variablen Crm
      {307, 10}, {321, 15}, {352, 8}, {360, 2}, {362, 2}, {364, 2}, {368, 8}, kKeins, {474, 3}, {418, 6}, {410, 4}, {380, 4}, {384, 4}, {464, 4}, {414, 4}, {470, 4}},
     {{"PtrTxA", 376, "a", 139, 1000, true, true}, {"PtrNotiz", 406, "n", 139, 1000, true, true},
      {"PtrPos", 380, "A", 0, 0, true, true}, {"PtrDrOpt", 384, " ", 149, 2, false, true},
      {"PtrDrForm", 464, " ", 149, 1, false, true}, {"PtrGlob", 414, "g", 149, 30, false, true},
      {"PtrCRM", 470, " ", 149, 1, false, false}}},
    {2, ".Z5R", 896, 101, "R", "R",
     {{0, 10}, {10, 40}, {586, 4}, kKeins, {50, 10}, {72, 40}, {112, 40}, {152, 40}, {769, 40}, {192, 40}, {232, 7}, {239, 40}, {279, 40}, {813, 2},
      {576, 10}, {594, 15}, {625, 8}, {633, 2}, {635, 2}, {637, 2}, {651, 8}, {659, 8}, {833, 3}, {759, 6}, {725, 2}, {701, 4}, {705, 4}, {809, 4}, kKeins, {829, 4}},
     {{"PtrTxF", 685, "f", 139, 500, true, true}, {"PtrTxL", 689, "l", 139, 500, true, true},
      {"PtrTxV", 693, "v", 139, 500, true, true}, {"PtrTxR", 697, "r", 139, 500, true, true},
      {"PtrKd", 755, " ", 149, 10, false, true}, {"PtrPos", 701, "R", 0, 0, true, true},
      {"PtrDrOpt", 705, " ", 149, 2, false, true}, {"PtrDrForm", 809, " ", 149, 1, false, true},
      {"PtrCRM", 829, " ", 149, 1, false, false}}},
    {3, ".Z5B", 1024, 103, "B", "B",
     {{0, 10}, {10, 40}, {855, 4}, kKeins, {50, 10}, {60, 40}, {100, 40}, {140, 40}, kKeins, {180, 40}, {220, 7}, {227, 40}, {267, 40}, {985, 2},
      {845, 10}, {878, 15}, {909, 8}, {917, 2}, {919, 2}, {921, 2}, {935, 8}, kKeins, {991, 3}, {967, 6}, kKeins, {955, 4}, {959, 4}, {981, 4}, kKeins, kKeins},
     {{"PtrTxI", 943, "i", 139, 500, true, true}, {"PtrTxB", 947, "b", 139, 500, true, true},
      {"PtrTxO", 951, "o", 139, 500, true, true}, {"PtrPos", 955, "B", 0, 0, true, true},
      {"PtrDrOpt", 959, " ", 149, 2, false, true}, {"PtrDrForm", 981, " ", 149, 1, false, true}}},
    {4, ".Z5L", 1024, 104, "L", "",
     {{0, 10}, kKeins, {781, 4}, kKeins, {10, 10}, {20, 40}, {60, 40}, {100, 40}, kKeins, {140, 40}, {180, 7}, {187, 40}, {227, 40}, {841, 2},
      kKeins, kKeins, kKeins, kKeins, kKeins, kKeins, kKeins, kKeins, kKeins, kKeins, {833, 4}, {805, 4}, {809, 4}, {837, 4}, kKeins, kKeins},
     {{"PtrPos", 805, "L", 0, 0, true, true}, {"PtrDrOpt", 809, " ", 149, 2, false, true},
      {"PtrDrForm", 837, " ", 149, 1, false, true}}},
    {5, ".Z5T", 768, 105, "", "",
     {{0, 10}, kKeins, {391, 4}, {395, 4}, {10, 10}, {20, 40}, {60, 40}, {100, 40}, kKeins, {180, 40}, {220, 7}, {227, 40}, {267, 40}, {541, 2},
      {399, 20}, kKeins, kKeins, kKeins, kKeins, kKeins, kKeins, kKeins, kKeins, kKeins, kKeins, kKeins, kKeins, kKeins, kKeins, kKeins},
     {{"PtrTxU", 537, "u", 139, 0, true, true}}},
    {6, ".Z5G", 512, 106, "G", "G",
     {{0, 10}, {10, 40}, {371, 4}, kKeins, {50, 10}, {74, 40}, {114, 40}, {154, 40}, {194, 40}, {234, 40}, {274, 7}, {281, 40}, {321, 40}, {474, 2},
      {361, 10}, {375, 15}, {406, 8}, {414, 2}, {416, 2}, {418, 2}, {422, 8}, kKeins, {480, 3}, {464, 6}, {460, 4}, {434, 4}, {438, 4}, {470, 4}, kKeins, {476, 4}},
     {{"PtrTxD", 430, "d", 139, 1000, true, true}, {"PtrTxE", 456, "e", 139, 1000, true, true},
      {"PtrPos", 434, "G", 0, 0, true, true}, {"PtrDrOpt", 438, " ", 149, 2, false, true},
      {"PtrDrForm", 470, " ", 149, 1, false, true}, {"PtrCRM", 476, " ", 149, 1, false, false}}},
};
// clang-format on

TEST(DokumentArten, EveryRoleAndChainOfEachKindIsTheFieldOfItsHeaderLayout) {
    // Without this check a kind that is missing from the table above would go untested.
    ASSERT_EQ(modZk4_01::DokumentArten().size(), std::size(kArten));
    for (const Art& e : kArten) {
        SCOPED_TRACE(e.endung);
        const modZk4_01::DokumentArtInfo* a = modZk4_01::DokumentArtVon(e.art);
        // Stops the test here, since everything below reads through the pointer.
        ASSERT_NE(a, nullptr);
        // Compares addresses: both lookups have to lead to the same entry, not to an equal copy.
        EXPECT_EQ(modZk4_01::DokumentArtVonSchluessel(e.schluessel), a);
        EXPECT_STREQ(a->endung, e.endung);
        EXPECT_EQ(a->satzLaenge, e.laenge);
        EXPECT_EQ(a->schluesselArt, e.schluessel);
        EXPECT_STREQ(a->kette, e.positionen);
        EXPECT_STREQ(a->sperre, e.sperre);
        // Kinds with an empty letter cannot be found by it; the last two checks of this test cover
        // them.
        if (*e.sperre) {
            EXPECT_EQ(modZk4_01::DokumentArtVonSperre(QString::fromLatin1(e.sperre)), a);
        }
        EXPECT_EQ(a->leer().size(), e.laenge) << "the blank header has the record length";
        for (int r = 0; r < modZk4_01::kKopfRollen; ++r) {
            SCOPED_TRACE(r);
            const GLTyp::FieldInfo* f = a->rolle(KopfRolle(r));
            if (e.rollen[r].offset < 0) {
                // A missing role has to be a null pointer, as callers use that to tell whether the
                // kind has the field.
                EXPECT_EQ(f, nullptr);
                continue;
            }
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->offset, e.rollen[r].offset) << f->name;
            EXPECT_EQ(f->width, e.rollen[r].width) << f->name;
        }
        // Asserted, since the loop indexes both lists with the same i.
        ASSERT_EQ(a->ketten.size(), e.ketten.size());
        for (std::size_t i = 0; i < e.ketten.size(); ++i) {
            const Kette& k = e.ketten[i];
            const modZk4_01::DokumentKette& t = a->ketten[i];
            SCOPED_TRACE(k.feld);
            EXPECT_STREQ(t.feld->name, k.feld);
            EXPECT_EQ(t.feld->offset, k.offset);
            // Every chain pointer is a 32-bit block number.
            EXPECT_EQ(t.feld->width, 4);
            EXPECT_STREQ(t.art, k.art);
            EXPECT_EQ(t.breite, k.breite);
            EXPECT_EQ(t.zeilen, k.zeilen);
            EXPECT_EQ(t.nrSchluessel, k.nrSchluessel);
            // The flag has to be set for PtrPos and for no other chain.
            EXPECT_EQ(t.positionen, QByteArray(k.feld) == "PtrPos");
            EXPECT_EQ(t.kopie, k.kopie);
        }
    }
    // 0 and 7 are the neighbours of the valid kinds 1 to 6.
    EXPECT_EQ(modZk4_01::DokumentArtVon(0), nullptr);
    EXPECT_EQ(modZk4_01::DokumentArtVon(7), nullptr);
    EXPECT_EQ(modZk4_01::DokumentArtVonSperre(QStringLiteral("L")), nullptr) << "delivery notes have no lock";
    // An empty letter must find nothing, although two kinds have an empty letter in their entry.
    EXPECT_EQ(modZk4_01::DokumentArtVonSperre(QString()), nullptr);
}

TEST(DokumentKopf, ReadsAndWritesAHeaderOfAnyKindByRoleAndLeavesTheRestAsItWas) {
    for (const Art& e : kArten) {
        SCOPED_TRACE(e.endung);
        const modZk4_01::DokumentArtInfo& a = *modZk4_01::DokumentArtVon(e.art);
        QByteArray bytes(e.laenge, '\0');
        // Values 1 to 251 in turn: byte 0 is 1, byte 250 is 251, byte 251 is 1 again. No byte is
        // zero and neighbours differ, so a write at a wrong place or a cleared field shows up in
        // the comparison.
        for (int i = 0; i < e.laenge; ++i) bytes[i] = char(i % 251 + 1);
        modZk4_01::DokumentKopf kopf(a, bytes);
        // The umlaut checks the character set as well: in the record it is the single byte C4, so
        // the text takes 3 of the 10 bytes and 7 blanks follow.
        kopf.setText(KopfRolle::Nr, QStringLiteral("Ä-7"));
        kopf.setI32(KopfRolle::Datum, 45000);
        kopf.setText(KopfRolle::Titel, QStringLiteral("Dach"));  // not every kind has one
        // Kinds 4 and 5 have neither title nor amount; there both calls must leave the record
        // unchanged.
        kopf.setF64(KopfRolle::Betrag, 12.5);
        // Starts from the original bytes and changes just the fields that were set, so the
        // comparison covers the whole record.
        QByteArray erwartet = bytes;
        erwartet.replace(0, 10, QByteArray("\xC4-7       "));
        // No check of the offset, because every kind has a date.
        erwartet.replace(e.rollen[int(KopfRolle::Datum)].offset, 4, zk::MKL(45000));
        if (const Feld t = e.rollen[int(KopfRolle::Titel)]; t.offset >= 0)
            erwartet.replace(t.offset, t.width, QByteArray("Dach").leftJustified(t.width));
        if (const Feld b = e.rollen[int(KopfRolle::Betrag)]; b.offset >= 0)
            erwartet.replace(b.offset, 8, zk::MKD(12.5));
        EXPECT_EQ(kopf.bytes(), erwartet);
        // Text comes back in the full field width; trimming is left to the caller.
        EXPECT_EQ(kopf.text(KopfRolle::Nr), QStringLiteral("Ä-7       "));
        EXPECT_EQ(kopf.i32(KopfRolle::Datum), 45000);
        EXPECT_EQ(kopf.hat(KopfRolle::Titel), e.rollen[int(KopfRolle::Titel)].offset >= 0);
        // The invoice alone has this field. For the other kinds reading it must give zero or an
        // empty text and not bytes from elsewhere in the record.
        if (!kopf.hat(KopfRolle::Bezahlt)) {
            EXPECT_EQ(kopf.f64(KopfRolle::Bezahlt), 0.0);
            EXPECT_EQ(kopf.text(KopfRolle::Bezahlt), QString());
        }
        // Fields without a role are reached by their name in the kind's record.
        EXPECT_EQ(kopf.feld("Nr"), a.rolle(KopfRolle::Nr));
        // An unknown name is answered with a null pointer, like a missing role.
        EXPECT_EQ(kopf.feld("KeinFeld"), nullptr);
        // A short record is filled up, a long one cut to the record length.
        EXPECT_EQ(modZk4_01::DokumentKopf(a, QByteArray("12")).bytes().size(), e.laenge);
        // The fixed length matters when the header is written back: a longer record would run into
        // the one behind it.
        EXPECT_EQ(modZk4_01::DokumentKopf(a, QByteArray(e.laenge + 9, 'x')).bytes().size(), e.laenge);
        EXPECT_EQ(modZk4_01::DokumentKopf::Leer(a).bytes(), a.leer());
    }
}

}  // namespace DokumentArtenTestDetail

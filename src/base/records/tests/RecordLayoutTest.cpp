// Field tables, byte-exact reading and writing of every record type.
#include <random>

#include <gtest/gtest.h>

#include "base/core/FieldPacking.h"
#include "base/records/tests/AllRecordTypes.h"

namespace RecordLayoutTest {

using AllRecordTypes::TypeCase;
using GLTyp::FieldInfo;
using GLTyp::FieldKind;

// Checks that the field tables of the record types match the byte layout of the records and that
// reading and writing follow them. Some tests walk the types in AllRecordTypes::All() and check
// each table for gaps, name look-up and a lossless round trip; others set members of single
// records and compare the written bytes at fixed offsets. A small record declared near the end
// shows the default form. RandomBytes draws from the generator passed in, so successive calls give
// different input while the caller's seed keeps the run repeatable.
QByteArray RandomBytes(std::mt19937& rng, int n) {
    std::uniform_int_distribution<int> byte(0, 255);
    QByteArray out(n, '\0');
    for (char& c : out) c = static_cast<char>(byte(rng));
    return out;
}

TEST(RecordLayout, EveryFieldTableFillsItsRecordWithoutGapOrOverlap) {
    for (const TypeCase& t : AllRecordTypes::All()) {
        SCOPED_TRACE(t.name);
        // Compared first, since the end of the table is measured against diskSize alone further
        // down.
        EXPECT_EQ(t.recordSize, t.diskSize);
        // Has to stop the test: fields.back() below needs at least one entry.
        ASSERT_FALSE(t.fields.empty());
        // The byte where the next field has to start. For PLSatz it is 0 before Kenn, then 0 + 1 =
        // 1 before ArtNr, then 1 + 14 = 15.
        int next = 0;
        for (const FieldInfo& f : t.fields) {
            SCOPED_TRACE(f.name);
            EXPECT_EQ(f.offset, next) << "gap or overlap before the field";
            // A field of width 0 would pass the offset check on both sides, so it is ruled out
            // here.
            EXPECT_GT(f.width, 0);
            // The number kinds have a fixed width. Text and Bytes reach the default branch, where
            // any positive width will do: ArtNr of PLSatz has 14 bytes, Kopfsatz of PLKopf 64.
            switch (f.kind) {
                case FieldKind::I16: EXPECT_EQ(f.width, 2); break;
                case FieldKind::I32:
                case FieldKind::F32: EXPECT_EQ(f.width, 4); break;
                case FieldKind::F64: EXPECT_EQ(f.width, 8); break;
                // Each entry takes two bytes, so an odd width would split one; Zuo has 20 bytes
                // for ten entries.
                case FieldKind::I16s: EXPECT_EQ(f.width % 2, 0); break;
                case FieldKind::Reserve:
                    // Compares addresses: f refers to the table element itself, so this holds for
                    // the last entry alone. Copying the field in the loop header would make it
                    // fail.
                    EXPECT_EQ(&f, &t.fields.back()) << "a reserve closes the record";
                    break;
                default: break;
            }
            // Counts on from the offset the table states, not from the old next, so one misplaced
            // field doesn't make each later one fail too.
            next = f.offset + f.width;
        }
        // Catches a table that has no gap but ends early or runs past the record, which the loop
        // can't see.
        EXPECT_EQ(next, t.diskSize);
        // Checked in both directions: a closing reserve must be announced by the type case, and an
        // announced one must be there.
        EXPECT_EQ(t.fields.back().kind == FieldKind::Reserve, t.closingReserve);
        // Each pair is compared once. Names must differ because FindField and HasField are given
        // nothing but the table and a name. EXPECT_STRNE compares the characters, as two equal
        // names may sit at different addresses.
        for (std::size_t i = 0; i < t.fields.size(); ++i)
            for (std::size_t j = i + 1; j < t.fields.size(); ++j)
                EXPECT_STRNE(t.fields[i].name, t.fields[j].name);
    }
}

// The fields that the storage layer and the owners of the file kinds address
// by offset: keys, day numbers, user codes, flags, chain heads, reserves.
TEST(RecordLayout, FieldsStandAtTheirOffsets) {
    struct Expected {
        std::span<const FieldInfo> fields;
        // Used in the trace message alone; the search runs on fields.
        const char* type;
        const char* field;
        // Counted from 0, so position 60 in a table counted from 1 is offset 59, as for Mg of
        // PosSatz.
        int offset;
        int width;
        FieldKind kind;
    };
    using namespace GLTyp;
    using K = FieldKind;
    // The numbers are written out by hand, not taken from the tables. Lo and So of PosSatz, both 8
    // bytes of F64 at 71 and 79, could change places and the record would still have no gap and
    // survive a round trip; the values here would show it. If an entry has to change, records
    // written in the old layout would be read differently.
    const Expected cases[] = {
        {PLSatz::kFields, "PLSatz", "Kenn", 0, 1, K::Text},
        {LiefToRechSatz::kFields, "LiefToRechSatz", "LiefNr", 20, 10, K::Text},
        {LiefToRechSatz::kFields, "LiefToRechSatz", "ZeileNr", 30, 4, K::Text},
        {LiefToRechSatz::kFields, "LiefToRechSatz", "ZTyp", 49, 1, K::Text},
        {LiefToRechSatz::kFields, "LiefToRechSatz", "Mg", 94, 8, K::F64},
        {LiefToRechSatz::kFields, "LiefToRechSatz", "PtrMg", 118, 4, K::I32},
        {LiefToRechSatz::kFields, "LiefToRechSatz", "Dat", 123, 4, K::I32},
        {LiefToRechSummenSatz::kFields, "LiefToRechSummenSatz", "ArtNr", 20, 15, K::Text},
        {LiefToRechSummenSatz::kFields, "LiefToRechSummenSatz", "LiefNr", 35, 10, K::Text},
        {LiefToRechSummenSatz::kFields, "LiefToRechSummenSatz", "ZeileNr", 45, 4, K::Text},
        {LiefToRechSummenSatz::kFields, "LiefToRechSummenSatz", "VerArt", 122, 1, K::Text},
        {LVKopfSatz::kFields, "LVKopfSatz", "PtrZusatzangebote", 376, 4, K::I32},
        {LVAustauschSatz::kFields, "LVAustauschSatz", "MehrerePreisanteile", 214, 2, K::I16},
        {LVAustauschSatz::kFields, "LVAustauschSatz", "A2063Version", 216, 2, K::I16},
        {PLSatz::kFields, "PLSatz", "ArtNr", 1, 14, K::Text},
        {PLSatz::kFields, "PLSatz", "Datum", 61, 2, K::I16},
        {PLSatz::kFields, "PLSatz", "Anleger", 63, 6, K::Text},
        {PLSatz::kFields, "PLSatz", "Reserve6", 109, 2, K::I16},
        {PLSatz::kFields, "PLSatz", "Reserve8", 113, 2, K::I16},
        {PLSatz::kFields, "PLSatz", "Kat", 119, 6, K::Text},
        {PLSatz::kFields, "PLSatz", "Art", 169, 1, K::Text},
        {PLSatz::kFields, "PLSatz", "Reserve11", 174, 46, K::Reserve},
        {PLKopf::kFields, "PLKopf", "Kopfsatz", 0, 64, K::Bytes},
        {PLKopf::kFields, "PLKopf", "PtrRGr", 99, 4, K::I32},
        {PLKopf::kFields, "PLKopf", "WaehrNr", 103, 2, K::I16},
        {PLKopf::kFields, "PLKopf", "PtrWGr", 105, 4, K::I32},
        {PLKopf::kFields, "PLKopf", "PtrKoA", 109, 4, K::I32},
        {PLKopf::kFields, "PLKopf", "Nachkomma", 113, 2, K::I16},
        {PLKopf::kFields, "PLKopf", "PtrUstGr", 115, 4, K::I32},
        {PLKopf::kFields, "PLKopf", "Waehrung", 119, 3, K::Text},
        {PLKopf::kFields, "PLKopf", "PtrKat", 122, 4, K::I32},
        {PLKopf::kFields, "PLKopf", "Reserve", 126, 94, K::Reserve},
        {PLSatz::kFields, "PLSatz", "Lo", 125, 8, K::F64},
        {PLSatz::kFields, "PLSatz", "So", 133, 8, K::F64},
        {PLSatz::kFields, "PLSatz", "LiPrLief", 141, 8, K::F64},
        {PLSatz::kFields, "PLSatz", "EKPreis", 149, 8, K::F64},
        {ProjektKopfSatz::kFields, "ProjektKopfSatz", "Nk", 0, 2, K::I16},
        {ProjektKopfSatz::kFields, "ProjektKopfSatz", "RabBerArt", 2, 2, K::I16},
        {ProjektKopfSatz::kFields, "ProjektKopfSatz", "Waehrung", 4, 3, K::Text},
        {ProjektKopfSatz::kFields, "ProjektKopfSatz", "DokuSys", 7, 2, K::I16},
        {ProjektPfadSatz::kFields, "ProjektPfadSatz", "Pfad", 0, 255, K::Text},
        {PLGruppe::kFields, "PLGruppe", "Nr", 0, 2, K::I16},
        {PLGruppe::kFields, "PLGruppe", "Bez", 2, 40, K::Text},
        {PLGruppe::kFields, "PLGruppe", "Proz", 42, 8, K::F64},
        {PLKategorie::kFields, "PLKategorie", "Nummer", 0, 10, K::Text},
        {PLKategorie::kFields, "PLKategorie", "Bezeichnung", 10, 40, K::Text},
        {PLKategorie::kFields, "PLKategorie", "Zuordnung", 50, 20, K::Text},
        {FolgedatenSatzZeile::kFields, "FolgedatenSatzZeile", "Nummer", 0, 15, K::Text},
        {FolgedatenSatzZeile::kFields, "FolgedatenSatzZeile", "Kurztext", 56, 4, K::Text},
        {FolgedatenSatzZeile::kFields, "FolgedatenSatzZeile", "Zahl1", 60, 8, K::F64},
        {FolgedatenSatzZeile::kFields, "FolgedatenSatzZeile", "Lang", 87, 4, K::I32},
        {BMSatzM::kFields, "BMSatzM", "ArtNr", 1, 14, K::Text},
        {BMSatzM::kFields, "BMSatzM", "Datum", 61, 2, K::I16},
        {BMSatzM::kFields, "BMSatzM", "Feld203", 203, 4, K::Text},
        {BMSatzM::kFields, "BMSatzM", "Feld207", 207, 4, K::I32},
        {BMSatzG::kFields, "BMSatzG", "Anleger", 63, 6, K::Text},
        {BMSatzG::kFields, "BMSatzG", "Feld208", 208, 4, K::I32},
        {BMSatzA::kFields, "BMSatzA", "Datum", 61, 2, K::I16},
        {BMSatzA::kFields, "BMSatzA", "Feld121", 121, 4, K::I32},
        {BMSatzA::kFields, "BMSatzA", "Feld212", 212, 8, K::Text},
        {LVPosSatz::kFields, "LVPosSatz", "PosNr", 6, 14, K::Text},
        {LVPosSatz::kFields, "LVPosSatz", "Menge", 109, 8, K::F64},
        {LVPosSatz::kFields, "LVPosSatz", "Anteil1", 165, 8, K::F64},
        {LVPosSatz::kFields, "LVPosSatz", "Feld225", 225, 4, K::I32},
        {LVPosSatz::kFields, "LVPosSatz", "Feld360", 360, 4, K::I32},
        {PAVSatz::kFields, "PAVSatz", "Nr", 1, 8, K::Text},
        {PAVSatz::kFields, "PAVSatz", "Feld59", 59, 4, K::I32},
        {PAVSatz::kFields, "PAVSatz", "Datum", 67, 2, K::I16},
        {PAVSatz::kFields, "PAVSatz", "Anleger", 71, 6, K::Text},
        {FolgeZeile::kFields, "FolgeZeile", "Zahl", 69, 8, K::F64},
        {FolgeZeile::kFields, "FolgeZeile", "Text4", 85, 4, K::Text},
        {FolgeZeile::kFields, "FolgeZeile", "Marke", 95, 1, K::Text},
        {FolgeZeile::kFields, "FolgeZeile", "Abschluss", 108, 1, K::Text},
        {PBTSatz::kFields, "PBTSatz", "Nr", 0, 6, K::Text},
        {PBTSatz::kFields, "PBTSatz", "Datum", 6, 4, K::I32},
        {PBTSatz::kFields, "PBTSatz", "Feld460", 460, 4, K::I32},
        {TBVSatz::kFields, "TBVSatz", "Datum", 40, 4, K::I32},
        {TBVSatz::kFields, "TBVSatz", "Verwendung", 44, 20, K::I16s},
        {TBVSatz::kFields, "TBVSatz", "TxPtr", 64, 4, K::I32},
        {ADRSatz::kFields, "ADRSatz", "Nr", 0, 10, K::Text},
        {ADRSatz::kFields, "ADRSatz", "Zuo", 677, 20, K::I16s},
        {ADRSatz::kFields, "ADRSatz", "LockFlg", 739, 6, K::Text},
        {ADRSatz::kFields, "ADRSatz", "LetzteAenderung", 785, 2, K::I16},
        {ADRSatz::kFields, "ADRSatz", "Reserve", 891, 5, K::Reserve},
        {ADRSatz2::kFields, "ADRSatz2", "AnzBraVerz", 4, 2, K::I16},
        {ADRSatz2::kFields, "ADRSatz2", "EigenerMatch", 6, 10, K::Text},
        {ADRSatz2::kFields, "ADRSatz2", "UserName", 51, 20, K::Text},
        {ADRSatz2::kFields, "ADRSatz2", "PasswortERech", 71, 20, K::Text},
        {ADBSatz::kFields, "ADBSatz", "Baust", 10, 43, K::Text},
        {ADBSatz::kFields, "ADBSatz", "Gew", 53, 15, K::Text},
        {ADBSatz::kFields, "ADBSatz", "zText", 240, 4, K::I32},
        {PSTSatz::kFields, "PSTSatz", "Bez", 11, 40, K::Text},
        {PSTSatz::kFields, "PSTSatz", "Reserve51", 51, 4, K::I32},
        {PSTSatz::kFields, "PSTSatz", "Reserve59", 59, 34, K::Bytes},
        {PSTSatz::kFields, "PSTSatz", "ZusFelderBlock", 99, 4, K::I32},
        {PBUSatz::kFields, "PBUSatz", "Schluessel", 0, 16, K::Text},
        {PBUSatz::kFields, "PBUSatz", "zMemo", 158, 4, K::I32},
        {AnbotKopf::kFields, "AnbotKopf", "Dat", 317, 4, K::I32},
        {AuftragKopf::kFields, "AuftragKopf", "Dat", 371, 4, K::I32},
        {RechnungKopf::kFields, "RechnungKopf", "Dat", 586, 4, K::I32},
        {RechnungKopf::kFields, "RechnungKopf", "LZv", 731, 2, K::Text},
        {RechnungKopf::kFields, "RechnungKopf", "Stunden", 860, 8, K::F64},
        {BestellungKopf::kFields, "BestellungKopf", "Dat", 855, 4, K::I32},
        {LieferscheinKopf::kFields, "LieferscheinKopf", "Dat", 781, 4, K::I32},
        {TerminKopf::kFields, "TerminKopf", "ADat", 391, 4, K::I32},
        {TerminKopf::kFields, "TerminKopf", "AZeit", 395, 4, K::I32},
        // The position line, from its table's 1-based positions.
        {PosSatz::kFields, "PosSatz", "ArtNr", 0, 15, K::Text},
        {PosSatz::kFields, "PosSatz", "ArtBez", 15, 43, K::Text},
        {PosSatz::kFields, "PosSatz", "Wp", 58, 1, K::Text},
        {PosSatz::kFields, "PosSatz", "Mg", 59, 8, K::F64},
        {PosSatz::kFields, "PosSatz", "EH", 67, 4, K::Text},
        {PosSatz::kFields, "PosSatz", "Lo", 71, 8, K::F64},
        {PosSatz::kFields, "PosSatz", "So", 79, 8, K::F64},
        {PosSatz::kFields, "PosSatz", "EP", 87, 8, K::F64},
        {PosSatz::kFields, "PosSatz", "WGr", 95, 2, K::I16},
        {PosSatz::kFields, "PosSatz", "Rab", 97, 8, K::F64},
        {PosSatz::kFields, "PosSatz", "PtrTx", 105, 4, K::I32},
        {PosSatz::kFields, "PosSatz", "PtrMg", 109, 4, K::I32},
        {PosSatz::kFields, "PosSatz", "PtrEp", 113, 4, K::I32},
        {PosSatz::kFields, "PosSatz", "KoA", 117, 2, K::I16},
        {PosSatz::kFields, "PosSatz", "VerArt", 119, 1, K::Text},
        {PosSatz::kFields, "PosSatz", "EKPreis", 120, 8, K::F64},
        {PosSatz::kFields, "PosSatz", "UstGr", 128, 2, K::I16},
        {PosSatz::kFields, "PosSatz", "Art", 130, 1, K::Text},
        {PosSatz::kFields, "PosSatz", "ZTyp", 131, 2, K::Text},
        {LizKopfSatz::kFields, "LizKopfSatz", "WSProz", 30, 8, K::F64},
        {LizKopfSatz::kFields, "LizKopfSatz", "Reserve", 100, 28, K::Reserve},
        // The module line, from its table's 1-based positions.
        {LizZeileSatz::kFields, "LizZeileSatz", "Mg", 14, 8, K::F64},
        {LizZeileSatz::kFields, "LizZeileSatz", "KTx", 22, 50, K::Text},
        {LizZeileSatz::kFields, "LizZeileSatz", "MaxUser", 73, 2, K::I16},
        {LizZeileSatz::kFields, "LizZeileSatz", "WartTyp", 77, 1, K::Text},
        {LizZeileSatz::kFields, "LizZeileSatz", "PakZuo", 80, 2, K::Text},
        {LizZeileSatz::kFields, "LizZeileSatz", "WVerBis", 94, 4, K::I32},
        {LizZeileSatz::kFields, "LizZeileSatz", "WBetrag", 102, 8, K::F64},
        {LizZeileSatz::kFields, "LizZeileSatz", "VerNr", 118, 8, K::Text},
        {LizZeileSatz::kFields, "LizZeileSatz", "ReNr", 186, 10, K::Text},
        {LizZeileSatz::kFields, "LizZeileSatz", "LastEditT", 200, 4, K::I32},
        {LizZeileSatz::kFields, "LizZeileSatz", "LastEditU", 204, 6, K::Text},
        {LizZeileSatz::kFields, "LizZeileSatz", "DelF", 210, 1, K::Text},
        {LizZeileSatz::kFields, "LizZeileSatz", "Reserve", 211, 24, K::Reserve},
        {PersonalstammSatz::kFields, "PersonalstammSatz", "Nr", 0, 8, K::Text},
        {PersonalstammSatz::kFields, "PersonalstammSatz", "AdrMatch", 106, 10, K::Text},
        {Satz11::kFields, "Satz11", "Schluessel", 0, 10, K::Text},
        {Satz20::kFields, "Satz20", "Schluessel", 0, 16, K::Text},
        {Satz20::kFields, "Satz20", "Datum", 16, 4, K::I32},
        {Satz60::kFields, "Satz60", "Schluessel", 0, 15, K::Text},
        {Satz60::kFields, "Satz60", "Datum", 232, 4, K::I32},
        {Satz70::kFields, "Satz70", "Schluessel", 0, 14, K::Text},
        {Satz130::kFields, "Satz130", "Schluessel", 0, 8, K::Text},
        {Satz150::kFields, "Satz150", "Ebene", 10, 2, K::I16},
        {Satz150::kFields, "Satz150", "Datum", 119, 4, K::I32},
        {Satz160::kFields, "Satz160", "Schluessel", 0, 10, K::Text},
        {Satz170::kFields, "Satz170", "Ebene", 10, 2, K::I16},
        {Satz170::kFields, "Satz170", "Datum", 83, 4, K::I32},
        {Satz180::kFields, "Satz180", "Schluessel", 0, 4, K::Text},
        {Satz190::kFields, "Satz190", "Schluessel", 0, 6, K::Text},
        {LVPosSatz::kFields, "LVPosSatz", "PtrRechenblock", 285, 4, K::I32},
        {BMSatzM::kFields, "BMSatzM", "PtrBestandteile", 101, 4, K::I32},
        {BMSatzG::kFields, "BMSatzG", "PtrBestandteile", 101, 4, K::I32},
        {BMSatzA::kFields, "BMSatzA", "PtrBestandteile", 101, 4, K::I32},
        {LVZusatzangebotAuswahl::kFields, "LVZusatzangebotAuswahl", "ZANr", 0, 2, K::I16},
        {LVZusatzfeldZeile::kFields, "LVZusatzfeldZeile", "Wert", 30, 60, K::Text},
        {FormelWerteZeile::kFields, "FormelWerteZeile", "Spalte5", 32, 8, K::F64},
        {LVRechenblockZeile::kFields, "LVRechenblockZeile", "Wert", 17, 8, K::F64},
        {LVRechenblockZeile::kFields, "LVRechenblockZeile", "Gruppe2Anteil1", 57, 8, K::F64},
        {PosRechenZeile::kFields, "PosRechenZeile", "Ergebnis", 52, 8, K::F64},
    };
    for (const Expected& e : cases) {
        // The std::string comes first because two char pointers can't be joined with +.
        SCOPED_TRACE(std::string(e.type) + "." + e.field);
        const FieldInfo* f = GLTyp::FindField(e.fields, e.field);
        // A null result ends the whole test before the lines below read through the pointer; later
        // entries are then not checked.
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->offset, e.offset);
        EXPECT_EQ(f->width, e.width);
        EXPECT_EQ(f->kind, e.kind);
    }
}

// The look-up the compile-time checks use: true for every field of a table,
// false for a name it lacks, the same in a constant expression.
TEST(RecordLayout, HasFieldKnowsEveryFieldOfATableAndNoOther) {
    // Evaluated by the compiler, so a look-up that gave the wrong answer or was no longer usable
    // in a constant expression would break the build, not just the test run.
    static_assert(GLTyp::HasField(GLTyp::LizZeileSatz::kFields, "VerNr"));
    // "VerN" is "VerNr" without its last letter, so a comparison that stops at the end of the
    // shorter name would accept it.
    static_assert(!GLTyp::HasField(GLTyp::LizZeileSatz::kFields, "VerN"));
    for (const TypeCase& t : AllRecordTypes::All()) {
        SCOPED_TRACE(t.name);
        for (const FieldInfo& f : t.fields) EXPECT_TRUE(GLTyp::HasField(t.fields, f.name)) << f.name;
        // Field names are member names as well, so one with blanks in it can't occur.
        EXPECT_FALSE(GLTyp::HasField(t.fields, "no such field"));
        // The empty name is the beginning of every name, which makes it another case for comparing
        // whole names.
        EXPECT_FALSE(GLTyp::HasField(t.fields, ""));
    }
}

TEST(RecordLayout, AnyRecordReadAndWrittenBackKeepsItsExactBytes) {
    // One generator serves all types, so the bytes a type gets depend on the types listed before
    // it and on their sizes.
    std::mt19937 rng(20240305);
    for (const TypeCase& t : AllRecordTypes::All()) {
        SCOPED_TRACE(t.name);
        for (int i = 0; i < 20; ++i) {
            // Random bytes can hold what tidy values leave out: codes that Windows-1252 leaves
            // undefined, such as 0x81, zero bytes inside texts, and NaN patterns in floating-point
            // fields. They have to come back unchanged, so neither reading nor writing may
            // normalise anything.
            const QByteArray bytes = RandomBytes(rng, t.diskSize);
            // Stops the test at the first mismatch, unlike the fill check below, which goes on to
            // the next fill and type.
            ASSERT_EQ(t.roundTrip(bytes), bytes);
        }
        // The blank-like extremes: all 0 bytes, all blanks, all 0xFF.
        for (const char fill : {'\0', ' ', '\xFF'}) {
            // The fill means something else for each kind: with blanks a 16-bit number reads
            // 0x2020 = 8224, with 0xFF it reads -1 and a double is a NaN. A NaN isn't equal to
            // itself, so the bytes are compared and not the records.
            const QByteArray bytes(t.diskSize, fill);
            EXPECT_EQ(t.roundTrip(bytes), bytes);
        }
    }
}

TEST(RecordLayout, TextFieldsAreWindows1252CutOrFilledWithBlanks) {
    GLTyp::ADRSatz a;
    a.Nr = QStringLiteral("MÜLLER");
    a.Nam1 = QStringLiteral("Müller & Söhne €");
    // 47 characters for 40 bytes: five of the x and the "yz" are dropped.
    a.Nam2 = QString(45, QLatin1Char('x')) + QStringLiteral("yz");  // longer than 40
    a.Ort = QStringLiteral("Ωmega");                                // Ω has no code
    // A null text is written as blanks over the full width, here the two bytes at 777.
    a.LndKen = QString();
    const QByteArray b = a.toBytes();
    ASSERT_EQ(b.size(), 896);
    // Ü takes the one byte 0xDC, where UTF-8 would need two, so six letters give six bytes and
    // four blanks fill the field to ten.
    EXPECT_EQ(b.mid(0, 10), QByteArray("M\xDCLLER    "));
    // € is 0x80 in Windows-1252 and has no code in Latin-1, which tells the two apart. The 16
    // characters fill bytes 62 to 77, blanks the rest up to 101.
    EXPECT_EQ(b.mid(62, 40), QByteArray("M\xFCller & S\xF6hne \x80").leftJustified(40, ' '));
    EXPECT_EQ(b.mid(102, 40), QByteArray(40, 'x'));
    EXPECT_EQ(b.mid(142, 1), QByteArray(" "));  // the next field is untouched by the cut
    // The replacement keeps the length: Ω becomes one "?" and the letters behind it stay in place.
    EXPECT_EQ(b.mid(249, 40), QByteArray("?mega").leftJustified(40, ' '));
    EXPECT_EQ(b.mid(777, 2), QByteArray("  "));

    const GLTyp::ADRSatz back = GLTyp::ADRSatz::fromBytes(b);
    // Reading doesn't trim, so a text set without padding is not equal to itself after a round
    // trip; code that compares must trim or pad first.
    EXPECT_EQ(back.Nr, QStringLiteral("MÜLLER    "));  // read at full width
    EXPECT_EQ(back.Nam1.trimmed(), QStringLiteral("Müller & Söhne €"));

    // A character outside the Basic Multilingual Plane is one "?"; the cut
    // counts the bytes written.
    GLTyp::FolgeZeile z;
    z.Text = QStringLiteral("a\U0001F600b");
    z.Text4 = QStringLiteral("\U0001F600\U0001F600xyz");
    const QByteArray zb = z.toBytes();
    EXPECT_EQ(zb.mid(17, 52), QByteArray("a?b").leftJustified(52, ' '));
    EXPECT_EQ(zb.mid(85, 4), QByteArray("??xy"));
}

TEST(RecordLayout, NumbersAreLittleEndianAndArraysHoldTheirEntriesInOrder) {
    GLTyp::ADRSatz a;
    a.Bon = -2;
    // Four different bytes make the order visible: the lowest, 04, is written first.
    a.FGr = 0x01020304;
    a.s1p = 2.5;
    a.Zuo[0] = 1;
    // The last of the ten entries stands at 677 + 9 * 2 = 695.
    a.Zuo[9] = -1;
    a.LetzteAenderung = 16000;
    const QByteArray b = a.toBytes();
    EXPECT_EQ(b.mid(553, 2), zk::MKI(-2));
    EXPECT_EQ(b.mid(555, 4), QByteArray("\x04\x03\x02\x01"));
    EXPECT_EQ(b.mid(565, 8), zk::MKD(2.5));
    EXPECT_EQ(b.mid(677, 2), zk::MKI(1));
    EXPECT_EQ(b.mid(695, 2), zk::MKI(-1));
    EXPECT_EQ(b.mid(785, 2), zk::MKI(16000));

    GLTyp::BMSatzM m;
    // 1.5 has an exact binary form, so the value read back can be compared without a tolerance.
    m.Feld155 = 1.5f;
    EXPECT_EQ(m.toBytes().mid(155, 4), zk::MKS(1.5f));
    EXPECT_EQ(GLTyp::BMSatzM::fromBytes(m.toBytes()).Feld155, 1.5f);
}

TEST(RecordLayout, ByteFieldsAreCutOrFilledWithZeroBytes) {
    GLTyp::AnbotKopf k;
    k.Bit = QByteArray("\x01\x02", 2);
    // The length 4 is needed: built from the plain literal, the array would end before the first
    // zero byte and hold two bytes.
    EXPECT_EQ(k.toBytes().mid(410, 4), QByteArray("\x01\x02\x00\x00", 4));
    // One byte too many. Without the cut the 05 would land in byte 414, the first of the next
    // field, which is checked below.
    k.Bit = QByteArray("\x01\x02\x03\x04\x05", 5);
    const QByteArray b = k.toBytes();
    EXPECT_EQ(b.mid(410, 4), QByteArray("\x01\x02\x03\x04"));
    EXPECT_EQ(b.mid(414, 4), QByteArray(4, '\0'));  // PtrGlob keeps its 0
}

TEST(RecordLayout, ShortInputReadsAsFilledWithZeroBytesAndExtraBytesAreIgnored) {
    // 17 of 256 bytes: the key takes the first 16, typ the one at offset 16, and the fields behind
    // them get zeros.
    const GLTyp::PBUSatz s = GLTyp::PBUSatz::fromBytes(QByteArray("2024030500000001E"));
    EXPECT_EQ(s.Schluessel, QStringLiteral("2024030500000001"));
    EXPECT_EQ(s.typ, QStringLiteral("E"));
    EXPECT_EQ(s.Art, 0);
    // Missing text bytes count as 0 and not as blanks, so a record read from short input isn't the
    // same as a blank one.
    EXPECT_EQ(s.Adr, GLTyp::NulText(40));

    const QByteArray full = GLTyp::PBUSatz{}.toBytes();
    // 256 + 8 bytes go in and 256 come out; the surplus is dropped without an error.
    EXPECT_EQ(GLTyp::PBUSatz::fromBytes(full + "trailing").toBytes(), full);
    // Empty input is accepted too. It gives a record of zeros throughout, unlike the general blank
    // form, whose texts are blanks.
    EXPECT_EQ(GLTyp::PBUSatz::fromBytes(QByteArray()).toBytes(), QByteArray(256, '\0'));
}

// A record of every field kind, declared the way the record types are.
// clang-format off
#define ZK_TEST_HEADER_FIELDS(X)   \
    X(Letzter, 0, 4, I32)          \
    X(Format, 4, 2, I16)           \
    X(Laenge, 6, 2, I16)           \
    X(Usr, 8, 6, Text)             \
    X(Reserve, 14, 4, Reserve)
// clang-format on
struct TestKopf {
    // The one field list goes to all three macros, so a field is added in a single place. Each row
    // gives name, offset, width and kind; the offsets must run on without a gap, and the size
    // stated below is the end of the last row, 14 + 4 = 18.
    ZK_TEST_HEADER_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(TestKopf, 18, ZK_TEST_HEADER_FIELDS)
};
// Takes the same list as the struct; another one would describe fields that differ from the
// members declared above.
ZK_RECORD_DEFINE(TestKopf, ZK_TEST_HEADER_FIELDS)

TEST(RecordLayout, ADefaultRecordIsTheGeneralBlankFormAndReadsBackEqual) {
    // A const object without an initialiser compiles only if the type gives its members defaults,
    // so this line already depends on them.
    const TestKopf k;
    const QByteArray b = k.toBytes();
    // Letzter, Format and Laenge take 4 + 2 + 2 = 8 bytes. Usr follows with six blanks, then the
    // reserve with four zeros.
    EXPECT_EQ(b.left(8), QByteArray(8, '\0'));
    EXPECT_EQ(b.mid(8, 6), QByteArray(6, ' '));
    EXPECT_EQ(b.mid(14), QByteArray(4, '\0'));
    // Texts are read at full width, so Usr comes back as six blanks, and the default member has to
    // match that for the two records to be equal.
    EXPECT_EQ(TestKopf::fromBytes(b), k);
}

}  // namespace RecordLayoutTest

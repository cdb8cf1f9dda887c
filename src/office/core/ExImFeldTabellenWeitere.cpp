// The field tables of the further exchange kinds: element files, the
// bill-of-quantities tables and positions, position amounts, personnel and
// the key table. Some type codes are the process-wide number formats, read
// when the table is built.
#include <algorithm>
#include <span>

#include "base/core/CurrentProject.h"
#include "base/core/NumberSettings.h"
#include "base/core/TextCatalogue.h"
#include "office/core/ExImFeldTabelle.h"

namespace zk::office {

namespace ExImFeldTabellenWeitereDetail {

// A type code taken from a process-wide format.
enum class Format { Keins, Preis, LvPreis, LvZusatz, K7 };

// One row of a table: caption text `text` (0: `zusatz` alone), `reihe` > 0
// for that many fields captioned text & " 1" to " n"; `zusatz` follows the text.
struct Feld {
    int text;
    // Read only when `format` is Keins; rows with a process-wide format leave it empty.
    const char* typ;
    Format format = Format::Keins;
    // 0 gives one field without a number, whereas 1 would give one captioned " 1".
    int reihe = 0;
    // Also keeps captions apart that share a catalogue text, since a field is found by its exact
    // caption.
    const char* zusatz = "";
};

constexpr const char* kA = "a";
constexpr const char* kZahl2 = "#,0.00;;\\ \\";
constexpr const char* kZahl4 = "#,0.0000;;\\ \\";
// Short names for the rows below, where they stand in the place of `format`.
constexpr Format P = Format::Preis, L = Format::LvPreis, Z = Format::LvZusatz, K = Format::K7;

// A row may stand for several fields, so row numbers are not field positions: the row with 4
// fields takes positions 4 to 7 and the next row is position 8. The 18 rows give 23 fields.
const Feld kArt1[] = {
    {3360, "M14"},
    {1585, kA},
    {6115, "T"},
    {5360, kA},
    {6055, "", P, 4},
    {6160, kA},
    {6165, kZahl4},
    {6170, "D"},
    {6175, "0000"},
    {9550, "000"},
    {9525, "00", Format::Keins, 3},
    {6180, "", L},
    {3805, "T"},
    {9675, "M14"},
    {39830, kA},
    {50935, kA},
    {50940, kA},
    {50945, kA},
};
// For fields of type J the filter acts only on a from-limit of "X" and then, for this kind,
// accepts only records whose value is "J".
const Feld kArt2[] = {
    {3360, "M14"},   {1585, kA},     {6115, "T"},     {5360, kA},
    {6070, "", P},   {6075, kZahl2}, {26409, "M4"},   {6080, "", P},
    {51015, kZahl2}, {6185, "", P},  {51020, kZahl2}, {6190, kZahl2},
    {6195, kZahl4},  {6200, kZahl4}, {6205, kA},      {6210, kZahl4},
    {9605, "J"},     {6215, "J"},    {6220, kA},      {6165, kZahl4},
    {6170, "D"},     {6175, "0000"}, {9550, "000"},   {9525, "00", Format::Keins, 3},
    {6180, "", L},   {3805, "T"},    {9675, "M14"},   {39830, kA},
    {50935, kA},     {50940, kA},    {50945, kA},
};
// Texts 6095 and 6100 occur twice, first as a price and later as a percentage. Only the " [%]"
// suffix tells the captions apart; without it a search by caption would stop at the price.
const Feld kArt3[] = {
    {3360, "M14"},
    {1585, kA},
    {6115, "T"},
    {5360, kA},
    {6090, "", P},
    {6095, "", P},
    {6100, "", P},
    {6225, kA},
    {6230, kA},
    {6235, kA},
    {6240, kZahl4},
    {6245, kZahl2},
    {6250, kA},
    {6165, kZahl4},
    {6255, "#,0.0;;\\ \\"},
    {39840, "0000"},
    {39845, "0000"},
    {39850, "0000"},
    {9525, "00", Format::Keins, 3},
    {6180, "", L},
    {3805, "T"},
    {9675, "M14"},
    {39830, kA},
    {49440, kZahl2, Format::Keins, 0, " [%]"},
    {49445, kZahl2, Format::Keins, 0, " [%]"},
    {49450, kA},
    {6095, kZahl2, Format::Keins, 0, " [%]"},
    {6100, kZahl2, Format::Keins, 0, " [%]"},
    {50935, kA},
    {50940, kA},
    {6170, "D"},
    {50945, kA},
    {51025, kZahl2, Format::Keins, 0, " [%]"},
    {51030, kZahl2, Format::Keins, 0, " [%]"},
    {51035, kZahl2, Format::Keins, 0, " [%]"},
    {51040, "", P},
    {51045, "", P},
};
// The key type here is a number format and not M, so limits on the key are compared as numbers and
// not as text.
const Feld kArt4[] = {{39170, "0000"}, {1585, kA},      {20265, "0"}, {15175, "0000"},
                      {39865, kZahl2}, {39870, kZahl2}, {3805, "T"}};
const Feld kArt5[] = {{3360, "0"}, {1585, kA}, {39880, kZahl2}, {39885, kZahl2}};
// Kind 5 with one more field at position 2, which moves the last two fields from positions 2 and 3
// to 3 and 4.
const Feld kArt6[] = {{3360, "0"}, {1585, kA}, {6425, "0"}, {39880, kZahl2}, {39885, kZahl2}};
const Feld kArt7[] = {{3360, "0"},   {1585, kA},      {23241, "M11"},
                      {4565, "000"}, {39880, kZahl2}, {39885, kZahl2}};
const Feld kArt41[] = {{3360, "M14"}, {1585, kA},  {6115, "T"}, {5360, kA}, {6165, kZahl4},
                       {9675, "M14"}, {50935, kA}, {50940, kA}, {50945, kA}};
// The row with text 0 has the fixed caption "LB-Nr", which does not come from the catalogue. For
// the J field of this kind the filter accepts any value that is not empty.
const Feld kArt100[] = {
    {5370, "M14"},    {3170, kA},     {6115, "T"},   {6120, kA},
    {5375, kA},       {5380, kA},     {5385, kA},    {5470, kA},
    {5386, kA},       {3195, "", Z},  {5360, kA},    {6280, kA},
    {6285, "", L, 4}, {3205, "", L},  {6290, "", L}, {6295, kZahl4},
    {6275, "", Z, 4}, {6265, "", K},  {6270, "", K}, {11200, "", K},
    {39905, "", L},   {39915, "", L}, {5535, kA},    {0, "M14", Format::Keins, 0, "LB-Nr"},
    {5540, "M6"},     {9605, "J"},    {5387, kA},    {39920, kA},
    {39925, kA},      {39930, kA},    {39935, "M1"}, {5345, kA},
    {51050, kA},
};
const Feld kArt300[] = {{30705, "M8"}, {30710, kA}, {1005, kA},  {30715, kA},
                        {16000, kA},   {30720, kA}, {30725, kA}, {5115, kA}};
const Feld kArt400[] = {{5370, "M14"}, {6265, kA}};

QString TypVon(const Feld& f) {
    // Without a default, so a format added to the enum without a case falls through to the row's
    // own `typ`.
    switch (f.format) {
        case Format::Preis: return currentProject().gFmtPreisLeer;
        case Format::LvPreis: return numberSettings().gFmtLVPreisLeer;
        case Format::LvZusatz: return numberSettings().gFmtLVZusatzLeer;
        case Format::K7: return numberSettings().gFmtK7Leer;
        case Format::Keins: break;
    }
    return QString::fromLatin1(f.typ);
}

void Anfuegen(ExImFeldTabelle& t, const QString& caption, const QString& typ) {
    t.FeldNamen.append(caption);
    t.FeldTypen.append(typ);
}

ExImFeldTabelle Bauen(std::span<const Feld> felder) {
    ExImFeldTabelle t;
    for (const Feld& f : felder) {
        // The suffix joins the catalogue text before any number does, so a row with both would
        // read text, suffix, number.
        const QString text = (f.text > 0 ? Txt(f.text) : QString()) + QString::fromUtf8(f.zusatz);
        if (f.reihe <= 0) {
            Anfuegen(t, text, TypVon(f));
            continue;
        }
        // Each field of the row has the same type code; 9525 with 3 fields gives its text with "
        // 1", " 2" and " 3".
        for (int n = 1; n <= f.reihe; ++n) Anfuegen(t, text + QStringLiteral(" %1").arg(n), TypVon(f));
    }
    return t;
}

// Kind 200: key, note and remark, then the fields the call flags choose.
ExImFeldTabelle Mengen(qint16 flags) {
    // Built in code and not from a row table, because the number of fields depends on the flags
    // and on the project.
    ExImFeldTabelle t;
    Anfuegen(t, Txt(5370), QStringLiteral("M14"));
    Anfuegen(t, Txt(3805), QStringLiteral("a"));
    Anfuegen(t, Txt(13435), QStringLiteral("a"));
    const QString lvPreis = numberSettings().gFmtLVPreisLeer;
    if (flags & 1) {
        // At most four price columns: a project value of 6 gives four, and 0 gives none.
        const int spalten = std::min<int>(currentProject().gLVPreisAnteile, 4);
        for (int n = 1; n <= spalten; ++n) Anfuegen(t, Txt(6285) + QStringLiteral(" %1").arg(n), lvPreis);
    }
    if (flags & 2) Anfuegen(t, Txt(3205), lvPreis);
    // The flags are separate bits, so the position of the total varies. Flags 5 with two price
    // columns put it at position 5, flags 4 alone at position 3; it has to be looked up by its
    // caption.
    if (flags & 4) Anfuegen(t, Txt(39940), lvPreis);
    return t;
}

}  // namespace ExImFeldTabellenWeitereDetail

ExImFeldTabelle WeitereFeldTabelle(int exImArt, qint16 flags) {
    namespace D = ExImFeldTabellenWeitereDetail;
    switch (exImArt) {
        case 1: return D::Bauen(D::kArt1);
        case 2: return D::Bauen(D::kArt2);
        case 3: return D::Bauen(D::kArt3);
        case 4: return D::Bauen(D::kArt4);
        case 5: return D::Bauen(D::kArt5);
        case 6: return D::Bauen(D::kArt6);
        case 7: return D::Bauen(D::kArt7);
        case 41: return D::Bauen(D::kArt41);
        case 100: return D::Bauen(D::kArt100);
        // The only kind that uses the flags; the other tables are the same for every call.
        case 200: return D::Mengen(flags);
        case 300: return D::Bauen(D::kArt300);
        case 400: return D::Bauen(D::kArt400);
        // An empty table, which callers can recognise by empty().
        default: return {};
    }
}

}  // namespace zk::office

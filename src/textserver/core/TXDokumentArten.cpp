/*
 * Keeps two constant tables and searches them row by row: by bit, by extension or by file type.
 * The first two searches return a pointer into the static table, or null, so the caller owns
 * nothing; the third returns a copy and finds a row for every value. The file type links the
 * tables: ".DBLV" has 19, and row 19 names kind 1.
 */
#include "textserver/core/TXDokumentArten.h"

#include <algorithm>
#include <iterator>

namespace zk::textserver {

namespace TXDokumentArtenDetail {

// The last type has its top bit set and would not fit a qint32 in braces without the cast.
constexpr DokumentArt kArten[] = {
    {1, ".DBLV", 24310, 19},
    {2, ".DBRE", 24315, 21},
    {4, ".ATV", 24250, 57},
    {8, ".ATD", 24245, 27},
    {16, ".QnTD", 24320, 72},
    {32, ".BspProt", 26325, 137},
    {64, ".SbDrVo", 26320, 315},
    {128, ".AdDrVo", 26345, 544},
    {256, ".EtDrVo", 25685, 1064},
    {512, ".Tq4KMA", 26330, 6176},
    {1024, ".Tq4KMR", 26335, 10272},
    {2048, ".Tq4KMZ", 26340, 18464},
    {4096, ".RKF", 28475, qint32(0xFFFF8011)},
};

constexpr qint32 kUnchanged = -1;

constexpr DokTypZeile kZeilen[] = {
    {19, 1, false, false, false, kUnchanged, 3}, {21, 2, false, false, false, kUnchanged, 3},
    {57, 4, true, true, false, 2048, 65536},     {72, 16, false, false, false, kUnchanged, 3},
    {137, 32, true, false, false, 2880, 3},      {315, 64, true, false, false, 576, 3},
    {544, 128, true, false, false, 2624, 3},     {1064, 256, true, false, false, 2624, 3},
    {6176, 512, true, false, false, 2624, 3},    {10272, 1024, true, false, false, 2624, 3},
    {18464, 2048, true, false, false, 2624, 3},  {qint32(0xFFFF8011), 4096, true, true, true, 2880, 3},
};

// Type 27 of ".ATD" has no row above, so it ends here too, with kind 8.
constexpr DokTypZeile kSonst = {0, 8, false, false, false, kUnchanged, 3};

}  // namespace TXDokumentArtenDetail

std::span<const DokumentArt> DokumentArten() { return TXDokumentArtenDetail::kArten; }

const DokumentArt* DokumentArtVon(qint32 knownDocument) {
    for (const DokumentArt& a : TXDokumentArtenDetail::kArten)
        if (a.knownDocument == knownDocument) return &a;
    return nullptr;
}

const DokumentArt* DokumentArtZurEndung(const QString& extension) {
    for (const DokumentArt& a : TXDokumentArtenDetail::kArten)
        if (extension.compare(QLatin1String(a.extension), Qt::CaseInsensitive) == 0) return &a;
    return nullptr;
}

DokTypZeile DokTypStandardZeile(qint32 fileType) {
    for (const DokTypZeile& z : TXDokumentArtenDetail::kZeilen)
        if (z.fileType == fileType) return z;
    DokTypZeile z = TXDokumentArtenDetail::kSonst;
    // The fallback carries the type asked for instead of its 0, so 27 comes back as 27.
    z.fileType = fileType;
    return z;
}

}  // namespace zk::textserver

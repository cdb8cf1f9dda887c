/*
 * Tells from a file's extension where its data records begin and how long each record is. Lookups
 * scan one constant table and compare the last four characters of the path, with ASCII case
 * ignored on both sides.
 */
#include "base/storage/ExtensionTable.h"

#include <array>

#include "base/records/BillOfQuantitiesRecords.h"

namespace zk::storage {

namespace ExtensionTableDetail {

// The bills of quantities and their price variants, as their record table has them.
constexpr qint16 kLV = GLTyp::kLVErsterPositionsSatz;
constexpr qint16 kLVLen = GLTyp::kLVSatzLaenge;

// Each row holds the extension with its dot, the first data record b and the record length L. Data
// starts at byte (b-1)*L: for .PRR that is 1*64 = 64, right behind the header, for .PPL 40*256 =
// 10240. The array size must follow the number of rows, since too small a size does not compile
// and too large a one leaves empty rows at the end.
constexpr std::array<DateiArt, 76> kRows{{
    {".PRR", 2, 64},   {".PVF", 21, 64},  {".PVE", 21, 64},  {".BMF", 2, 128},      {".PLT", 2, 128},
    {".PVT", 2, 128},  {".PK7", 2, 128},  {".PAF", 2, 128},  {".PBF", 2, 128},      {".ABF", 2, 128},
    {".PKF", 2, 128},  {".PDD", 2, 128},  {".ZMF", 2, 128},  {".TBV", 2, 128},      {".TBF", 2, 128},
    {".PHF", 2, 128},  {".PBD", 2, 128},  {".PBO", 2, 128},  {".TMP", 2, 128},      {".PST", 2, 128},
    {".OFF", 2, 128},  {".PSF", 2, 128},  {".LIV", 2, 128},  {".PKD", 2, 128},      {".PFS", 3, 128},
    {".PAV", 11, 128}, {".PEL", 11, 128}, {".PEF", 11, 128}, {".PSA", 21, 128},     {".Z5F", 2, 160},
    {".ZkF", 2, 162},  {".POF", 11, 192}, {".PPS", 2, 192},  {".BML", 2, 220},      {".BMM", 2, 220},
    {".BMG", 2, 220},  {".BMA", 2, 220},  {".ZMP", 2, 220},  {".ODV", 2, 246},      {".PDC", 2, 246},
    {".PDF", 2, 256},  {".PAN", 2, 256},  {".BPF", 2, 256},  {".LIF", 2, 256},      {".ADB", 2, 256},
    {".PAR", 11, 256}, {".POK", 11, 256}, {".PBU", 11, 256}, {".PZP", 11, 256},     {".PKM", 21, 256},
    {".PSG", 21, 256}, {".PSK", 21, 256}, {".PPL", 41, 256}, {".PLV", kLV, kLVLen}, {".PVR", kLV, kLVLen},
    {".ADF", 2, 384},  {".ZkI", 2, 512},  {".PHB", 2, 512},  {".PRA", 2, 512},      {".PGW", 2, 512},
    {".PBT", 11, 512}, {".ABB", 11, 512}, {".Z5A", 6, 512},  {".Z5G", 6, 512},      {".OFA", 3, 520},
    {".PKV", 21, 640}, {".PKO", 11, 768}, {".BPH", 11, 768}, {".Z5T", 6, 768},      {".Z5R", 6, 896},
    {".ADR", 3, 896},  {".Z5L", 6, 1024}, {".Z5B", 6, 1024}, {".PMF", 2, 1024},     {".RGT", 21, 1024},
    {".PAM", 2, 4096},
}};

// ASCII upper case; the extensions are plain ASCII.
QString UpperAscii(const QString& text) {
    QString out = text;
    // Only a to z change, independent of any locale; umlauts stay as they are.
    for (QChar& c : out)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
    return out;
}

}  // namespace ExtensionTableDetail

// The span points at constant static data and stays valid for the whole run.
std::span<const DateiArt> ExtensionTable() { return ExtensionTableDetail::kRows; }

std::optional<DateiArt> LookupExtension(const QString& path) {
    // right(4) would return a shorter path whole, so such paths are turned away first.
    if (path.size() < 4) return std::nullopt;
    const QString ext = ExtensionTableDetail::UpperAscii(path.right(4));
    // The rows are folded too, because .ZkF and .ZkI are spelled with a small k and would
    // otherwise never match the folded path.
    for (const DateiArt& row : ExtensionTableDetail::kRows)
        if (ExtensionTableDetail::UpperAscii(QString::fromLatin1(row.extension)) == ext) return row;
    return std::nullopt;
}

}  // namespace zk::storage

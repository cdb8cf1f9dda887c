// The pick lists of the address-printing windows: the array viewer over the
// branch directory or the country table, its first row padded to give the
// columns their widths. The chosen row's cells, or nothing when cancelled
// or when there is nothing to choose from.
#pragma once

#include <QStringList>

#include <optional>

class ADRV3Cls;

namespace ListenWahl {

// Number and name of the chosen branch.
std::optional<QStringList> Branche(const ADRV3Cls& adr);
// Code and name of the chosen country (names in the interface language).
std::optional<QStringList> Land(const ADRV3Cls& adr);

}  // namespace ListenWahl

/*
 * Keeps one constant row per printable document kind and finds a row by its kind number with a
 * linear search.
 */
#include "docprint/core/DruckArten.h"

namespace DruckArtenDetail {

namespace A = modZk4_01::DokumentArt;

constexpr zk::docprint::DruckArt kArten[] = {
    {A::Anbot, "Anbote", {300, 1170, 1460, 0}, 1, "KdNr", nullptr},
    {A::Rechnung, "Rechnungen", {300, 1120, 1430, 0}, 5, "KdNr", "LKdNr"},
    {A::Bestellung, "Bestellungen", {300, 1170, 1460, 0}, 3, "KdNr", "LKdNr"},
    {A::Lieferschein, "Lieferscheine", {300, 1350, 0, 0}, 4, "EKdNr", nullptr},
    {A::Auftrag, "Aufträge", {300, 1170, 1460, 0}, 2, "KdNr", nullptr},
};

}  // namespace DruckArtenDetail

namespace zk::docprint {

const DruckArt* DruckArtVon(qint16 art) {
    // The pointer leads into the static table, so it stays valid for the whole run and the caller
    // must not free it.
    for (const DruckArt& a : DruckArtenDetail::kArten)
        if (a.art == art) return &a;
    return nullptr;
}

}  // namespace zk::docprint

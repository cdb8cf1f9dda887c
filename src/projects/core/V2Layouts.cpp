#include "projects/core/V2Layouts.h"

#include "base/records/DocumentRecords.h"

namespace V2Layouts {

namespace V2LayoutsDetail {

// clang-format off
constexpr V2Feld kAnbote[] = {
    {'T', 0, 10, 0, 10},     {'T', 10, 40, 10, 40},   {'T', 50, 10, 50, 10},
    {'T', 60, 30, 60, 40},   {'T', 90, 30, 100, 40},  {'T', 120, 30, 140, 40},
    {'T', 150, 30, 180, 40}, {'T', 180, 7, 220, 7},   {'T', 187, 30, 227, 40},
    {'T', 217, 30, 267, 40}, {'T', 247, 10, 307, 10}, {'N', 257, 4, 317, 4},
    {'T', 261, 15, 321, 15}, {'N', 276, 56, 336, 56}, {'T', 332, 10, 392, 10},
    {'N', 342, 8, 402, 8},   {'T', 350, 4, 410, 4},   {'N', 354, 4, 414, 4},
};

constexpr V2Feld kRechnungen[] = {
    {'T', 0, 10, 0, 10},     {'T', 10, 40, 10, 40},   {'T', 50, 10, 50, 10},
    {'T', 60, 12, 60, 12},   {'T', 72, 30, 72, 40},   {'T', 102, 30, 112, 40},
    {'T', 132, 30, 152, 40}, {'T', 162, 30, 192, 40}, {'T', 192, 7, 232, 7},
    {'T', 199, 30, 239, 40}, {'T', 229, 30, 279, 40}, {'T', 259, 10, 319, 10},
    {'T', 269, 30, 329, 40}, {'T', 299, 30, 369, 40}, {'T', 329, 30, 409, 40},
    {'T', 359, 30, 449, 40}, {'T', 389, 7, 489, 7},   {'T', 396, 30, 496, 40},
    {'T', 426, 30, 536, 40}, {'T', 456, 10, 576, 10}, {'N', 466, 8, 586, 8},
    {'T', 474, 15, 594, 15}, {'N', 489, 32, 609, 32}, {'T', 521, 10, 641, 10},
    {'N', 531, 34, 651, 34}, {'N', 565, 30, 685, 30}, {'T', 595, 10, 715, 10},
    {'T', 605, 2, 725, 2},   {'N', 607, 4, 727, 4},   {'T', 611, 2, 731, 2},
    {'T', 613, 2, 733, 2},   {'T', 615, 20, 735, 20}, {'N', 635, 4, 755, 4},
};

constexpr V2Feld kBestellungen[] = {
    {'T', 0, 10, 0, 10},     {'T', 10, 40, 10, 40},   {'T', 50, 10, 50, 10},
    {'T', 60, 30, 60, 40},   {'T', 90, 30, 100, 40},  {'T', 120, 30, 140, 40},
    {'T', 150, 30, 180, 40}, {'T', 180, 7, 220, 7},   {'T', 187, 30, 227, 40},
    {'T', 217, 30, 267, 40}, {'T', 247, 10, 307, 10}, {'T', 257, 12, 317, 12},
    {'T', 269, 30, 329, 40}, {'T', 299, 30, 369, 40}, {'T', 329, 30, 409, 40},
    {'T', 359, 30, 449, 40}, {'T', 389, 7, 489, 7},   {'T', 396, 30, 496, 40},
    {'T', 426, 30, 536, 40}, {'T', 456, 10, 576, 10}, {'T', 466, 12, 586, 12},
    {'T', 478, 30, 598, 40}, {'T', 508, 30, 638, 40}, {'T', 538, 30, 678, 40},
    {'T', 568, 30, 718, 40}, {'T', 598, 7, 758, 7},   {'T', 605, 30, 765, 40},
    {'T', 635, 30, 805, 40}, {'T', 665, 10, 845, 10}, {'N', 675, 8, 855, 8},
    {'T', 683, 15, 863, 15}, {'T', 698, 15, 878, 15}, {'N', 713, 32, 893, 32},
    {'T', 745, 10, 925, 10}, {'N', 755, 32, 935, 32},
};

constexpr V2Feld kLieferscheine[] = {
    {'T', 0, 10, 0, 10},     {'T', 10, 10, 10, 10},   {'T', 20, 30, 20, 40},
    {'T', 50, 30, 60, 40},   {'T', 80, 30, 100, 40},  {'T', 110, 30, 140, 40},
    {'T', 140, 7, 180, 7},   {'T', 147, 30, 187, 40}, {'T', 177, 30, 227, 40},
    {'T', 207, 10, 267, 10}, {'T', 217, 30, 277, 40}, {'T', 247, 30, 317, 40},
    {'T', 277, 30, 357, 40}, {'T', 307, 30, 397, 40}, {'T', 337, 7, 437, 7},
    {'T', 344, 30, 444, 40}, {'T', 374, 30, 484, 40}, {'T', 404, 10, 524, 10},
    {'T', 414, 30, 534, 40}, {'T', 444, 30, 574, 40}, {'T', 474, 30, 614, 40},
    {'T', 504, 30, 654, 40}, {'T', 534, 7, 694, 7},   {'T', 541, 30, 701, 40},
    {'T', 571, 30, 741, 40}, {'N', 601, 4, 781, 4},   {'T', 605, 10, 785, 10},
    {'T', 615, 10, 795, 10}, {'N', 625, 8, 805, 8},   {'T', 633, 10, 813, 10},
    {'T', 643, 10, 823, 10}, {'T', 653, 4, 833, 4},
};

constexpr V2Feld kTermine[] = {
    {'T', 0, 10, 0, 10},     {'T', 10, 10, 10, 10},   {'T', 20, 30, 20, 40},
    {'T', 50, 30, 60, 40},   {'-', -1, 0, 100, 40},   {'T', 80, 30, 140, 40},
    {'T', 110, 30, 180, 40}, {'T', 140, 7, 220, 7},   {'T', 147, 30, 227, 40},
    {'-', -1, 0, 267, 40},   {'T', 177, 30, 307, 40}, {'T', 207, 30, 347, 40},
    {'N', 237, 4, 387, 4},   {'N', 241, 8, 391, 8},   {'T', 249, 20, 399, 20},
    {'N', 269, 8, 419, 8},   {'T', 277, 30, 427, 30}, {'T', 307, 30, 457, 30},
    {'T', 337, 30, 487, 50}, {'N', 367, 4, 537, 4},
};
// clang-format on

template <class Kopf, void (*Leeren)(Kopf&)>
QByteArray Leer() {
    Kopf k;
    Leeren(k);
    return k.toBytes();
}

constexpr V2Art kArten[] = {
    {".ZFA", ".Z3A", ".Z5A", 512, 512, "Konvertiere ANBOTE...", kAnbote,
     &Leer<GLTyp::AnbotKopf, &modZk4_01::AnbotKopfLeeren>},
    {".ZFR", ".Z3R", ".Z5R", 640, 896, "Konvertiere RECHNUNGEN...", kRechnungen,
     &Leer<GLTyp::RechnungKopf, &modZk4_01::RechnungKopfLeeren>},
    {".ZFB", ".Z3B", ".Z5B", 800, 1024, "Konvertiere BESTELLUNGEN...", kBestellungen,
     &Leer<GLTyp::BestellungKopf, &modZk4_01::BestellungKopfLeeren>},
    {".ZFL", ".Z3L", ".Z5L", 768, 1024, "Konvertiere LIEFERSCHEINE...", kLieferscheine,
     &Leer<GLTyp::LieferscheinKopf, &modZk4_01::LieferscheinKopfLeeren>},
    {".ZFT", ".Z3T", ".Z5T", 768, 768, "Konvertiere TERMINE...", kTermine,
     &Leer<GLTyp::TerminKopf, &modZk4_01::TerminKopfLeeren>},
};

}  // namespace V2LayoutsDetail

std::span<const V2Art> Arten() { return V2LayoutsDetail::kArten; }

QByteArray Umsetzen(const V2Art& art, const QByteArray& v2) {
    QByteArray alt = v2.left(art.v2Laenge);
    if (alt.size() < art.v2Laenge) alt.append(art.v2Laenge - alt.size(), '\0');
    QByteArray neu = art.leerSatz();
    neu.resize(art.v3Laenge, '\0');
    for (const V2Feld& f : art.felder) {
        QByteArray teil = f.art == '-' ? QByteArray() : alt.mid(f.von, f.breite);
        teil.append(f.zielBreite - teil.size(), ' ');
        neu.replace(f.nach, f.zielBreite, teil);
    }
    return neu;
}

}  // namespace V2Layouts

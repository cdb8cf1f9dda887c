#include "positions/core/EingabeTasten.h"

#include "positions/core/PositionSpalten.h"

namespace zk::positions {

namespace EingabeTastenDetail {
constexpr int kShift = 1, kCtrl = 2, kAlt = 4;
}

TastenBefehl TasteAbbilden(int keyCode, int shift, bool gesperrt) {
    using enum TastenBefehl;
    namespace D = EingabeTastenDetail;
    if (keyCode == 27) return Schliessen;
    if (keyCode == 112) return Hilfe;
    if (gesperrt && keyCode != 38 && keyCode != 40 && keyCode != 13) return Gesperrt;
    switch (shift) {
        case 0:
            switch (keyCode) {
                case 13: return Weiter;
                case 9: return WeiterTab;
                case 40: return Runter;
                case 38: return Hoch;
                case 34: return SeiteRunter;
                case 33: return SeiteHoch;
                case 113: return TextSuche;
                case 117: return Markieren;
                case 118: return BlockEinfuegen;
                case 121: return Popup;
                default: return Keiner;
            }
        case D::kShift:
            switch (keyCode) {
                case 40: return Markieren;  // as F6
                case 113: return TextSuche;
                default: return Keiner;
            }
        case D::kAlt:
            switch (keyCode) {
                case 39: return WeiterTab;
                case 37: return Links;
                case 36: return Anfang;
                case 35: return Ende;
                case 45: return ZeileEinfuegen;
                case 46: return ZeileLoeschen;
                default: return Keiner;
            }
        case D::kCtrl:
            switch (keyCode) {
                case 89: return Leeren;
                case 90: return Zurueck;
                case 76: return Leerlauf;
                default: return Keiner;
            }
        default: return Keiner;
    }
}

bool TasteSetztMarke(int keyCode, int shift) {
    namespace D = EingabeTastenDetail;
    return (keyCode == 46 && shift == 0) || (keyCode == 45 && shift == D::kShift) ||
           (keyCode == 86 && shift == D::kCtrl);
}

bool KlammerBleibtOffen(TastenBefehl befehl) {
    return befehl == TastenBefehl::ZeileLoeschen || befehl == TastenBefehl::BlockEinfuegen;
}

std::optional<PopupPunkte> PopupSichtbar(int col, const QString& typ) {
    const QString t = typ.trimmed();
    PopupPunkte p;
    p.fill(true);
    if (col == Spalte::Typ) {
        for (int i = 0; i <= 3; ++i) p[size_t(i)] = false;
        return p;
    }
    if (col != Spalte::ArtNr) return std::nullopt;
    if (t.isEmpty()) {
        for (int i = 2; i <= 10; ++i) p[size_t(i)] = false;
        return p;
    }
    if (t == ZeilenTyp::Text) {
        p.fill(false);
        p[2] = true;
        return p;
    }
    return std::nullopt;
}

}  // namespace zk::positions

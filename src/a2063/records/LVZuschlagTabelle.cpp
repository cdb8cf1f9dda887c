#include "a2063/records/LVZuschlagTabelle.h"

namespace zk::a2063 {

const LVZuschlag& LVZuschlagTabelle(int eintrag) {
    const auto& t = currentProject().gLVZuschlaege;
    if (eintrag < 1 || eintrag >= static_cast<int>(t.size())) {
        static const LVZuschlag kLeer{};
        return kLeer;
    }
    return t[static_cast<size_t>(eintrag)];
}

std::optional<double> LVZuschlagSumme(std::initializer_list<qint16> indizes) {
    double summe = 0.0;
    for (const qint16 i : indizes) {
        if (i < -1 || i > 199) return std::nullopt;
        summe += LVZuschlagTabelle(i + 1).Satz;
    }
    return summe;
}

}  // namespace zk::a2063

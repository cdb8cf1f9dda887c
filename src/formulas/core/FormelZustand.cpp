#include "formulas/core/FormelZustand.h"

#include <algorithm>

namespace FreieFormel {

int FormelZustand::finde(const QString& name) const {
    if (!namen_.contains(name)) return -1;
    for (std::size_t i = 0; i < variablen_.size(); ++i)
        if (variablen_[i].name == name) return static_cast<int>(i);
    return -1;
}

// A new entry goes after every name at least as long, before every shorter one.
bool FormelZustand::speichern(const QString& name, double wert) {
    const int vorhanden = finde(name);
    if (vorhanden >= 0) {
        variablen_[static_cast<std::size_t>(vorhanden)].wert = wert;
        return true;
    }
    if (static_cast<int>(variablen_.size()) >= kMaxVariablen) return false;
    // Below the last entry whose name is at least as long.
    const auto stelle =
        std::upper_bound(variablen_.begin(), variablen_.end(), name.size(),
                         [](qsizetype laenge, const FormelVariable& v) { return laenge > v.name.size(); });
    variablen_.insert(stelle, {name, wert});
    namen_.insert(name);
    return true;
}

bool FormelZustand::loeschen(const QString& name) {
    const int i = finde(name);
    if (i < 0) return false;
    variablen_.erase(variablen_.begin() + i);
    namen_.remove(name);
    return true;
}

}  // namespace FreieFormel

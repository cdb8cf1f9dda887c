#include "formulas/core/FormelZustand.h"

#include <algorithm>

#include "formulas/core/FormelAuswertung.h"

namespace FreieFormel {

// The names are ordered by length: only those as long as `name` are compared.
int FormelZustand::finde(QStringView name) const {
    // A key over the caller's characters, for the set only.
    if (!namen_.contains(QString::fromRawData(name.data(), name.size()))) return -1;
    const auto erste =
        std::lower_bound(variablen_.begin(), variablen_.end(), name.size(),
                         [](const FormelVariable& v, qsizetype laenge) { return v.name.size() > laenge; });
    for (auto it = erste; it != variablen_.end() && it->name.size() == name.size(); ++it)
        if ((name.isEmpty() || it->name.front() == name.front()) && it->name == name)
            return static_cast<int>(it - variablen_.begin());
    return -1;
}

// A new entry goes after every name at least as long, before every shorter one.
bool FormelZustand::speichern(const QString& name, double wert) {
    const int vorhanden = finde(name);
    if (vorhanden >= 0) {
        variablen_[static_cast<std::size_t>(vorhanden)].wert = wert;
        variablen_[static_cast<std::size_t>(vorhanden)].wertText = ZahlAlsText(wert);
        return true;
    }
    if (static_cast<int>(variablen_.size()) >= kMaxVariablen) return false;
    // Below the last entry whose name is at least as long.
    const auto stelle =
        std::upper_bound(variablen_.begin(), variablen_.end(), name.size(),
                         [](qsizetype laenge, const FormelVariable& v) { return laenge > v.name.size(); });
    variablen_.insert(stelle, {name, wert, ZahlAlsText(wert)});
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

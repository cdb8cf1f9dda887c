// The take-over options of an import: the list, the option rules and the
// options built from the choice.
#include "office/core/ExImContr2Logik.h"

#include <algorithm>

namespace zk::office {

void ExImContr2Logik::Laden() {
    List1.clear();
    for (qsizetype i = 1; i < ListArray.size(); ++i)
        if (!ListArray.at(i).trimmed().isEmpty()) List1.push_back({ListArray.at(i), false});
}

void ExImContr2Logik::OptionGeklickt(int gruppe, int option) {
    if (gruppe == 0) {
        NeueImportieren = option == 0;
    } else {
        VorhandeneUnveraendert = option == 0;
        ListeAktiv = !VorhandeneUnveraendert;
    }
    OkAktiv = NeueImportieren || !VorhandeneUnveraendert;
}

void ExImContr2Logik::AlleSetzen(bool gewaehlt) {
    for (Zeile& z : List1) z.gewaehlt = gewaehlt;
}

bool ExImContr2Logik::Ok() {
    const bool eineGewaehlt =
        std::any_of(List1.begin(), List1.end(), [](const Zeile& z) { return z.gewaehlt; });
    if (!VorhandeneUnveraendert && !eineGewaehlt) return false;
    Cancel = false;
    return true;
}

UebernahmeOptionen ExImContr2Logik::Optionen(const QStringList& feldNamen) const {
    UebernahmeOptionen o;
    o.set(UebernahmeOptionen::kNeueImportieren, NeueImportieren);
    o.set(UebernahmeOptionen::kVorhandeneUnveraendert, VorhandeneUnveraendert);
    const QString marke = QStringLiteral("<==>");
    for (const Zeile& z : List1) {
        const qsizetype at = z.text.indexOf(marke);
        if (!z.gewaehlt || at < 0) continue;
        const QString name = z.text.left(at).trimmed();
        for (int n = 1; n < feldNamen.size(); ++n) {
            if (feldNamen.at(n) != name) continue;
            o.setFeld(n, true);
            break;
        }
    }
    return o;
}

}  // namespace zk::office

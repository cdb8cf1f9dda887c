#include "legends/core/LegendDispatch.h"

#include <QHash>

#include <initializer_list>

#include "legends/core/LegendPainters.h"

namespace zk::legends {

namespace {

struct Entry {
    std::initializer_list<const char*> names;
    LegendPainters painters;
};

// The measurement-sheet legends "Leg_Ambl01", "Leg_Ambl01P" and
// "Leg_Ambl01REB" are followed by the measurement-sheet footer once it is
// built; until then by nothing.
QHash<QString, LegendPainters> Build() {
    const Entry entries[] = {
        {{"Leg_Ambl01", "Leg_Ambl01P", "Leg_Ambl01REB"}, {&Leg_AR_RE, nullptr}},
        {{"Leg_Ambl02",  "Leg_Ambl02Z",   "Leg_Ambl03",  "Leg_Ambl03Q", "Leg_Ambl04",
          "Leg_AMBL_V1", "Leg_AMBL_V1_1", "Leg_AMBL_V2", "Leg_SuBl01",  "Leg_MgVgl",
          "Leg_MgAbw",   "Leg_MgArVgl",   "Leg_RE_01",   "Leg_RE_02",   "Leg_RE_03",
          "Leg_RE_04",   "Leg_RE_08",     "Leg_RE_2%",   "Leg_RE_AV",   "Leg_A2063_AMBLImport",
          "KO_Liste",    "KO_Liste_ARGE", "KO_Rech01",   "KO_Rech02",   "Leg_B2114_Exp",
          "Leg_B2114M0"},
         {&Leg_AR_RE, nullptr}},
    };
    QHash<QString, LegendPainters> table;
    for (const Entry& e : entries)
        for (const char* name : e.names) table.insert(QString::fromUtf8(name), e.painters);
    return table;
}

}  // namespace

const LegendPainters* FindLegendPainters(const QString& name) {
    static const QHash<QString, LegendPainters> table = Build();
    const auto it = table.constFind(name);
    return it == table.cend() ? nullptr : &*it;
}

}  // namespace zk::legends

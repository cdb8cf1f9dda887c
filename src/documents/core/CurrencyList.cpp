#include "documents/core/CurrencyList.h"

#include "base/core/CurrentProject.h"

namespace BIBModul01 {

void WaehrungsListe(QStringList& liste) {
    liste = QStringList{QString(),
                        QStringLiteral("EUR"),
                        QStringLiteral("BGN"),
                        QStringLiteral("CHF"),
                        QStringLiteral("CNY"),
                        QStringLiteral("CZK"),
                        QStringLiteral("DKK"),
                        QStringLiteral("GBP"),
                        QStringLiteral("HRK"),
                        QStringLiteral("HUF"),
                        QStringLiteral("JPY"),
                        QStringLiteral("NOK"),
                        QStringLiteral("PLN"),
                        QStringLiteral("RON"),
                        QStringLiteral("RUB"),
                        QStringLiteral("SEK"),
                        QStringLiteral("TRY"),
                        QStringLiteral("USD")};
}

}  // namespace BIBModul01

namespace modZk4_01 {

void WaehrungslisteLaden() { BIBModul01::WaehrungsListe(zk::currentProject().gWaehrungen); }

}  // namespace modZk4_01

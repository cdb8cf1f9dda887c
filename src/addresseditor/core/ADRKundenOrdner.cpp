#include "addresseditor/core/ADRKundenOrdner.h"

#include "base/core/AppHelper.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "documents/core/DokuSysClient.h"

namespace ADRKundenOrdnerDetail {

// Error numbers of the report: the folder could not be created / opened.
constexpr long kNichtAngelegt = 75;
constexpr long kNichtGeoeffnet = 76;

ADRKundenOrdner::Fehler Melden(long nummer, const QString& text) {
    BIBModul01::Trace1(QStringLiteral("ADRKundenOrdner"), QStringLiteral("{1}"), text, 1);
    return {nummer, text};
}

}  // namespace ADRKundenOrdnerDetail

namespace ADRKundenOrdner {

std::optional<Fehler> Oeffnen(zk::DokuSysClient& client, const QString& match,
                              const std::function<bool()>& fragen) {
    namespace D = ADRKundenOrdnerDetail;
    const QString m = match.trimmed();
    std::optional<Fehler> fehler;
    const std::optional<bool> vorhanden = client.OrdnerVorhanden(m);
    if (!vorhanden)
        fehler = D::Melden(D::kNichtGeoeffnet, zk::AppHelper::FillPlaceholders(zk::Txt(29080), {m}));
    // A question that could not be answered: opened as if the folder were there.
    bool oeffnen = !vorhanden || *vorhanden;
    if (vorhanden && !*vorhanden) {
        if (!fragen()) return fehler;
        if (!client.OrdnerAnlegen(m))
            fehler = D::Melden(D::kNichtAngelegt, zk::AppHelper::FillPlaceholders(zk::Txt(29081), {m}));
        oeffnen = true;
    }
    if (oeffnen && !client.OrdnerOeffnen(m))
        fehler = D::Melden(D::kNichtGeoeffnet, zk::AppHelper::FillPlaceholders(zk::Txt(29082), {m}));
    return fehler;
}

std::optional<Fehler> Anlegen(zk::DokuSysClient& client, const QString& match) {
    namespace D = ADRKundenOrdnerDetail;
    const QString m = match.trimmed();
    if (client.OrdnerAnlegen(m)) return std::nullopt;
    return D::Melden(D::kNichtAngelegt, zk::AppHelper::FillPlaceholders(zk::Txt(29081), {m}));
}

}  // namespace ADRKundenOrdner

/*
 * Loads a list's discount groups into a table, looks up percentages there and computes sales
 * prices. The search relies on the ascending order in which the chain was stored; nothing here
 * sorts.
 */
#include "pricelist/core/RabattGruppen.h"

#include <QStringList>

#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/Rounding.h"
#include "base/platform/Interaction.h"
#include "base/records/PriceListRecords.h"
#include "base/storage/Chains.h"
#include "pricelist/core/PreislisteDatei.h"

namespace BIBModul01 {

void RabattGruppenLaden(QList<RabattGruppe>& tabelle, qint16 zmpKanal, qint16 zmfKanal, qint32 zmfLetzter) {
    namespace P = zk::pricelist;
    constexpr int kMaxGruppen = 500;
    tabelle.clear();
    GLTyp::PLKopf kopf;
    qint16 anzahl = 0;
    QStringList zeilen;
    // A start block of 1 or less means the list has no groups.
    if (P::KopfLesen(zmpKanal, kopf) && kopf.PtrRGr > 1) {
        // Index 0 stays unused, so one more entry than the 500 groups is needed.
        zeilen = QStringList(kMaxGruppen + 1);
        QList<qint32> bloecke(kMaxGruppen + 2, 0);
        bloecke[1] = kopf.PtrRGr;
        qint16 kanal = zmfKanal;
        qint32 hoechster = zmfLetzter;
        if (!zk::ShowMessages(DB_Folgedaten(FolgedatenModus::Lesen, QString(), P::kGruppenZeile,
                                            QStringLiteral("r"), QString(), kanal, hoechster, zeilen, bloecke,
                                            anzahl)))
            anzahl = 0;
    }
    for (int i = 1; i <= anzahl; ++i) {
        const GLTyp::PLGruppe g = GLTyp::PLGruppe::fromBytes(zk::ToAnsi(zeilen.at(i)));
        tabelle.push_back({g.Nr, g.Proz});
    }
    // Number 0 can never be found, since the search rejects groups of 0 or less.
    if (tabelle.isEmpty()) tabelle.push_back({});
}

double RabattProzentSuchen(const QList<RabattGruppe>& tabelle, qint16 gruppe) {
    if (gruppe <= 0) return 0.0;
    qsizetype lo = 0;
    qsizetype hi = tabelle.size() - 1;
    while (hi >= lo) {
        const qsizetype mid = (lo + hi) / 2;
        const RabattGruppe& g = tabelle.at(mid);
        if (g.Nr == gruppe) return g.Proz;
        if (g.Nr < gruppe)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return 0.0;
}

double VKPreisBerechnen(double lohn, double sonst, double prozent) {
    double a = lohn + sonst;
    // 80 wage and 20 other at 15 percent give 85; at -10 percent they give 110.
    a = a - a / 100.0 * prozent;
    // RundenNachText with the decimals as text rounds as RundenKaufm does.
    return RundenKaufm(a, zk::currentProject().gPrLiNk);
}

}  // namespace BIBModul01

#include "addressprint/ui/ListenWahl.h"

#include "addresses/core/ADRV3Cls.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "grid/ui/Tq4ArrayViewerFrm.h"

namespace ListenWahl {

namespace {

std::optional<QStringList> Zeigen(zk::grid::WerteFeld& werte, int titel, int breite0, int breite1) {
    if (werte.zeilen.empty()) return std::nullopt;
    auto& erste = werte.zeilen.front();
    erste[0] = BIBModul01::PadRight(erste[0].toString(), breite0);
    erste[1] = BIBModul01::PadRight(erste[1].toString(), breite1);
    qint32 zeile = 1;
    qint16 ok = 0;
    FreieFormel::ArrayViewerZeigen(2, zk::Txt(titel), werte, zeile, ok);
    if (ok == 0 || zeile < 1 || zeile > static_cast<qint32>(werte.zeilen.size())) return std::nullopt;
    QStringList out;
    for (const QVariant& v : werte.zeilen[size_t(zeile - 1)]) out << v.toString().trimmed();
    return out;
}

}  // namespace

std::optional<QStringList> Branche(const ADRV3Cls& adr) {
    QList<zk::adr::AdrBranche> branchen;
    adr.GetBrNrBez(branchen);
    zk::grid::WerteFeld werte;
    for (const auto& b : branchen)
        if (!b.nr.trimmed().isEmpty()) werte.zeilen.push_back({b.nr, b.name});
    return Zeigen(werte, 6030, 10, 40);
}

std::optional<QStringList> Land(const ADRV3Cls& adr) {
    zk::grid::WerteFeld werte;
    for (const auto& l : adr.GetLänderCodeTabelle(1))
        if (!l.code.trimmed().isEmpty()) werte.zeilen.push_back({l.code, l.name, l.id3});
    return Zeigen(werte, 31270, 5, 40);
}

}  // namespace ListenWahl

#include "ui/widgets/MainWindowMemory.h"

#include <cmath>
#include <optional>

#include <QWidget>

#include "base/platform/Registry.h"
#include "ui/core/Desktop.h"
#include "ui/core/LayoutValues.h"
#include "ui/core/MainWindowPlacement.h"

namespace MainWindowMemoryDetail {

QString Schluessel(const QWidget& fenster) {
    return LayoutValues::Schluessel(fenster.objectName(), fenster.property("Tag").toString());
}

// The monitors, or the primary screen alone on a desktop that lists none.
QList<zk::Monitor> Monitore() {
    const zk::Desktop& d = zk::Desktop::current();
    QList<zk::Monitor> m = d.monitors();
    if (m.isEmpty()) {
        const QRect bildschirm(QPoint(0, 0), d.screenPixels());
        m << zk::Monitor{bildschirm, bildschirm};
    }
    return m;
}

// What the frame adds to the inner area before the window is shown, when
// the window system has not told it yet: the title bar and the borders.
QSize Rahmenzugabe() {
    const zk::Desktop& d = zk::Desktop::current();
    const int rand = d.systemMetric(32);
    return {2 * rand, d.systemMetric(4) + 2 * rand};
}

std::optional<double> Wert(const QString& key, const char* name) {
    const QVariant v =
        BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, key, QString::fromLatin1(name));
    if (!v.isValid()) return std::nullopt;
    return LayoutValues::Zahl(v.toString());
}

// The remembered normal frame in pixels; nothing when none is kept.
std::optional<QRect> GemerkterRahmen(const QString& key) {
    const zk::Desktop& d = zk::Desktop::current();
    const auto left = Wert(key, "Left"), top = Wert(key, "Top");
    const auto width = Wert(key, "Width"), height = Wert(key, "Height");
    if (!left || !top || !width || !height || *width <= 0 || *height <= 0) return std::nullopt;
    const auto px = [](double twips, double tpp) { return int(std::lround(twips / tpp)); };
    const QSize innen(px(*width, d.twipsPerPixelX()), px(*height, d.twipsPerPixelY()));
    if (innen.isEmpty()) return std::nullopt;
    return QRect(QPoint(px(*left, d.twipsPerPixelX()), px(*top, d.twipsPerPixelY())), innen + Rahmenzugabe());
}

}  // namespace MainWindowMemoryDetail

namespace BIBModul01 {

void HauptfensterPlatzieren(QWidget& fenster, QSize wunsch) {
    using namespace MainWindowMemoryDetail;
    const QString key = Schluessel(fenster);
    const QList<zk::Monitor> monitore = Monitore();
    const QSize zugabe = Rahmenzugabe();
    zk::HauptfensterPlatz platz = zk::ErsterStartPlatz(monitore, wunsch + zugabe);
    if (const std::optional<QRect> gemerkt = GemerkterRahmen(key)) {
        platz.rahmen = zk::InsSichtbare(*gemerkt, monitore);
        platz.maximiert = Wert(key, "WindowState").value_or(0) == 2;
    } else if (const std::optional<double> zustand = Wert(key, "WindowState")) {
        platz.maximiert = *zustand == 2;  // maximised ever since its first start
    }
    fenster.setWindowState(fenster.windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    fenster.move(platz.rahmen.topLeft());  // a window's position is its frame's
    fenster.resize(platz.rahmen.size() - zugabe);
    if (platz.maximiert) fenster.setWindowState(fenster.windowState() | Qt::WindowMaximized);
}

void HauptfensterMerken(const QWidget& fenster) {
    const QString key = MainWindowMemoryDetail::Schluessel(fenster);
    const zk::Desktop& d = zk::Desktop::current();
    const bool maximiert = fenster.windowState() & Qt::WindowMaximized;
    Reg_SetValue(HKEY_CURRENT_USER, key, QStringLiteral("WindowState"), QString::number(maximiert ? 2 : 0));
    // A maximised or minimised window keeps the normal frame it was left with before.
    if (fenster.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) return;
    const QPoint rahmen = fenster.frameGeometry().topLeft();
    const QSize innen = fenster.size();
    const auto text = [](double v) { return QString::number(std::llround(v)); };
    Reg_SetValue(HKEY_CURRENT_USER, key, QStringLiteral("Left"), text(rahmen.x() * d.twipsPerPixelX()));
    Reg_SetValue(HKEY_CURRENT_USER, key, QStringLiteral("Top"), text(rahmen.y() * d.twipsPerPixelY()));
    Reg_SetValue(HKEY_CURRENT_USER, key, QStringLiteral("Width"), text(innen.width() * d.twipsPerPixelX()));
    Reg_SetValue(HKEY_CURRENT_USER, key, QStringLiteral("Height"), text(innen.height() * d.twipsPerPixelY()));
}

}  // namespace BIBModul01

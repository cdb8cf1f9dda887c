/*
 * Checks an address's scheme and its required part before the desktop sees it, so that file paths
 * and other schemes are refused with false.
 */
#include "quickmenu/core/DesktopOpener.h"

#include <QDesktopServices>

namespace zk {

bool IstErlaubteAdresse(const QUrl& url) {
    if (!url.isValid()) return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == u"mailto") return !url.path().isEmpty();
    return (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

bool DesktopOpener::open(const QUrl& url) {
    if (!IstErlaubteAdresse(url)) return false;
    return QDesktopServices::openUrl(url);
}

}  // namespace zk

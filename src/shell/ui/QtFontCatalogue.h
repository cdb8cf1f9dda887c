// The desktop's fonts for the start-up checks.
#pragma once

#include "shell/core/StartupChecks.h"

namespace zk {

class QtFontCatalogue : public FontCatalogue {
public:
    QString resolvedFamily(const QString& requested) const override;
    QStringList families() const override;
};

}  // namespace zk

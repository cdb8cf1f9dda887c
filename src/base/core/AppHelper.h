// The application helper: fills numbered placeholders and keeps the
// maker-internal mode flag and the program and temporary folders.
#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include "base/core/ProcessWide.h"

namespace zk {

class AppHelper {
public:
    // Replaces "{1}".."{5}" in `format` by the text forms of `values` (value i for
    // "{i}"); a placeholder without a value becomes empty text.
    static QString FillPlaceholders(const QString& format, const QVariantList& values);

    // The text form of one value as the placeholder filler writes it: numbers
    // with "." as decimal point, dates "dd.MM.yyyy", date-times
    // "dd.MM.yyyy hh:mm:ss", Booleans as "Wahr"/"Falsch".
    static QString ValueText(const QVariant& value);

    // Replaces every occurrence of `what` in `text` by `with`.
    static QString Replace(const QString& text, const QString& what, const QString& with);

    bool internModus = false;
    QString programPath;
    QString tempPath;

    static AppHelper& current() { return ProcessWide<AppHelper>::get(); }
};

}  // namespace zk

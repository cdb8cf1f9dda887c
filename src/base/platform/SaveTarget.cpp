#include "base/platform/SaveTarget.h"

#include <QDir>
#include <QFileInfo>

#include "base/core/TextCatalogue.h"

namespace zk {

std::optional<QString> SaveTarget(const QString& chosen, const QString& written, Interaction& ui) {
    if (QFileInfo(written).absoluteFilePath() == QFileInfo(chosen).absoluteFilePath()) return written;
    if (!QFileInfo::exists(written)) return written;
    const QString text = Txt(99040).replace(QStringLiteral("{1}"), QDir::toNativeSeparators(written));
    const int antwort = ui.messageBox(
        {text, QString(), MsgStyle::vbQuestion | MsgStyle::vbYesNo | MsgStyle::vbDefaultButton2});
    if (antwort != MsgAnswer::vbYes) return std::nullopt;
    return written;
}

QString WithEnding(const QString& chosen, const QString& ending) {
    if (chosen.endsWith(ending, Qt::CaseInsensitive)) return chosen;
    return chosen + ending;
}

}  // namespace zk

/*
 * Settles, before a save, which file it writes and whether that can work. WithEnding forms the
 * written name from the chosen one, SaveTarget asks before a file the chooser did not ask about is
 * replaced, and NotWritable tries the disk and returns the message to show. An empty result means
 * opposite things: from SaveTarget the user declined, from NotWritable nothing stands in the way.
 */
#include "base/platform/SaveTarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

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

std::optional<QString> NotWritable(const QString& written) {
    const QFileInfo info(written);
    if (info.exists()) {
        QFile datei(written);
        // Append mode leaves the existing content untouched; a folder of that name fails isFile()
        // and gets the message too.
        if (info.isFile() && datei.open(QIODevice::ReadWrite | QIODevice::Append)) return std::nullopt;
        return Txt(99042).replace(QStringLiteral("{1}"), QDir::toNativeSeparators(info.absoluteFilePath()));
    }
    // A file made and removed again: a folder that is missing, read-only or
    // on a medium that takes nothing says so, whatever the rights say.
    QTemporaryFile probe(QDir(info.absolutePath()).filePath(QStringLiteral(".zk-probe-XXXXXX")));
    if (probe.open()) return std::nullopt;
    return Txt(99041).replace(QStringLiteral("{1}"), QDir::toNativeSeparators(info.absolutePath()));
}

QString WithEnding(const QString& chosen, const QString& ending) {
    if (chosen.endsWith(ending, Qt::CaseInsensitive)) return chosen;
    return chosen + ending;
}

}  // namespace zk

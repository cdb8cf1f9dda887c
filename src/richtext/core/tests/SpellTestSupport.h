// A small Hunspell dictionary written by the tests: a handful of German
// words in UTF-8, with one replacement rule so that suggestions are sure.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <memory>

#include "richtext/core/SpellChecker.h"

namespace SpellTest {

inline void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

// Writes "klein.aff" and "klein.dic" into `folder` and opens them.
inline std::unique_ptr<zk::richtext::SpellChecker> SmallDictionary(const QString& folder) {
    const QString aff = QDir(folder).filePath(QStringLiteral("klein.aff"));
    const QString dic = QDir(folder).filePath(QStringLiteral("klein.dic"));
    Write(aff, "SET UTF-8\nTRY esianrtolcdugmphbyfvkwzäöüß\nREP 1\nREP ie ei\n");
    Write(dic, QStringLiteral("8\nHaus\nTür\nStraße\nDach\nBaustelle\nLieferung\nfrei\nmit\n").toUtf8());
    return zk::richtext::OpenHunspell(aff, dic);
}

}  // namespace SpellTest

/*
 * Fills a hash from number to text out of the embedded resource when a catalogue is constructed,
 * and answers lookups from it. Loading adds to the entries already held instead of clearing them,
 * and a resource that cannot be opened adds none, so lookups then give the bracketed placeholder.
 */
#include "base/core/TextCatalogue.h"

#include <QFile>

// Resources of a static library must be registered by hand, outside any namespace.
static void zkTextCatalogueInitResource() { Q_INIT_RESOURCE(texts); }

namespace zk {

TextCatalogue::TextCatalogue() {
    zkTextCatalogueInitResource();
    QFile file(QStringLiteral(":/texts/de.txt"));
    if (file.open(QIODevice::ReadOnly)) load(QString::fromUtf8(file.readAll()));
}

void TextCatalogue::load(const QString& content) {
    const QStringList lines = content.split(u'\n');
    for (QString line : lines) {
        if (line.endsWith(u'\r')) line.chop(1);
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const qsizetype tab = line.indexOf(u'\t');
        // Skips a line without a tab as well as one that starts with it, since neither has a
        // number.
        if (tab <= 0) continue;
        bool ok = false;
        const int number = line.left(tab).trimmed().toInt(&ok);
        if (!ok) continue;
        QString text = line.mid(tab + 1);
        text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        texts_.insert(number, text);
    }
}

QString TextCatalogue::text(int number) const {
    const auto it = texts_.constFind(number);
    if (it != texts_.constEnd()) return *it;
    return QStringLiteral("[Text %1]").arg(number);
}

}  // namespace zk

/*
 * Turns a picture text into the canonical path of an image file, or refuses it with a reason. The
 * checks run from the cheap ones on the text to those that touch the disk and open the image.
 */
#include "legends/core/LegendPicture.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace zk::legends {

namespace {

std::optional<QString> Refuse(QString* why, const QString& reason) {
    // `why` may be null; it is written on refusal only.
    if (why) *why = reason;
    return std::nullopt;
}

}  // namespace

std::optional<QString> AcceptedPicture(const QString& text, const QString& exePf, QString* why) {
    // Each text starts with an empty string, so an empty folder needs its own test.
    if (exePf.isEmpty() || !text.startsWith(exePf))
        return Refuse(why, QStringLiteral("nicht im Programmordner"));
    const QString name = text.mid(exePf.size()).trimmed();
    // `exePf` has to end in its separator: otherwise the rest would be "/logo.png" and fail here.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.size() > kMaxPictureName)
        return Refuse(why, QStringLiteral("kein einfacher Dateiname"));
    const QString folder = QFileInfo(exePf).canonicalFilePath();
    const QFileInfo info(QDir(exePf).filePath(name));
    if (folder.isEmpty() || !info.exists()) return Refuse(why, QStringLiteral("fehlt"));
    const QString real = info.canonicalFilePath();
    // Links are resolved first, so a link in the folder that leads elsewhere, even to a subfolder,
    // is refused.
    if (real.isEmpty() || QFileInfo(real).absolutePath() != folder)
        return Refuse(why, QStringLiteral("führt aus dem Programmordner"));
    const QFileInfo target(real);
    if (!target.isFile()) return Refuse(why, QStringLiteral("keine Datei"));
    if (target.size() > kMaxPictureBytes) return Refuse(why, QStringLiteral("zu groß"));
    QImageReader reader(real);
    // A format that does not report its size gives an invalid one and is refused too.
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid()) return Refuse(why, QStringLiteral("kein Bild"));
    if (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)
        return Refuse(why, QStringLiteral("zu groß"));
    return real;
}

}  // namespace zk::legends

// The window gallery's files: per zoom a folder of pictures and a list of
// the windows with their pictures and audit findings, and one index page
// over all zooms.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace zk::test {

struct GalleryEntry {
    QString window;        // the gallery name
    QStringList pictures;  // file names inside the zoom's folder
    QStringList findings;
};

// The folder of one zoom below `dir` ("zoom-1.2").
QString ZoomFolder(const QString& dir, double zoom);
// Draws `window` to "<folder>/<name><suffix>.png"; the file name.
QString SavePicture(QWidget& window, const QString& folder, const QString& name, const QString& suffix = {});
// Writes and reads the list of one zoom's folder.
void WriteList(const QString& folder, const std::vector<GalleryEntry>& entries);
std::vector<GalleryEntry> ReadList(const QString& folder);
// Writes "<dir>/index.html" over the zooms' lists; false when it cannot.
bool WriteIndex(const QString& dir, const std::vector<double>& zooms);

}  // namespace zk::test

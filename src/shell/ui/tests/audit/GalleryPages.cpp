/*
 * Keeps the audit's results on disk, one folder per zoom, and joins them into a single HTML page.
 * SavePicture returns bare file names, which travel in a GalleryEntry through WriteList into
 * windows.txt. WriteIndex takes nothing from memory but the zooms and gets the entries back
 * through ReadList, so the lists have to be written before the index.
 */
#include "shell/ui/tests/audit/GalleryPages.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QPixmap>
#include <QTextStream>
#include <QWidget>

namespace GalleryPagesDetail {

// Keeps ASCII letters and digits and turns the rest into an underscore, so "Grid/Main 2" becomes
// "Grid_Main_2". The result serves both as file name and as HTML id.
QString FileName(const QString& name) {
    QString out;
    for (const QChar c : name) out += c.unicode() < 128 && c.isLetterOrNumber() ? c : QChar(u'_');
    return out;
}

// One line per window: name, pictures and findings separated by tabs, the
// items of a field by "|" (neither occurs in names or findings).
QString Field(const QStringList& items) {
    QStringList clean;
    // A line break inside a finding would split the window's record in two when ReadList goes line
    // by line.
    for (QString s : items) clean << s.replace(u'\t', u' ').replace(u'|', u'/').replace(u'\n', u' ');
    return clean.join(u'|');
}

}  // namespace GalleryPagesDetail

namespace zk::test {

QString ZoomFolder(const QString& dir, double zoom) {
    // One decimal is kept, so 1 gives "zoom-1.0"; zooms must differ in that decimal to get folders
    // of their own. WriteIndex builds the same name for its links.
    return dir + QStringLiteral("/zoom-") + QString::number(zoom, 'f', 1);
}

QString SavePicture(QWidget& window, const QString& folder, const QString& name, const QString& suffix) {
    QDir().mkpath(folder);
    const QString file = GalleryPagesDetail::FileName(name) + suffix + QStringLiteral(".png");
    window.grab().save(folder + u'/' + file);
    return file;
}

void WriteList(const QString& folder, const std::vector<GalleryEntry>& entries) {
    QDir().mkpath(folder);
    QFile f(folder + QStringLiteral("/windows.txt"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    QTextStream out(&f);
    for (const GalleryEntry& e : entries)
        out << GalleryPagesDetail::Field({e.window}) << u'\t' << GalleryPagesDetail::Field(e.pictures)
            << u'\t' << GalleryPagesDetail::Field(e.findings) << u'\n';
}

std::vector<GalleryEntry> ReadList(const QString& folder) {
    std::vector<GalleryEntry> out;
    QFile f(folder + QStringLiteral("/windows.txt"));
    if (!f.open(QIODevice::ReadOnly)) return out;
    QTextStream in(&f);
    while (!in.atEnd()) {
        // Empty parts are kept, so a window without findings still yields three fields.
        const QStringList fields = in.readLine().split(u'\t');
        if (fields.size() < 3) continue;
        // Splitting an empty string would give one empty item, which the index would show as a
        // blank finding.
        const auto items = [](const QString& s) { return s.isEmpty() ? QStringList() : s.split(u'|'); };
        out.push_back({fields[0], items(fields[1]), items(fields[2])});
    }
    return out;
}

bool WriteIndex(const QString& dir, const std::vector<double>& zooms) {
    // The map sorts by name; this list keeps the order in which the windows first appear across
    // the zooms.
    QStringList order;
    QMap<QString, QMap<double, GalleryEntry>> table;
    for (double zoom : zooms)
        for (const GalleryEntry& e : ReadList(ZoomFolder(dir, zoom))) {
            if (!order.contains(e.window)) order << e.window;
            table[e.window][zoom] = e;
        }
    QFile f(dir + QStringLiteral("/index.html"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QTextStream out(&f);
    out << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Window gallery</title>\n"
           "<style>body{font-family:sans-serif} td{vertical-align:top;padding:6px} "
           "img{border:1px solid #888;margin:2px;max-width:640px} .fail{color:#b00}</style></head><body>\n"
           "<h1>Window gallery</h1>\n<p>Every window of the program at each zoom, with what the layout "
           "audit found.</p>\n<table>\n<tr><th>Window</th>";
    for (double zoom : zooms) out << "<th>Zoom " << QString::number(zoom, 'f', 1) << "</th>";
    out << "</tr>\n";
    for (const QString& window : order) {
        out << "<tr><td id=\"" << GalleryPagesDetail::FileName(window) << "\">" << window.toHtmlEscaped()
            << "</td>";
        for (double zoom : zooms) {
            out << "<td>";
            // A window absent at this zoom gives a default entry and so an empty cell, which keeps
            // the columns aligned.
            const GalleryEntry e = table[window].value(zoom);
            const QString sub = QStringLiteral("zoom-") + QString::number(zoom, 'f', 1) + u'/';
            for (const QString& p : e.pictures)
                out << "<a href=\"" << sub << p << "\"><img src=\"" << sub << p << "\"></a>";
            for (const QString& finding : e.findings)
                out << "<div class=\"fail\">" << finding.toHtmlEscaped() << "</div>";
            out << "</td>";
        }
        out << "</tr>\n";
    }
    out << "</table></body></html>\n";
    return true;
}

}  // namespace zk::test

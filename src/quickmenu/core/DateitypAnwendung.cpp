/*
 * Finds the command that starts the desktop's default application for a file type by reading the
 * desktop's key files directly. An extension is turned into MIME names, each name is looked up in
 * a ranked series of association lists, and the desktop ids found there are resolved to an entry
 * whose Exec value gives program and arguments. An empty list means "not found", on which the
 * calling step tries its next candidate; no state is kept between calls.
 */
#include "quickmenu/core/DateitypAnwendung.h"

#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

namespace DateitypAnwendungDetail {

// The value of `key` in `section` of a desktop-style key file; empty when missing.
QString Wert(const QString& datei, const QString& section, const QString& key) {
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QString aktuell;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.startsWith(u'[')) {
            aktuell = line.mid(1, line.size() - 2);
            continue;
        }
        if (aktuell != section) continue;
        const int gleich = line.indexOf(u'=');
        // The first match in the section wins. Only the first "=" separates, so "Exec=app
        // --mode=x" gives "app --mode=x".
        if (gleich > 0 && line.left(gleich).trimmed() == key) return line.mid(gleich + 1).trimmed();
    }
    return {};
}

// The command line of a desktop entry's Exec value, its field codes removed
// ("%f", "%U", ... stand for files, which are not given here; "%%" is "%").
QStringList ExecOhneFelder(const QString& exec) {
    QStringList teile;
    for (const QString& teil : QProcess::splitCommand(exec)) {
        // Only a part that is a field code by itself is dropped: "app --new %U" gives "app",
        // "--new".
        if (teil.size() == 2 && teil.startsWith(u'%') && teil != u"%%") continue;
        QString t = teil;
        t.replace(QStringLiteral("%%"), QStringLiteral("%"));
        teile << t;
    }
    return teile;
}

QStringList EintragBefehl(const QString& id, const QStringList& anwendungsOrdner) {
    for (const QString& ordner : anwendungsOrdner) {
        // Desktop ids name subfolders with "-": "kde-foo.desktop" may live in "kde/foo.desktop".
        for (const QString& name : {id, QString(id).replace(u'-', u'/')}) {
            const QString datei = ordner + u'/' + name;
            if (!QFile::exists(datei)) continue;
            if (Wert(datei, QStringLiteral("Desktop Entry"), QStringLiteral("Hidden")) == u"true") continue;
            const QStringList befehl =
                ExecOhneFelder(Wert(datei, QStringLiteral("Desktop Entry"), QStringLiteral("Exec")));
            // An entry without a usable Exec value does not end the search; the other spelling and
            // the later folders still get their turn.
            if (!befehl.isEmpty()) return befehl;
        }
    }
    return {};
}

}  // namespace DateitypAnwendungDetail

namespace zk::DateitypAnwendung {

QStringList Befehl(const QString& mimeType, const QStringList& configOrdner,
                   const QStringList& anwendungsOrdner) {
    using namespace DateitypAnwendungDetail;
    if (mimeType.isEmpty()) return {};
    struct Liste {
        QString datei;
        QString section;
    };
    std::vector<Liste> listen;
    for (const QString& o : configOrdner)
        listen.push_back({o + QStringLiteral("/mimeapps.list"), QStringLiteral("Default Applications")});
    for (const QString& o : anwendungsOrdner) {
        listen.push_back({o + QStringLiteral("/mimeapps.list"), QStringLiteral("Default Applications")});
        listen.push_back({o + QStringLiteral("/defaults.list"), QStringLiteral("Default Applications")});
    }
    // The caches come after the lists of all folders because they only name applications able to
    // open a type, not the chosen default. For folders A and B the cache of A is read after
    // defaults.list of B.
    for (const QString& o : anwendungsOrdner)
        listen.push_back({o + QStringLiteral("/mimeinfo.cache"), QStringLiteral("MIME Cache")});
    for (const Liste& l : listen) {
        // A value may name several ids, "a.desktop;b.desktop;", in order of preference; an id
        // whose entry is gone falls through to the next.
        for (const QString& id : Wert(l.datei, l.section, mimeType).split(u';', Qt::SkipEmptyParts)) {
            const QStringList befehl = EintragBefehl(id.trimmed(), anwendungsOrdner);
            if (!befehl.isEmpty()) return befehl;
        }
    }
    return {};
}

QStringList BefehlFuerEndung(const QString& extension) {
    const QMimeType typ =
        QMimeDatabase().mimeTypeForFile(QStringLiteral("x") + extension, QMimeDatabase::MatchExtension);
    // An unknown extension yields the general binary type, whose application would have nothing to
    // do with the file.
    if (!typ.isValid() || typ.isDefault()) return {};
    // The desktop may list the type under one of its other names ("text/rtf").
    const QStringList config = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    const QStringList anwendungen = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    // The type's own name goes through every list before an alias is tried.
    for (const QString& name : QStringList{typ.name()} + typ.aliases()) {
        const QStringList befehl = Befehl(name, config, anwendungen);
        if (!befehl.isEmpty()) return befehl;
    }
    return {};
}

}  // namespace zk::DateitypAnwendung

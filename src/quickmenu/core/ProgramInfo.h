// The content of the program information window without widgets: the six
// lines of version data and their printout.
#pragma once

#include <QDateTime>
#include <QString>

namespace zk {

struct ProgramInfoZeile {
    QString caption;  // L1
    QString value;    // L2
    int tabs = 1;     // tabs between caption and value in the printout
};

class ProgramInfo {
public:
    // Lines 4..9 of the window (index 0..5).
    static ProgramInfoZeile Zeile(int index);
    static QString RechtsHinweis();
    // The build's version: major, minor, revision.
    static int Major();
    static int Minor();
    static int Revision();
    // "7.02.648" followed by three blanks and the program file's date and time in brackets.
    static QString VersionsZeile(const QDateTime& dateiZeit);
    // The running program file's last change; invalid when unknown.
    static QDateTime ProgrammDateiZeit();

    // The upper 16 bits, ".", the lower 16 bits in `format` ("0", "000").
    static QString VersionsPaar(quint32 wort, const QString& format);
    // The file version of `datei`; "Keine Versionsinformation verfügbar" for
    // every file but the running program's, which has the build's version.
    static QString DateiVersionText(const QString& datei);
};

}  // namespace zk

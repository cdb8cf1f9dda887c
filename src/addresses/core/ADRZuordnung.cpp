/*
 * Reads one section of the assignment file anew on each call; nothing is kept between calls. The
 * three table functions first ask Zeilenzahl for the number of lines and then fetch them one at a
 * time through Zeile, taking field 0 as the caption and the rest as the choices.
 */
#include "addresses/core/ADRZuordnung.h"

#include "base/core/IniLesen.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"

namespace ADRZuordnung {

int Zeilenzahl(const QString& file, const QString& section) {
    const QString text =
        zk::QPTrim(BIBModul01::IniLesen(section, QStringLiteral("Anzahlzeilen"), QString(), file).toString());
    if (text.isEmpty()) return 0;
    bool ok = false;
    int n = text.toInt(&ok);
    if (!ok || n < 0) return 0;
    if (n > 10) {
        zk::MsgBox(zk::Txt(40535), zk::MsgStyle::vbCritical | zk::MsgStyle::vbOKOnly, zk::Txt(780));
        n = 10;
    }
    return n;
}

QStringList Zeile(const QString& file, const QString& section, int c) {
    // The number is padded to two digits: c = 3 reads key "Z03", c = 10 reads "Z10".
    const QString key = QStringLiteral("Z%1").arg(c, 2, 10, QLatin1Char('0'));
    // The split keeps empty parts, so even a missing key gives one empty field and at(0) is valid
    // for the callers.
    return zk::QPTrim(BIBModul01::IniLesen(section, key, QString(), file).toString()).split(QLatin1Char('|'));
}

int GetZuordBez(const QString& file, const QString& section, QStringList& bez) {
    if (!zk::Exist(file)) return -1;
    const int n = Zeilenzahl(file, section);
    if (n == 0) return 0;
    // One element more than there are lines, so that line c sits at index c; element 0 stays
    // empty.
    bez = QStringList(n + 1);
    for (int c = 1; c <= n; ++c) bez[c] = zk::QPRTrim(Zeile(file, section, c).at(0));
    return n;
}

void GetZuordWahl(const QString& file, const QString& section, const QString& zuBez, QStringList& wahl) {
    const int n = Zeilenzahl(file, section);
    for (int c = 1; c <= n; ++c) {
        const QStringList fields = Zeile(file, section, c);
        if (zk::QPRTrim(fields.at(0)) != zuBez) continue;
        // The empty element in front makes the index equal to the flag value: "Art|neu|alt" gives
        // wahl[1] = "neu" and wahl[2] = "alt".
        wahl = QStringList{QString()} + fields.mid(1);
        return;
    }
}

QList<ZuordZeile> GetZuordTab(const QString& file, const QString& section) {
    QList<ZuordZeile> out;
    const int n = Zeilenzahl(file, section);
    for (int c = 1; c <= n; ++c) {
        const QStringList fields = Zeile(file, section, c);
        out.push_back({fields.at(0), fields.mid(1)});
    }
    return out;
}

}  // namespace ADRZuordnung

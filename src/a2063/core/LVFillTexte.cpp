// The texts of an exported entry.
#include "a2063/core/LVFillTexte.h"

namespace zk::a2063 {

// Fills empty gap tags in the texts of an entry. LueckenPunkteSetzen changes the text it is given,
// while BieterLueckenFuellen works on a copy and returns it.
bool LueckenPunkteSetzen(QString& text) {
    const qsizetype vorher = text.size();
    text.replace(QStringLiteral("<blo />"), QStringLiteral("<blo> .......... </blo>"));
    // The replacement is longer than the tag, so an unchanged length means that nothing was found.
    return text.size() != vorher;
}

QString BieterLueckenFuellen(const QString& text) {
    QString t = text;
    const QString auf = QStringLiteral("<bl>"), zu = QStringLiteral("</bl>");
    qsizetype ab = 0;
    for (;;) {
        const qsizetype start = t.indexOf(auf, ab);
        if (start < 0) break;
        const qsizetype s = start + auf.size();  // after its ">"
        const qsizetype ende = t.indexOf(zu, s);
        // A gap that is never closed ends the search, and the rest of the text stays as it is.
        if (ende < 0) break;
        const QString inhalt = t.mid(s, ende - s);
        if (inhalt.trimmed().isEmpty()) {
            // "<bl> </bl>" becomes "<bl>-</bl>"; the search goes on behind the dash, so the loop
            // always advances.
            t = t.left(s) + QStringLiteral("-") + t.mid(ende);
            ab = s + 1;
        } else {
            ab = ende;
        }
    }
    return t;
}

}  // namespace zk::a2063

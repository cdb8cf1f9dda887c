/*
 * Takes path texts apart and shortens them, with PfadKuerzen() relying on PfadZerlegen() for
 * folder and name.
 */
#include "base/core/PathSplit.h"

#include <algorithm>

#include "base/core/QuickPak.h"

namespace BIBModul01 {

void PfadZerlegen(const QString& pfad, QString& ordner, QString& name, QString& ext, QString& laufwerk,
                  QString* nameOhneExt) {
    // The outputs are cleared before pfad is read, so pfad must not be the same object as one of
    // them.
    ordner.clear();
    name.clear();
    ext.clear();
    laufwerk.clear();
    if (nameOhneExt) nameOhneExt->clear();

    const int slash = zk::InstrTblB(static_cast<int>(pfad.size()), pfad, QStringLiteral("/"));
    if (slash > 0) {
        // slash counts from 1: "/a/b.c.txt" gives 3, hence the folder "/a/", the name "b.c.txt",
        // nameOhneExt "b" and ext "txt".
        ordner = pfad.left(slash);
        name = pfad.mid(slash);
        const qsizetype punkt = name.indexOf(u'.');
        if (nameOhneExt) *nameOhneExt = punkt > 0 ? name.left(punkt) : name;
    }
    const QString letzterTeil = pfad.mid(slash);
    const qsizetype punkt = letzterTeil.lastIndexOf(u'.');
    if (punkt >= 0) ext = letzterTeil.mid(punkt + 1);
}

QString OhneEndung(const QString& pfad, const QStringList& endungen) {
    for (const QString& ext : endungen) {
        const qsizetype rest = pfad.size() - ext.size();
        // For "/a/.Z5A" and the extension ".Z5A" rest is 3 and the character before it is "/", so
        // the path stays whole.
        if (rest > 0 && pfad.endsWith(ext, Qt::CaseInsensitive) && pfad.at(rest - 1) != u'/')
            return pfad.left(rest);
    }
    return pfad;
}

QString PfadKuerzen(const QString& pfad) {
    if (pfad.size() <= 50) return pfad;
    QString ordner, name, ext, laufwerk;
    PfadZerlegen(pfad, ordner, name, ext, laufwerk);
    if (ordner.isEmpty()) return pfad;
    const qsizetype n = std::min<qsizetype>(name.size(), 50);
    // A folder of 60 characters and a name of 10 give 40 + 5 + 1 + 10 = 56.
    return ordner.left(50 - n) + QStringLiteral(".....") + u'/' + name;
}

}  // namespace BIBModul01

/*
 * Joins and splits paths as texts and makes GUID texts. The joining functions build on
 * PfadVerbinden() and MitSlash(), so they agree on when a "/" is added. DokuOrdnerName() falls
 * back on the current project's gProjekt, and LVImagesPfad() goes through that fallback, so its
 * result changes with the project.
 */
#include "base/core/Paths.h"

#include <QUuid>

#include "base/core/CurrentProject.h"

namespace BIBModul01 {

QString PfadVerbinden(const QString& ordner, const QString& name) {
    if (ordner.isEmpty()) return name;
    return ordner.endsWith(u'/') ? ordner + name : ordner + u'/' + name;
}

QString MitSlash(const QString& pfad) {
    if (pfad.isEmpty() || pfad.endsWith(u'/')) return pfad;
    return pfad + u'/';
}

QString PfadMitSlash(const QString& ordner, const QString& name) {
    return MitSlash(PfadVerbinden(ordner, name));
}

QString PathAppend(const QVariant& basis, bool mitSlash, const QStringList& teile) {
    // Joining texts cannot fail, so there is no error to report here.
    QString pfad = basis.toString();
    // An empty base puts no "/" ahead of the first part; the base "a" with the parts "b" and "c"
    // becomes "a/b/c".
    for (const QString& teil : teile) pfad = PfadVerbinden(pfad, teil);
    return mitSlash ? MitSlash(pfad) : pfad;
}

QString DokuOrdnerName(const QString& projektPfad) {
    const QString projekt = projektPfad.isEmpty() ? zk::currentProject().gProjekt : projektPfad;
    if (projekt.isEmpty()) return {};
    return projekt + QStringLiteral(".tqdocs");
}

QString LVImagesOrdner() { return QStringLiteral("_LVImages"); }

// Without a current project the folder is empty and PfadVerbinden() gives just "_LVImages", a
// relative path.
QString LVImagesPfad() { return PfadVerbinden(DokuOrdnerName(), LVImagesOrdner()); }

QString NeueGuid() {
    const QUuid guid = QUuid::createUuid();
    if (guid.isNull()) return {};
    // Id128: the fields in order (8, 4, 4, then 8 bytes), hexadecimal, no separators.
    return QString::fromLatin1(guid.toByteArray(QUuid::Id128)).toUpper();
}

QString NeueGuidText() {
    const QString g = NeueGuid().toLower();
    if (g.isEmpty()) return {};
    // The 32 digits are cut at 8, 12, 16 and 20, which leaves 12 for the last group.
    return QStringList{g.mid(0, 8), g.mid(8, 4), g.mid(12, 4), g.mid(16, 4), g.mid(20, 12)}.join(u'-');
}

QString DateiNameAusPfad(const QString& pfad) {
    const qsizetype slash = pfad.lastIndexOf(u'/');
    // "a/b.txt" gives "b.txt" with its extension, while a bare "b.txt" gives "b".
    if (slash >= 0) return pfad.mid(slash + 1);
    const qsizetype punkt = pfad.lastIndexOf(u'.');
    if (punkt >= 0) return pfad.left(punkt);
    return pfad;
}

QString PfadOhneDateiName(const QString& pfad) {
    const qsizetype slash = pfad.lastIndexOf(u'/');
    if (slash < 0 || slash == pfad.size() - 1) return {};
    return pfad.left(slash + 1);
}

}  // namespace BIBModul01

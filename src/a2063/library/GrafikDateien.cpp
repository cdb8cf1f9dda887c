// Writing a phase's pictures into a folder.
#include "a2063/library/GrafikDateien.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace zk::a2063 {

namespace GrafikDateienDetail {

// isDir follows a link to its target and is true for a link to a folder, so the link needs a test
// of its own.
bool IstEchterOrdner(const QString& pfad) {
    const QFileInfo info(pfad);
    return info.isDir() && !info.isSymLink();
}

}  // namespace GrafikDateienDetail

// The list holds ASCII characters only and no path separator, so a name stays one single path
// component: "bild-1.png" passes, "a/b" and "ä.png" do not.
bool IstSchlichterName(const QString& name) {
    if (name.isEmpty() || name.size() > 64 || name == u"." || name == u"..") return false;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        const bool erlaubt = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
                             u == '_' || u == '-' || u == '.';
        if (!erlaubt) return false;
    }
    return true;
}

QString GrafikPfad(const QString& ordner, const AbfComGrafik& grafik) {
    if (ordner.isEmpty() || !IstSchlichterName(grafik.Id)) return {};
    if (grafik.Ordner.isEmpty()) return QDir(ordner).filePath(grafik.Id);
    if (!IstSchlichterName(grafik.Ordner)) return {};
    return QDir(QDir(ordner).filePath(grafik.Ordner)).filePath(grafik.Id);
}

bool SaveToFolder(const AbfComGrafik& grafik, const QString& ordner, AbfComValidationResults& ergebnis) {
    using namespace GrafikDateienDetail;
    // Always returns false, so that a refusal is reported and ends the function in one statement.
    const auto ablehnen = [&](const QString& warum) {
        ergebnis.add(ergebnis.Meldungen, 1,
                     QStringLiteral("Die Grafik '%1' wurde nicht gespeichert: %2").arg(grafik.Id, warum),
                     QStringLiteral("Grafik"), grafik.Id);
        return false;
    };
    const QString pfad = GrafikPfad(ordner, grafik);
    if (pfad.isEmpty()) return ablehnen(QStringLiteral("unzulässiger Name"));
    if (!IstEchterOrdner(ordner)) return ablehnen(QStringLiteral("der Ordner fehlt"));
    const QString unterordner = QFileInfo(pfad).path();
    // Differs only when the graphic names a folder: with `ordner` "/tmp/b", folder "x" and Id
    // "1.png" the parent is "/tmp/b/x". Otherwise the check above has covered the parent already.
    if (unterordner != QDir(ordner).path()) {
        // Comes before the existence test, because exists() follows links and is false for a link
        // whose target is gone.
        if (QFileInfo(unterordner).isSymLink())
            return ablehnen(QStringLiteral("der Ordner ist eine Verknüpfung"));
        if (!QFileInfo::exists(unterordner) && !QDir().mkdir(unterordner))
            return ablehnen(QStringLiteral("der Ordner kann nicht angelegt werden"));
        // Looks again after a possible mkdir; a plain file of that name also ends here.
        if (!IstEchterOrdner(unterordner)) return ablehnen(QStringLiteral("der Ordner ist eine Verknüpfung"));
    }
    // The save file would write to a link's target.
    if (QFileInfo(pfad).isSymLink()) return ablehnen(QStringLiteral("die Datei ist eine Verknüpfung"));
    QSaveFile datei(pfad);
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // or short write leaves an earlier picture as it was.
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        datei.write(grafik.Daten) != grafik.Daten.size()) {
        datei.cancelWriting();
        return ablehnen(datei.errorString());
    }
    if (!datei.commit()) return ablehnen(datei.errorString());
    return true;
}

}  // namespace zk::a2063

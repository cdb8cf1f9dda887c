#include "documents/core/DokuSysClient.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "base/diag/Trace.h"
#include "documents/core/KundenDokumente.h"

namespace DokuSysClientDetail {

// The most files of one name a folder takes ("_2" up to this).
constexpr int kMeisteGleichnamige = 9999;

bool NurPunkte(const QString& name) {
    for (const QChar c : name)
        if (c != u'.') return false;
    return true;
}

// The name of the n-th copy: "name.pdf", "name_2.pdf", "name_3.pdf", ...
QString KopieName(const QFileInfo& datei, int n) {
    if (n == 1) return datei.fileName();
    const QString basis = datei.completeBaseName();
    const QString endung = datei.suffix();
    return basis + QStringLiteral("_") + QString::number(n) +
           (endung.isEmpty() ? QString() : QStringLiteral(".") + endung);
}

// Copies `quelle` to the new file `ziel`; false, and nothing left behind,
// when `ziel` exists or the copy failed (`existiert` tells which).
bool NeuKopieren(const QString& quelle, const QString& ziel, bool& existiert, QString& grund) {
    existiert = false;
    QFile in(quelle);
    if (!in.open(QIODevice::ReadOnly)) {
        grund = in.errorString();
        return false;
    }
    QFile out(ziel);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        existiert = QFileInfo::exists(ziel);
        grund = out.errorString();
        return false;
    }
    bool ok = true;
    while (ok && !in.atEnd()) {
        const QByteArray teil = in.read(1 << 16);
        ok = !teil.isEmpty() && out.write(teil) == teil.size();
    }
    ok = ok && in.error() == QFileDevice::NoError && out.flush();
    out.close();
    ok = ok && out.error() == QFileDevice::NoError;
    if (!ok) {
        grund = out.errorString();
        out.remove();
    }
    return ok;
}

zk::DokuSysAblage Fehler(const QString& grund) {
    BIBModul01::Trace1(QStringLiteral("DokuSysClient"), QStringLiteral("DokumentAblegen: {1}"), grund, 1);
    return {false, QString(), grund};
}

}  // namespace DokuSysClientDetail

namespace zk {

DokuSysClient::DokuSysClient(std::function<bool(const QUrl&)> oeffner) : oeffner_(std::move(oeffner)) {
    if (!oeffner_) oeffner_ = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

std::optional<QString> DokuSysClient::KundenOrdner(const QString& match) const {
    const QString name = match.trimmed();
    if (zielordner_.trimmed().isEmpty() || name.isEmpty() || DokuSysClientDetail::NurPunkte(name))
        return std::nullopt;
    const QDir ziel(QFileInfo(zielordner_).absoluteFilePath());
    return QDir::cleanPath(ziel.filePath(modZk4_01::NurDateiZeichen(name)));
}

DokuSysAblage DokuSysClient::DokumentAblegen(const QString& match, const QString& /*modul*/,
                                             const QString& datei, int /*art*/) {
    namespace D = DokuSysClientDetail;
    const std::optional<QString> ordner = KundenOrdner(match);
    if (!ordner) return D::Fehler(QStringLiteral("kein Ordnername für ´%1´").arg(match));
    const QFileInfo quelle(datei);
    if (!quelle.isFile()) return D::Fehler(QStringLiteral("Datei ´%1´ nicht gefunden").arg(datei));
    if (!QDir().mkpath(*ordner)) return D::Fehler(QStringLiteral("Ordner ´%1´ nicht angelegt").arg(*ordner));
    // The folder, links resolved, must still lie in the target folder.
    const QString zielEcht = QFileInfo(zielordner_).canonicalFilePath();
    const QString ordnerEcht = QFileInfo(*ordner).canonicalFilePath();
    if (zielEcht.isEmpty() || !ordnerEcht.startsWith(zielEcht + u'/'))
        return D::Fehler(QStringLiteral("Ordner ´%1´ liegt nicht im Zielordner").arg(*ordner));
    for (int n = 1; n <= D::kMeisteGleichnamige; ++n) {
        const QString ziel = QDir(ordnerEcht).filePath(D::KopieName(quelle, n));
        bool existiert = false;
        QString grund;
        if (D::NeuKopieren(datei, ziel, existiert, grund)) return {true, ziel, QString()};
        if (!existiert) return D::Fehler(QStringLiteral("´%1´: %2").arg(ziel, grund));
    }
    return D::Fehler(QStringLiteral("zu viele Dateien ´%1´").arg(quelle.fileName()));
}

bool DokuSysClient::OrdnerOeffnen(const QString& match) const {
    const std::optional<QString> ordner = KundenOrdner(match);
    if (!ordner || !QDir().mkpath(*ordner)) return false;
    return oeffner_(QUrl::fromLocalFile(*ordner));
}

std::optional<bool> DokuSysClient::OrdnerVorhanden(const QString& match) const {
    const std::optional<QString> ordner = KundenOrdner(match);
    if (!ordner) return std::nullopt;
    return QFileInfo(*ordner).isDir();
}

bool DokuSysClient::OrdnerAnlegen(const QString& match) const {
    const std::optional<QString> ordner = KundenOrdner(match);
    return ordner && QDir().mkpath(*ordner);
}

}  // namespace zk

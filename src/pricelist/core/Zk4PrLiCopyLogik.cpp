#include "pricelist/core/Zk4PrLiCopyLogik.h"

#include <cstdio>

#include <QFile>
#include <QFileInfo>

#include "base/core/PathSplit.h"
#include "base/diag/Trace.h"
#include "base/storage/ConsistentCopy.h"
#include "base/storage/FileClaim.h"

namespace Zk4PrLiCopyLogikDetail {

const QStringList kEndungen{QStringLiteral(".ZMP"), QStringLiteral(".ZMF")};

bool Umbenennen(const QString& von, const QString& nach) {
    return std::rename(QFile::encodeName(von).constData(), QFile::encodeName(nach).constData()) == 0;
}

}  // namespace Zk4PrLiCopyLogikDetail

void Zk4PrLiCopyLogik::quelleGewaehlt(const QString& pfad) {
    quelle_ = pfad;
    const QFileInfo fi(pfad);
    quelleOk_ = fi.isFile() && fi.size() > 0;
}

void Zk4PrLiCopyLogik::zielGewaehlt(const QString& pfad) {
    ziel_ = pfad;
    zielOk_ = !pfad.isEmpty();
}

QString Zk4PrLiCopyLogik::Liste(const QString& pfad) {
    QString ordner, name, ext, laufwerk, nameOhneExt;
    BIBModul01::PfadZerlegen(pfad, ordner, name, ext, laufwerk, &nameOhneExt);
    if (name.isEmpty()) nameOhneExt = QFileInfo(pfad).fileName().section(QLatin1Char('.'), 0, 0);
    return ordner + nameOhneExt;
}

Zk4PrLiCopyLogik::Ergebnis Zk4PrLiCopyLogik::kopieren() const {
    namespace D = Zk4PrLiCopyLogikDetail;
    const QString von = Liste(quelle_);
    const QString nach = Liste(ziel_);
    if (QFileInfo(von + D::kEndungen[0]).canonicalFilePath() ==
            QFileInfo(nach + D::kEndungen[0]).canonicalFilePath() &&
        QFileInfo::exists(nach + D::kEndungen[0]))
        return Ergebnis::GleichesZiel;
    if (von == nach) return Ergebnis::GleichesZiel;
    // Claiming the targets keeps every open out until both are in place.
    zk::storage::FileClaim zmp(nach + D::kEndungen[0]);
    zk::storage::FileClaim zmf(nach + D::kEndungen[1]);
    if (zmp.status().err == zk::storage::StoreErr::InUse || zmf.status().err == zk::storage::StoreErr::InUse)
        return Ergebnis::ZielInBenutzung;
    const QString neu = QStringLiteral(".kopie");
    // Other desks may write the source meanwhile: both files are copied under
    // the store's read lock, the chains before the articles that name them
    // and once more after them when they changed meanwhile (ConsistentCopy.h).
    const QList<zk::storage::FileToCopy> dateien{{von + D::kEndungen[1], nach + D::kEndungen[1] + neu},
                                                 {von + D::kEndungen[0], nach + D::kEndungen[0] + neu}};
    bool ok = true;
    if (const auto fehler = zk::storage::CopyRecordFilesConsistently(dateien)) {
        BIBModul01::Trace1(QStringLiteral("frmZk4PrLiCopy"), QStringLiteral("copy failed: {1}"),
                           fehler->description, 1);
        ok = false;
    }
    if (ok)
        for (const QString& e : D::kEndungen) ok = ok && D::Umbenennen(nach + e + neu, nach + e);
    for (const QString& e : D::kEndungen) QFile::remove(nach + e + neu);
    return ok ? Ergebnis::Kopiert : Ergebnis::Fehler;
}

QString Zk4PrLiCopyLogik::meldung(Ergebnis e) const {
    const QString name = QFileInfo(Liste(ziel_)).fileName();
    switch (e) {
        case Ergebnis::GleichesZiel:
            return QStringLiteral("Quelle und Ziel sind dieselbe Preisliste ´") + name +
                   QStringLiteral("´: es wurde nichts kopiert.");
        case Ergebnis::ZielInBenutzung:
            return QStringLiteral("Die Preisliste ´") + name +
                   QStringLiteral("´ ist geöffnet und kann nicht ersetzt werden.");
        case Ergebnis::Fehler:
            return QStringLiteral("Die Preisliste konnte nicht nach ´") + name +
                   QStringLiteral("´ kopiert werden; das Ziel blieb unverändert.");
        case Ergebnis::Kopiert: break;
    }
    return {};
}

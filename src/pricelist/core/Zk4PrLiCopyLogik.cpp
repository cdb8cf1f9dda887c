#include "pricelist/core/Zk4PrLiCopyLogik.h"

#include <cstdio>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "base/core/PathSplit.h"
#include "base/diag/Trace.h"
#include "base/storage/ConsistentCopy.h"
#include "base/storage/FileClaim.h"
#include "base/storage/RecordFileStore.h"
#include "pricelist/core/DateipaarErsetzen.h"

namespace Zk4PrLiCopyLogikDetail {

const QStringList kEndungen{QStringLiteral(".ZMP"), QStringLiteral(".ZMF")};
const QString kNeu = QStringLiteral(".kopie");  // a copy waiting beside its target

QString Name(const QString& pfad) { return QFileInfo(pfad).fileName(); }

// An empty chain file at `ziel`, made in a folder of its own beside it (the
// store gives a file its layout by its extension); false when it failed.
bool LeereKetten(const QString& ziel, QString& grund) {
    QTemporaryDir ordner(QFileInfo(ziel).absolutePath() + QStringLiteral("/leer-XXXXXX"));
    QString pfad = ordner.filePath(QStringLiteral("leer.ZMF"));
    qint16 kanal = 0;
    qint32 last = 0;
    bool warOffen = false;
    if (!ordner.isValid() || !BIBModul01::DB_Open(pfad, 999, kanal, last, warOffen) ||
        !zk::pricelist::SystemUmbenennen(pfad, ziel)) {
        grund = QStringLiteral("eine leere Datei ´") + Name(ziel) + QStringLiteral("´ wurde nicht angelegt");
        return false;
    }
    return true;
}

}  // namespace Zk4PrLiCopyLogikDetail

Zk4PrLiCopyLogik::Zk4PrLiCopyLogik() : Zk4PrLiCopyLogik(zk::pricelist::SystemUmbenennen) {}

Zk4PrLiCopyLogik::Zk4PrLiCopyLogik(Umbenenner umbenennen) : umbenennen_(std::move(umbenennen)) {}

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
    return BIBModul01::OhneEndung(pfad, Zk4PrLiCopyLogikDetail::kEndungen);
}

Zk4PrLiCopyLogik::Ergebnis Zk4PrLiCopyLogik::kopieren() {
    namespace D = Zk4PrLiCopyLogikDetail;
    grund_.clear();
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
    // Other desks may write the source meanwhile: both files are copied under
    // the store's read lock, the chains before the articles that name them
    // and once more after them when they changed meanwhile (ConsistentCopy.h).
    QList<zk::storage::FileToCopy> dateien;
    const bool mitKetten = QFileInfo::exists(von + D::kEndungen[1]);
    if (mitKetten) dateien.append({von + D::kEndungen[1], nach + D::kEndungen[1] + D::kNeu});
    dateien.append({von + D::kEndungen[0], nach + D::kEndungen[0] + D::kNeu});
    bool ok = mitKetten || D::LeereKetten(nach + D::kEndungen[1] + D::kNeu, grund_);
    if (ok)
        if (const auto fehler = zk::storage::CopyRecordFilesConsistently(dateien)) {
            grund_ = fehler->description;
            ok = false;
        }
    Ergebnis e = ok ? paarEinsetzen(nach) : Ergebnis::Fehler;
    for (const QString& endung : D::kEndungen) QFile::remove(nach + endung + D::kNeu);
    if (e != Ergebnis::Kopiert)
        BIBModul01::Trace1(QStringLiteral("frmZk4PrLiCopy"), QStringLiteral("copy failed: {1}"), grund_, 1);
    return e;
}

Zk4PrLiCopyLogik::Ergebnis Zk4PrLiCopyLogik::paarEinsetzen(const QString& nach) {
    namespace D = Zk4PrLiCopyLogikDetail;
    switch (zk::pricelist::DateipaarErsetzen(
        nach, {nach + D::kEndungen[0] + D::kNeu, nach + D::kEndungen[1] + D::kNeu}, umbenennen_, grund_)) {
        case zk::pricelist::PaarErsetzt::Ersetzt: return Ergebnis::Kopiert;
        case zk::pricelist::PaarErsetzt::Fehler: return Ergebnis::Fehler;
        case zk::pricelist::PaarErsetzt::Gemischt: break;
    }
    return Ergebnis::Gemischt;
}

QString Zk4PrLiCopyLogik::meldung(Ergebnis e) const {
    const QString name = QFileInfo(Liste(ziel_)).fileName();
    const QString grund = grund_.isEmpty() ? QString() : QStringLiteral(": ") + grund_;
    switch (e) {
        case Ergebnis::GleichesZiel:
            return QStringLiteral("Quelle und Ziel sind dieselbe Preisliste ´") + name +
                   QStringLiteral("´: es wurde nichts kopiert.");
        case Ergebnis::ZielInBenutzung:
            return QStringLiteral("Die Preisliste ´") + name +
                   QStringLiteral("´ ist geöffnet und kann nicht ersetzt werden.");
        case Ergebnis::Fehler:
            return QStringLiteral("Die Preisliste konnte nicht nach ´") + name +
                   QStringLiteral("´ kopiert werden") + grund +
                   QStringLiteral("; das Ziel blieb unverändert.");
        case Ergebnis::Gemischt:
            return QStringLiteral("Die Preisliste konnte nicht nach ´") + name +
                   QStringLiteral("´ kopiert werden") + grund + QStringLiteral(". Die Preisliste ´") + name +
                   QStringLiteral("´ ist nicht mehr vollständig und muss wiederhergestellt werden.");
        case Ergebnis::Kopiert: break;
    }
    return {};
}

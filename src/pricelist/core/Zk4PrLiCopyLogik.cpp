#include "pricelist/core/Zk4PrLiCopyLogik.h"

#include <fcntl.h>
#include <unistd.h>

#include <optional>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "base/core/PathSplit.h"
#include "base/diag/Trace.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/ConsistentCopy.h"
#include "base/storage/FileClaim.h"
#include "base/storage/OfdLock.h"
#include "base/storage/RecordFileStore.h"
#include "pricelist/core/DateipaarErsetzen.h"

namespace Zk4PrLiCopyLogikDetail {

const QStringList kEndungen{QStringLiteral(".ZMP"), QStringLiteral(".ZMF")};
const QString kNeu = QStringLiteral(".kopie");  // a copy waiting beside its target

QString Name(const QString& pfad) { return QFileInfo(pfad).fileName(); }

// Where the empty chain file of a copy is made before it waits beside the
// target: a name of its own with the extension the store gives the chain
// layout by.
QString LeerPfad(const QString& nach) {
    const QFileInfo fi(nach);
    return QDir(fi.absolutePath()).filePath(QLatin1Char('.') + fi.fileName() + QStringLiteral(".leer.ZMF"));
}

// An empty chain file at `ziel`, made at LeerPfad(nach) and renamed there;
// false when it failed.
bool LeereKetten(const QString& nach, const QString& ziel, QString& grund) {
    QString pfad = LeerPfad(nach);
    QFile::remove(pfad);
    qint16 kanal = 0;
    qint32 last = 0;
    bool warOffen = false;
    if (!BIBModul01::DB_Open(pfad, 999, kanal, last, warOffen) ||
        !zk::pricelist::SystemUmbenennen(pfad, ziel)) {
        QFile::remove(pfad);
        grund = QStringLiteral("eine leere Datei ´") + Name(ziel) + QStringLiteral("´ wurde nicht angelegt");
        return false;
    }
    return true;
}

// Whether `name` is a temporary file of a copy to the file named `zielName`
// (FileCopy.h): "." + the name + "." + 8 hex digits + ".tmp".
bool IstKopieTemp(const QString& name, const QString& zielName) {
    const QString vorn = QLatin1Char('.') + zielName + QLatin1Char('.');
    if (!name.startsWith(vorn) || !name.endsWith(QLatin1String(".tmp")) || name.size() != vorn.size() + 12)
        return false;
    for (const QChar c : name.mid(vorn.size(), 8))
        if (!(c.isDigit() || (c >= QLatin1Char('a') && c <= QLatin1Char('f')))) return false;
    return true;
}

// What a copy into the list `nach` killed before its end left besides the
// list's record: the files waiting beside the target, the temporary files
// of their copies, the empty chain file. Only while this copy holds the
// list's record (ErsetzenProtokoll.h), so no other copy into the list is at
// work: a temporary file is removed however young it is, unless a copy of
// the program still marks it as being written.
void ResteEntfernen(const QString& nach) {
    const QDir ordner(QFileInfo(nach).absolutePath());
    for (const QString& endung : kEndungen) {
        const QString wartend = Name(nach + endung + kNeu);
        QFile::remove(ordner.filePath(wartend));
        for (const QString& name : ordner.entryList({QLatin1Char('.') + wartend + QStringLiteral(".*.tmp")},
                                                    QDir::Files | QDir::Hidden | QDir::System)) {
            if (!IstKopieTemp(name, wartend)) continue;
            const QByteArray pfad = QFile::encodeName(ordner.filePath(name));
            const int fd = ::open(pfad.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0) continue;
            if (zk::storage::TryOfdLock(fd, zk::storage::kInUseMarker, 1, F_WRLCK) == 0)
                ::unlink(pfad.constData());
            ::close(fd);
        }
    }
    QFile::remove(LeerPfad(nach));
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
    // A replacement of the source is waited for, or one a killed copy left
    // finished: the copy takes the source's pair whole, never one half of it
    // with empty chains in place of the other.
    if (!zk::pricelist::ErsetzenNachholen(von)) {
        grund_ = QStringLiteral("die Quelle wird gerade ersetzt");
        return Ergebnis::Fehler;
    }
    // Claiming the targets keeps every open out until both are in place.
    zk::storage::FileClaim zmp(nach + D::kEndungen[0]);
    zk::storage::FileClaim zmf(nach + D::kEndungen[1]);
    if (zmp.status().err == zk::storage::StoreErr::InUse || zmf.status().err == zk::storage::StoreErr::InUse)
        return Ergebnis::ZielInBenutzung;
    // The list's record keeps other copies into it out, and finishes a
    // replacement a killed copy left; then what that copy left goes.
    bool belegt = false;
    std::optional<zk::pricelist::ErsetzenProtokoll> protokoll =
        zk::pricelist::ErsetzenProtokoll::Nehmen(nach, umbenennen_, grund_, belegt);
    if (!protokoll) {
        if (belegt) return Ergebnis::ZielInBenutzung;
        BIBModul01::Trace1(QStringLiteral("frmZk4PrLiCopy"), QStringLiteral("copy failed: {1}"), grund_, 1);
        return Ergebnis::Fehler;
    }
    D::ResteEntfernen(nach);
    // Other desks may write the source meanwhile: both files are copied under
    // the store's read lock, the chains before the articles that name them
    // and once more after them when they changed meanwhile (ConsistentCopy.h).
    QList<zk::storage::FileToCopy> dateien;
    const bool mitKetten = QFileInfo::exists(von + D::kEndungen[1]);
    if (mitKetten) dateien.append({von + D::kEndungen[1], nach + D::kEndungen[1] + D::kNeu});
    dateien.append({von + D::kEndungen[0], nach + D::kEndungen[0] + D::kNeu});
    bool ok = mitKetten || D::LeereKetten(nach, nach + D::kEndungen[1] + D::kNeu, grund_);
    if (ok)
        if (const auto fehler = zk::storage::CopyRecordFilesConsistently(dateien)) {
            grund_ = fehler->description;
            ok = false;
        }
    Ergebnis e = ok ? paarEinsetzen(*protokoll) : Ergebnis::Fehler;
    for (const QString& endung : D::kEndungen) QFile::remove(nach + endung + D::kNeu);
    if (e != Ergebnis::Kopiert)
        BIBModul01::Trace1(QStringLiteral("frmZk4PrLiCopy"), QStringLiteral("copy failed: {1}"), grund_, 1);
    return e;
}

Zk4PrLiCopyLogik::Ergebnis Zk4PrLiCopyLogik::paarEinsetzen(zk::pricelist::ErsetzenProtokoll& protokoll) {
    namespace D = Zk4PrLiCopyLogikDetail;
    const QString& nach = protokoll.ziel();
    switch (zk::pricelist::DateipaarErsetzen(
        protokoll, {nach + D::kEndungen[0] + D::kNeu, nach + D::kEndungen[1] + D::kNeu}, umbenennen_,
        grund_)) {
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

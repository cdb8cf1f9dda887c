#include "pricelist/core/ErsetzenProtokoll.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include "base/core/Clock.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/StorageErrorHandler.h"
#include "base/storage/DataLocks.h"
#include "base/storage/FileClaim.h"
#include "base/storage/LockWait.h"
#include "base/storage/OfdLock.h"
#include "base/storage/StorageFailure.h"

namespace zk::pricelist {

namespace ErsetzenProtokollDetail {

const QString kModul = QStringLiteral("PreislisteErsetzen");
const QByteArray kKennung = QByteArrayLiteral("ZKPAAR01");
constexpr qsizetype kSeite = 4096;  // the record: one page, written at once

enum class Richtung { Keine, Vorwaerts, Zurueck };

// What a record says; the new files' paths made whole again.
struct Inhalt {
    Richtung richtung = Richtung::Keine;
    std::array<bool, 2> alteDa{};
    std::array<QString, 2> neu;
};

// FNV-1a of the record's lines, as 16 hex digits.
QByteArray Pruefung(const QByteArray& zeilen) {
    quint64 h = 14695981039346656037ULL;
    for (const char c : zeilen) {
        h ^= static_cast<uchar>(c);
        h *= 1099511628211ULL;
    }
    return QByteArray::number(h, 16).rightJustified(16, '0');
}

QString Ordner(const QString& ziel) { return QFileInfo(ziel).absolutePath(); }

// The record's page: its lines, their check, 0 bytes to the page's end.
// Empty when a name cannot stand on a line.
QByteArray Seite(const QString& ziel, Richtung richtung, const std::array<bool, 2>& alteDa,
                 const std::array<QString, 2>& neu) {
    const QDir ordner(Ordner(ziel));
    QByteArray zeilen = kKennung + '\n' + (richtung == Richtung::Vorwaerts ? 'V' : 'Z') + '\n' +
                        (alteDa[0] ? '1' : '0') + (alteDa[1] ? '1' : '0') + '\n';
    for (const QString& n : neu) {
        const QByteArray name = ordner.relativeFilePath(QFileInfo(n).absoluteFilePath()).toUtf8();
        if (name.isEmpty() || name.contains('\n') || name.contains('\0')) return {};
        zeilen += name + '\n';
    }
    QByteArray seite = zeilen + Pruefung(zeilen) + '\n';
    if (seite.size() > kSeite) return {};
    seite.append(QByteArray(kSeite - seite.size(), '\0'));
    return seite;
}

Inhalt Lesen(int fd, const QString& ziel) {
    QByteArray seite(kSeite, '\0');
    const ssize_t n = ::pread(fd, seite.data(), static_cast<size_t>(seite.size()), 0);
    seite.truncate(n > 0 ? qsizetype(n) : 0);
    const qsizetype ende = seite.indexOf('\0');
    if (ende >= 0) seite.truncate(ende);
    const QList<QByteArray> zeilen = seite.split('\n');
    Inhalt in;
    if (zeilen.size() != 7 || zeilen[0] != kKennung || zeilen[2].size() != 2 || !zeilen[6].isEmpty())
        return in;
    const qsizetype geprueft = seite.size() - zeilen[5].size() - 1;
    if (zeilen[5] != Pruefung(seite.left(geprueft))) return in;
    if (zeilen[1] != "V" && zeilen[1] != "Z") return in;
    const QDir ordner(Ordner(ziel));
    in.richtung = zeilen[1] == "V" ? Richtung::Vorwaerts : Richtung::Zurueck;
    in.alteDa = {zeilen[2][0] == '1', zeilen[2][1] == '1'};
    in.neu = {ordner.filePath(QString::fromUtf8(zeilen[3])), ordner.filePath(QString::fromUtf8(zeilen[4]))};
    return in;
}

// Opens the record at `pfad` (created with `anlegen`) and takes its lock
// without waiting: the descriptor, or -1 (`belegt` when another holds it).
// A record removed or replaced between the open and the lock is opened again.
int OeffnenUndSperren(const QString& pfad, bool anlegen, bool& belegt) {
    belegt = false;
    const QByteArray name = QFile::encodeName(pfad);
    for (int versuch = 0; versuch < 5; ++versuch) {
        const int fd = ::open(name.constData(), O_RDWR | O_CLOEXEC | (anlegen ? O_CREAT : 0), 0666);
        if (fd < 0) return -1;
        const int err = storage::TryOfdLock(fd, 0, 1, F_WRLCK);
        struct stat offen {};
        struct stat benannt {};
        if (err == 0 && ::fstat(fd, &offen) == 0 && ::stat(name.constData(), &benannt) == 0 &&
            offen.st_ino == benannt.st_ino && offen.st_dev == benannt.st_dev)
            return fd;
        ::close(fd);
        if (err == EAGAIN) {
            belegt = true;
            return -1;
        }
        if (err != 0 || !anlegen) return -1;
    }
    return -1;
}

// The record's lock for an open, waited for while another copy holds it, as
// the storage layer waits for a data lock (the injected clock; the error
// handler asked after kLockWaitMs, retry waits again): the descriptor, or
// -1 when the record went meanwhile or cannot be opened, or the user gave
// up (`aufgegeben`).
int WartenUndSperren(const QString& pfad, bool& aufgegeben) {
    aufgegeben = false;
    const QByteArray name = QFile::encodeName(pfad);
    for (;;) {
        bool belegt = false;
        const int fd = OeffnenUndSperren(pfad, false, belegt);
        if (!belegt) return fd;
        // Another copy works on the list: wait for it to let the record go.
        const int warten = ::open(name.constData(), O_RDWR | O_CLOEXEC);
        if (warten < 0) return -1;
        Clock& clock = Clock::current();
        const qint32 seit = clock.tickCount();
        int err = EAGAIN;
        for (;;) {
            const int gewartet = int(quint32(clock.tickCount()) - quint32(seit));
            const int ms = std::max(0, std::min(storage::kLockBlockMs, storage::kLockWaitMs - gewartet));
            if (ms == 0) {
                err = storage::TryOfdLock(warten, 0, 1, F_WRLCK);
                break;
            }
            if (clock.awaitMs(ms, [&](int blockMs) {
                    err = storage::WaitForOfdLock(warten, 0, 1, F_WRLCK, blockMs);
                    return err != EAGAIN;
                }))
                break;
        }
        // Released at once: the loop's next open takes it for good, on the record as it stands then.
        if (err == 0) (void)storage::TryOfdLock(warten, 0, 1, F_UNLCK);
        ::close(warten);
        if (err == 0) continue;
        CurrentOperation::set(QStringLiteral("Preisliste öffnen | ") + pfad);
        if (storage::ReportFailure(storage::IoStatus::failure(EAGAIN), pfad, QStringLiteral("1100")) !=
            ErrAnswer::Retry) {
            aufgegeben = true;
            return -1;
        }
    }
}

bool Entfernen(const QString& pfad, QString& grund) {
    if (!QFileInfo::exists(pfad) || QFile::remove(pfad)) return true;
    grund =
        QStringLiteral("´") + QFileInfo(pfad).fileName() + QStringLiteral("´ konnte nicht gelöscht werden");
    return false;
}

bool Umbenannt(const Umbenenner& umbenennen, const QString& von, const QString& nach, QString& grund) {
    if (umbenennen(von, nach)) return true;
    grund = NichtUmbenannt(von, nach);
    return false;
}

// An old file set aside without a record (as a copy of the program left it
// that kept none): back where its file is missing; gone where its file
// stands, with `alleReste`. A file set aside that a copy of the program
// still claims is left to it.
bool Beiseitegelegte(const QString& ziel, const Umbenenner& umbenennen, bool alleReste, QString& grund) {
    bool alle = true;
    for (const QString& e : kPaarEndungen) {
        const QString alt = ziel + e + kBeiseite;
        if (!QFileInfo::exists(alt) || storage::FileInUse(alt)) continue;
        if (!QFileInfo::exists(ziel + e))
            alle = Umbenannt(umbenennen, alt, ziel + e, grund) && alle;
        else if (alleReste)
            alle = Entfernen(alt, grund) && alle;
    }
    return alle;
}

// Finishes what the record says; false with `grund` when a step failed
// (repeating it after that is harmless).
bool Beenden(const QString& ziel, const Inhalt& in, const Umbenenner& umbenennen, QString& grund) {
    if (in.richtung == Richtung::Keine) return true;
    for (size_t i = 0; i < kPaarEndungen.size(); ++i) {
        const QString ort = ziel + kPaarEndungen[i];
        const QString alt = ort + kBeiseite;
        if (in.richtung == Richtung::Vorwaerts) {
            // A new file still waiting goes in, over the old one if that stands.
            if (QFileInfo::exists(in.neu[i]) && !Umbenannt(umbenennen, in.neu[i], ort, grund)) return false;
        } else if (in.alteDa[i]) {
            // The old file comes back, over the new one if that went in.
            if (QFileInfo::exists(alt) && !Umbenannt(umbenennen, alt, ort, grund)) return false;
        } else if (!Entfernen(ort, grund)) {
            return false;  // the new file went in where there was none
        }
    }
    for (const QString& e : kPaarEndungen)
        if (!Entfernen(ziel + e + kBeiseite, grund)) return false;
    BIBModul01::Trace1(kModul,
                       in.richtung == Richtung::Vorwaerts
                           ? QStringLiteral("unterbrochenes Ersetzen zu Ende geführt: {1}")
                           : QStringLiteral("unterbrochenes Ersetzen zurückgenommen: {1}"),
                       ziel, 2);
    return true;
}

}  // namespace ErsetzenProtokollDetail

bool SystemUmbenennen(const QString& von, const QString& nach) {
    return std::rename(QFile::encodeName(von).constData(), QFile::encodeName(nach).constData()) == 0;
}

QString NichtUmbenannt(const QString& von, const QString& nach) {
    return QStringLiteral("´") + QFileInfo(von).fileName() + QStringLiteral("´ konnte nicht in ´") +
           QFileInfo(nach).fileName() + QStringLiteral("´ umbenannt werden");
}

QString ProtokollPfad(const QString& ziel) {
    const QFileInfo fi(ziel);
    return QDir(fi.absolutePath()).filePath(QLatin1Char('.') + fi.fileName() + QStringLiteral(".ersetzen"));
}

ErsetzenProtokoll::ErsetzenProtokoll(ErsetzenProtokoll&& other) noexcept
    : ziel_(std::move(other.ziel_)),
      fd_(std::exchange(other.fd_, -1)),
      leer_(other.leer_),
      alteDa_(other.alteDa_),
      neu_(std::move(other.neu_)) {}

ErsetzenProtokoll::~ErsetzenProtokoll() {
    if (fd_ < 0) return;
    // Removed under its lock: an open that waits for the lock finds it gone.
    if (leer_) ::unlink(QFile::encodeName(ProtokollPfad(ziel_)).constData());
    ::close(fd_);
}

std::optional<ErsetzenProtokoll> ErsetzenProtokoll::Nehmen(const QString& ziel, const Umbenenner& umbenennen,
                                                           QString& grund, bool& belegt) {
    namespace D = ErsetzenProtokollDetail;
    const int fd = D::OeffnenUndSperren(ProtokollPfad(ziel), true, belegt);
    if (fd < 0) {
        if (!belegt)
            grund = QStringLiteral("´") + QFileInfo(ProtokollPfad(ziel)).fileName() +
                    QStringLiteral("´ konnte nicht angelegt werden");
        return std::nullopt;
    }
    ErsetzenProtokoll p(ziel, fd);
    const D::Inhalt in = D::Lesen(fd, ziel);
    p.leer_ = in.richtung == D::Richtung::Keine;
    const bool beendet = p.leer_ ? D::Beiseitegelegte(ziel, umbenennen, true, grund)
                                 : D::Beenden(ziel, in, umbenennen, grund) && p.leeren();
    if (!beendet) {
        BIBModul01::Trace1(D::kModul, QStringLiteral("unterbrochenes Ersetzen nicht beendet: {1}"), grund, 1);
        return std::nullopt;
    }
    return p;
}

bool ErsetzenProtokoll::vorwaerts(const std::array<bool, 2>& alteDa, const std::array<QString, 2>& neu) {
    namespace D = ErsetzenProtokollDetail;
    const QByteArray seite = D::Seite(ziel_, D::Richtung::Vorwaerts, alteDa, neu);
    if (seite.isEmpty()) return false;
    alteDa_ = alteDa;
    neu_ = neu;
    // Once written, the next comer goes forward: the new pair must be on disk.
    leer_ = false;
    return ::pwrite(fd_, seite.constData(), static_cast<size_t>(seite.size()), 0) == seite.size() &&
           ::fdatasync(fd_) == 0;
}

bool ErsetzenProtokoll::zurueck() {
    namespace D = ErsetzenProtokollDetail;
    const QByteArray seite = D::Seite(ziel_, D::Richtung::Zurueck, alteDa_, neu_);
    return !seite.isEmpty() &&
           ::pwrite(fd_, seite.constData(), static_cast<size_t>(seite.size()), 0) == seite.size();
}

bool ErsetzenProtokoll::leeren() {
    if (::ftruncate(fd_, 0) != 0) return false;
    leer_ = true;
    return true;
}

bool ErsetzenNachholen(const QString& ziel, const Umbenenner& umbenennen) {
    namespace D = ErsetzenProtokollDetail;
    QString grund;
    const QString pfad = ProtokollPfad(ziel);
    if (!QFileInfo::exists(pfad)) {
        if (!D::Beiseitegelegte(ziel, umbenennen, false, grund))
            BIBModul01::Trace1(D::kModul, QStringLiteral("beiseitegelegte Datei nicht zurück: {1}"), grund,
                               1);
        return true;
    }
    bool aufgegeben = false;
    const int fd = D::WartenUndSperren(pfad, aufgegeben);
    if (aufgegeben) {
        BIBModul01::Trace1(D::kModul, QStringLiteral("Öffnen während des Ersetzens abgebrochen: {1}"), ziel,
                           1);
        return false;
    }
    if (fd < 0) return true;  // the record went meanwhile: the pair is whole
    const D::Inhalt in = D::Lesen(fd, ziel);
    bool ganz = true;
    // An empty record: nothing was renamed; the next copy removes it.
    if (in.richtung != D::Richtung::Keine) {
        const storage::FileClaim zmp(ziel + kPaarEndungen[0]);
        const storage::FileClaim zmf(ziel + kPaarEndungen[1]);
        const bool offen =
            zmp.status().err == storage::StoreErr::InUse || zmf.status().err == storage::StoreErr::InUse;
        if (offen) grund = QStringLiteral("die Preisliste ist an einem anderen Platz geöffnet");
        ganz = !offen && D::Beenden(ziel, in, umbenennen, grund);
        if (ganz) {
            ::unlink(QFile::encodeName(pfad).constData());
        } else {
            BIBModul01::Trace1(D::kModul, QStringLiteral("unterbrochenes Ersetzen nicht beendet: {1}"), grund,
                               1);
            zk::MsgBox(zk::Txt(93710)
                           .replace(QStringLiteral("{1}"), QFileInfo(ziel).fileName())
                           .replace(QStringLiteral("{2}"), grund),
                       zk::MsgStyle::vbExclamation, QStringLiteral("Achtung"));
        }
    }
    ::close(fd);
    return ganz;
}

bool ErsetzenSteht(const QString& ziel) {
    namespace D = ErsetzenProtokollDetail;
    const int fd = ::open(QFile::encodeName(ProtokollPfad(ziel)).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno != ENOENT;
    const bool steht =
        storage::OfdLockConflicts(fd, 0, 1, F_WRLCK) || D::Lesen(fd, ziel).richtung != D::Richtung::Keine;
    ::close(fd);
    return steht;
}

}  // namespace zk::pricelist

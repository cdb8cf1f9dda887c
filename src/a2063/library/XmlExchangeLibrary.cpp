// The file-based exchange library and its hold on the exchange file.
#include "a2063/library/XmlExchangeLibrary.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "a2063/library/A2063XmlBefund.h"
#include "a2063/library/PhaseChecks.h"
#include "base/diag/Trace.h"
#include "base/storage/OfdLock.h"

namespace zk::a2063 {

namespace {

AbfComStatus DateiFehlt(const QString& datei) {
    return AbfComStatus::fehler(kFehlerAllgemein, QStringLiteral("Die Datei '%1' gibt es nicht.").arg(datei));
}

}  // namespace

XmlExchangeLibrary::~XmlExchangeLibrary() {
    // A destructor can't hand back a status, so a failed close is only traced.
    const AbfComStatus s = XPlvClose();
    if (!s.ok())
        BIBModul01::Trace1(QStringLiteral("XmlExchangeLibrary"), QStringLiteral("XPlvClose: {1}"),
                           s.beschreibung, 1);
}

// Finds the actual spelling of an exchange file on a file system that tells upper from lower case.
// Names with another extension come back unchanged.
QString XmlExchangeLibrary::XPlvDatei(const QString& datei) {
    const QFileInfo info(datei);
    if (info.suffix().compare(u"xplv", Qt::CaseInsensitive) != 0) return datei;
    // The exact spelling wins over any other that the folder may hold.
    if (info.exists()) return datei;
    const QDir ordner = info.dir();
    const QString basis = info.completeBaseName();
    // Compares the whole name without regard to case: asked for "lv.xplv", it finds "LV.Xplv".
    for (const QString& name : ordner.entryList(QDir::Files | QDir::Hidden))
        if (name.compare(info.fileName(), Qt::CaseInsensitive) == 0) return ordner.filePath(name);
    // A file still to be created gets one fixed extension, so programs asking for "lv.xplv" and
    // "lv.XPLV" arrive at the same path and hence the same lock file.
    return ordner.filePath(basis + QStringLiteral(".XPLV"));
}

AbfComStatus XmlExchangeLibrary::XPlvOpen(const QString& datei, qint32 zugriff, qint32 freigabe) {
    if (zugriff < kXPlvLesen || zugriff > kXPlvLesenSchreiben ||
        (freigabe != kXPlvExklusiv && freigabe != kXPlvGeteilt))
        return AbfComStatus::fehler(kFehlerArgument,
                                    QStringLiteral("Ungültiger Zugriff auf '%1'.").arg(datei));
    // Gives up the former hold first, as there is room for one descriptor only; if a later step
    // fails, the object is left closed.
    if (const AbfComStatus s = XPlvClose(); !s.ok()) return s;
    const QString pfad = XPlvDatei(datei);
    // The lock sits on a file beside the exchange file, so a hold is possible before the exchange
    // file exists. It is named after the resolved path, not after the spelling passed in.
    const QByteArray sperrName = QFile::encodeName(pfad + QStringLiteral(".lock"));
    // O_RDWR serves both kinds of lock, since a write lock needs a writable descriptor and a read
    // lock a readable one. O_NOFOLLOW makes the open fail when the lock name is a link, and
    // O_CLOEXEC keeps the descriptor out of programs started later.
    const int fd = ::open(sperrName.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0)
        return AbfComStatus::fehler(kFehlerAllgemein,
                                    QStringLiteral("Die Datei '%1' kann nicht geöffnet werden: %2")
                                        .arg(pfad, QString::fromLocal8Bit(std::strerror(errno))));
    const short art = freigabe == kXPlvExklusiv ? F_WRLCK : F_RDLCK;
    // An open file description lock belongs to this descriptor and not to the process, so two
    // library objects in one program exclude each other as well.
    const int err = zk::storage::TryOfdLock(fd, 0, 1, art);
    if (err != 0) {
        ::close(fd);
        // These two codes mean that someone else has the lock; other codes are reported with the
        // system's text.
        if (err == EAGAIN || err == EACCES)
            return AbfComStatus::fehler(
                kFehlerInBenutzung,
                QStringLiteral("Die Datei '%1' wird von einem anderen Programm verwendet.").arg(pfad));
        return AbfComStatus::fehler(kFehlerAllgemein, QString::fromLocal8Bit(std::strerror(err)));
    }
    // Set only once the lock is held, so a non-empty `datei_` goes with a valid `sperre_`.
    datei_ = pfad;
    sperre_ = fd;
    zugriff_ = zugriff;
    return {};
}

AbfComStatus XmlExchangeLibrary::XPlvLoad(std::shared_ptr<AbfComPhase>& phase) {
    phase = nullptr;
    if (datei_.isEmpty())
        return AbfComStatus::fehler(kFehlerNichtGeoeffnet, QStringLiteral("Keine Datei geöffnet."));
    if (zugriff_ == kXPlvSchreiben)
        return AbfComStatus::fehler(kFehlerArgument,
                                    QStringLiteral("Die Datei ist nicht zum Lesen geöffnet."));
    const QFileInfo info(datei_);
    // A file that is absent or has no bytes yet is no failure: the status is good and `phase`
    // stays Nothing.
    if (!info.exists() || info.size() == 0) return {};
    auto neu = std::make_shared<AbfComPhase>();
    AbfComValidationResults befund;
    // Reads into a fresh phase, so the caller never sees a half-filled one; of the findings only
    // the first goes into the message.
    if (!PhaseAusDatei(datei_, TraegerArt::XPLV, *neu, befund)) {
        const auto erste = befund.XsdMeldungen.GetItem(0);
        return AbfComStatus::fehler(kFehlerAllgemein,
                                    QStringLiteral("Die Datei '%1' kann nicht gelesen werden: %2")
                                        .arg(datei_, erste ? erste->Text : QString()));
    }
    phase = neu;
    return {};
}

AbfComStatus XmlExchangeLibrary::XPlvSave(const AbfComPhase& phase) {
    return xplvSchreiben(datei_, zugriff_, phase);
}

AbfComStatus XmlExchangeLibrary::XPlvClose() {
    datei_.clear();
    if (sperre_ < 0) return {};
    const int fd = sperre_;
    // Forgotten before the close, so that even after a failure no second close hits a number the
    // system may have given out again. Closing the descriptor also releases the lock.
    sperre_ = -1;
    if (::close(fd) != 0)
        return AbfComStatus::fehler(kFehlerAllgemein, QString::fromLocal8Bit(std::strerror(errno)));
    return {};
}

AbfComStatus XmlExchangeLibrary::lesen(const QString& datei, TraegerArt art, AbfComPhase& phase,
                                       AbfComValidationResults& ergebnis) {
    if (!QFileInfo::exists(datei)) return DateiFehlt(datei);
    // The result is not passed on: a good status says only that the file was there, and what
    // reading found is in `ergebnis`.
    PhaseAusDatei(datei, art, phase, ergebnis);
    return {};
}

AbfComStatus XmlExchangeLibrary::geschriebenPruefen(const QString& datei, TraegerArt art,
                                                    const AbfComPhase& phase,
                                                    AbfComValidationResults& befund) {
    const QFileInfo info(datei);
    if (!info.exists()) return DateiFehlt(datei);
    // A verdict of `Fehler` also returns a good status, so callers must look into `befund`. The
    // content checks run only for a readable file, and an undecided case goes to the check of the
    // base class.
    switch (GeschriebenPruefen(phase, art, info.size(), befund)) {
        case GeschriebenBefund::Lesbar: InhaltBefund(phase, befund); break;
        case GeschriebenBefund::Fehler: break;
        case GeschriebenBefund::Unbestimmt:
            return ExchangeLibraryBase::geschriebenPruefen(datei, art, phase, befund);
    }
    return {};
}

AbfComStatus XmlExchangeLibrary::schreiben(const QString& datei, const AbfComPhase& phase, TraegerArt art) {
    const zk::xml::XmlResult r = PhaseInDatei(datei, phase, art);
    if (!r) {
        BIBModul01::Trace2(QStringLiteral("XmlExchangeLibrary"), QStringLiteral("Schreiben {1}: {2}"), datei,
                           r.message, 1);
        return AbfComStatus::fehler(
            kFehlerSchreiben,
            QStringLiteral("Die Datei '%1' kann nicht geschrieben werden: %2").arg(datei, r.message));
    }
    return {};
}

}  // namespace zk::a2063

/*
 * Creating the object tries for the lock, and its lifetime is the lock's lifetime. stand_ starts
 * as Fehler, becomes Gehalten or Belegt in the constructor and never changes after that; Meldung()
 * answers from it and from the name read out of the file.
 */
#include "deliverynotes/core/LiefToRechSperre.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QFile>

#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/storage/OfdLock.h"

namespace zk::deliverynotes {

namespace LiefToRechSperreDetail {

constexpr qsizetype kNameLaenge = 64;  // the most of the user's code that is written and read

void Melden(const QString& pfad, int fehler) {
    BIBModul01::Trace2(QStringLiteral("LiefToRechSperre"), QStringLiteral("{1}: {2}"), pfad,
                       QString::fromLocal8Bit(std::strerror(fehler)), 2);
}

}  // namespace LiefToRechSperreDetail

LiefToRechSperre::LiefToRechSperre(const QString& stamm, const QString& benutzer) {
    namespace D = LiefToRechSperreDetail;
    const QString pfad = stamm + QStringLiteral(".VL");
    const QByteArray name = QFile::encodeName(pfad);
    fd_ = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        D::Melden(pfad, errno);
        return;
    }
    const int r = zk::storage::TryOfdLock(fd_, 0, 1, F_WRLCK);
    if (r == 0) {
        stand_ = Stand::Gehalten;
        // Who runs, for the desk that comes second; the lock alone decides.
        const QByteArray wer = benutzer.trimmed().toUtf8().left(D::kNameLaenge);
        // The old name is cut off first: "AB" written over "MEIER" would otherwise read "ABIER". A
        // failure here is only traced, and the lock stays held.
        if (::ftruncate(fd_, 0) != 0 || ::pwrite(fd_, wer.constData(), size_t(wer.size()), 0) != wer.size())
            D::Melden(pfad, errno);
        return;
    }
    // Either code can mean that another holder has the lock. Any other one leaves stand_ at
    // Fehler.
    if (r != EAGAIN && r != EACCES) {
        D::Melden(pfad, r);
        return;
    }
    stand_ = Stand::Belegt;
    char puffer[D::kNameLaenge];
    const ssize_t n = ::pread(fd_, puffer, sizeof puffer, 0);
    // An empty file or a failed read leaves inhaber_ empty, so Meldung() takes the text without a
    // name.
    if (n > 0) inhaber_ = QString::fromUtf8(puffer, qsizetype(n)).trimmed();
}

LiefToRechSperre::~LiefToRechSperre() {
    // Closing the descriptor gives up the lock.
    if (fd_ >= 0) ::close(fd_);
}

QString LiefToRechSperre::Meldung() const {
    if (stand_ != Stand::Belegt) return {};
    return inhaber_.isEmpty() ? zk::Txt(99009) : zk::Txt(99008).replace(QStringLiteral("{1}"), inhaber_);
}

}  // namespace zk::deliverynotes

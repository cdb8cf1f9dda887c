/*
 * Stores the project list as plain bytes and converts between those bytes and QString rows while
 * reading and writing. ProjListeSchreiben ends each row with CR LF and ProjListeLesen strips
 * exactly that again, so empty rows keep their place. CRMProjListePfad gives the path that both
 * functions expect from their caller.
 */
#include "crm/core/KundenbeziehungsProjekte.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QFile>

#include "base/core/AnsiCodec.h"
#include "base/core/FolderSettings.h"
#include "base/core/PathSplit.h"
#include "base/core/Paths.h"
#include "base/diag/Trace.h"

namespace modZk4_01 {

QString CRMProjListePfad() {
    return BIBModul01::PfadVerbinden(zk::folderSettings().glPrjPf,
                                     QString::fromLatin1(zk::crm::kProjListeName));
}

}  // namespace modZk4_01

namespace zk::crm {

QStringList ProjListeLesen(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.exists() || !datei.open(QIODevice::ReadOnly)) return {};
    const QByteArray inhalt = datei.readAll();
    if (inhalt.isEmpty()) return {};
    QStringList zeilen;
    // Splitting at LF and dropping one CR also accepts rows that end in LF alone. "A\r\n\r\nB\r\n"
    // gives the pieces A, empty, B and empty; the last one is removed below.
    for (QByteArray zeile : inhalt.split('\n')) {
        if (zeile.endsWith('\r')) zeile.chop(1);
        zeilen << zk::FromAnsi(zeile);
    }
    // The line end of the last row leaves one empty piece behind it.
    if (inhalt.endsWith('\n')) zeilen.removeLast();
    return zeilen;
}

bool ProjListeSchreiben(const QString& pfad, const QStringList& zeilen) {
    QByteArray inhalt;
    for (const QString& zeile : zeilen) inhalt += zk::ToAnsi(zeile) + "\r\n";
    // The new list goes into a temporary file beside the old one and replaces
    // it only once it was written whole.
    const QByteArray ziel = QFile::encodeName(pfad);
    const QByteArray neu = ziel + ".neu";
    const int fd = ::open(neu.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0;
    qsizetype geschrieben = 0;
    // A write may take fewer bytes than asked, so the loop goes on from the count reached; an
    // interrupted call is repeated.
    while (ok && geschrieben < inhalt.size()) {
        const ssize_t n = ::write(fd, inhalt.constData() + geschrieben, size_t(inhalt.size() - geschrieben));
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) geschrieben += n;
    }
    // Kept now because the calls below may overwrite errno.
    const int fehler = ok ? 0 : errno;
    if (fd >= 0) ok = (::fdatasync(fd) == 0 && ::close(fd) == 0) && ok;
    // Reached only after sync and close succeeded, so the old list is never replaced by a partly
    // written one.
    ok = ok && ::rename(neu.constData(), ziel.constData()) == 0;
    if (!ok) {
        if (fd >= 0) ::unlink(neu.constData());
        BIBModul01::TraceWrite(QStringLiteral("Zk4CRMProjListeFrm"),
                               QStringLiteral("list not saved: ") +
                                   QString::fromLocal8Bit(std::strerror(fehler ? fehler : errno)));
    }
    return ok;
}

QString ProjektAusDatei(const QString& datei) {
    if (datei.trimmed().isEmpty()) return {};
    return BIBModul01::OhneEndung(datei, {QStringLiteral(".Z5F")});
}

}  // namespace zk::crm

#include "einvoice/core/DateienSchreiben.h"

#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <unistd.h>

namespace DateienSchreibenDetail {

QString SystemFehler(int fehler) { return QString::fromLocal8Bit(std::strerror(fehler)); }

}  // namespace DateienSchreibenDetail

namespace zk::einvoice {

SchreibFehler DateienSchreiben(const std::vector<DateiInhalt>& dateien) {
    namespace D = DateienSchreibenDetail;
    std::vector<std::unique_ptr<QTemporaryFile>> temporaer;
    for (const DateiInhalt& d : dateien) {
        const QFileInfo ziel(d.pfad);
        auto t = std::make_unique<QTemporaryFile>(ziel.absolutePath() + QStringLiteral("/.~") +
                                                  ziel.fileName() + QStringLiteral(".XXXXXX"));
        if (!t->open()) return {d.pfad, t->errorString()};
        if (t->write(d.daten) != d.daten.size() || !t->flush()) return {d.pfad, t->errorString()};
        if (::fsync(t->handle()) != 0) return {d.pfad, D::SystemFehler(errno)};
        t->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                          QFileDevice::ReadOther);
        t->close();
        temporaer.push_back(std::move(t));
    }
    // Every file is complete: rename them into place.
    for (std::size_t i = 0; i < dateien.size(); ++i) {
        const QByteArray von = QFile::encodeName(temporaer[i]->fileName());
        const QByteArray nach = QFile::encodeName(dateien[i].pfad);
        if (std::rename(von.constData(), nach.constData()) != 0) {
            const int fehler = errno;
            for (std::size_t j = 0; j < i; ++j) QFile::remove(dateien[j].pfad);
            return {dateien[i].pfad, D::SystemFehler(fehler)};
        }
        temporaer[i]->setAutoRemove(false);
    }
    return {};
}

}  // namespace zk::einvoice

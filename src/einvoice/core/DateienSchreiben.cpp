#include "einvoice/core/DateienSchreiben.h"

#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace DateienSchreibenDetail {

QString SystemFehler(int fehler) { return QString::fromLocal8Bit(std::strerror(fehler)); }

// A name of its own beside `pfad` for the file standing there, reserved by
// an empty file that the rename then replaces; empty, with `fehler` set,
// when the folder takes none.
QByteArray PlatzDaneben(const QString& pfad, QString& fehler) {
    const QFileInfo ziel(pfad);
    QTemporaryFile platz(ziel.absolutePath() + QStringLiteral("/.~") + ziel.fileName() +
                         QStringLiteral(".alt.XXXXXX"));
    if (!platz.open()) {
        fehler = platz.errorString();
        return {};
    }
    platz.setAutoRemove(false);
    return QFile::encodeName(platz.fileName());
}

// One target on its way into place: the new file's temporary name and, while
// not every file is in place, the old file moved aside.
struct Schritt {
    std::unique_ptr<QTemporaryFile> neu;
    std::optional<QByteArray> alt;  // where the file standing at the name waits
    bool gesetzt = false;           // the new file stands at the name
};

// Undoes the steps: each name gets back what stood there, or nothing.
void Zuruecknehmen(const std::vector<zk::einvoice::DateiInhalt>& dateien, std::vector<Schritt>& schritte) {
    for (std::size_t i = schritte.size(); i-- > 0;) {
        const QByteArray nach = QFile::encodeName(dateien[i].pfad);
        Schritt& s = schritte[i];
        if (s.alt) {
            if (std::rename(s.alt->constData(), nach.constData()) == 0) s.alt.reset();
        } else if (s.gesetzt) {
            ::unlink(nach.constData());
        }
    }
}

}  // namespace DateienSchreibenDetail

namespace zk::einvoice {

SchreibFehler DateienSchreiben(const std::vector<DateiInhalt>& dateien) {
    namespace D = DateienSchreibenDetail;
    std::vector<D::Schritt> schritte;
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
        schritte.push_back({std::move(t), std::nullopt, false});
    }
    // Every file is complete: rename them into place. A file standing at a
    // name is moved aside first and kept until every new file stands, so a
    // failed rename gives each name back what stood there before.
    for (std::size_t i = 0; i < dateien.size(); ++i) {
        D::Schritt& s = schritte[i];
        const QByteArray nach = QFile::encodeName(dateien[i].pfad);
        struct stat st {};
        // A folder at the name is no file to replace: the rename below refuses it.
        if (::lstat(nach.constData(), &st) == 0 && !S_ISDIR(st.st_mode)) {
            QString fehler;
            const QByteArray alt = D::PlatzDaneben(dateien[i].pfad, fehler);
            if (!alt.isEmpty() && std::rename(nach.constData(), alt.constData()) != 0) {
                fehler = D::SystemFehler(errno);
                ::unlink(alt.constData());
            }
            if (!fehler.isEmpty()) {
                D::Zuruecknehmen(dateien, schritte);
                return {dateien[i].pfad, fehler};
            }
            s.alt = alt;
        }
        const QByteArray von = QFile::encodeName(s.neu->fileName());
        if (std::rename(von.constData(), nach.constData()) != 0) {
            const int fehler = errno;
            D::Zuruecknehmen(dateien, schritte);
            return {dateien[i].pfad, D::SystemFehler(fehler)};
        }
        s.neu->setAutoRemove(false);
        s.gesetzt = true;
    }
    for (D::Schritt& s : schritte)
        if (s.alt) ::unlink(s.alt->constData());
    return {};
}

}  // namespace zk::einvoice

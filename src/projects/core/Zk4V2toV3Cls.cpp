#include "projects/core/Zk4V2toV3Cls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include <QFile>
#include <QFileInfo>

#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/files/FileCopy.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/DbKopfsatz.h"
#include "base/storage/FileClaim.h"
#include "base/storage/RecordFileStore.h"
#include "base/storage/StepWithRetry.h"
#include "projects/core/V2Layouts.h"

namespace Zk4V2toV3ClsDetail {

const QString kModul = QStringLiteral("Zk4V2toV3Cls");
const QString kKnoepfe = QStringLiteral("1100");  // cancel and retry

// Shows nothing: the conversion without a window.
class OhneAnzeige : public Zk4V2toV3Anzeige {
public:
    void ShowProj(const QString&) override {}
    void InitProgBar(qint32, qint32) override {}
    void SetProgBarValue(qint32) override {}
    void AddText(const QString&) override {}
};

qint64 Groesse(const QString& pfad) { return QFileInfo(pfad).size(); }

// Deletes a file nobody has open; true when it is gone.
bool Entfernen(const QString& pfad) {
    if (!QFileInfo::exists(pfad)) return true;
    zk::storage::FileClaim claim(pfad);
    return claim.ok() && claim.remove().ok();
}

// A channel of the table that is closed when the holder ends.
class Kanal {
public:
    Kanal() = default;
    ~Kanal() { schliessen(); }
    Kanal(const Kanal&) = delete;
    Kanal& operator=(const Kanal&) = delete;
    qint16& nr() { return nr_; }
    void schliessen() {
        if (nr_ > 0) zk::storage::ChannelTable::current().close(nr_);
        nr_ = 0;
    }

private:
    qint16 nr_ = 0;
};

// Opens `pfad` by record so that no other channel may write it while the
// channel is held (mode 103); a file that cannot be written at all is read
// through a read-only channel. Failures go to the error dialog with retry.
bool OeffnenGegenSchreiben(const QString& pfad, qint16 laenge, Kanal& kanal) {
    using namespace zk::storage;
    return StepWithRetry::Run(
        [&] {
            ChannelTable& table = ChannelTable::current();
            IoStatus s = table.open({pfad, 103, laenge, 6, 0, false, false}, kanal.nr());
            if (!s && (s.err == EACCES || s.err == EROFS || s.err == EPERM))
                s = table.open({pfad, 102, laenge, 6, 0, false, false}, kanal.nr());
            return s;
        },
        pfad, kKnoepfe);
}

// Puts the complete temporary file in the place of `ziel`. Without `ersetzen`
// an existing `ziel` (made meanwhile by another workstation) is kept and the
// result is false; with it the old file is replaced once nobody has it open.
bool AnDieStelle(const QString& temp, const QString& ziel, bool ersetzen) {
    const QByteArray t = QFile::encodeName(temp);
    const QByteArray z = QFile::encodeName(ziel);
    if (ersetzen) {
        for (;;) {
            zk::storage::FileClaim claim(ziel);
            if (claim.ok() || claim.status().err == ENOENT) {
                if (::rename(t.constData(), z.constData()) == 0) return true;
                if (zk::storage::ReportFailure(zk::storage::IoStatus::failure(errno), ziel, kKnoepfe) !=
                    zk::ErrAnswer::Retry)
                    return false;
                continue;
            }
            if (zk::storage::ReportFailure(claim.status(), ziel, kKnoepfe) != zk::ErrAnswer::Retry)
                return false;
        }
    }
    for (;;) {
        if (::link(t.constData(), z.constData()) == 0) {
            ::unlink(t.constData());
            return true;
        }
        const int err = errno;
        if (err == EEXIST) return false;
        if (err == EPERM || err == ENOTSUP || err == EOPNOTSUPP || err == ENOSYS) {
            // A file system without hard links: rename, which would replace a
            // file made in the instant between the test and the rename.
            if (QFileInfo::exists(ziel)) return false;
            if (::rename(t.constData(), z.constData()) == 0) return true;
        }
        if (zk::storage::ReportFailure(zk::storage::IoStatus::failure(err), ziel, kKnoepfe) !=
            zk::ErrAnswer::Retry)
            return false;
    }
}

}  // namespace Zk4V2toV3ClsDetail

bool Zk4V2toV3Cls::ExistV2Projekt() const {
    for (const V2Layouts::V2Art& art : V2Layouts::Arten())
        if (zk::Exist(basis_ + QLatin1String(art.v2Endung))) return true;
    return false;
}

bool Zk4V2toV3Cls::ExistV3Projekt() const {
    for (const V2Layouts::V2Art& art : V2Layouts::Arten())
        if (zk::Exist(basis_ + QLatin1String(art.v3Endung))) return true;
    return false;
}

void Zk4V2toV3Cls::KonvertV2toV3() {
    namespace D = Zk4V2toV3ClsDetail;
    BIBModul01::Trace(D::kModul, QStringLiteral("KonvertV2toV3()"), 1);
    if (!ExistV2Projekt()) {
        BIBModul01::Trace(D::kModul, QStringLiteral("~KonvertV2toV3()"), 1);
        return;
    }
    std::unique_ptr<Zk4V2toV3Anzeige> anzeige = fabrik_ ? fabrik_() : nullptr;
    if (!anzeige) anzeige = std::make_unique<D::OhneAnzeige>();
    anzeige->ShowProj(basis_);

    // A quote file without any quote (fewer than six records, an empty file
    // included) is rebuilt from the old quotes; its project records 2..5 stay.
    const QString z3a = basis_ + QStringLiteral(".Z3A");
    const bool anboteNeu =
        zk::Exist(basis_ + QStringLiteral(".ZFA")) && QFileInfo::exists(z3a) && D::Groesse(z3a) < 6 * 512;

    for (const V2Layouts::V2Art& art : V2Layouts::Arten()) {
        const bool ersetzen = anboteNeu && art.v3Endung == QLatin1String(".Z3A");
        if (!zk::Exist(basis_ + QLatin1String(art.v2Endung))) continue;
        if (!ersetzen && QFileInfo::exists(basis_ + QLatin1String(art.v3Endung))) continue;
        ArtKonvertieren(art, *anzeige, ersetzen);
    }
    if (zk::Exist(basis_ + QStringLiteral(".ZFF")) && !QFileInfo::exists(basis_ + QStringLiteral(".Z3F")))
        FolgedatenKopieren(*anzeige);
    BIBModul01::Trace(D::kModul, QStringLiteral("~KonvertV2toV3()"), 1);
}

// The header of a damaged old file may claim more records than the file
// holds: the conversion ends at the last whole record of the file.
bool Zk4V2toV3Cls::ArtKonvertieren(const V2Layouts::V2Art& art, Zk4V2toV3Anzeige& anzeige, bool ersetzen) {
    namespace D = Zk4V2toV3ClsDetail;
    using namespace zk::storage;
    anzeige.AddText(QString::fromUtf8(art.protokoll));
    const QString alt = basis_ + QLatin1String(art.v2Endung);
    const QString ziel = basis_ + QLatin1String(art.v3Endung);
    QString temp = ziel + QLatin1Char('~') + QLatin1String(art.aktEndung);

    const auto fehler = [&] {
        D::Entfernen(temp);
        anzeige.AddText(zk::Txt(38121).replace(QStringLiteral("{1}"), ziel));
        return false;
    };

    D::Kanal quelle;
    if (!D::OeffnenGegenSchreiben(alt, art.v2Laenge, quelle)) return fehler();
    QByteArray kopf;
    if (!StepWithRetry::Run([&] { return GetRecord(quelle.nr(), 1, kopf); }, alt, D::kKnoepfe))
        return fehler();
    qint64 groesse = 0;
    if (!StepWithRetry::Run([&] { return ChannelFileSize(quelle.nr(), groesse); }, alt, D::kKnoepfe))
        return fehler();
    const auto header = BIBModul01::DB_Kopfsatz::fromBytes(kopf);
    const qint32 imFile = static_cast<qint32>(groesse / art.v2Laenge);
    const qint32 letzter = qMax(5, qMin(header ? header->lastRecord : 5, imFile));

    // Records 2..5 of the quote file that is rebuilt.
    QByteArray projektSaetze;
    if (ersetzen) {
        D::Kanal vorher;
        if (D::Groesse(ziel) > 0) {
            if (!StepWithRetry::Run(
                    [&] {
                        return ChannelTable::current().open({ziel, 202, art.v3Laenge, 6, 0, false, false},
                                                            vorher.nr());
                    },
                    ziel, D::kKnoepfe))
                return fehler();
            projektSaetze = QByteArray(4 * art.v3Laenge, '\0');
            if (!StepWithRetry::Run([&] { return GetBytes(vorher.nr(), art.v3Laenge, projektSaetze); }, ziel,
                                    D::kKnoepfe))
                return fehler();
        }
    }

    if (!D::Entfernen(temp)) return fehler();
    qint16 neu = 0;
    qint32 last = 0;
    bool warOffen = false;
    if (!BIBModul01::DB_Open(temp, 103, neu, last, warOffen)) return fehler();
    bool ok =
        projektSaetze.isEmpty() ||
        StepWithRetry::Run([&] { return PutBytes(neu, art.v3Laenge, projektSaetze); }, temp, D::kKnoepfe);
    anzeige.InitProgBar(6, letzter);
    for (qint32 i = 6; ok && i <= letzter; ++i) {
        QByteArray satz(art.v2Laenge, '\0');
        ok = StepWithRetry::Run([&] { return GetRecord(quelle.nr(), i, satz); }, alt, D::kKnoepfe);
        if (!ok) break;
        anzeige.SetProgBarValue(i);
        const QByteArray umgesetzt = V2Layouts::Umsetzen(art, satz);
        ok = StepWithRetry::Run([&] { return PutRecord(neu, i, umgesetzt); }, temp, D::kKnoepfe);
    }
    ok = ok && BIBModul01::DB_PutIndex(letzter, neu);
    ok = ok && StepWithRetry::Run([&] { return FlushChannel(neu); }, temp, D::kKnoepfe);
    BIBModul01::DB_Close(neu, warOffen);
    quelle.schliessen();
    if (!ok) return fehler();
    if (!D::AnDieStelle(temp, ziel, ersetzen)) {
        D::Entfernen(temp);
        anzeige.AddText(zk::Txt(38122).replace(QStringLiteral("{1}"), ziel));
        return false;
    }
    return true;
}

bool Zk4V2toV3Cls::FolgedatenKopieren(Zk4V2toV3Anzeige& anzeige) {
    namespace D = Zk4V2toV3ClsDetail;
    anzeige.AddText(QStringLiteral("Kopiere Folgedaten..."));
    const QString quelle = basis_ + QStringLiteral(".ZFF");
    // The old chain file is held against writers while it is copied.
    D::Kanal halten;
    if (!D::OeffnenGegenSchreiben(quelle, 160, halten)) return false;
    return BIBModul01::D_FileCopy(quelle, basis_ + QStringLiteral(".Z3F"));
}

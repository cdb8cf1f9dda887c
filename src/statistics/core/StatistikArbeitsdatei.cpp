// The statistics work file: exclusive creation, records, stable sort.
//
// Every read and write goes through the storage layer's system calls
// (FileIo), so a full disk reaches the collection as it reaches the record
// files. Appended records are gathered in a buffer of kPuffer bytes.
#include "statistics/core/StatistikArbeitsdatei.h"

#include <QDir>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <numeric>
#include <vector>

#include "base/diag/Trace.h"
#include "base/storage/FileIo.h"

namespace zk::statistics {

namespace {

constexpr qint64 kPuffer = 256 * 1024;

QString ArbeitsSystemFehler(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

// Writes all `n` bytes at `pos` of `fd`; 0, or the errno of the failure.
int RohSchreiben(int fd, qint64 pos, const char* daten, qint64 n) {
    while (n > 0) {
        const ssize_t w = zk::storage::FileIo::current().pwrite(fd, daten, size_t(n), off_t(pos));
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return w < 0 ? errno : ENOSPC;
        daten += w, pos += w, n -= w;
    }
    return 0;
}

// Reads all `n` bytes at `pos` of `fd`; 0, or the errno of the failure.
int RohLesen(int fd, qint64 pos, char* daten, qint64 n) {
    while (n > 0) {
        const ssize_t r = zk::storage::FileIo::current().pread(fd, daten, size_t(n), off_t(pos));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return r < 0 ? errno : EIO;
        daten += r, pos += r, n -= r;
    }
    return 0;
}

}  // namespace

std::unique_ptr<QFile> EigeneDateiAnlegen(const QString& ordner, const QString& praefix,
                                          const QString& endung, QString& fehler) {
    const QDir dir(ordner.isEmpty() ? QDir::tempPath() : ordner);
    for (int versuch = 0; versuch < 20; ++versuch) {
        const QString name = praefix + QString::number(QRandomGenerator::global()->generate64(), 36) + endung;
        auto f = std::make_unique<QFile>(dir.filePath(name));
        if (f->open(QIODevice::ReadWrite | QIODevice::NewOnly | QIODevice::Unbuffered,
                    QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return f;
        fehler = f->errorString();
        if (!dir.exists()) break;
    }
    if (fehler.isEmpty()) fehler = QStringLiteral("no free name");
    return nullptr;
}

StatistikArbeitsdatei::StatistikArbeitsdatei(const QString& ordner, int laenge, qint64 speicherGrenze)
    : ordner_(ordner), laenge_(qMax(1, laenge)), grenze_(qMax<qint64>(speicherGrenze, laenge_)) {
    datei_ = EigeneDateiAnlegen(ordner, QStringLiteral("Zk4Stat"), QStringLiteral(".Tmp"), fehler_);
    if (datei_)
        pfad_ = datei_->fileName();
    else
        BIBModul01::TraceWrite(
            QStringLiteral("Statistik"),
            QStringLiteral("statistics work file not created in %1: %2").arg(ordner, fehler_));
}

StatistikArbeitsdatei::~StatistikArbeitsdatei() {
    if (datei_) {
        datei_->close();
        datei_->remove();
    }
}

bool StatistikArbeitsdatei::fehlerMelden(const QString& was, int err) {
    fehler_ = was + QStringLiteral(": ") + ArbeitsSystemFehler(err);
    BIBModul01::TraceWrite(QStringLiteral("Statistik"),
                           QStringLiteral("statistics work file %1: %2").arg(pfad_, fehler_));
    return false;
}

bool StatistikArbeitsdatei::pufferSchreiben() {
    if (puffer_.isEmpty()) return ok();
    const qint64 pos = qint64(geschrieben_) * laenge_;
    const int err = RohSchreiben(datei_->handle(), pos, puffer_.constData(), puffer_.size());
    const qint32 n = qint32(puffer_.size() / laenge_);
    puffer_.clear();
    if (err != 0) return fehlerMelden(QStringLiteral("write"), err);
    geschrieben_ += n;
    return true;
}

bool StatistikArbeitsdatei::anfuegen(const QByteArray& satz) {
    if (!datei_ || !ok()) return false;
    puffer_.append(satz.constData(), qMin<qsizetype>(satz.size(), laenge_));
    if (satz.size() < laenge_) puffer_.append(laenge_ - satz.size(), '\0');
    ++anzahl_;
    if (puffer_.size() >= kPuffer && !pufferSchreiben()) {
        anzahl_ = geschrieben_;
        return false;
    }
    return true;
}

QByteArray StatistikArbeitsdatei::satz(qint32 nr) {
    if (!datei_ || nr < 1 || nr > anzahl_ || !pufferSchreiben()) return {};
    QByteArray s(laenge_, '\0');
    if (RohLesen(datei_->handle(), qint64(nr - 1) * laenge_, s.data(), laenge_) != 0) return {};
    return s;
}

bool StatistikArbeitsdatei::sortieren(int schluessel) {
    if (!datei_ || !ok()) return false;
    if (!pufferSchreiben()) {
        anzahl_ = geschrieben_;
        return false;
    }
    if (anzahl_ < 2) return true;
    schluessel = qBound(1, schluessel, laenge_);
    if (qint64(anzahl_) * laenge_ <= grenze_) return imSpeicherSortieren(schluessel);
    return inLaeufenSortieren(schluessel);
}

namespace {

// Indices 0 .. n-1 of `daten` (records of `laenge`) in stable key order.
std::vector<qint32> Reihenfolge(const QByteArray& daten, int laenge, int schluessel) {
    const qint32 n = qint32(daten.size() / laenge);
    std::vector<qint32> idx(n);
    std::iota(idx.begin(), idx.end(), 0);
    const char* d = daten.constData();
    std::stable_sort(idx.begin(), idx.end(), [&](qint32 a, qint32 b) {
        return std::memcmp(d + qint64(a) * laenge, d + qint64(b) * laenge, size_t(schluessel)) < 0;
    });
    return idx;
}

QByteArray Geordnet(const QByteArray& daten, int laenge, int schluessel) {
    QByteArray out;
    out.reserve(daten.size());
    for (const qint32 i : Reihenfolge(daten, laenge, schluessel))
        out.append(daten.constData() + qint64(i) * laenge, laenge);
    return out;
}

// One sorted run on disk, read record by record through a buffer.
struct SortierLauf {
    std::unique_ptr<QFile> datei;
    qint32 saetze = 0;     // records in the run
    qint32 gelesen = 0;    // records taken from it
    QByteArray puffer;     // records read ahead
    qsizetype stelle = 0;  // the head's place in `puffer`

    bool leer() const { return stelle >= puffer.size(); }
    const char* kopf() const { return puffer.constData() + stelle; }
    // The next records into the buffer; 0 or the errno of the read.
    int nachladen(int laenge) {
        const qint32 n = qMin<qint32>(saetze - gelesen, qint32(qMax<qint64>(1, kPuffer / laenge)));
        puffer.resize(qsizetype(n) * laenge);
        stelle = 0;
        const int err = RohLesen(datei->handle(), qint64(gelesen) * laenge, puffer.data(), puffer.size());
        gelesen += n;
        return err;
    }
};

}  // namespace

bool StatistikArbeitsdatei::imSpeicherSortieren(int schluessel) {
    QByteArray daten(qsizetype(anzahl_) * laenge_, '\0');
    if (const int err = RohLesen(datei_->handle(), 0, daten.data(), daten.size()))
        return fehlerMelden(QStringLiteral("read"), err);
    const QByteArray out = Geordnet(daten, laenge_, schluessel);
    if (const int err = RohSchreiben(datei_->handle(), 0, out.constData(), out.size()))
        return fehlerMelden(QStringLiteral("write"), err);
    return true;
}

bool StatistikArbeitsdatei::inLaeufenSortieren(int schluessel) {
    // Sorted runs of at most `grenze_` bytes, each in a file of its own,
    // removed however the merge ends.
    std::vector<SortierLauf> laeufe;
    struct Aufraeumen {
        std::vector<SortierLauf>& l;
        ~Aufraeumen() {
            for (SortierLauf& x : l)
                if (x.datei) x.datei->remove();
        }
    } aufraeumen{laeufe};
    const qint32 proLauf = qint32(qMax<qint64>(1, grenze_ / laenge_));
    for (qint32 von = 0; von < anzahl_; von += proLauf) {
        const qint32 n = qMin(proLauf, anzahl_ - von);
        QByteArray daten(qsizetype(n) * laenge_, '\0');
        if (const int err = RohLesen(datei_->handle(), qint64(von) * laenge_, daten.data(), daten.size()))
            return fehlerMelden(QStringLiteral("read"), err);
        QString f;
        SortierLauf l;
        l.datei = EigeneDateiAnlegen(ordner_, QStringLiteral("Zk4Stat"), QStringLiteral(".Run"), f);
        if (!l.datei) {
            fehler_ = f;
            return false;
        }
        l.saetze = n;
        const QByteArray out = Geordnet(daten, laenge_, schluessel);
        const int err = RohSchreiben(l.datei->handle(), 0, out.constData(), out.size());
        laeufe.push_back(std::move(l));
        if (err != 0) return fehlerMelden(QStringLiteral("write run"), err);
    }
    // Merge: the smallest head wins, ties go to the earlier run (stable).
    for (SortierLauf& l : laeufe)
        if (const int err = l.nachladen(laenge_)) return fehlerMelden(QStringLiteral("read run"), err);
    QByteArray puffer;
    qint64 pos = 0;
    for (qint32 i = 0; i < anzahl_; ++i) {
        SortierLauf* best = nullptr;
        for (SortierLauf& l : laeufe) {
            if (l.leer()) continue;
            if (!best || std::memcmp(l.kopf(), best->kopf(), size_t(schluessel)) < 0) best = &l;
        }
        if (!best) break;
        puffer.append(best->kopf(), laenge_);
        best->stelle += laenge_;
        if (best->leer() && best->gelesen < best->saetze)
            if (const int err = best->nachladen(laenge_))
                return fehlerMelden(QStringLiteral("read run"), err);
        if (puffer.size() >= kPuffer || i + 1 == anzahl_) {
            if (const int err = RohSchreiben(datei_->handle(), pos, puffer.constData(), puffer.size()))
                return fehlerMelden(QStringLiteral("write"), err);
            pos += puffer.size();
            puffer.clear();
        }
    }
    return true;
}

}  // namespace zk::statistics

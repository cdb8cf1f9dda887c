// The statistics work file: exclusive creation, records, stable sort.
#include "statistics/core/StatistikArbeitsdatei.h"

#include <QDir>
#include <QRandomGenerator>

#include <algorithm>
#include <numeric>
#include <vector>

#include "base/diag/Trace.h"

namespace zk::statistics {

std::unique_ptr<QFile> EigeneDateiAnlegen(const QString& ordner, const QString& praefix,
                                          const QString& endung, QString& fehler) {
    const QDir dir(ordner.isEmpty() ? QDir::tempPath() : ordner);
    for (int versuch = 0; versuch < 20; ++versuch) {
        const QString name = praefix + QString::number(QRandomGenerator::global()->generate64(), 36) + endung;
        auto f = std::make_unique<QFile>(dir.filePath(name));
        if (f->open(QIODevice::ReadWrite | QIODevice::NewOnly,
                    QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return f;
        if (f->error() != QFileDevice::OpenError || !dir.exists()) {
            fehler = f->errorString();
            if (!dir.exists()) break;
        }
        fehler = f->errorString();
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

bool StatistikArbeitsdatei::schreibFehler(const QString& was) {
    fehler_ = was + QStringLiteral(": ") + (datei_ ? datei_->errorString() : QString());
    BIBModul01::TraceWrite(QStringLiteral("Statistik"),
                           QStringLiteral("statistics work file %1: %2").arg(pfad_, fehler_));
    return false;
}

bool StatistikArbeitsdatei::anfuegen(const QByteArray& satz) {
    if (!datei_ || !ok()) return false;
    QByteArray s = satz.left(laenge_);
    s.append(laenge_ - s.size(), '\0');
    if (!datei_->seek(qint64(anzahl_) * laenge_) || datei_->write(s) != laenge_)
        return schreibFehler(QStringLiteral("write"));
    ++anzahl_;
    return true;
}

QByteArray StatistikArbeitsdatei::satz(qint32 nr) {
    if (!datei_ || nr < 1 || nr > anzahl_) return {};
    if (!datei_->seek(qint64(nr - 1) * laenge_)) return {};
    return datei_->read(laenge_);
}

bool StatistikArbeitsdatei::sortieren(int schluessel) {
    if (!datei_ || !ok()) return false;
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

}  // namespace

bool StatistikArbeitsdatei::imSpeicherSortieren(int schluessel) {
    if (!datei_->seek(0)) return schreibFehler(QStringLiteral("seek"));
    const QByteArray daten = datei_->read(qint64(anzahl_) * laenge_);
    if (daten.size() != qint64(anzahl_) * laenge_) return schreibFehler(QStringLiteral("read"));
    const QByteArray out = Geordnet(daten, laenge_, schluessel);
    if (!datei_->seek(0) || datei_->write(out) != out.size() || !datei_->flush())
        return schreibFehler(QStringLiteral("write"));
    return true;
}

bool StatistikArbeitsdatei::inLaeufenSortieren(int schluessel) {
    // Sorted runs of at most `grenze_` bytes, each in a file of its own.
    struct Lauf {
        std::unique_ptr<QFile> datei;
        QByteArray satz;
        qint64 rest = 0;
    };
    std::vector<Lauf> laeufe;
    const auto aufraeumen = [&] {
        for (Lauf& l : laeufe)
            if (l.datei) l.datei->remove();
    };
    const qint32 proLauf = qint32(qMax<qint64>(1, grenze_ / laenge_));
    if (!datei_->seek(0)) return schreibFehler(QStringLiteral("seek"));
    for (qint32 von = 0; von < anzahl_; von += proLauf) {
        const qint32 n = qMin(proLauf, anzahl_ - von);
        const QByteArray daten = datei_->read(qint64(n) * laenge_);
        if (daten.size() != qint64(n) * laenge_) {
            aufraeumen();
            return schreibFehler(QStringLiteral("read"));
        }
        QString f;
        Lauf l;
        l.datei = EigeneDateiAnlegen(ordner_, QStringLiteral("Zk4Stat"), QStringLiteral(".Run"), f);
        if (!l.datei) {
            aufraeumen();
            fehler_ = f;
            return false;
        }
        const QByteArray out = Geordnet(daten, laenge_, schluessel);
        const bool geschrieben = l.datei->write(out) == out.size() && l.datei->flush() && l.datei->seek(0);
        l.rest = n;
        laeufe.push_back(std::move(l));
        if (!geschrieben) {
            aufraeumen();
            return schreibFehler(QStringLiteral("write run"));
        }
    }
    // Merge: the smallest head wins, ties go to the earlier run (stable).
    for (Lauf& l : laeufe) {
        l.satz = l.datei->read(laenge_);
        --l.rest;
    }
    if (!datei_->seek(0)) {
        aufraeumen();
        return schreibFehler(QStringLiteral("seek"));
    }
    QByteArray puffer;
    for (qint32 i = 0; i < anzahl_; ++i) {
        Lauf* best = nullptr;
        for (Lauf& l : laeufe) {
            if (l.satz.size() != laenge_) continue;
            if (!best || std::memcmp(l.satz.constData(), best->satz.constData(), size_t(schluessel)) < 0)
                best = &l;
        }
        if (!best) break;
        puffer += best->satz;
        best->satz = best->rest > 0 ? best->datei->read(laenge_) : QByteArray();
        --best->rest;
        if (puffer.size() >= 1 << 20 || i + 1 == anzahl_) {
            if (datei_->write(puffer) != puffer.size()) {
                aufraeumen();
                return schreibFehler(QStringLiteral("write"));
            }
            puffer.clear();
        }
    }
    aufraeumen();
    if (!datei_->flush()) return schreibFehler(QStringLiteral("write"));
    return true;
}

}  // namespace zk::statistics

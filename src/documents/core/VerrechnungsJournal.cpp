#include "documents/core/VerrechnungsJournal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRandomGenerator>

#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/FileIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/OfdLock.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentKopf.h"
#include "documents/core/LeereErsteRechnung.h"

namespace modZk4_01 {

namespace VerrechnungsJournalDetail {

const QByteArray kKopfzeile = QByteArrayLiteral("ZKVJ 1\n");
const QString kEndung = QStringLiteral(".VJ");
const QLatin1Char kVorlaeufig('~');  // the tail of a journal not yet renamed

void Melden(const QString& text, const QString& pfad) {
    BIBModul01::Trace2(QStringLiteral("VerrechnungsJournal"), QStringLiteral("{1}: {2}"), pfad, text, 2);
}

QByteArray Name(const QString& pfad) { return QFile::encodeName(pfad); }

// Writes `daten` whole at `offset` through the store's system calls.
bool Schreiben(int fd, const QByteArray& daten, qint64 offset) {
    zk::storage::FileIo& io = zk::storage::FileIo::current();
    qint64 geschrieben = 0;
    while (geschrieben < daten.size()) {
        const ssize_t n = io.pwrite(fd, daten.constData() + geschrieben, size_t(daten.size() - geschrieben),
                                    off_t(offset + geschrieben));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        geschrieben += n;
    }
    return true;
}

// The whole file; nullopt when it cannot be read.
std::optional<QByteArray> Lesen(int fd) {
    zk::storage::FileIo& io = zk::storage::FileIo::current();
    QByteArray alles;
    char puffer[16384];
    for (;;) {
        const ssize_t n = io.pread(fd, puffer, sizeof puffer, off_t(alles.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) return alles;
        alles.append(puffer, qsizetype(n));
    }
}

QByteArray Zeile(const JournalEintrag& e) {
    return QByteArrayLiteral("E ") + e.rechnungsDatei.toUtf8().toHex() + ' ' + e.nummer.toUtf8().toHex() +
           ' ' + QByteArray::number(e.positionen) + ' ' + e.marken.toHex() + '\n';
}

// Lower-case hex as QByteArray::toHex writes it (empty for no bytes).
bool IstHex(const QByteArray& f) {
    if (f.size() % 2 != 0) return false;
    for (const char c : f)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// A decimal as QByteArray::number writes it.
std::optional<qint32> Dezimal(const QByteArray& f) {
    const qsizetype von = f.startsWith('-') ? 1 : 0;
    if (f.size() <= von || f.size() > von + 10) return std::nullopt;
    for (qsizetype i = von; i < f.size(); ++i)
        if (f[i] < '0' || f[i] > '9') return std::nullopt;
    bool ok = false;
    const qint32 n = f.toInt(&ok);
    return ok ? std::optional<qint32>(n) : std::nullopt;
}

// True when `rest` (no LF in it) can be the start of an entry line as
// Zeile writes it: what a kill leaves of the last entry's one write when
// it stops the write between two pages (empty when no write was cut).
bool AngefangeneZeile(const QByteArray& rest) {
    const auto ziffern = [](QByteArrayView f, bool hex) {
        for (const char c : f)
            if (!((c >= '0' && c <= '9') || (hex && c >= 'a' && c <= 'f'))) return false;
        return true;
    };
    const QList<QByteArray> f = rest.split(' ');
    if (f.size() > 5) return false;
    if (f.size() == 1) return f[0].isEmpty() || f[0] == "E";
    if (f[0] != "E") return false;
    for (qsizetype i = 1; i < f.size(); ++i) {
        const bool ganz = i + 1 < f.size();  // a blank follows: the field was written whole
        if (i != 3) {
            if (ganz ? !IstHex(f[i]) : !ziffern(f[i], true)) return false;
        } else if (ganz ? !Dezimal(f[i])
                        : !ziffern(QByteArrayView(f[i]).sliced(f[i].startsWith('-')), false)) {
            return false;
        }
    }
    return true;
}

// The entries of a named journal's bytes; nullopt unless they are its first
// line and one or more whole entries of the form, each ended by LF. A last
// line without its LF is the start of an entry whose write a kill stopped
// (it is announced before its invoice is written, so no invoice went in
// under it): it is not an entry. Any other bytes come from damage.
std::optional<QList<JournalEintrag>> Eintraege(const QByteArray& bytes) {
    QList<JournalEintrag> r;
    if (!bytes.startsWith(kKopfzeile)) return std::nullopt;
    const qsizetype ganz = bytes.lastIndexOf('\n') + 1;  // the end of the last whole line
    if (!AngefangeneZeile(bytes.mid(ganz))) return std::nullopt;
    qsizetype von = kKopfzeile.size();
    while (von < ganz) {
        const qsizetype ende = bytes.indexOf('\n', von);
        const QList<QByteArray> f = bytes.mid(von, ende - von).split(' ');
        von = ende + 1;
        if (f.size() != 5 || f[0] != "E" || !IstHex(f[1]) || !IstHex(f[2]) || !IstHex(f[4]))
            return std::nullopt;
        const std::optional<qint32> positionen = Dezimal(f[3]);
        if (!positionen) return std::nullopt;
        JournalEintrag e;
        e.rechnungsDatei = QString::fromUtf8(QByteArray::fromHex(f[1]));
        e.nummer = QString::fromUtf8(QByteArray::fromHex(f[2]));
        e.positionen = *positionen;
        e.marken = QByteArray::fromHex(f[4]);
        r << e;
    }
    // A journal takes its name with its first entry whole.
    if (r.isEmpty()) return std::nullopt;
    return r;
}

// Holds a journal file found beside the sources, locked, until it goes.
struct Gefunden {
    explicit Gefunden(const QString& p)
        : pfad(p), fd(::open(Name(p).constData(), O_RDWR | O_CLOEXEC)), fehler(fd < 0 ? errno : 0) {}
    ~Gefunden() {
        if (fd >= 0) ::close(fd);
    }
    Gefunden(const Gefunden&) = delete;
    Gefunden& operator=(const Gefunden&) = delete;
    // True when the run that made it has ended: its lock is ours now.
    bool verlassen() const { return fd >= 0 && zk::storage::TryOfdLock(fd, 0, 1, F_WRLCK) == 0; }
    QString pfad;
    int fd;
    int fehler;  // the errno of the opening
};

}  // namespace VerrechnungsJournalDetail

VerrechnungsJournal::VerrechnungsJournal(int fd, QString pfad, QString name, qint64 ende)
    : fd_(fd), pfad_(std::move(pfad)), name_(std::move(name)), ende_(ende) {}

VerrechnungsJournal::~VerrechnungsJournal() {
    if (fd_ < 0) return;
    // Without an entry nothing of the run is to be settled.
    if (!name_.isEmpty()) ::unlink(VerrechnungsJournalDetail::Name(pfad_).constData());
    ::close(fd_);
}

std::unique_ptr<VerrechnungsJournal> VerrechnungsJournal::Anlegen(const QString& stamm) {
    namespace D = VerrechnungsJournalDetail;
    // A settling run may remove a file not yet locked: then once more under another name.
    // The file keeps its temporary name until its first entry: a settling
    // run removes it unread when its run ended before (no invoice went in).
    for (int versuch = 0; versuch < 3; ++versuch) {
        const QString schwanz = QString::number(QRandomGenerator::global()->generate64(), 16);
        const QString vorlaeufig = stamm + D::kEndung + D::kVorlaeufig + schwanz;
        const QString pfad = stamm + D::kEndung + schwanz;
        const int fd = ::open(D::Name(vorlaeufig).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            D::Melden(QString::fromLocal8Bit(std::strerror(errno)), vorlaeufig);
            return nullptr;
        }
        // Locked, and still there: a settling run removed no file of ours before.
        const bool ok = zk::storage::TryOfdLock(fd, 0, 1, F_WRLCK) == 0 && QFileInfo::exists(vorlaeufig) &&
                        D::Schreiben(fd, D::kKopfzeile, 0);
        if (ok)
            return std::unique_ptr<VerrechnungsJournal>(
                new VerrechnungsJournal(fd, vorlaeufig, pfad, D::kKopfzeile.size()));
        D::Melden(QString::fromLocal8Bit(std::strerror(errno)), vorlaeufig);
        ::unlink(D::Name(vorlaeufig).constData());
        ::close(fd);
    }
    return nullptr;
}

bool VerrechnungsJournal::Vormerken(const JournalEintrag& e) {
    namespace D = VerrechnungsJournalDetail;
    const QByteArray zeile = D::Zeile(e);
    if (!D::Schreiben(fd_, zeile, ende_)) {
        D::Melden(QString::fromLocal8Bit(std::strerror(errno)), pfad_);
        // What did go in is cut away again, so that no later entry joins it.
        (void)zk::storage::FileIo::current().ftruncate(fd_, off_t(ende_));
        return false;
    }
    ende_ += zeile.size();
    if (!name_.isEmpty()) {
        // With its first entry the journal takes its name: from now on a
        // settling run reads it.
        if (::rename(D::Name(pfad_).constData(), D::Name(name_).constData()) != 0) {
            D::Melden(QString::fromLocal8Bit(std::strerror(errno)), pfad_);
            ende_ -= zeile.size();
            (void)zk::storage::FileIo::current().ftruncate(fd_, off_t(ende_));
            return false;
        }
        pfad_ = name_;
        name_.clear();
    }
    return true;
}

bool VerrechnungsJournal::Abschliessen() {
    if (fd_ < 0) return false;
    if (::unlink(VerrechnungsJournalDetail::Name(pfad_).constData()) != 0) {
        VerrechnungsJournalDetail::Melden(QString::fromLocal8Bit(std::strerror(errno)), pfad_);
        return false;
    }
    ::close(fd_);
    fd_ = -1;
    return true;
}

QString JournalNachtrag::Meldung(const QString& sonst) const {
    QStringList teile;
    if (!unlesbar.isEmpty())
        teile << zk::Txt(26695).replace(QStringLiteral("{1}"), unlesbar.join(QStringLiteral("´, ´")));
    for (qsizetype i = 0; i < ohneZiel.size(); ++i)
        teile << zk::Txt(26696)
                     .replace(QStringLiteral("{1}"), ohneZiel[i])
                     .replace(QStringLiteral("{2}"), fehlendeZiele.value(i));
    return teile.isEmpty() ? sonst : teile.join(QStringLiteral("\n\n"));
}

JournalNachtrag JournaleNachtragen(const QString& stamm,
                                   const std::function<Nachtrag(const JournalEintrag&)>& nachtragen) {
    namespace D = VerrechnungsJournalDetail;
    JournalNachtrag n;
    const QFileInfo info(stamm + D::kEndung);
    const QStringList namen = info.dir().entryList({info.fileName() + QLatin1Char('*')}, QDir::Files);
    const auto unlesbar = [&n](const QString& pfad, const QString& warum) {
        D::Melden(warum, pfad);
        n.erledigt = false;
        n.unlesbar << QDir::toNativeSeparators(pfad);
    };
    for (const QString& name : namen) {
        const D::Gefunden j(info.dir().filePath(name));
        if (j.fd < 0 && j.fehler != ENOENT) {
            // Not ours to open: it cannot be settled, and nothing may be billed over it.
            unlesbar(j.pfad, QString::fromLocal8Bit(std::strerror(j.fehler)));
            continue;
        }
        if (!j.verlassen()) continue;  // its run goes on, or it is gone already
        if (name.mid(info.fileName().size()).startsWith(D::kVorlaeufig)) {
            ::unlink(D::Name(j.pfad).constData());  // made by a run that ended before its first entry
            continue;
        }
        const std::optional<QByteArray> bytes = D::Lesen(j.fd);
        if (!bytes) {
            unlesbar(j.pfad, QString::fromLocal8Bit(std::strerror(errno)));
            continue;
        }
        const std::optional<QList<JournalEintrag>> eintraege = D::Eintraege(*bytes);
        if (!eintraege) {
            unlesbar(j.pfad, QStringLiteral("nicht ganz lesbar, bleibt"));
            continue;
        }
        bool erledigt = true, zielGemeldet = false;
        for (const JournalEintrag& e : *eintraege) {
            const Nachtrag t = nachtragen(e);
            erledigt = erledigt && t == Nachtrag::Erledigt;
            if (t == Nachtrag::ZielFehlt && !zielGemeldet) {
                zielGemeldet = true;
                n.ohneZiel << QDir::toNativeSeparators(j.pfad);
                n.fehlendeZiele << QDir::toNativeSeparators(e.rechnungsDatei);
            }
        }
        if (erledigt && ::unlink(D::Name(j.pfad).constData()) == 0) continue;
        BIBModul01::Trace1(QStringLiteral("VerrechnungsJournal"), QStringLiteral("{1}: bleibt"), j.pfad, 2);
        n.erledigt = false;
    }
    return n;
}

JournalNachtrag JournaleNachtragen(const QString& stamm,
                                   const std::function<bool(const JournalEintrag&)>& nachtragen) {
    return JournaleNachtragen(stamm, [&nachtragen](const JournalEintrag& e) {
        return nachtragen(e) ? Nachtrag::Erledigt : Nachtrag::Offen;
    });
}

JournalRechnung JournalDokumentSuchen(const DokumentArtInfo& art, qint16 kanal, const JournalEintrag& e) {
    QString key = e.nummer;
    qint32 letzter = 0, satzNr = 0;
    bool gefunden = false;
    if (!BIBModul01::DB_Seek(key, letzter, art.schluesselArt, kanal, satzNr, gefunden))
        return JournalRechnung::Fehler;
    if (!gefunden) return JournalRechnung::Fehlt;
    QByteArray satz;
    if (!zk::storage::GetRecord(kanal, satzNr, satz).ok() || satz.size() < art.satzLaenge)
        return JournalRechnung::Fehler;
    // The empty first invoice of the list's gate under the entry's number is
    // not the entry's invoice, also when neither has positions.
    if (art.art == DokumentArt::Rechnung &&
        LeereErsteRechnung::Leer(GLTyp::RechnungKopf::fromBytes(satz.left(GLTyp::RechnungKopf::kSize))))
        return JournalRechnung::Fehlt;
    return DokumentKopf(art, satz).i32(KopfRolle::Positionen) == e.positionen ? JournalRechnung::Steht
                                                                              : JournalRechnung::Fehlt;
}

JournalRechnung JournalRechnungSuchen(qint16 kanal, const JournalEintrag& e) {
    return JournalDokumentSuchen(*DokumentArtVon(DokumentArt::Rechnung), kanal, e);
}

}  // namespace modZk4_01

// The older binary form of the version archive's content file: 448-byte
// records, little-endian. Record 1 is the header (version 100, the count in
// the day-number field, creator "Velmar CF"); records 2 to 9 are unused;
// version i is record 9 + i.
#include <QFile>

#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"
#include "projects/core/PrjVerKontCls.h"

namespace PrjVerKontBinary {

inline constexpr int kSatz = 448;
inline constexpr int kOffVersion = 0;
inline constexpr int kOffDatum = 4;
inline constexpr int kOffZeit = 8;
inline constexpr int kOffName = 12;
inline constexpr int kLenName = 60;
inline constexpr int kOffErsteller = 72;
inline constexpr int kLenErsteller = 60;
inline constexpr int kOffFlag = 132;
inline constexpr int kOffProjekt = 134;
inline constexpr int kLenProjekt = 256;
inline constexpr int kLenReserve = 58;
inline constexpr int kErsterVersionsSatz = 10;
const QString kKennung = QStringLiteral("Velmar CF");

QByteArray Text(const QString& text, int laenge) { return zk::ToAnsi(text.leftJustified(laenge, ' ', true)); }

QByteArray Satz(qint32 version, qint32 datum, qint32 zeit, const QString& name, const QString& ersteller,
                qint16 flag, const QString& projekt) {
    QByteArray satz = zk::MKL(version) + zk::MKL(datum) + zk::MKL(zeit) + Text(name, kLenName) +
                      Text(ersteller, kLenErsteller) + zk::MKI(flag) + Text(projekt, kLenProjekt) +
                      QByteArray(kLenReserve, ' ');
    return satz;
}

QString Feld(const QByteArray& satz, int off, int laenge) {
    return zk::FromAnsi(satz.mid(off, laenge)).trimmed();
}

}  // namespace PrjVerKontBinary

qint32 PrjVerKontCls::WriteContent(const QString& datei) const {
    namespace B = PrjVerKontBinary;
    QByteArray inhalt = B::Satz(100, Count(), 0, QString(), B::kKennung, 0, QString());
    for (int i = 2; i < B::kErsterVersionsSatz; ++i)
        inhalt += B::Satz(0, 0, 0, QString(), QString(), 0, QString());
    for (const PrjSicherungInfo& info : liste_)
        inhalt += B::Satz(info.m_Version, info.m_Datum, info.m_Time, info.m_Bezeichnung, info.m_Ersteller,
                          info.m_IncludesDokuVw ? qint16(-1) : qint16(0), info.m_ProjektName);
    QFile f(datei);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(inhalt) != inhalt.size() || !f.flush())
        return kInhaltSchreiben;
    return kOk;
}

qint32 PrjVerKontCls::ReadContent(const QString& datei) {
    namespace B = PrjVerKontBinary;
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return kInhaltAuspacken;
    const QByteArray inhalt = f.readAll();
    const QByteArray kopf = inhalt.left(B::kSatz);
    if (kopf.size() < B::kSatz || B::Feld(kopf, B::kOffErsteller, B::kLenErsteller) != B::kKennung)
        return kBinaerFremd;
    const qint32 anzahl = zk::CVL(kopf.mid(B::kOffDatum, 4));
    if (anzahl < 0) return kBinaerAnzahl;
    if (inhalt.size() < qint64(B::kErsterVersionsSatz - 1 + anzahl) * B::kSatz) return kBinaerFremd;
    QList<PrjSicherungInfo> gelesen;
    for (qint32 i = 0; i < anzahl; ++i) {
        const QByteArray satz = inhalt.mid(qint64(B::kErsterVersionsSatz - 1 + i) * B::kSatz, B::kSatz);
        PrjSicherungInfo info;
        info.m_Version = zk::CVL(satz.mid(B::kOffVersion, 4));
        info.m_Datum = zk::CVL(satz.mid(B::kOffDatum, 4));
        info.m_Time = zk::CVL(satz.mid(B::kOffZeit, 4));
        info.m_Bezeichnung = B::Feld(satz, B::kOffName, B::kLenName);
        info.m_Ersteller = B::Feld(satz, B::kOffErsteller, B::kLenErsteller);
        info.m_IncludesDokuVw = zk::CVI(satz.mid(B::kOffFlag, 2)) != 0;
        info.m_ProjektName = B::Feld(satz, B::kOffProjekt, B::kLenProjekt);
        gelesen.append(info);
    }
    liste_ = gelesen;
    return kOk;
}

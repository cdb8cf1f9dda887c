// The older binary form of the version archive's content file: 448-byte
// records, little-endian. Record 1 is the header (version 100, the count in
// the day-number field, creator "Velmar CF"); records 2 to 9 are unused;
// version i is record 9 + i.
#include <QFile>

#include "base/records/VersionArchiveRecords.h"
#include "projects/core/PrjVerKontCls.h"

namespace PrjVerKontBinary {

using Satz = GLTyp::PrjVerKontSatz;
// Counted from 1, so nine records precede the first version and it starts at byte 9 * 448 = 4032.
inline constexpr int kErsterVersionsSatz = 10;
const QString kKennung = QStringLiteral("Velmar CF");

// Header, unused records and versions share this one layout. It has no place for m_Kommentar, so
// comments do not survive a round trip through the binary form.
QByteArray SatzBytes(qint32 version, qint32 datum, qint32 zeit, const QString& name, const QString& ersteller,
                     qint16 flag, const QString& projekt) {
    Satz satz;
    satz.Version = version;
    satz.Datum = datum;
    satz.Zeit = zeit;
    satz.Name = name;
    satz.Ersteller = ersteller;
    satz.Flag = flag;
    satz.Projekt = projekt;
    satz.Reserve = QByteArray(satz.Reserve.size(), ' ');
    return satz.toBytes();
}

}  // namespace PrjVerKontBinary

qint32 PrjVerKontCls::WriteContent(const QString& datei) const {
    namespace B = PrjVerKontBinary;
    QByteArray inhalt = B::SatzBytes(100, Count(), 0, QString(), B::kKennung, 0, QString());
    // Records 2 to 9 must be present although they hold nothing, because ReadContent finds the
    // versions by position alone.
    for (int i = 2; i < B::kErsterVersionsSatz; ++i)
        inhalt += B::SatzBytes(0, 0, 0, QString(), QString(), 0, QString());
    for (const PrjSicherungInfo& info : liste_)
        inhalt +=
            B::SatzBytes(info.m_Version, info.m_Datum, info.m_Time, info.m_Bezeichnung, info.m_Ersteller,
                         info.m_IncludesDokuVw ? qint16(-1) : qint16(0), info.m_ProjektName);
    // A short write or a failed flush counts as a failure too, not only a file that cannot be
    // opened.
    QFile f(datei);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(inhalt) != inhalt.size() || !f.flush())
        return kInhaltSchreiben;
    return kOk;
}

// Accepts a file only by the creator mark in its header and by its length; the header's version
// number is not compared.
qint32 PrjVerKontCls::ReadContent(const QString& datei) {
    namespace B = PrjVerKontBinary;
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return kInhaltAuspacken;
    const QByteArray inhalt = f.readAll();
    if (inhalt.size() < B::Satz::kSize) return kBinaerFremd;
    const B::Satz kopf = B::Satz::fromBytes(inhalt.left(B::Satz::kSize));
    if (kopf.Ersteller.trimmed() != B::kKennung) return kBinaerFremd;
    const qint32 anzahl = kopf.Datum;
    if (anzahl < 0) return kBinaerAnzahl;
    // The file may be longer than needed but not shorter: with two versions it must hold at least
    // (9 + 2) * 448 = 4928 bytes.
    if (inhalt.size() < qint64(B::kErsterVersionsSatz - 1 + anzahl) * B::Satz::kSize) return kBinaerFremd;
    QList<PrjSicherungInfo> gelesen;
    for (qint32 i = 0; i < anzahl; ++i) {
        const B::Satz satz = B::Satz::fromBytes(
            inhalt.mid(qint64(B::kErsterVersionsSatz - 1 + i) * B::Satz::kSize, B::Satz::kSize));
        PrjSicherungInfo info;
        info.m_Version = satz.Version;
        info.m_Datum = satz.Datum;
        info.m_Time = satz.Zeit;
        info.m_Bezeichnung = satz.Name.trimmed();
        info.m_Ersteller = satz.Ersteller.trimmed();
        // WriteContent stores -1 for true, but any value other than 0 is read as true.
        info.m_IncludesDokuVw = satz.Flag != 0;
        info.m_ProjektName = satz.Projekt.trimmed();
        gelesen.append(info);
    }
    // Replaced only after all records are read, so each error return above leaves the list as it
    // was.
    liste_ = gelesen;
    return kOk;
}

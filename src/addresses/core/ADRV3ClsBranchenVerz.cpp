// The address store object: the firm's branch directory read with the state
// of record 2 it stands under, and written in one step against a change
// another desk made meanwhile.
//
// Data locks never nest in this program, so the chain cannot be written while
// record 2 is locked. The new entries therefore go into new blocks first:
// until record 2 names them nobody reads them, and the directory stored
// before stays whole. Then record 2 is locked, its head and count read again
// and, when they are still those under which the stored directory was just
// compared, switched over to the new chain in one record write. A directory
// written in the meantime has a new head (every write here takes new blocks
// at the end of the file), so the switch is refused and the comparison runs
// again on what that desk wrote.
#include <algorithm>
#include <string_view>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/DataLocks.h"

namespace ADRV3ClsBranchenVerzDetail {

constexpr qint16 kVerzBreite = GLTyp::BranchenSatz::kSize;
constexpr const GLTyp::FieldInfo& kVerzKopf = *GLTyp::FindField(GLTyp::ADRSatz2::kFields, "zBraVerz");
constexpr const GLTyp::FieldInfo& kVerzAnzahl = *GLTyp::FindField(GLTyp::ADRSatz2::kFields, "AnzBraVerz");
// How often the switch-over is tried again while other desks keep writing.
constexpr int kVersuche = 20;

template <class Satz>
constexpr int Breite(std::string_view name) {
    return GLTyp::FindField(Satz::kFields, name)->width;
}

// The entry as the chain holds it: each field cut to its width and padded
// with blanks, the rest of the line zero bytes.
QString Zeile(const zk::adr::BranchenEintrag& e) {
    GLTyp::BranchenSatz b;
    b.BrNr = BIBModul01::PadRight(e.nr, Breite<GLTyp::BranchenSatz>("BrNr"));
    b.BrName = BIBModul01::PadRight(e.name, Breite<GLTyp::BranchenSatz>("BrName"));
    b.BrAnm = BIBModul01::PadRight(e.anm, Breite<GLTyp::BranchenSatz>("BrAnm"));
    return zk::FromAnsi(b.toBytes());
}

// The entry as it reads back from the chain (trailing blanks removed), so
// that what is written compares equal with what is read.
zk::adr::BranchenEintrag Gelesen(const zk::adr::BranchenEintrag& e) {
    const GLTyp::BranchenSatz b = GLTyp::BranchenSatz::fromBytes(zk::ToAnsi(Zeile(e)));
    return {zk::QPRTrim(b.BrNr), zk::QPRTrim(b.BrName), zk::QPRTrim(b.BrAnm)};
}

}  // namespace ADRV3ClsBranchenVerzDetail

bool ADRV3Cls::LeseBRA(zk::adr::BranchenStand& stand) {
    namespace D = ADRV3ClsBranchenVerzDetail;
    stand = zk::adr::BranchenStand{};
    QByteArray satz2;
    if (adrKanal_ < 1 || !zk::storage::GetRecord(adrKanal_, 2, satz2)) return false;
    const GLTyp::ADRSatz2 r = GLTyp::ADRSatz2::fromBytes(satz2);
    stand.kopf = r.zBraVerz;
    stand.anzahl = r.AnzBraVerz;
    if (stand.anzahl < 0) {
        BIBModul01::Trace2(QStringLiteral("ADRV3Cls"),
                           QStringLiteral("Branchenverzeichnis: Anzahl {1} in Satz 2"), stand.anzahl, 0, 2);
        return false;
    }
    if (stand.kopf <= 1 || stand.anzahl == 0) return true;
    QStringList zeilen(stand.anzahl + 1);
    QList<qint32> bloecke = emptyList(stand.anzahl + 1);
    bloecke[1] = stand.kopf;
    qint16 k = 0;
    if (!zk::ShowMessages(BIBModul01::DB_Folgedaten(1, QString(), D::kVerzBreite, QStringLiteral("B"),
                                                    QString(), adfKanal_, adfHoechster_, zeilen, bloecke, k)))
        return false;
    for (int i = 1; i <= k; ++i) {
        const GLTyp::BranchenSatz b = GLTyp::BranchenSatz::fromBytes(zk::ToAnsi(zeilen.at(i)));
        stand.eintraege.push_back({zk::QPRTrim(b.BrNr), zk::QPRTrim(b.BrName), zk::QPRTrim(b.BrAnm)});
    }
    return true;
}

zk::adr::BranchenSchreiben ADRV3Cls::SchreibeBRA(const QList<zk::adr::BranchenEintrag>& neu,
                                                 const zk::adr::BranchenStand& erwartet,
                                                 zk::adr::BranchenStand& gespeichert) {
    namespace D = ADRV3ClsBranchenVerzDetail;
    using zk::adr::BranchenSchreiben;
    if (fileReadOnly_ || adrKanal_ < 1 || !zk::storage::ChannelTable::current().writable(adrKanal_))
        return BranchenSchreiben::Fehler;
    const int n = std::max(0, static_cast<int>(neu.size()) - 1);
    for (int versuch = 0; versuch < D::kVersuche; ++versuch) {
        if (!LeseBRA(gespeichert)) return BranchenSchreiben::Fehler;
        if (gespeichert.eintraege != erwartet.eintraege) return BranchenSchreiben::Geaendert;
        qint32 kopf = 0;
        if (n > 0) {
            QStringList zeilen(n + 1);
            for (int i = 1; i <= n; ++i) zeilen[i] = D::Zeile(neu.at(i));
            QList<qint32> bloecke = emptyList(n + 2);  // all new blocks
            qint16 anzahl = static_cast<qint16>(n);
            if (!BIBModul01::DB_Folgedaten(2, QString(), D::kVerzBreite, QStringLiteral("B"), QString(),
                                           adfKanal_, adfHoechster_, zeilen, bloecke, anzahl))
                return BranchenSchreiben::Fehler;
            kopf = bloecke[1];
        }
        if (braVorUmschalten) braVorUmschalten();
        bool umgeschaltet = false;
        {
            zk::storage::RecordLock lock(adrKanal_, 2, ADRSatzLen());
            QByteArray satz2(ADRSatzLen(), '\0');
            if (!lock.ok() || !zk::storage::GetRecord(adrKanal_, 2, satz2)) return BranchenSchreiben::Fehler;
            const GLTyp::ADRSatz2 r = GLTyp::ADRSatz2::fromBytes(satz2);
            if (r.zBraVerz == gespeichert.kopf && r.AnzBraVerz == gespeichert.anzahl) {
                // Only the six bytes of the directory's head and count change.
                satz2.replace(D::kVerzKopf.offset, D::kVerzKopf.width, zk::MKL(kopf));
                satz2.replace(D::kVerzAnzahl.offset, D::kVerzAnzahl.width, zk::MKI(static_cast<qint16>(n)));
                if (!zk::storage::PutRecord(adrKanal_, 2, satz2)) return BranchenSchreiben::Fehler;
                umgeschaltet = true;
            }
        }
        if (umgeschaltet) {
            BRAVerzInit();
            gespeichert = zk::adr::BranchenStand{kopf, static_cast<qint16>(n), {zk::adr::BranchenEintrag{}}};
            for (int i = 1; i <= n; ++i) gespeichert.eintraege.push_back(D::Gelesen(neu.at(i)));
            return BranchenSchreiben::Geschrieben;
        }
        // Another desk switched record 2 over meanwhile: compare with its directory.
    }
    BIBModul01::Trace2(QStringLiteral("ADRV3Cls"),
                       QStringLiteral("Branchenverzeichnis: Satz 2 änderte sich {1} Mal"), D::kVersuche, 0,
                       2);
    return BranchenSchreiben::Fehler;
}

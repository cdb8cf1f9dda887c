// The create step of the delivery-note list and what every command shares:
// the number asked and checked, the whole header inserted, a header read by
// its number.
#include "deliverynotes/core/LieferscheinBefehle.h"

#include "base/core/AnsiCodec.h"
#include "base/core/Clock.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/KeyedRecordInsert.h"
#include "base/storage/RecordCheck.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/KopfDefaults.h"

namespace zk::deliverynotes {

namespace LieferscheinBefehleDetail {

constexpr int kNrLaenge = 10;
constexpr qint16 kSchluesselArt = 104;

QByteArray Schluessel(const QString& nummer) {
    return zk::ToAnsi(BIBModul01::PadRight(nummer, kNrLaenge)).left(kNrLaenge);
}

}  // namespace LieferscheinBefehleDetail

LieferscheinBefehle::LieferscheinBefehle(LieferscheinDateien& dateien, BefehlsUmgebung umgebung)
    : dateien_(dateien), umgebung_(std::move(umgebung)) {}

zk::Interaction& LieferscheinBefehle::fragen() const {
    return umgebung_.fragen ? *umgebung_.fragen : zk::Interaction::current();
}

qint32 LieferscheinBefehle::heute() const {
    const zk::Clock& uhr = umgebung_.uhr ? *umgebung_.uhr : zk::Clock::current();
    return zk::Date2Num(uhr.now().date());
}

void LieferscheinBefehle::LetztenLesen() {
    qint32 letzter = 0;
    if (BIBModul01::DB_GetIndex(letzter, dateien_.kopfKanal)) dateien_.letzter = letzter;
}

bool LieferscheinBefehle::KopfLesen(ListenZeile& zeile, GLTyp::LieferscheinKopf& kopf) const {
    namespace D = LieferscheinBefehleDetail;
    if (zk::QPRTrim(zeile.nummer).isEmpty() || dateien_.kopfKanal < 1) return false;
    QByteArray satz;
    const zk::storage::HeldKey schluessel{D::Schluessel(zeile.nummer), 0, D::kNrLaenge};
    switch (zk::storage::ReadCheckedRecord(dateien_.kopfKanal, zeile.satzNr, schluessel, satz)) {
        case zk::storage::CheckedRead::Found: kopf = GLTyp::LieferscheinKopf::fromBytes(satz); return true;
        case zk::storage::CheckedRead::Gone: return false;
        case zk::storage::CheckedRead::Failed: break;
    }
    BIBModul01::Trace1(QStringLiteral("LieferscheinBefehle"), QStringLiteral("KopfLesen: {1} nicht lesbar"),
                       zeile.nummer, 2);
    return false;
}

QString LieferscheinBefehle::NummerVorschlag() const {
    namespace D = LieferscheinBefehleDetail;
    qint32 letzter = 0;
    if (!BIBModul01::DB_GetIndex(letzter, dateien_.kopfKanal)) return {};
    // No note yet: the reserved record 5 holds only 0 bytes, nothing to follow.
    if (letzter < modZk4_01::kErsterDokumentSatz) return QStringLiteral("0001");
    QByteArray satz;
    if (!zk::storage::GetRecord(dateien_.kopfKanal, letzter, satz).ok()) return {};
    const GLTyp::LieferscheinKopf kopf = GLTyp::LieferscheinKopf::fromBytes(satz);
    const QString naechste = zk::QPRTrim(zk::Sequence(kopf.Nr));
    return naechste.size() > D::kNrLaenge ? QString() : naechste;
}

std::optional<QString> LieferscheinBefehle::FreieNummer(const QString& caption, const QString& vorschlag,
                                                        AnlegenErgebnis& ergebnis) {
    namespace D = LieferscheinBefehleDetail;
    const QString prompt = QStringLiteral("Neue Lieferscheinnummer eingeben");
    const QString nummer =
        umgebung_.nummerAbfrage
            ? umgebung_.nummerAbfrage(caption, prompt, vorschlag)
            : fragen().inputBox({prompt, caption, vorschlag, D::kNrLaenge}).value_or(QString());
    return NummerPruefen(nummer, ergebnis);
}

std::optional<QString> LieferscheinBefehle::NummerPruefen(QString nummer, AnlegenErgebnis& ergebnis) {
    namespace D = LieferscheinBefehleDetail;
    nummer = nummer.trimmed().left(D::kNrLaenge).trimmed();
    if (nummer.isEmpty()) return std::nullopt;
    ergebnis.nummer = nummer;
    // Notes another user inserted meanwhile count.
    LetztenLesen();
    QString schluessel = nummer;
    qint32 satzNr = 0;
    bool gefunden = false;
    if (!BIBModul01::DB_Seek(schluessel, dateien_.letzter, D::kSchluesselArt, dateien_.kopfKanal, satzNr,
                             gefunden))
        return std::nullopt;
    if (gefunden) {
        fragen().messageBox(
            {QStringLiteral("Lieferscheinnummer ´") + zk::QPRTrim(nummer) +
                 QStringLiteral("´ bereits vorhanden.\r\nDer Anlegevorgang wird abgebrochen !"),
             QStringLiteral("Hinweis"), zk::MsgStyle::vbExclamation});
        ergebnis.vorhanden = true;
        return std::nullopt;
    }
    return nummer;
}

void LieferscheinBefehle::Einfuegen(QString nummer, const QByteArray& kopf, AnlegenErgebnis& ergebnis) {
    namespace D = LieferscheinBefehleDetail;
    const zk::storage::KeyedInsertion e =
        zk::storage::InsertKeyedRecord(dateien_.kopfKanal, D::kSchluesselArt, nummer, kopf);
    switch (e.outcome) {
        case zk::storage::KeyedInsert::Inserted:
            ergebnis.nummer = zk::QPRTrim(nummer);
            ergebnis.satzNr = e.recNo;
            dateien_.letzter = e.last;
            return;
        case zk::storage::KeyedInsert::KeyExists:
            // Found in upper case after all: the storage layer has said so (text 18990).
            ergebnis.vorhanden = true;
            break;
        case zk::storage::KeyedInsert::Failed: break;
    }
    if (e.last > 0) dateien_.letzter = e.last;
}

AnlegenErgebnis LieferscheinBefehle::LieferscheinAnlegen() {
    AnlegenErgebnis ergebnis;
    // The source of block A: the note with the highest number as the command begins.
    LetztenLesen();
    std::optional<GLTyp::LieferscheinKopf> quelle;
    if (dateien_.letzter >= modZk4_01::kErsterDokumentSatz) {
        QByteArray satz;
        if (zk::storage::GetRecord(dateien_.kopfKanal, dateien_.letzter, satz).ok())
            quelle = GLTyp::LieferscheinKopf::fromBytes(satz);
    }
    const std::optional<QString> nummer =
        FreieNummer(QStringLiteral("Lieferschein anlegen"), NummerVorschlag(), ergebnis);
    if (!nummer) return ergebnis;
    const modZk4_01::DokumentArtInfo& art = *modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Lieferschein);
    GLTyp::LieferscheinKopf kopf =
        GLTyp::LieferscheinKopf::fromBytes(modZk4_01::NeuerDokumentKopf(art, *nummer).bytes());
    kopf.Dat = heute();
    if (quelle) {
        kopf.AKdNr = quelle->AKdNr;
        kopf.AAdr1 = quelle->AAdr1;
        kopf.AAdr2 = quelle->AAdr2;
        kopf.AAdr3 = quelle->AAdr3;
        kopf.AStr = quelle->AStr;
        kopf.APlz = quelle->APlz;
        kopf.AOrt1 = quelle->AOrt1;
        kopf.AOrt2 = quelle->AOrt2;
    }
    Einfuegen(*nummer, kopf.toBytes(), ergebnis);
    return ergebnis;
}

}  // namespace zk::deliverynotes

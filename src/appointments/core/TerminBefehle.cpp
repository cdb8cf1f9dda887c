// The create and copy steps of the appointment list and what they share:
// the number asked, folded and checked, the whole record inserted, a record
// read by its number.
#include "appointments/core/TerminBefehle.h"

#include "base/core/AnsiCodec.h"
#include "base/core/Clock.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/Registry.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyKinds.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/KeyedRecordInsert.h"
#include "base/storage/RecordCheck.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/KopfDefaults.h"

namespace zk::appointments {

namespace TerminBefehleDetail {

constexpr int kNrLaenge = 10;
constexpr qint16 kSchluesselArt = 105;

QByteArray Schluessel(const QString& nummer) {
    return zk::ToAnsi(BIBModul01::PadRight(nummer, kNrLaenge)).left(kNrLaenge);
}

const QString& Modul() {
    static const QString m = QStringLiteral("TerminBefehle");
    return m;
}

}  // namespace TerminBefehleDetail

TerminBefehle::TerminBefehle(TerminDateien& dateien, BefehlsUmgebung umgebung)
    : dateien_(dateien), umgebung_(std::move(umgebung)) {}

zk::Interaction& TerminBefehle::fragen() const {
    return umgebung_.fragen ? *umgebung_.fragen : zk::Interaction::current();
}

qint32 TerminBefehle::heute() const {
    const zk::Clock& uhr = umgebung_.uhr ? *umgebung_.uhr : zk::Clock::current();
    return zk::Date2Num(uhr.now().date());
}

void TerminBefehle::LetztenLesen() {
    qint32 letzter = 0;
    if (BIBModul01::DB_GetIndex(letzter, dateien_.kopfKanal)) dateien_.letzter = letzter;
}

bool TerminBefehle::TerminLesen(ListenZeile& zeile, GLTyp::TerminKopf& termin) const {
    namespace D = TerminBefehleDetail;
    if (zk::QPRTrim(zeile.nummer).isEmpty() || dateien_.kopfKanal < 1) return false;
    QByteArray satz;
    const zk::storage::HeldKey schluessel{D::Schluessel(zeile.nummer), 0, D::kNrLaenge};
    switch (zk::storage::ReadCheckedRecord(dateien_.kopfKanal, zeile.satzNr, schluessel, satz)) {
        case zk::storage::CheckedRead::Found: termin = GLTyp::TerminKopf::fromBytes(satz); return true;
        case zk::storage::CheckedRead::Gone: return false;
        case zk::storage::CheckedRead::Failed: break;
    }
    BIBModul01::Trace1(D::Modul(), QStringLiteral("TerminLesen: {1} nicht lesbar"), zeile.nummer, 2);
    return false;
}

QString TerminBefehle::NummerVorschlag() const {
    namespace D = TerminBefehleDetail;
    qint32 letzter = 0;
    if (!BIBModul01::DB_GetIndex(letzter, dateien_.kopfKanal)) return {};
    // No appointment yet: the reserved record 5 holds nothing to follow.
    if (letzter < modZk4_01::kErsterDokumentSatz) return QStringLiteral("0001");
    QByteArray satz;
    if (!zk::storage::GetRecord(dateien_.kopfKanal, letzter, satz).ok()) return {};
    const QString naechste = zk::QPRTrim(zk::Sequence(GLTyp::TerminKopf::fromBytes(satz).Nr));
    return naechste.size() > D::kNrLaenge ? QString() : naechste;
}

std::optional<QString> TerminBefehle::FreieNummer(const QString& caption, AnlegenErgebnis& ergebnis) {
    namespace D = TerminBefehleDetail;
    const QString prompt = QStringLiteral("Neue Auftragsnummer eingeben");
    const QString vorschlag = NummerVorschlag();
    QString nummer = umgebung_.nummerAbfrage
                         ? umgebung_.nummerAbfrage(caption, prompt, vorschlag)
                         : fragen().inputBox({prompt, caption, vorschlag, D::kNrLaenge}).value_or(QString());
    nummer = nummer.trimmed().left(D::kNrLaenge).trimmed();
    if (nummer.isEmpty()) return std::nullopt;
    // The file keeps its keys in upper case: "t0002" is appointment T0002.
    nummer = zk::storage::InsertionKeyText(nummer);
    ergebnis.nummer = nummer;
    // Appointments another user inserted meanwhile count.
    LetztenLesen();
    QString schluessel = nummer;
    qint32 satzNr = 0;
    bool gefunden = false;
    if (!BIBModul01::DB_Seek(schluessel, dateien_.letzter, D::kSchluesselArt, dateien_.kopfKanal, satzNr,
                             gefunden))
        return std::nullopt;
    if (gefunden) {
        fragen().messageBox(
            {QStringLiteral("Auftragsnummer ´") + zk::QPRTrim(nummer) +
                 QStringLiteral("´ bereits vorhanden.\r\nDer Anlegevorgang wird abgebrochen !"),
             QStringLiteral("Hinweis"), zk::MsgStyle::vbExclamation});
        ergebnis.vorhanden = true;
        return std::nullopt;
    }
    return nummer;
}

void TerminBefehle::Einfuegen(QString nummer, const QByteArray& satz, AnlegenErgebnis& ergebnis) {
    namespace D = TerminBefehleDetail;
    const zk::storage::KeyedInsertion e =
        zk::storage::InsertKeyedRecord(dateien_.kopfKanal, D::kSchluesselArt, nummer, satz);
    switch (e.outcome) {
        case zk::storage::KeyedInsert::Inserted:
            ergebnis.nummer = zk::QPRTrim(nummer);
            ergebnis.satzNr = e.recNo;
            dateien_.letzter = e.last;
            return;
        case zk::storage::KeyedInsert::KeyExists:
            // Another user took the number meanwhile: the storage layer has
            // said so, and nothing is written over that appointment.
            ergebnis.vorhanden = true;
            break;
        case zk::storage::KeyedInsert::Failed: break;
    }
    if (e.last > 0) dateien_.letzter = e.last;
}

AnlegenErgebnis TerminBefehle::TerminAnlegen() {
    AnlegenErgebnis ergebnis;
    const std::optional<QString> nummer = FreieNummer(QStringLiteral("Auftrag anlegen"), ergebnis);
    if (!nummer) return ergebnis;
    const modZk4_01::DokumentArtInfo& art = *modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Termin);
    GLTyp::TerminKopf termin =
        GLTyp::TerminKopf::fromBytes(modZk4_01::NeuerDokumentKopf(art, *nummer).bytes());
    termin.ADat = heute();
    Einfuegen(*nummer, termin.toBytes(), ergebnis);
    return ergebnis;
}

KopieErgebnis TerminBefehle::TerminKopieren(const ListenZeile& quelle) {
    namespace D = TerminBefehleDetail;
    KopieErgebnis ergebnis;
    ListenZeile q = quelle;
    GLTyp::TerminKopf termin;
    if (!TerminLesen(q, termin)) return ergebnis;
    const std::optional<QString> nummer =
        FreieNummer(QStringLiteral("Auftrag ´") + zk::QPRTrim(quelle.nummer) + QStringLiteral("´ kopieren"),
                    ergebnis.neu);
    if (!nummer) return ergebnis;
    const QString quellNr = termin.Nr;
    termin.Nr = BIBModul01::PadRight(*nummer, D::kNrLaenge);
    termin.ADat = heute();
    termin.Zei = BIBModul01::PadRight(
        BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                                 QStringLiteral("ZkZei"), QString())
            .toString(),
        20);
    // The note first: a failed copy leaves no appointment behind.
    if (termin.PtrTxU > 0) {
        QString art = QString::fromLatin1(kNotizArt);
        qint16 quellKanal = dateien_.folgeKanal;
        qint32 quellHoechster = dateien_.hoechster;
        if (!BIBModul01::DB_FolgedatenKopieren(termin.PtrTxU, kNotizBreite, art, kNotizZeilen, quellNr,
                                               quellKanal, quellHoechster, termin.Nr, dateien_.folgeKanal,
                                               dateien_.hoechster))
            return ergebnis;
    } else {
        termin.PtrTxU = 0;
    }
    Einfuegen(*nummer, termin.toBytes(), ergebnis.neu);
    ergebnis.kopiert = ergebnis.neu.angelegt();
    return ergebnis;
}

}  // namespace zk::appointments

#include "quotes/core/AnbotsBefehle.h"

#include <array>

#include "base/core/AnsiCodec.h"
#include "base/core/Clock.h"
#include "base/core/FieldPacking.h"
#include "base/core/ProgramModes.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyKinds.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/KeyedRecordInsert.h"
#include "base/storage/RecordCheck.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentKopf.h"
#include "documents/core/DruckOptionen.h"
#include "documents/core/KopfDefaults.h"
#include "documents/core/ListenArtTexte.h"
#include "pricelist/core/WaehrungPruefen.h"
#include "quotes/core/AnbotsSchluessel.h"

namespace zk::quotes {

namespace AnbotsBefehleDetail {

// From this day on a new quote gets no print options of its own.
constexpr char kOhneDruckOptionenAb[] = "31.03.2002";

// The statuses that have a stage in the CRM system.
constexpr std::array<qint16, 8> kStatusMitPhase{0, 1, 2, 3, 4, 6, 8, 9};

bool HatPhase(qint16 status) {
    for (const qint16 s : kStatusMitPhase)
        if (s == status) return true;
    return false;
}

const QString& Modul() {
    static const QString m = QStringLiteral("AnbotsBefehle");
    return m;
}

}  // namespace AnbotsBefehleDetail

AnbotsBefehle::AnbotsBefehle(AnbotsDateien& dateien, BefehlsUmgebung umgebung)
    : dateien_(dateien), umgebung_(std::move(umgebung)) {}

zk::Interaction& AnbotsBefehle::fragen() const {
    return umgebung_.fragen ? *umgebung_.fragen : zk::Interaction::current();
}

qint32 AnbotsBefehle::heute() const {
    const zk::Clock& uhr = umgebung_.uhr ? *umgebung_.uhr : zk::Clock::current();
    return zk::Date2Num(uhr.now().date());
}

bool AnbotsBefehle::KopfLesen(ListenZeile& zeile, GLTyp::AnbotKopf& kopf) const {
    QByteArray satz;
    if (!KopfBytesLesen(zeile, satz)) return false;
    kopf = GLTyp::AnbotKopf::fromBytes(satz);
    return true;
}

bool AnbotsBefehle::KopfBytesLesen(ListenZeile& zeile, QByteArray& satz) const {
    if (zk::QPRTrim(zeile.nummer).isEmpty() || dateien_.kopfKanal < 1) return false;
    // Another desk may insert or delete documents all the time, moving this
    // one: the check of the number and the read stand under one read lock, so
    // the record read is the one holding the number.
    const zk::storage::HeldKey schluessel{AnbotsSchluessel::Bytes(zeile.nummer), AnbotsSchluessel::kOffset,
                                          AnbotsSchluessel::kLaenge};
    switch (zk::storage::ReadCheckedRecord(dateien_.kopfKanal, zeile.satzNr, schluessel, satz)) {
        case zk::storage::CheckedRead::Found: return true;
        case zk::storage::CheckedRead::Gone: return false;
        case zk::storage::CheckedRead::Failed: break;
    }
    BIBModul01::Trace1(AnbotsBefehleDetail::Modul(), QStringLiteral("KopfLesen: {1} nicht lesbar"),
                       zeile.nummer, 2);
    return false;
}

QString AnbotsBefehle::NummerVorschlag() const {
    qint32 letzter = 0;
    if (!BIBModul01::DB_GetIndex(letzter, dateien_.kopfKanal)) return {};
    if (letzter < modZk4_01::kErsterDokumentSatz) return QStringLiteral("0001");
    QByteArray satz;
    if (!zk::storage::GetRecord(dateien_.kopfKanal, letzter, satz).ok()) return {};
    const modZk4_01::DokumentKopf kopf(ListenArtTexte::Info(dateien_.art), satz);
    const QString naechste = zk::QPRTrim(zk::Sequence(kopf.text(modZk4_01::KopfRolle::Nr)));
    // A number that outgrew its field would be cut on insertion: no proposal.
    return naechste.size() > AnbotsSchluessel::kLaenge ? QString() : naechste;
}

std::optional<QString> AnbotsBefehle::FreieNummer(const QString& caption, AnlegenErgebnis& ergebnis) {
    const QString prompt = QString::fromUtf8(ListenArtTexte::Von(dateien_.art).nummerFrage);
    const QString vorschlag = NummerVorschlag();
    QString nummer;
    if (umgebung_.nummerAbfrage) {
        nummer = umgebung_.nummerAbfrage(caption, prompt, vorschlag);
    } else {
        nummer =
            fragen().inputBox({prompt, caption, vorschlag, AnbotsSchluessel::kLaenge}).value_or(QString());
    }
    return NummerPruefen(nummer, ergebnis);
}

std::optional<QString> AnbotsBefehle::NummerPruefen(QString nummer, AnlegenErgebnis& ergebnis) {
    nummer = nummer.trimmed().left(AnbotsSchluessel::kLaenge).trimmed();
    if (nummer.isEmpty()) return std::nullopt;
    if (umgebung_.nummerInSchluesselForm) nummer = zk::storage::InsertionKeyText(nummer);
    ergebnis.nummer = nummer;
    const qint16 schluesselArt = ListenArtTexte::Info(dateien_.art).schluesselArt;

    // Quotes another user inserted meanwhile count.
    qint32 letzter = 0;
    if (BIBModul01::DB_GetIndex(letzter, dateien_.kopfKanal)) dateien_.letzter = letzter;
    QString schluessel = nummer;
    qint32 satzNr = 0;
    bool gefunden = false;
    if (!BIBModul01::DB_Seek(schluessel, dateien_.letzter, schluesselArt, dateien_.kopfKanal, satzNr,
                             gefunden))
        return std::nullopt;
    if (gefunden) {
        fragen().messageBox({QString::fromUtf8(ListenArtTexte::Von(dateien_.art).nummerWort) +
                                 QStringLiteral(" ´") + zk::QPRTrim(nummer) +
                                 QStringLiteral("´ bereits vorhanden.\nDer Anlegevorgang wird abgebrochen !"),
                             QStringLiteral("Hinweis"), zk::MsgStyle::vbExclamation});
        ergebnis.vorhanden = true;
        return std::nullopt;
    }
    return nummer;
}

void AnbotsBefehle::Einfuegen(QString nummer, const QByteArray& kopf, AnlegenErgebnis& ergebnis) {
    const zk::storage::KeyedInsertion e = zk::storage::InsertKeyedRecord(
        dateien_.kopfKanal, ListenArtTexte::Info(dateien_.art).schluesselArt, nummer, kopf);
    switch (e.outcome) {
        case zk::storage::KeyedInsert::Inserted:
            ergebnis.nummer = zk::QPRTrim(nummer);
            ergebnis.satzNr = e.recNo;
            dateien_.letzter = e.last;
            return;
        case zk::storage::KeyedInsert::KeyExists:
            // The storage layer found it after all and has said so (text 18990).
            ergebnis.vorhanden = true;
            break;
        case zk::storage::KeyedInsert::Failed: break;
    }
    if (e.last > 0) dateien_.letzter = e.last;
}

AnlegenErgebnis AnbotsBefehle::AnbotAnlegen(const QString& caption, const KopfFuellen& fuellen) {
    AnlegenErgebnis ergebnis;
    const std::optional<QString> nummer = FreieNummer(caption, ergebnis);
    if (nummer) NeuEinfuegen(*nummer, ergebnis, fuellen);
    return ergebnis;
}

AnlegenErgebnis AnbotsBefehle::NummerAnlegen(const QString& nummer, const KopfFuellen& fuellen) {
    AnlegenErgebnis ergebnis;
    const std::optional<QString> frei = NummerPruefen(nummer, ergebnis);
    if (frei) NeuEinfuegen(*frei, ergebnis, fuellen);
    return ergebnis;
}

void AnbotsBefehle::NeuEinfuegen(const QString& nummer, AnlegenErgebnis& ergebnis,
                                 const KopfFuellen& fuellen) {
    namespace D = AnbotsBefehleDetail;
    modZk4_01::DokumentKopf kopf = modZk4_01::NeuerDokumentKopf(ListenArtTexte::Info(dateien_.art), nummer);
    kopf.setI32(modZk4_01::KopfRolle::Datum, heute());
    // Only quotes and purchase orders: before 31.03.2002 the printout
    // currency and option 30 start as the home currency.
    const bool druckRegel =
        dateien_.art == modZk4_01::DokumentArt::Anbot || dateien_.art == modZk4_01::DokumentArt::Bestellung;
    if (druckRegel &&
        kopf.i32(modZk4_01::KopfRolle::Datum) < zk::EDate2Num(QString::fromLatin1(D::kOhneDruckOptionenAb))) {
        QList<QVariant> optionen(modZk4_01::kDruckOptAnzahl + 1);
        qint32 start = kopf.i32(modZk4_01::KopfRolle::DruckOptionen);
        if (modZk4_01::DruckOptionenLesenSchreiben(1, start, dateien_.folgeKanal, dateien_.hoechster,
                                                   optionen)) {
            optionen[5] = QVariant::fromValue(qint16(0));
            optionen[30] = QVariant::fromValue(qint16(0));
            if (modZk4_01::DruckOptionenLesenSchreiben(2, start, dateien_.folgeKanal, dateien_.hoechster,
                                                       optionen))
                kopf.setI32(modZk4_01::KopfRolle::DruckOptionen, start);
        }
    }
    QByteArray bytes = kopf.bytes();
    if (fuellen && !fuellen(bytes)) return;
    Einfuegen(nummer, bytes, ergebnis);
}

bool AnbotsBefehle::KopfBefehlErlaubt(ListenZeile& zeile, bool lvImportLaeuft, CrmStatusMerker& crm) {
    if (lvImportLaeuft || zeile.satzNr < modZk4_01::kErsterDokumentSatz) return false;
    if (zk::programModes().glCRMSupportEnabled) {
        GLTyp::AnbotKopf kopf;
        if (!KopfLesen(zeile, kopf)) return false;
        crm.StatusVorher = kopf.Stat;
        crm.CRMStatusPruefen = true;
    }
    return true;
}

bool AnbotsBefehle::PositionenBefehlErlaubt(const ListenZeile& zeile) const {
    if (zeile.satzNr < modZk4_01::kErsterDokumentSatz) return false;
    return modZk4_01::WaehrungPruefen();
}

CrmAbgleich AnbotsBefehle::CrmStatusAbgleichen(CrmStatusMerker& crm, ListenZeile& zeile,
                                               const CrmSchritte& schritte) {
    namespace D = AnbotsBefehleDetail;
    if (!zk::programModes().glCRMSupportEnabled || !crm.CRMStatusPruefen) return CrmAbgleich::Nichts;
    crm.CRMStatusPruefen = false;
    GLTyp::AnbotKopf kopf;
    if (!KopfLesen(zeile, kopf)) return CrmAbgleich::Nichts;
    if (!D::HatPhase(kopf.Stat) || kopf.Stat == crm.StatusVorher) return CrmAbgleich::Nichts;
    if (kopf.PtrCRM == 0) {
        if (!schritte.hochladen) return CrmAbgleich::Fehler;
        schritte.hochladen(zk::QPRTrim(kopf.Nr), kopf.Stat);
        return CrmAbgleich::Hochgeladen;
    }
    if (!schritte.chanceLesen || !schritte.phaseSetzen) return CrmAbgleich::Fehler;
    const QString id = schritte.chanceLesen(kopf.PtrCRM);
    const qint16 r = schritte.phaseSetzen(id, kopf.Stat);
    if (r == 1) return CrmAbgleich::PhaseGesetzt;
    if (r != -1) return CrmAbgleich::Fehler;
    // The opportunity is gone: only the link field is cleared.
    const zk::storage::CheckedChange c = zk::storage::ChangeCheckedRecord(
        dateien_.kopfKanal, zeile.satzNr, AnbotsSchluessel::Gehalten(zeile.nummer), [](QByteArray& satz) {
            AnbotsSchluessel::FeldSetzen(satz, "PtrCRM", zk::MKL(0));
            return true;
        });
    return c == zk::storage::CheckedChange::Written ? CrmAbgleich::LinkEntfernt : CrmAbgleich::Fehler;
}

}  // namespace zk::quotes

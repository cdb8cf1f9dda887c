#include "documents/core/DokumentListenBefehle.h"

#include "base/core/Clock.h"
#include "base/core/QuickPak.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DokumentKopf.h"
#include "documents/core/DruckOptionen.h"
#include "documents/core/KopfDateiSchritte.h"
#include "documents/core/KopfDefaults.h"
#include "documents/core/ListenArtTexte.h"

namespace zk {

namespace DokumentListenBefehleDetail {

// From this day on a new quote or purchase order gets no print options of its own.
constexpr char kOhneDruckOptionenAb[] = "31.03.2002";

// The width of the number field every header file keys on.
int NummerLaenge(const modZk4_01::DokumentArtInfo& art) { return art.rolle(modZk4_01::KopfRolle::Nr)->width; }

}  // namespace DokumentListenBefehleDetail

DokumentListenBefehle::DokumentListenBefehle(ListenDateien& dateien, BefehlsUmgebung umgebung, QString modul)
    : dateien_(dateien), umgebung_(std::move(umgebung)), modul_(std::move(modul)) {}

zk::Interaction& DokumentListenBefehle::fragen() const {
    return umgebung_.fragen ? *umgebung_.fragen : zk::Interaction::current();
}

qint32 DokumentListenBefehle::heute() const {
    const zk::Clock& uhr = umgebung_.uhr ? *umgebung_.uhr : zk::Clock::current();
    return zk::Date2Num(uhr.now().date());
}

const modZk4_01::DokumentArtInfo& DokumentListenBefehle::art() const {
    return ListenArtTexte::Info(dateien_.art);
}

KopfDateiArt DokumentListenBefehle::DateiArt() const {
    // The invoices fill their gate's first invoice through their own numbering.
    const bool eigeneNummerung = art().art == modZk4_01::DokumentArt::Rechnung;
    return {art().schluesselArt,
            art().satzLaenge,
            QString::fromUtf8(ListenArtTexte::Von(dateien_.art).nummerWort),
            modul_,
            umgebung_.nummerInSchluesselForm,
            eigeneNummerung ? nullptr : &art()};
}

bool DokumentListenBefehle::KopfBytesLesen(ListenZeile& zeile, QByteArray& satz) const {
    // Another desk may insert or delete documents all the time, moving this
    // one: the check of the number and the read stand under one read lock, so
    // the record read is the one holding the number.
    const KopfDateiArt a = DateiArt();
    const KopfDateiSchritte schritte(a, umgebung_, dateien_.kopfKanal, dateien_.kopfPfad(), dateien_.letzter);
    return schritte.Lesen(zeile, satz, QStringLiteral("KopfLesen"));
}

QString DokumentListenBefehle::NummerVorschlag() const {
    const KopfDateiArt a = DateiArt();
    const KopfDateiSchritte schritte(a, umgebung_, dateien_.kopfKanal, dateien_.kopfPfad(), dateien_.letzter);
    return schritte.NummerVorschlag([this](const QByteArray& satz) {
        return modZk4_01::DokumentKopf(art(), satz).text(modZk4_01::KopfRolle::Nr);
    });
}

std::optional<QString> DokumentListenBefehle::FreieNummer(const QString& caption, AnlegenErgebnis& ergebnis) {
    const QString prompt = QString::fromUtf8(ListenArtTexte::Von(dateien_.art).nummerFrage);
    const QString vorschlag = NummerVorschlag();
    QString nummer;
    if (umgebung_.nummerAbfrage) {
        nummer = umgebung_.nummerAbfrage(caption, prompt, vorschlag);
    } else {
        nummer = fragen()
                     .inputBox({prompt, caption, vorschlag, DokumentListenBefehleDetail::NummerLaenge(art())})
                     .value_or(QString());
    }
    return NummerPruefen(nummer, ergebnis);
}

std::optional<QString> DokumentListenBefehle::NummerPruefen(const QString& nummer,
                                                            AnlegenErgebnis& ergebnis) {
    // Documents another user inserted meanwhile count.
    const KopfDateiArt a = DateiArt();
    KopfDateiSchritte schritte(a, umgebung_, dateien_.kopfKanal, dateien_.kopfPfad(), dateien_.letzter);
    return schritte.NummerPruefen(nummer, ergebnis);
}

void DokumentListenBefehle::Einfuegen(const QString& nummer, const QByteArray& kopf,
                                      AnlegenErgebnis& ergebnis) {
    const KopfDateiArt a = DateiArt();
    KopfDateiSchritte schritte(a, umgebung_, dateien_.kopfKanal, dateien_.kopfPfad(), dateien_.letzter);
    schritte.Einfuegen(nummer, kopf, ergebnis);
}

AnlegenErgebnis DokumentListenBefehle::Anlegen(const QString& caption, const KopfFuellen& fuellen) {
    AnlegenErgebnis ergebnis;
    const std::optional<QString> nummer = FreieNummer(caption, ergebnis);
    if (nummer) NeuEinfuegen(*nummer, ergebnis, fuellen);
    return ergebnis;
}

AnlegenErgebnis DokumentListenBefehle::NummerAnlegen(const QString& nummer, const KopfFuellen& fuellen) {
    AnlegenErgebnis ergebnis;
    const std::optional<QString> frei = NummerPruefen(nummer, ergebnis);
    if (frei) NeuEinfuegen(*frei, ergebnis, fuellen);
    return ergebnis;
}

bool DokumentListenBefehle::DruckOptionenOhneWaehrung(qint32& start) {
    QList<QVariant> optionen(modZk4_01::kDruckOptAnzahl + 1);
    qint32 neu = start;
    if (!modZk4_01::DruckOptionenLesenSchreiben(1, neu, dateien_.folgeKanal, dateien_.hoechster, optionen))
        return false;
    optionen[5] = QVariant::fromValue(qint16(0));
    optionen[30] = QVariant::fromValue(qint16(0));
    if (!modZk4_01::DruckOptionenLesenSchreiben(2, neu, dateien_.folgeKanal, dateien_.hoechster, optionen))
        return false;
    start = neu;
    return true;
}

void DokumentListenBefehle::NeuEinfuegen(const QString& nummer, AnlegenErgebnis& ergebnis,
                                         const KopfFuellen& fuellen) {
    namespace D = DokumentListenBefehleDetail;
    modZk4_01::DokumentKopf kopf = modZk4_01::NeuerDokumentKopf(art(), nummer);
    kopf.setI32(modZk4_01::KopfRolle::Datum, heute());
    // Before 31.03.2002 the printout currency and option 30 start as the
    // home currency, for the kinds that keep that rule.
    if (ListenArtTexte::Von(dateien_.art).alteDruckOptionen &&
        kopf.i32(modZk4_01::KopfRolle::Datum) < zk::EDate2Num(QString::fromLatin1(D::kOhneDruckOptionenAb))) {
        qint32 start = kopf.i32(modZk4_01::KopfRolle::DruckOptionen);
        if (DruckOptionenOhneWaehrung(start)) kopf.setI32(modZk4_01::KopfRolle::DruckOptionen, start);
    }
    QByteArray bytes = kopf.bytes();
    if (fuellen && !fuellen(bytes)) return;
    Einfuegen(nummer, bytes, ergebnis);
}

void DokumentListenBefehle::LetztenLesen() {
    qint32 letzter = 0;
    if (BIBModul01::DB_GetIndex(letzter, dateien_.kopfKanal)) dateien_.letzter = letzter;
}

}  // namespace zk

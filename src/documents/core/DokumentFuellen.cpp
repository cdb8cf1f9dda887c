#include "documents/core/DokumentFuellen.h"

#include <algorithm>

#include "base/core/AnsiCodec.h"
#include "base/core/AppHelper.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/StorageErrorHandler.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordCheck.h"
#include "base/storage/RecordFileStore.h"
#include "base/storage/StepWithRetry.h"
#include "documents/core/DokumentKopf.h"
#include "documents/core/LangtextRahmen.h"
#include "documents/core/Positionen.h"
#include "documents/core/Sperren.h"

namespace DokumentFuellenDetail {

using R = modZk4_01::KopfRolle;

// Block list of a new long-text chain (index 0 .. 1001).
constexpr int kLangtextBloecke = 1002;
// Block list of a new positions chain (index 0 .. 1000).
constexpr int kPositionsBloecke = 1001;

void Melden(const QString& was, const QString& nummer) {
    BIBModul01::Trace1(QStringLiteral("DokumentFuellen"), was, nummer, 1);
}

}  // namespace DokumentFuellenDetail

namespace DokumentFuellen {

const modZk4_01::DokumentArtInfo* ArtVonBuchstabe(const QString& buchstabe) {
    for (const modZk4_01::DokumentArtInfo& a : modZk4_01::DokumentArten())
        if (buchstabe == QLatin1String(a.kette)) return &a;
    return nullptr;
}

QByteArray KopfLesen(const modZk4_01::DokumentArtInfo& art, qint16 kanal, qint32 satzNr) {
    QByteArray satz(art.satzLaenge, '\0');
    if (satzNr < modZk4_01::kErsterDokumentSatz) return {};
    QString pfad;
    BIBModul01::DB_KanalInfo(kanal, &pfad);
    // A failed read goes to the user, who may have it tried again.
    if (!StepWithRetry::Run([&] { return zk::storage::GetRecord(kanal, satzNr, satz); }, pfad.trimmed(),
                            QStringLiteral("1101")))
        return {};
    return satz;
}

bool SperreErlaubt(const QString& sperre) {
    const QString s = zk::QPRTrim(sperre);
    const QString ich = zk::QPRTrim(zk::programIdentity().glUsr);
    return s.isEmpty() || (!ich.isEmpty() && s == ich);
}

bool LangtextSpeichern(modZk4_01::LangtextFormatierer& formatierer, const QString& langtext,
                       qint16& folgeKanal, qint32& hoechster, qint32& ptrTx) {
    namespace D = DokumentFuellenDetail;
    QString text = formatierer.Formatieren(langtext);
    QList<qint32> bloecke(D::kLangtextBloecke, 0);
    const bool ok =
        zk::ShowMessages(BIBModul01::DB_TextLines(2, 135, QStringLiteral("t"), QString(14, QLatin1Char(' ')),
                                                  folgeKanal, hoechster, bloecke, text, 32));
    ptrTx = ok ? std::max<qint32>(bloecke.at(1), 0) : 0;
    return ok;
}

bool PositionenSchreiben(const modZk4_01::DokumentArtInfo& art, const QString& nummer, qint16& folgeKanal,
                         qint32& hoechster, QList<GLTyp::PosSatz>& zeilen, qint16 anzahl, qint32& start) {
    namespace D = DokumentFuellenDetail;
    const QString schluessel = BIBModul01::PadRight(nummer, art.rolle(D::R::Nr)->width);
    QList<qint32> bloecke(D::kPositionsBloecke, 0);
    qint16 n = anzahl;
    if (!modZk4_01::PositionenLesenSchreiben(2, QString::fromLatin1(art.kette), schluessel, folgeKanal,
                                             hoechster, zeilen, bloecke, n)
             .ok) {
        D::Melden(QStringLiteral("positions of {1} not written"), schluessel);
        return false;
    }
    start = anzahl > 0 ? bloecke.at(1) : 0;
    return true;
}

Eintrag PositionenEintragen(const modZk4_01::DokumentArtInfo& art, const QString& nummer, qint16 kopfKanal,
                            qint32& satzNr, qint16& folgeKanal, qint32& hoechster,
                            QList<GLTyp::PosSatz>& zeilen, qint16 anzahl) {
    namespace D = DokumentFuellenDetail;
    const GLTyp::FieldInfo& nr = *art.rolle(D::R::Nr);
    const QString schluessel = BIBModul01::PadRight(nummer, nr.width);
    qint32 start = 0;
    if (!PositionenSchreiben(art, nummer, folgeKanal, hoechster, zeilen, anzahl, start))
        return Eintrag::Fehler;
    // Under the header's write lock: what the file holds now decides. A write
    // that fails is put to the user, who may have it tried again.
    QString sperre;
    bool hatPositionen = false;
    zk::storage::CheckedChange e = zk::storage::CheckedChange::Failed;
    for (;;) {
        e = zk::storage::ChangeCheckedRecord(kopfKanal, satzNr, {zk::ToAnsi(schluessel), nr.offset, nr.width},
                                             [&](QByteArray& satz) {
                                                 modZk4_01::DokumentKopf kopf(art, satz);
                                                 sperre = kopf.text(D::R::Sperre);
                                                 hatPositionen = kopf.i32(D::R::Positionen) != 0;
                                                 if (!SperreErlaubt(sperre) || hatPositionen) return false;
                                                 kopf.setI32(D::R::Positionen, start);
                                                 satz = kopf.bytes();
                                                 return true;
                                             });
        if (e != zk::storage::CheckedChange::Failed ||
            StepWithRetry::ReportInternal(
                26692, zk::AppHelper::FillPlaceholders(zk::Txt(26692), {schluessel.trimmed()}),
                QStringLiteral("1101")) != zk::ErrAnswer::Retry)
            break;
    }
    switch (e) {
        case zk::storage::CheckedChange::Written: return Eintrag::Geschrieben;
        case zk::storage::CheckedChange::Declined:
            D::Melden(QStringLiteral("header of {1} not written: locked or filled meanwhile"), schluessel);
            if (hatPositionen) return Eintrag::Vorhanden;
            modZk4_01::SatzSperreMelden(sperre);  // after the record's lock is released
            return Eintrag::Gesperrt;
        case zk::storage::CheckedChange::Gone:
            D::Melden(QStringLiteral("header of {1} gone"), schluessel);
            zk::Interaction::current().messageBox({QString::fromUtf8(art.wort) + QStringLiteral(" ´") +
                                                       schluessel.trimmed() +
                                                       QStringLiteral("´ nicht gefunden !"),
                                                   QStringLiteral("Achtung"), zk::MsgStyle::vbCritical});
            return Eintrag::Fehlt;
        case zk::storage::CheckedChange::Failed: break;
    }
    D::Melden(QStringLiteral("header of {1} not written"), schluessel);
    return Eintrag::Fehler;
}

}  // namespace DokumentFuellen

#include "documents/core/RechnungsNummer.h"

#include <optional>

#include "base/core/AnsiCodec.h"
#include "base/core/AppHelper.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyKinds.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/KeyedRecordInsert.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/LeereErsteRechnung.h"
#include "documents/core/Rechnungslegungsgesetz.h"

namespace modZk4_01 {

namespace RechnungsNummerDetail {

constexpr qint16 kSchluesselArt = 101;
constexpr int kNrLaenge = 10;
// Our own wordings: the number the law lets through ("{1}"), and none fits.
constexpr long kNichtFaelligText = 28840;
constexpr long kKeineNummerText = 28841;

// The number as the insertion stores and compares it, without trailing blanks.
QString Gespeichert(const QString& nummer) {
    const std::optional<zk::storage::KeyKind> art = zk::storage::FindKeyKind(kSchluesselArt);
    const QString k = zk::storage::InsertionKeyText(nummer.trimmed());
    return zk::QPRTrim(art ? zk::storage::SearchKeyText(*art, k) : k);
}

// The number field of a stored header, decoded alone: a proposal needs no
// other field of the header it follows.
constexpr const GLTyp::FieldInfo& kNrFeld = *GLTyp::FindField(GLTyp::RechnungKopf::kFields, "Nr");

QString NummerImSatz(const QByteArray& satz) {
    return zk::FromAnsi(QByteArray::fromRawData(satz.constData() + kNrFeld.offset, kNrFeld.width));
}

// The number due after the last record `state` saw.
QString Faellig(const zk::storage::InsertionState& state, const QString& ersteNummer) {
    if (state.last < state.first || state.lastRecord.size() < GLTyp::RechnungKopf::kSize)
        return ersteNummer.trimmed();
    return RechnungsNummerNach(NummerImSatz(state.lastRecord));
}

// `nummer` is the empty first invoice's, whose place the new one takes.
bool LeereErste(qint16 kanal, const QString& nummer) {
    const std::optional<LeereErsteRechnung::Erste> erste = LeereErsteRechnung::Finden(kanal);
    return erste && Gespeichert(nummer) == Gespeichert(erste->nummer);
}

// The file's last record number, read afresh, with that record when the
// file holds a document.
struct LetzterSatz {
    qint32 nr = 0;
    QByteArray satz;
};

std::optional<LetzterSatz> LetztenLesen(qint16 kanal) {
    LetzterSatz l;
    if (kanal <= 0 || !BIBModul01::DB_GetIndex(l.nr, kanal)) return std::nullopt;
    if (l.nr < kErsterDokumentSatz) return l;
    if (!zk::storage::GetRecord(kanal, l.nr, l.satz).ok() || l.satz.size() < GLTyp::RechnungKopf::kSize)
        return std::nullopt;
    return l;
}

// The number due after `letzter`: `ersteNummer` in a file without documents.
QString Nach(const LetzterSatz& letzter, const QString& ersteNummer) {
    return letzter.nr < kErsterDokumentSatz ? ersteNummer.trimmed()
                                            : RechnungsNummerNach(NummerImSatz(letzter.satz));
}

void VorhandenMelden(zk::Interaction& fragen, const QString& nummer) {
    fragen.messageBox({QStringLiteral("Rechnungsnummer ´") + nummer +
                           QStringLiteral("´ bereits vorhanden.\nDer Anlegevorgang wird abgebrochen !"),
                       QStringLiteral("Hinweis"), zk::MsgStyle::vbExclamation});
}

void NichtFaelligMelden(zk::Interaction& fragen, const QString& faellig) {
    const QString text = faellig.isEmpty()
                             ? zk::Txt(kKeineNummerText)
                             : zk::AppHelper::FillPlaceholders(zk::Txt(kNichtFaelligText), {faellig});
    fragen.messageBox({text, QStringLiteral("Hinweis"), zk::MsgStyle::vbExclamation});
}

}  // namespace RechnungsNummerDetail

QString RechnungsNummerNach(const QString& letzteNummer) {
    const QString naechste = zk::QPRTrim(zk::Sequence(zk::QPRTrim(letzteNummer))).trimmed();
    return naechste.size() > RechnungsNummerDetail::kNrLaenge ? QString() : naechste;
}

bool RechnungsNummerFaellig(qint16 kanal, const QString& nummer, zk::Interaction& fragen,
                            const QString& ersteNummer) {
    namespace D = RechnungsNummerDetail;
    if (D::LeereErste(kanal, nummer)) return true;
    const QString faellig = RechnungsNummerVorschlag(kanal, ersteNummer);
    if (!faellig.isEmpty() && D::Gespeichert(nummer) == D::Gespeichert(faellig)) return true;
    D::NichtFaelligMelden(fragen, faellig);
    return false;
}

bool RechnungsNummerFrei(qint16 kanal, const QString& nummer, zk::Interaction& fragen,
                         const QString& ersteNummer) {
    namespace D = RechnungsNummerDetail;
    if (D::LeereErste(kanal, nummer)) return true;
    if (RechnungslegungsgesetzEin(kanal)) return RechnungsNummerFaellig(kanal, nummer, fragen, ersteNummer);
    QString schluessel = nummer.trimmed().left(D::kNrLaenge).trimmed();
    qint32 letzter = 0, satzNr = 0;
    bool gefunden = false;
    if (!BIBModul01::DB_GetIndex(letzter, kanal) ||
        !BIBModul01::DB_Seek(schluessel, letzter, D::kSchluesselArt, kanal, satzNr, gefunden))
        return false;
    if (gefunden) D::VorhandenMelden(fragen, nummer.trimmed().left(D::kNrLaenge).trimmed());
    return !gefunden;
}

QString RechnungsNummerVorschlag(qint16 kanal, const QString& ersteNummer) {
    namespace D = RechnungsNummerDetail;
    const std::optional<D::LetzterSatz> letzter = D::LetztenLesen(kanal);
    return letzter ? D::Nach(*letzter, ersteNummer) : QString();
}

QString NeueRechnungsNummer(qint16 kanal, const QString& ersteNummer) {
    namespace D = RechnungsNummerDetail;
    // One read of the last record serves both: the empty first invoice is
    // that record when it is the file's only one.
    const std::optional<D::LetzterSatz> letzter = D::LetztenLesen(kanal);
    if (!letzter) return {};
    if (const std::optional<LeereErsteRechnung::Erste> erste =
            LeereErsteRechnung::ImLetztenSatz(letzter->nr, letzter->satz))
        return erste->nummer;
    return D::Nach(*letzter, ersteNummer);
}

QString RechnungsNummerAbfragen(zk::Interaction& fragen, const QString& caption, const QString& vorschlag) {
    const std::optional<QString> eingabe =
        fragen.inputBox({QStringLiteral("Neue Rechnungsnummer eingeben"), caption, vorschlag,
                         RechnungsNummerDetail::kNrLaenge});
    return eingabe ? eingabe->trimmed() : QString();
}

RechnungsEinfuegung RechnungEinfuegen(qint16 kanal, const QString& nummer, const QByteArray& kopf,
                                      zk::Interaction& fragen, const QString& ersteNummer) {
    namespace D = RechnungsNummerDetail;
    RechnungsEinfuegung e;
    const QString eingabe = nummer.trimmed().left(D::kNrLaenge).trimmed();
    if (eingabe.isEmpty()) return e;
    e.nummer = D::Gespeichert(eingabe);

    // The empty first invoice under this number: the header takes its place,
    // checked under the record's lock; filled or held meanwhile, the number
    // is taken as any other. A file of more documents has none: the record
    // count read for that also bounds the search for a taken number below.
    qint32 letzter = 0;
    const bool gezaehlt = BIBModul01::DB_GetIndex(letzter, kanal);
    if (!gezaehlt || letzter == kErsterDokumentSatz) {
        qint32 satzNr = 0;
        switch (LeereErsteRechnung::Fuellen(kanal, eingabe, GLTyp::RechnungKopf::fromBytes(kopf), satzNr)) {
            case LeereErsteRechnung::Fuellung::Gefuellt:
                e.stand = RechnungsNummerStand::Eingefuegt;
                e.satzNr = satzNr;
                e.letzter = satzNr;
                return e;
            case LeereErsteRechnung::Fuellung::Fehler: e.stand = RechnungsNummerStand::Fehler; return e;
            case LeereErsteRechnung::Fuellung::Keine:
            case LeereErsteRechnung::Fuellung::NichtMehrLeer: break;
        }
    }

    const bool gesetz = RechnungslegungsgesetzEin(kanal);
    if (!gesetz) {
        // A taken number is refused before anything is written; one another
        // copy takes in the meantime is refused by the insertion itself.
        QString schluessel = eingabe;
        qint32 satzNr = 0;
        bool gefunden = false;
        if ((!gezaehlt && !BIBModul01::DB_GetIndex(letzter, kanal)) ||
            !BIBModul01::DB_Seek(schluessel, letzter, D::kSchluesselArt, kanal, satzNr, gefunden)) {
            e.stand = RechnungsNummerStand::Fehler;
            return e;
        }
        e.letzter = letzter;
        if (gefunden) {
            D::VorhandenMelden(fragen, eingabe);
            e.stand = RechnungsNummerStand::Vorhanden;
            return e;
        }
    }

    QString schluessel = eingabe;
    const QString erste = D::Gespeichert(ersteNummer);
    zk::storage::InsertionCheck pruefen;
    if (gesetz) {
        pruefen = [&](const zk::storage::InsertionState& state, const QString& key) {
            const QString faellig = D::Faellig(state, erste);
            e.faellig = faellig;
            return !faellig.isEmpty() && zk::QPRTrim(key) == D::Gespeichert(faellig);
        };
    }
    const zk::storage::CheckedKeyedInsertion r =
        zk::storage::InsertKeyedRecordChecked(kanal, D::kSchluesselArt, schluessel, kopf, pruefen);
    if (r.insertion.message) fragen.messageBox(*r.insertion.message);
    if (r.insertion.last > 0) e.letzter = r.insertion.last;
    if (r.refused) {
        BIBModul01::Trace1(QStringLiteral("RechnungsNummer"), QStringLiteral("{1}: nicht die fällige Nummer"),
                           eingabe, 2);
        D::NichtFaelligMelden(fragen, e.faellig);
        e.stand = RechnungsNummerStand::NichtFaellig;
        return e;
    }
    switch (r.insertion.outcome) {
        case zk::storage::KeyedInsert::Inserted:
            e.stand = RechnungsNummerStand::Eingefuegt;
            e.satzNr = r.insertion.recNo;
            e.nummer = zk::QPRTrim(schluessel);
            return e;
        case zk::storage::KeyedInsert::KeyExists:
            // The storage layer found it taken after all and has said so.
            e.stand = RechnungsNummerStand::Vorhanden;
            return e;
        case zk::storage::KeyedInsert::Failed: break;
    }
    e.stand = RechnungsNummerStand::Fehler;
    return e;
}

}  // namespace modZk4_01

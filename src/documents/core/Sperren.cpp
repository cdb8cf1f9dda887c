#include "documents/core/Sperren.h"

#include "base/core/AnsiCodec.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "base/storage/RecordCheck.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentKopf.h"
#include "documents/core/ListenSuche.h"
#include "grid/core/GridModel.h"

namespace modZk4_01 {

namespace SperrenDetail {

using R = KopfRolle;

// The width of the lock field, the same in every kind that has one.
constexpr int kSperreLaenge = 6;
static_assert(GLTyp::FindField(GLTyp::AnbotKopf::kFields, "Lock")->width == kSperreLaenge);

// The key a lock is checked against: the document number at its place in the record.
zk::storage::HeldKey NummerSchluessel(const DokumentArtInfo& art, const QString& nummer) {
    const GLTyp::FieldInfo& nr = *art.rolle(R::Nr);
    return {zk::ToAnsi(BIBModul01::PadRight(nummer, nr.width)), nr.offset, nr.width};
}

QString Benutzer() { return zk::QPRTrim(zk::programIdentity().glUsr); }

// The lock field as the record holds it, trimmed.
QString SperreIn(const DokumentArtInfo& art, const QByteArray& satz) {
    return zk::QPRTrim(DokumentKopf(art, satz).text(R::Sperre));
}

void SperreSetzen(const DokumentArtInfo& art, QByteArray& satz, const QString& wert) {
    DokumentKopf kopf(art, std::move(satz));
    kopf.setText(R::Sperre, wert);
    satz = kopf.bytes();
}

bool Frei(const QString& sperre) { return sperre.isEmpty(); }
bool Eigene(const QString& sperre) {
    const QString ich = Benutzer();
    return !ich.isEmpty() && sperre == ich;
}

void Statuszeile(const QString& text) {
    zk::Progress::current().StatusBar_Handler(zk::StatusAction::Comment, 0, 0, text);
}

// The caller's copy of kind `art` becomes the record `satz` as read under its lock.
void Uebernehmen(const DokumentArtInfo& art, const QByteArray& satz, GLTyp::AnbotKopf& anbot,
                 GLTyp::RechnungKopf& rechnung, GLTyp::BestellungKopf& bestellung,
                 GLTyp::AuftragKopf& auftrag) {
    switch (art.art) {
        case DokumentArt::Anbot: anbot = GLTyp::AnbotKopf::fromBytes(satz); break;
        case DokumentArt::Rechnung: rechnung = GLTyp::RechnungKopf::fromBytes(satz); break;
        case DokumentArt::Bestellung: bestellung = GLTyp::BestellungKopf::fromBytes(satz); break;
        default: auftrag = GLTyp::AuftragKopf::fromBytes(satz); break;
    }
}

}  // namespace SperrenDetail

bool SatzGesperrt(const QString& sperre) {
    namespace D = SperrenDetail;
    const QString s = zk::QPRTrim(sperre);
    return !D::Frei(s) && !D::Eigene(s);
}

qint16 SatzSperreMelden(QString& sperre) {
    sperre = zk::QPRTrim(sperre);
    if (!SatzGesperrt(sperre)) return 0;
    const QString text = sperre == QLatin1String(kSchreibschutz)
                             ? QStringLiteral("Satz ist schreibgeschützt!")
                             : QStringLiteral("Satz wird momentan von ´") + sperre +
                                   QStringLiteral("´ bearbeitet\nund kann daher nicht bearbeitet werden!");
    zk::Interaction::current().messageBox({text, QStringLiteral("Achtung"), zk::MsgStyle::vbExclamation});
    return -1;
}

qint16 KopfSperren(const QString& art, qint16 kanal, qint32& satzNr, GLTyp::AnbotKopf& anbot,
                   GLTyp::RechnungKopf& rechnung, GLTyp::BestellungKopf& bestellung,
                   GLTyp::AuftragKopf& auftrag) {
    namespace D = SperrenDetail;
    const DokumentArtInfo* a = DokumentArtVonSperre(art);
    if (!a) return 0;
    // The caller's copy of the kind: its number and the lock field it gets back.
    QString* feld = nullptr;
    QString nummer;
    switch (a->art) {
        case DokumentArt::Anbot: feld = &anbot.Lock, nummer = anbot.Nr; break;
        case DokumentArt::Rechnung: feld = &rechnung.Lock, nummer = rechnung.Nr; break;
        case DokumentArt::Bestellung: feld = &bestellung.Lock, nummer = bestellung.Nr; break;
        default: feld = &auftrag.Lock, nummer = auftrag.Nr; break;
    }
    const QString ich = D::Benutzer();
    // Under the record's write lock: what the file holds now decides, and the
    // caller goes on with the record as it stands then, not as it read it
    // before: a save of another desk in between is shown and kept.
    QString gefunden;
    QByteArray stand;
    const zk::storage::CheckedChange ergebnis = zk::storage::ChangeCheckedRecord(
        kanal, satzNr, D::NummerSchluessel(*a, nummer), [&](QByteArray& satz) {
            gefunden = D::SperreIn(*a, satz);
            const bool nehmen = D::Frei(gefunden) && !ich.isEmpty();
            if (nehmen) D::SperreSetzen(*a, satz, ich);
            stand = satz;
            return nehmen;
        });
    if (ergebnis == zk::storage::CheckedChange::Written || ergebnis == zk::storage::CheckedChange::Declined)
        D::Uebernehmen(*a, stand, anbot, rechnung, bestellung, auftrag);
    switch (ergebnis) {
        case zk::storage::CheckedChange::Written:
            *feld = BIBModul01::PadRight(ich, D::kSperreLaenge);
            return 0;
        case zk::storage::CheckedChange::Declined: break;
        case zk::storage::CheckedChange::Gone:
        case zk::storage::CheckedChange::Failed:
            BIBModul01::Trace2(QStringLiteral("modZk4_01"),
                               QStringLiteral("KopfSperren: {1} {2} nicht gesperrt"), art, nummer, 2);
            return -1;
    }
    *feld = BIBModul01::PadRight(gefunden, D::kSperreLaenge);
    if (D::Frei(gefunden) || D::Eigene(gefunden)) return 0;
    if (gefunden == QLatin1String(kSchreibschutz))
        D::Statuszeile(QString::fromUtf8(a->geschuetzt) + QStringLiteral(" ist schreibgeschützt!"));
    else
        D::Statuszeile(QString::fromUtf8(a->inBearbeitung) + QStringLiteral(" wird momentan von ´") +
                       gefunden + QStringLiteral("´ bearbeitet!"));
    return -1;
}

void EigeneSperreLoeschen(QString& sperre) {
    if (SperrenDetail::Eigene(zk::QPRTrim(sperre)))
        sperre = QString(SperrenDetail::kSperreLaenge, QLatin1Char(' '));
}

void SchreibschutzSetzen(const QString& art, zk::grid::GridModel& grid, const QString& neu, qint32 letzter,
                         qint16 kanal) {
    namespace D = SperrenDetail;
    const DokumentArtInfo* a = DokumentArtVonSperre(art);
    if (!a) return;
    const int aktuelleZeile = grid.row();
    const QString wert = zk::QPRTrim(neu);
    for (int zeile = 1; zeile <= grid.maxRows(); ++zeile) {
        grid.setRow(zeile);
        if (!grid.marked(zeile) || grid.rowHidden(zeile)) continue;
        qint32 satzNr = SatzNrVonZeile(grid, zeile, letzter, a->schluesselArt, kanal);
        if (satzNr <= 5) continue;
        QString gefunden;
        const zk::storage::CheckedChange ergebnis = zk::storage::ChangeCheckedRecord(
            kanal, satzNr, D::NummerSchluessel(*a, grid.text(1, zeile)), [&](QByteArray& satz) {
                gefunden = D::SperreIn(*a, satz);
                const bool schutzWeg = wert.isEmpty() && gefunden == QLatin1String(kSchreibschutz);
                if (!schutzWeg && !D::Frei(gefunden) && !D::Eigene(gefunden)) return false;
                D::SperreSetzen(*a, satz, wert);
                return true;
            });
        // The message comes after the record's lock is released.
        if (ergebnis == zk::storage::CheckedChange::Declined) SatzSperreMelden(gefunden);
    }
    grid.setRow(aktuelleZeile);
}

}  // namespace modZk4_01

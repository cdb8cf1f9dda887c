#include "documents/core/Sperren.h"

#include "base/core/AnsiCodec.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "base/storage/RecordCheck.h"
#include "documents/core/ListenSuche.h"
#include "grid/core/GridModel.h"

namespace modZk4_01 {

namespace SperrenDetail {

constexpr int kSperreLaenge = 6;
constexpr int kNrLaenge = 10;

// What the routines know of a kind with a lock field.
struct Art {
    const char* buchstabe;
    qint16 schluesselArt;
    int sperreOffset;           // of `Lock` in the header record
    const char* geschuetzt;     // "Anbot" (" ist schreibgeschützt!")
    const char* inBearbeitung;  // "Das aktuelle Anbot" (" wird momentan von ...")
};

template <class Kopf>
constexpr int SperreOffset() {
    return GLTyp::FindField(Kopf::kFields, "Lock")->offset;
}

constexpr Art kArten[] = {
    {"A", 100, SperreOffset<GLTyp::AnbotKopf>(), "Anbot", "Das aktuelle Anbot"},
    {"R", 101, SperreOffset<GLTyp::RechnungKopf>(), "Rechnung", "Die aktuelle Rechnung"},
    {"B", 103, SperreOffset<GLTyp::BestellungKopf>(), "Bestellung", "Die aktuelle Bestellung"},
    {"G", 106, SperreOffset<GLTyp::AuftragKopf>(), "Auftrag", "Der aktuelle Auftrag"},
};

const Art* ArtVon(const QString& buchstabe) {
    for (const Art& a : kArten)
        if (buchstabe == QLatin1String(a.buchstabe)) return &a;
    return nullptr;
}

QString Benutzer() { return zk::QPRTrim(zk::programIdentity().glUsr); }

// The lock field as the record holds it, trimmed.
QString SperreIn(const QByteArray& satz, int offset) {
    return zk::QPRTrim(zk::FromAnsi(satz.mid(offset, kSperreLaenge)));
}

void SperreSetzen(QByteArray& satz, int offset, const QString& wert) {
    satz.replace(offset, kSperreLaenge, zk::ToAnsi(BIBModul01::PadRight(wert, kSperreLaenge)));
}

bool Frei(const QString& sperre) { return sperre.isEmpty(); }
bool Eigene(const QString& sperre) {
    const QString ich = Benutzer();
    return !ich.isEmpty() && sperre == ich;
}

void Statuszeile(const QString& text) {
    zk::Progress::current().StatusBar_Handler(zk::StatusAction::Comment, 0, 0, text);
}

}  // namespace SperrenDetail

qint16 SatzSperreMelden(QString& sperre) {
    namespace D = SperrenDetail;
    sperre = zk::QPRTrim(sperre);
    if (D::Frei(sperre) || D::Eigene(sperre)) return 0;
    const QString text = sperre == QLatin1String(kSchreibschutz)
                             ? QStringLiteral("Satz ist schreibgeschützt!")
                             : QStringLiteral("Satz wird momentan von ´") + sperre +
                                   QStringLiteral("´ bearbeitet\r\nund kann daher nicht bearbeitet werden!");
    zk::Interaction::current().messageBox({text, QStringLiteral("Achtung"), zk::MsgStyle::vbExclamation});
    return -1;
}

qint16 KopfSperren(const QString& art, qint16 kanal, qint32& satzNr, GLTyp::AnbotKopf& anbot,
                   GLTyp::RechnungKopf& rechnung, GLTyp::BestellungKopf& bestellung,
                   GLTyp::AuftragKopf& auftrag) {
    namespace D = SperrenDetail;
    const D::Art* a = D::ArtVon(art);
    if (!a) return 0;
    QString* feld = nullptr;
    QString nummer;
    switch (a->schluesselArt) {
        case 100: feld = &anbot.Lock, nummer = anbot.Nr; break;
        case 101: feld = &rechnung.Lock, nummer = rechnung.Nr; break;
        case 103: feld = &bestellung.Lock, nummer = bestellung.Nr; break;
        default: feld = &auftrag.Lock, nummer = auftrag.Nr; break;
    }
    const QString ich = D::Benutzer();
    // Under the record's write lock: what the file holds now decides.
    QString gefunden;
    const zk::storage::HeldKey key{zk::ToAnsi(BIBModul01::PadRight(nummer, D::kNrLaenge)), 0, D::kNrLaenge};
    const zk::storage::CheckedChange ergebnis =
        zk::storage::ChangeCheckedRecord(kanal, satzNr, key, [&](QByteArray& satz) {
            gefunden = D::SperreIn(satz, a->sperreOffset);
            if (!D::Frei(gefunden) || ich.isEmpty()) return false;
            D::SperreSetzen(satz, a->sperreOffset, ich);
            return true;
        });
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
    const D::Art* a = D::ArtVon(art);
    if (!a) return;
    const int aktuelleZeile = grid.row();
    const QString wert = zk::QPRTrim(neu);
    for (int zeile = 1; zeile <= grid.maxRows(); ++zeile) {
        grid.setRow(zeile);
        if (!grid.marked(zeile)) continue;
        qint32 satzNr = SatzNrVonZeile(grid, zeile, letzter, a->schluesselArt, kanal);
        if (satzNr <= 5) continue;
        QString gefunden;
        const zk::storage::HeldKey key{zk::ToAnsi(BIBModul01::PadRight(grid.text(1, zeile), D::kNrLaenge)), 0,
                                       D::kNrLaenge};
        const zk::storage::CheckedChange ergebnis =
            zk::storage::ChangeCheckedRecord(kanal, satzNr, key, [&](QByteArray& satz) {
                gefunden = D::SperreIn(satz, a->sperreOffset);
                const bool schutzWeg = wert.isEmpty() && gefunden == QLatin1String(kSchreibschutz);
                if (!schutzWeg && !D::Frei(gefunden) && !D::Eigene(gefunden)) return false;
                D::SperreSetzen(satz, a->sperreOffset, wert);
                return true;
            });
        // The message comes after the record's lock is released.
        if (ergebnis == zk::storage::CheckedChange::Declined) SatzSperreMelden(gefunden);
    }
    grid.setRow(aktuelleZeile);
}

}  // namespace modZk4_01

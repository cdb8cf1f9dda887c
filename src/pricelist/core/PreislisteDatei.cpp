#include "pricelist/core/PreislisteDatei.h"

#include <QFileInfo>

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/NumberFormats.h"
#include "base/core/PathSplit.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/FieldAccess.h"
#include "base/storage/RecordFileStore.h"
#include "pricelist/core/PaarDateiOeffnen.h"

namespace zk::pricelist {

qint16 NachkommaGelesen(qint16 gespeichert) { return gespeichert < 2 ? qint16(2) : gespeichert; }

QString WaehrungGelesen(const QString& gespeichert) {
    // A new file's header holds zero bytes there, a cleared field blanks.
    QString code = gespeichert;
    code.remove(QChar(0));
    code = code.trimmed();
    return code.isEmpty() ? QStringLiteral("EUR") : code;
}

QString KettenSchluessel(const QString& artNr) { return artNr.leftJustified(15, QLatin1Char(' '), true); }

void PreisFormateSetzen(qint16 nachkomma) {
    CurrentProject& p = currentProject();
    p.gPrLiNk = NachkommaGelesen(nachkomma);
    p.gFmtPreis = QStringLiteral("#,0.") + QString(p.gPrLiNk, QLatin1Char('0'));
    p.gFmtPreisLeer = p.gFmtPreis + QStringLiteral(";;\\ \\");
}

bool KopfLesen(qint16 kanal, GLTyp::PLKopf& kopf) {
    QByteArray bytes(kZmpSatzLaenge, '\0');
    if (kanal < 1 || !storage::GetRecord(kanal, 1, bytes).ok()) {
        BIBModul01::Trace(QStringLiteral("PreislisteDatei"), QStringLiteral("header not read"), 1);
        return false;
    }
    kopf = GLTyp::PLKopf::fromBytes(bytes);
    return true;
}

bool ArtikelLesen(qint16 kanal, qint32 satzNr, GLTyp::PLSatz& satz) {
    QByteArray bytes(kZmpSatzLaenge, '\0');
    if (kanal < 1 || satzNr < 2 || !storage::GetRecord(kanal, satzNr, bytes).ok()) {
        BIBModul01::Trace1(QStringLiteral("PreislisteDatei"), QStringLiteral("article %1 not read"), satzNr,
                           1);
        return false;
    }
    satz = GLTyp::PLSatz::fromBytes(bytes);
    return true;
}

QString ListeVon(const QString& gewaehlt) {
    return BIBModul01::OhneEndung(gewaehlt, {QStringLiteral(".ZMP"), QStringLiteral(".ZMF")});
}

QString ListenOrdner() {
    const QString aktuell = zk::currentProject().gPreisliste;
    return aktuell.isEmpty() ? zk::folderSettings().glPrjPf : QFileInfo(aktuell).path();
}

bool ListeVorhanden(const QString& gewaehlt) {
    const QString prefix = ListeVon(gewaehlt);
    return QFileInfo::exists(gewaehlt) || QFileInfo::exists(prefix + QStringLiteral(".ZMP")) ||
           QFileInfo::exists(prefix + QStringLiteral(".zmp"));
}

std::optional<QString> ListeAnlegen(const QString& gewaehlt) {
    if (ListeVorhanden(gewaehlt)) return std::nullopt;
    const QString prefix = ListeVon(gewaehlt);
    QString zmp = prefix + QStringLiteral(".ZMP");
    qint16 kanal = 0;
    qint32 last = 0;
    bool warOffen = false;
    if (!PaarDateiOeffnen(zmp, 101, kanal, last, warOffen)) return std::nullopt;
    const bool geschrieben = BIBModul01::DB_WriteByte(kanal, 1, kZmpSatzLaenge, kKopfWaehrNr.pos,
                                                      kKopfWaehrNr.laenge, QVariant::fromValue(qint16(4)));
    // The chain file, empty: a list is always the pair (copies and backups
    // take both). Made while the .ZMP is held: no replacement of the list can
    // begin before both stand.
    QString zmf = prefix + QStringLiteral(".ZMF");
    qint16 keinKanal = 0;
    qint32 keinLetzter = 0;
    bool keinOffen = false;
    const bool ketten = BIBModul01::DB_Open(zmf, 999, keinKanal, keinLetzter, keinOffen);
    BIBModul01::DB_Close(kanal, warOffen);
    if (!geschrieben || !ketten) {
        BIBModul01::Trace1(QStringLiteral("PreislisteDatei"), QStringLiteral("list {1} not created"), prefix,
                           1);
        return std::nullopt;
    }
    return prefix;
}

}  // namespace zk::pricelist

namespace modZk4_01 {

bool PreislisteOeffnen(QString& pfad, qint16 modus, qint16& kanal, qint32& last, bool& kanWasOpen) {
    namespace P = zk::pricelist;
    // A replacement of the pair is waited for, or one a killed copy left
    // finished, first: the open must not make a missing half anew.
    if (!P::PaarDateiOeffnen(pfad, modus, kanal, last, kanWasOpen)) return false;
    // A file of another record length is no price list: its records would be read askew.
    qint16 satzLaenge = 0;
    BIBModul01::DB_KanalInfo(kanal, nullptr, &satzLaenge);
    if (satzLaenge != P::kZmpSatzLaenge) {
        BIBModul01::DB_Close(kanal, kanWasOpen);
        kanal = 0;
        zk::MsgBox(QStringLiteral("Die Datei ´") + pfad +
                       QStringLiteral("´ ist keine Preisliste (Satzlänge ") + QString::number(satzLaenge) +
                       QStringLiteral(")."),
                   zk::MsgStyle::vbExclamation, QStringLiteral("Achtung"));
        return false;
    }
    GLTyp::PLKopf kopf;
    if (P::KopfLesen(kanal, kopf)) P::PreisFormateSetzen(kopf.Nachkomma);
    return true;
}

QString PreislistenWaehrung(qint16 kanal) {
    namespace P = zk::pricelist;
    GLTyp::PLKopf kopf;
    if (!P::KopfLesen(kanal, kopf)) return QStringLiteral("EUR");
    return P::WaehrungGelesen(kopf.Waehrung);
}

}  // namespace modZk4_01

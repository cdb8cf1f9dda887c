#include "textserver/core/TXLVKopf.h"

#include <QFile>
#include <QStringList>

#include "base/core/CurrentProject.h"
#include "base/core/FieldPacking.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/FieldAccess.h"
#include "base/storage/RecordFileStore.h"

namespace zk::textserver {

namespace TXLVKopfDetail {
constexpr qint16 kSatzLaenge = 384;
constexpr qint16 kModusNurLesen = 102;
constexpr int kZusatzfelder = 20;
constexpr qint16 kPltBreite = 117;
}  // namespace TXLVKopfDetail

TXLVKopf::TXLVKopf() {
    const QString projekt = zk::currentProject().gProjekt;
    if (projekt.isEmpty()) return;
    QString pfad = projekt + QStringLiteral(".PLV");
    if (!QFile::exists(pfad)) return;
    qint32 letzter = 0;
    if (!BIBModul01::DB_Open(pfad, TXLVKopfDetail::kModusNurLesen, kanal_, letzter, warOffen_)) kanal_ = 0;
}

TXLVKopf::~TXLVKopf() {
    if (kanal_ > 0) BIBModul01::DB_Close(kanal_, warOffen_);
}

QString TXLVKopf::text(qint32 satz, qint16 von, qint16 bis) const {
    if (kanal_ <= 0) return {};
    return BIBModul01::DB_ReadField(kanal_, satz, TXLVKopfDetail::kSatzLaenge, von, qint16(bis - von + 1))
        .toString();
}

QByteArray TXLVKopf::roh(qint32 satz, qint16 von, qint16 laenge) const {
    if (kanal_ <= 0) return {};
    QByteArray satzDaten(TXLVKopfDetail::kSatzLaenge, '\0');
    qint64 gelesen = 0;
    if (!zk::storage::GetRecord(kanal_, satz, satzDaten, &gelesen)) return {};
    if (gelesen < von - 1 + laenge) return {};
    return satzDaten.mid(von - 1, laenge);
}

double TXLVKopf::betrag(qint32 satz, qint16 von) const {
    const QByteArray feld = roh(satz, von, 8);
    return feld.size() == 8 ? zk::CVD(feld) : 0.0;
}

qint32 TXLVKopf::zahl(qint32 satz, qint16 von) const {
    const QByteArray feld = roh(satz, von, 4);
    return feld.size() == 4 ? zk::CVL(feld) : 0;
}

QList<QPair<QString, QString>> TXLVKopf::Zusatzfelder(qint32 kettenAnfang) {
    namespace D = TXLVKopfDetail;
    QList<QPair<QString, QString>> felder(D::kZusatzfelder);
    const QString projekt = zk::currentProject().gProjekt;
    if (kettenAnfang < 1 || projekt.isEmpty()) return felder;
    const QString pfad = projekt + QStringLiteral(".PLT");
    if (!QFile::exists(pfad)) return felder;
    qint16 kanal = 0;
    qint32 hoechster = 0;
    bool warOffen = false;
    QStringList zeilen;
    QList<qint32> bloecke;
    qint16 anzahl = 0;
    if (!BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Oeffnen, pfad, D::kPltBreite, QString(),
                                   QString(), kanal, hoechster, zeilen, bloecke, anzahl, &warOffen))
        return felder;
    zeilen.resize(D::kZusatzfelder + 1);
    bloecke = QList<qint32>(D::kZusatzfelder + 2, 0);
    bloecke[1] = kettenAnfang;
    BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Lesen, QString(), D::kPltBreite,
                              QStringLiteral("i"), QString(), kanal, hoechster, zeilen, bloecke, anzahl);
    BIBModul01::DB_Close(kanal, warOffen);
    const auto rechtsGetrimmt = [](QString s) {
        qsizetype e = s.size();
        while (e > 0 && (s.at(e - 1) == QLatin1Char(' ') || s.at(e - 1) == QChar(0))) --e;
        s.truncate(e);
        return s;
    };
    for (int n = 1; n <= D::kZusatzfelder && n <= anzahl && n < zeilen.size(); ++n) {
        felder[n - 1].first = rechtsGetrimmt(zeilen[n].mid(0, 30));
        felder[n - 1].second = rechtsGetrimmt(zeilen[n].mid(30, 60));
    }
    return felder;
}

}  // namespace zk::textserver

#include "deliverynotes/gallery/Beispiellieferscheine.h"

#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"

namespace BeispiellieferscheineDetail {

struct Zeile {
    const char* nr;
    const char* baustelle;
    const char* datum;
    const char* bearbeiter;
    const char* empfNr;
    const char* name;
    const char* land;
    const char* plz;
    const char* ort;
    const char* reNr;
};

const Zeile kZeilen[] = {
    {"L-0001", "BV-WHA", "12.01.2026", "Maier", "HUBER", "Huber Bau GmbH", "AT", "1010", "Wien", "R-2026-01"},
    {"L-0002", "BV-WHA", "03.02.2026", "Maier", "BERGER", "Berger Holzbau", "DE", "80331", "München", ""},
    {"L-0003", "", "", "Koller", "AICHER", "Aicher Bau GmbH", "", "4020", "Linz", ""},
    {"L-0004", "BV-12", "27.02.2026", "Koller", "MAIER", "Maier & Söhne", "AT", "8010", "Graz", ""},
};

}  // namespace BeispiellieferscheineDetail

Beispiellieferscheine::Beispiellieferscheine() : vorher_(zk::currentProject().gProjekt) {
    namespace D = BeispiellieferscheineDetail;
    if (!dir_.isValid()) return;
    const QString prefix = dir_.filePath(QStringLiteral("Wohnhausanlage"));
    QString kopfPfad = prefix + QStringLiteral(".Z5L");
    QString folgePfad = prefix + QStringLiteral(".Z5F");
    qint16 kopf = 0, folge = 0;
    qint32 letzter = 0, hoechster = 0;
    bool kopfOffen = false, folgeOffen = false;
    if (!BIBModul01::DB_Open(kopfPfad, 100, kopf, letzter, kopfOffen)) return;
    bool ok = BIBModul01::DB_Open(folgePfad, 200, folge, hoechster, folgeOffen);
    for (const D::Zeile& z : D::kZeilen) {
        if (!ok) break;
        QString nr = QString::fromLatin1(z.nr);
        qint32 satz = 0;
        bool eingefuegt = false;
        ok = BIBModul01::DB_InsertKey(kopfPfad, nr, 104, kopf, letzter, satz, eingefuegt) && eingefuegt;
        if (!ok) break;
        GLTyp::LieferscheinKopf k;
        k.Nr = nr;
        k.Baust = QString::fromUtf8(z.baustelle);
        k.Dat = BIBModul01::DateToNum(QString::fromLatin1(z.datum));
        k.Bearb = QString::fromUtf8(z.bearbeiter);
        k.Vers = QStringLiteral("LKW");
        k.EKdNr = QString::fromUtf8(z.empfNr);
        k.EAdr1 = QString::fromUtf8(z.name);
        k.EAdr2 = QStringLiteral("Baustelle Wohnhausanlage");
        k.EStr = QStringLiteral("Hauptstraße 12");
        k.ELandID = QString::fromLatin1(z.land);
        k.EPlz = QString::fromLatin1(z.plz);
        k.EOrt1 = QString::fromUtf8(z.ort);
        k.AKdNr = QStringLiteral("LAGER");
        k.AAdr1 = QStringLiteral("Baustoffe Lager Nord");
        k.AStr = QStringLiteral("Industriestraße 4");
        k.ALandID = QStringLiteral("AT");
        k.APlz = QStringLiteral("2100");
        k.AOrt1 = QStringLiteral("Korneuburg");
        k.ReNr = QString::fromLatin1(z.reNr);
        ok = zk::storage::PutRecord(kopf, satz, k.toBytes()).ok();
        if (k.Nr.startsWith(QLatin1String("L-0002"))) satz_ = satz;
    }
    if (folge > 0) BIBModul01::DB_Close(folge, folgeOffen);
    BIBModul01::DB_Close(kopf, kopfOffen);
    angelegt_ = ok;
    if (ok) zk::currentProject().gProjekt = prefix;
}

Beispiellieferscheine::~Beispiellieferscheine() {
    if (angelegt_) zk::currentProject().gProjekt = vorher_;
}

#include "purchaseorders/gallery/Beispielbestellungen.h"

#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"

namespace BeispielbestellungenDetail {

struct Zeile {
    const char* nr;
    const char* titel;
    const char* lieferant;
    const char* name;
    const char* land;
    const char* plz;
    const char* ort;
    double betrag;
    const char* datum;
    const char* termin;
    const char* lieferKdNr;
    const char* lieferName;
    const char* lieferPlz;
    const char* lieferOrt;
};

const Zeile kZeilen[] = {
    {"B-001", "Fenster Obergeschoß", "HOLZ", "Holzbau Maier GmbH", "AT", "1010", "Wien", 18425.4,
     "19.01.2026", "KW 12", "BAU1", "Baustelle Gartenweg", "4020", "Linz"},
    {"B-002", "Dachziegel", "ZIEGEL", "Ziegelwerk Berger", "DE", "80331", "München", 2398, "10.02.2026",
     "März", "", "", "", ""},
    {"B-003", "Estrich", "BAUSTOFF", "Baustoffe Aicher", "", "8010", "Graz", 0, "", "", "BAU2",
     "Wohnhausanlage Süd", "8020", "Graz"},
    {"B-004", "Fliesen Bad", "FLIESE", "Fliesen & Söhne", "AT", "5020", "Salzburg", 987.5, "27.02.2026",
     "sofort", "", "", "", ""},
};

}  // namespace BeispielbestellungenDetail

namespace zk::purchaseorders {

Beispielbestellungen::Beispielbestellungen() : vorher_(zk::currentProject().gProjekt) {
    namespace D = BeispielbestellungenDetail;
    if (!dir_.isValid()) return;
    projekt_ = dir_.filePath(QStringLiteral("Wohnhausanlage"));
    QString kopfPfad = projekt_ + QStringLiteral(".Z5B");
    QString folgePfad = projekt_ + QStringLiteral(".Z5F");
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
        ok = BIBModul01::DB_InsertKey(kopfPfad, nr, 103, kopf, letzter, satz, eingefuegt) && eingefuegt;
        if (!ok) break;
        GLTyp::BestellungKopf k;
        k.Nr = nr;
        k.Tit = QString::fromUtf8(z.titel);
        k.KdNr = QString::fromUtf8(z.lieferant);
        k.Adr1 = QString::fromUtf8(z.name);
        k.LandID = QString::fromLatin1(z.land);
        k.Plz = QString::fromLatin1(z.plz);
        k.Ort1 = QString::fromUtf8(z.ort);
        k.Bet = z.betrag;
        k.Dat = BIBModul01::DateToNum(QString::fromLatin1(z.datum));
        k.Ort0 = QString::fromUtf8(z.termin);
        k.LKdNr = QString::fromUtf8(z.lieferKdNr);
        k.LAdr1 = QString::fromUtf8(z.lieferName);
        k.LPlz = QString::fromLatin1(z.lieferPlz);
        k.LOrt1 = QString::fromUtf8(z.lieferOrt);
        k.Zei = QStringLiteral("HB");
        ok = zk::storage::PutRecord(kopf, satz, k.toBytes()).ok();
    }
    if (folge > 0) BIBModul01::DB_Close(folge, folgeOffen);
    BIBModul01::DB_Close(kopf, kopfOffen);
    angelegt_ = ok;
    if (ok) zk::currentProject().gProjekt = projekt_;
}

Beispielbestellungen::~Beispielbestellungen() {
    if (angelegt_) zk::currentProject().gProjekt = vorher_;
}

}  // namespace zk::purchaseorders

#include "quotes/gallery/Beispielanbote.h"

#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"

namespace zk::quotes {

namespace BeispielanboteDetail {

struct Zeile {
    const char* nr;
    const char* titel;
    const char* bauvorhaben;
    const char* kunde;
    const char* name;
    const char* land;
    const char* plz;
    const char* ort;
    double betrag;
    const char* datum;
    qint16 status;
    const char* erinnerung;
};

const Zeile kZeilen[] = {
    {"0001", "Rohbau Stiege 1", "BV-WHA", "HUBER", "Huber Bau GmbH", "AT", "1010", "Wien", 184250.4,
     "12.01.2026", 1, ""},
    {"0002", "Dachsanierung", "BV-WHA", "MAIER", "Maier & Söhne", "", "8010", "Graz", 23980, "03.02.2026", 2,
     "15.03.2026"},
    {"0003", "Fassade Nord", "", "BERGER", "Berger Holzbau", "DE", "80331", "München", 0, "", 0, ""},
    {"0004", "Fenstertausch", "BV-12", "AICHER", "Aicher Bau GmbH", "AT", "4020", "Linz", 9870.5,
     "20.02.2026", 8, ""},
    {"0005", "Außenanlagen", "BV-WHA", "HUBER", "Huber Bau GmbH", "AT", "1010", "Wien", 45300, "01.03.2026",
     9, ""},
};

// Writes the quotes of the table into the open header file.
bool AnboteSchreiben(documents::Beispielprojekt::Dateien& d) {
    for (const Zeile& z : kZeilen) {
        QString nr = QString::fromLatin1(z.nr);
        qint32 satz = 0;
        bool eingefuegt = false;
        if (!BIBModul01::DB_InsertKey(d.kopfPfad, nr, 100, d.kopf, d.letzter, satz, eingefuegt) ||
            !eingefuegt)
            return false;
        GLTyp::AnbotKopf k;
        k.Nr = nr;
        k.Tit = QString::fromUtf8(z.titel);
        k.BauVorh = QString::fromUtf8(z.bauvorhaben);
        k.KdNr = QString::fromUtf8(z.kunde);
        k.Adr1 = QString::fromUtf8(z.name);
        k.LandID = QString::fromLatin1(z.land);
        k.Plz = QString::fromLatin1(z.plz);
        k.Ort1 = QString::fromUtf8(z.ort);
        k.Bet = z.betrag;
        k.Dat = BIBModul01::DateToNum(QString::fromLatin1(z.datum));
        k.EriDat = BIBModul01::DateToNum(QString::fromLatin1(z.erinnerung));
        k.Zei = QStringLiteral("HB");
        k.Stat = z.status;
        if (!zk::storage::PutRecord(d.kopf, satz, k.toBytes()).ok()) return false;
    }
    return true;
}

}  // namespace BeispielanboteDetail

Beispielanbote::Beispielanbote(QObject* parent)
    : QObject(parent),
      vorher_(currentProject().gProjekt),
      projekt_(QStringLiteral("Wohnhausanlage"), 200, BeispielanboteDetail::AnboteSchreiben) {
    if (angelegt()) currentProject().gProjekt = prefix();
}

Beispielanbote::~Beispielanbote() {
    if (angelegt()) currentProject().gProjekt = vorher_;
}

}  // namespace zk::quotes

/*
 * Fills a sample project with six invoices from a fixed table and makes it the current one. The
 * constructor hands the writing function to the project, which supplies the paths of its files.
 * The function opens the invoice file beside the header file, then inserts a key and writes the
 * full header record for each row. The first failure ends the loop and is reported as false, after
 * the file has been closed.
 */
#include "invoices/gallery/Beispielrechnungen.h"

#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/QuickPak.h"
#include "base/platform/Interaction.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"

namespace zk::invoices {

namespace BeispielrechnungenDetail {

struct Zeile {
    const char* nr;
    const char* titel;
    const char* kunde;
    const char* name;
    const char* land;
    const char* plz;
    const char* ort;
    double betrag;
    double bezahlt;
    double skonto;
    const char* datum;
    const char* planzahl;
    const char* istzahl;
    qint16 mahnstufe;
    qint16 versandt;
    bool storniert;
};

// The amounts make the states: 0002 has 11980 open, 0003 is 270.50 short but written off, 0004 is
// overpaid by 50, and 0005 is cancelled although already dunned.
const Zeile kZeilen[] = {
    {"0001", "Rohbau Stiege 1", "HUBER", "Huber Bau GmbH", "AT", "1010", "Wien", 184250.4, 184250.4, 0,
     "12.01.2026", "11.02.2026", "09.02.2026", 0, -1, false},
    {"0002", "Dachsanierung", "MAIER", "Maier & Söhne", "", "8010", "Graz", 23980, 12000, 0, "03.02.2026",
     "05.03.2026", "", 1, -1, false},
    {"0003", "Fassade Nord", "BERGER", "Berger Holzbau", "DE", "80331", "München", 9870.5, 9600, 1,
     "20.02.2026", "22.03.2026", "18.03.2026", 0, -1, false},
    {"0004", "Fenstertausch", "AICHER", "Aicher Bau GmbH", "AT", "4020", "Linz", 4500, 4550, 0, "01.03.2026",
     "", "10.03.2026", 0, -1, false},
    {"0005", "Außenanlagen", "HUBER", "Huber Bau GmbH", "AT", "1010", "Wien", 45300, 0, 0, "05.03.2026",
     "04.04.2026", "", 2, -1, true},
    {"0006", "Innenausbau", "MAIER", "Maier & Söhne", "", "8010", "Graz", 17640, 0, 0, "16.03.2026", "", "",
     0, 0, false},
};

bool RechnungenSchreiben(documents::Beispielprojekt::Dateien& d) {
    // The last four characters, the dot and a three-letter extension, are cut off, so the invoice
    // file shares the header file's folder and base name.
    QString pfad = d.kopfPfad.left(d.kopfPfad.size() - 4) + QStringLiteral(".Z5R");
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    if (!BIBModul01::DB_Open(pfad, 100, kanal, letzter, offen)) return false;
    bool ok = true;
    for (const Zeile& z : kZeilen) {
        QString nr = QString::fromLatin1(z.nr);
        qint32 satz = 0;
        bool eingefuegt = false;
        // Two things must hold: the call reports no error, and the key was really inserted. Only
        // then is `satz` the new record to write to.
        if (!zk::ShowMessages(BIBModul01::DB_InsertKey(pfad, nr, 101, kanal, letzter, satz, eingefuegt)) ||
            !eingefuegt) {
            ok = false;
            // Leaves the loop instead of returning, so that the channel is still closed below.
            break;
        }
        GLTyp::RechnungKopf k;
        modZk4_01::RechnungKopfLeeren(k);
        k.Nr = nr;
        k.Tit = QString::fromUtf8(z.titel);
        k.KdNr = QString::fromUtf8(z.kunde);
        k.RAdr1 = QString::fromUtf8(z.name);
        k.RLndCode = QString::fromLatin1(z.land);
        k.RPlz = QString::fromLatin1(z.plz);
        k.ROrt1 = QString::fromUtf8(z.ort);
        k.BauVorh = QStringLiteral("BV-WHA");
        k.RBet = z.betrag;
        k.ZBet = z.bezahlt;
        k.SKo = z.skonto;
        k.Dat = BIBModul01::DateToNum(QString::fromLatin1(z.datum));
        k.PDat = BIBModul01::DateToNum(QString::fromLatin1(z.planzahl));
        k.IDat = BIBModul01::DateToNum(QString::fromLatin1(z.istzahl));
        k.ManStuf = z.mahnstufe;
        k.VersFlag = z.versandt;
        k.KstNr = QStringLiteral("K-%1").arg(z.nr);
        k.Zei = QStringLiteral("HB");
        // Bit 1 is the flag that the invoice list shows as "storno".
        zk::SetBit(k.Bit, 1, z.storniert);
        if (!zk::storage::PutRecord(kanal, satz, k.toBytes()).ok()) {
            ok = false;
            break;
        }
    }
    BIBModul01::DB_Close(kanal, offen);
    return ok;
}

}  // namespace BeispielrechnungenDetail

Beispielrechnungen::Beispielrechnungen(QObject* parent)
    : QObject(parent),
      projekt_(QStringLiteral("Wohnhausanlage"), 200, BeispielrechnungenDetail::RechnungenSchreiben) {
    projekt_.alsAktuelles();
}

}  // namespace zk::invoices

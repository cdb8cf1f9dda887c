/*
 * Fills a sample project with delivery-note headers through a callback given to the base class.
 * The callback gets the project's files, takes the rows of kZeilen and has Satz turn each one into
 * the bytes of a header record. The satz reference is handed on to the insertion, which reports a
 * record number through it.
 */
#include "deliverynotes/gallery/Beispiellieferscheine.h"

#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DokumentArten.h"

namespace BeispiellieferscheineDetail {

// baustelle, bearbeiter, empfNr, name and ort are read as UTF-8; datum, land, plz and reNr as
// Latin-1, so keep those four to ASCII.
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

// L-0003 shows the gaps a note may have: no site, date or country. Only L-0001 carries an invoice
// number.
const Zeile kZeilen[] = {
    {"L-0001", "BV-WHA", "12.01.2026", "Maier", "HUBER", "Huber Bau GmbH", "AT", "1010", "Wien", "R-2026-01"},
    {"L-0002", "BV-WHA", "03.02.2026", "Maier", "BERGER", "Berger Holzbau", "DE", "80331", "München", ""},
    {"L-0003", "", "", "Koller", "AICHER", "Aicher Bau GmbH", "", "4020", "Linz", ""},
    {"L-0004", "BV-12", "27.02.2026", "Koller", "MAIER", "Maier & Söhne", "AT", "8010", "Graz", ""},
};

// The header of note `z` under number `nr` as the file keeps it.
QByteArray Satz(const Zeile& z, const QString& nr) {
    GLTyp::LieferscheinKopf k;
    k.Nr = nr;
    k.Baust = QString::fromUtf8(z.baustelle);
    // The date is kept as a number; the empty date of L-0003 goes through the same conversion.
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
    return k.toBytes();
}

}  // namespace BeispiellieferscheineDetail

Beispiellieferscheine::Beispiellieferscheine()
    : BeispielDokumente(modZk4_01::DokumentArt::Lieferschein,
                        [](zk::documents::Beispielprojekt::Dateien& d, qint32& satz) {
                            namespace D = BeispiellieferscheineDetail;
                            // "L-0002" must stay a number found in kZeilen. The span carries the
                            // row count, so a new row needs no change here.
                            return zk::documents::BeispielZeilenEinfuegen(
                                d, 104, std::span<const D::Zeile>(D::kZeilen), "L-0002", satz, D::Satz);
                        }) {}

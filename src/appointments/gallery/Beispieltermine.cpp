/*
 * Fills a sample project with four fixed appointments. The constructor gives its base class the
 * document kind and a callback; that callback passes the rows of the table on, together with a
 * function that turns one row and its number into the bytes of a record. Whatever is the same in
 * all rows, such as the street or the phone number, is written in that function and not in the
 * table. The open files arrive as one shared object, because a note goes into the chain file while
 * its record is being built.
 */
#include "appointments/gallery/Beispieltermine.h"

#include <QList>
#include <QStringList>

#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/QuickPak.h"
#include "base/platform/Interaction.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DokumentArten.h"

namespace BeispieltermineDetail {

// The texts are decoded in Satz: names, town, customer number and the person in charge as UTF-8,
// the number, dates, time, country and postcode as Latin-1. An umlaut in one of the latter would
// come out garbled.
struct Zeile {
    const char* nr;
    qint16 bStat, vStat;
    const char* datum;
    const char* kdNr;
    const char* name;
    const char* land;
    const char* plz;
    const char* ort;
    const char* termin;
    const char* zeit;
    const char* erlediger;
};

// The rows differ on purpose in their gaps and states: T0003 has no dates, no time and no country,
// and T0004 with the states 0 and 3 shows "Offen" and "Kulanz".
const Zeile kZeilen[] = {
    {"T0001", 2, 1, "12.01.2026", "HUBER", "Huber Bau GmbH", "AT", "1010", "Wien", "15.01.2026", "08:00",
     "Maier"},
    {"T0002", 1, 0, "03.02.2026", "BERGER", "Berger Holzbau", "DE", "80331", "München", "10.02.2026", "14:30",
     "Koller"},
    {"T0003", 0, 0, "", "AICHER", "Aicher Bau GmbH", "", "4020", "Linz", "", "", ""},
    {"T0004", 0, 3, "27.02.2026", "MAIER", "Maier & Söhne", "AT", "8010", "Graz", "02.03.2026", "09:15",
     "Maier"},
};

// The record of appointment `z` under number `nr` as the file keeps it;
// the appointment with a note writes it into the open chain file.
QByteArray Satz(zk::documents::Beispielprojekt::Dateien& d, const Zeile& z, const QString& nr) {
    GLTyp::TerminKopf t;
    t.Nr = nr;
    t.BStatus = z.bStat;
    t.VStatus = z.vStat;
    t.ADat = BIBModul01::DateToNum(QString::fromLatin1(z.datum));
    t.AZeit = zk::Time2Num(QStringLiteral("07:45"));
    t.Zei = QStringLiteral("HB");
    t.KdNr = QString::fromUtf8(z.kdNr);
    t.Name1 = QString::fromUtf8(z.name);
    t.Name2 = QStringLiteral("Baustelle Wohnhausanlage");
    t.ZHd = QStringLiteral("Frau Huber");
    t.Str = QStringLiteral("Hauptstraße 12");
    t.LandID = QString::fromLatin1(z.land);
    t.Plz = QString::fromLatin1(z.plz);
    t.Ort1 = QString::fromUtf8(z.ort);
    t.Tel = QStringLiteral("01 234 56");
    t.Fax = QStringLiteral("01 234 57");
    t.TDat = BIBModul01::DateToNum(QString::fromLatin1(z.termin));
    t.TZeit = zk::Time2Num(QString::fromLatin1(z.zeit));
    t.TLaenge = QStringLiteral("2 Stunden");
    t.TErl = QString::fromUtf8(z.erlediger);
    t.TTref = QStringLiteral("Baustelleneinfahrt");
    // The row's own number decides who gets the note, not `nr`, which the caller passes in and
    // which is written into the record.
    if (QString::fromLatin1(z.nr).startsWith(QLatin1String("T0002"))) {
        QString notiz = QStringLiteral("Besichtigung der Fassade.\nSchlüssel beim Nachbarn abholen.");
        QList<qint32> bloecke(1001, 0);
        // The block number is taken over only when the write is reported as good; otherwise the
        // record is still returned, without a reference to a note.
        if (zk::ShowMessages(BIBModul01::DB_TextLines(2, 139, QStringLiteral("u"), t.Nr, d.ketten,
                                                      d.hoechster, bloecke, notiz, 32)))
            t.PtrTxU = bloecke.at(1);
    }
    // Taken last, since the bytes are a snapshot: a reference to the note set after this would be
    // missing from them.
    return t.toBytes();
}

}  // namespace BeispieltermineDetail

Beispieltermine::Beispieltermine()
    : BeispielDokumente(modZk4_01::DokumentArt::Termin,
                        [](zk::documents::Beispielprojekt::Dateien& d, qint32& satz) {
                            namespace D = BeispieltermineDetail;
                            return zk::documents::BeispielZeilenEinfuegen(
                                d, 105, std::span<const D::Zeile>(D::kZeilen), "T0002", satz,
                                [&d](const D::Zeile& z, const QString& nr) { return D::Satz(d, z, nr); });
                        }) {}

/*
 * Converts between three loosely typed values and a fixed 12-byte line stored as a chain. Reading
 * finds the chain through `start`; writing takes its blocks from `bloecke` instead and reports the
 * resulting first block back in `start`. All values are converted before the write, so one that
 * does not convert leaves the stored chain alone.
 */
#include "documents/core/RechnungKundenDaten.h"

#include <QStringList>

#include "base/core/AnsiCodec.h"
#include "base/core/DateUtil.h"
#include "base/core/FieldPacking.h"
#include "base/core/TextUtil.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/Chains.h"
#include "documents/core/DokumentArten.h"

namespace RechnungKundenDatenDetail {

using Zeile = GLTyp::KundenDatenZeile;
constexpr const GLTyp::FieldInfo& kNummer = GLTyp::Field<Zeile>("Nummer");
constexpr const GLTyp::FieldInfo& kKategorie = GLTyp::Field<Zeile>("Kategorie");
constexpr const GLTyp::FieldInfo& kSeit = GLTyp::Field<Zeile>("Seit");
constexpr int kBelegt = Zeile::kSize;

// A new line, the blank form: 2 zero bytes, 6 blanks, 4 zero bytes.
QByteArray NeueZeile() { return Zeile{}.toBytes(); }

void Melden(const char* was) {
    BIBModul01::Trace1(QStringLiteral("modZk4_01"), QStringLiteral("RechnungKundenDaten: {1}"),
                       QString::fromLatin1(was), 1);
}

}  // namespace RechnungKundenDatenDetail

namespace modZk4_01 {

bool RechnungKundenDaten(qint16 modus, qint32& start, qint16& kanal, qint32& hoechster,
                         QList<qint32>& bloecke, KundenDatenWerte& werte) {
    namespace D = RechnungKundenDatenDetail;
    // Entry 0 is unused and entry 1 is the start block; a shorter list is filled up with 0, while
    // a longer one keeps its blocks.
    if (bloecke.size() < 3) bloecke.resize(3, 0);
    if (modus == KundenDatenModus::Lesen) {
        bloecke[1] = start;
        // One entry fewer than the block list: 3 block entries give 2 line entries, of which index
        // 1 is the first line.
        QStringList zeilen(bloecke.size() - 1);
        qint16 anzahl = 0;
        if (!zk::ShowMessages(BIBModul01::DB_Folgedaten(1, QString(), kDatenKettenBreite, QStringLiteral(" "),
                                                        QString(), kanal, hoechster, zeilen, bloecke,
                                                        anzahl)))
            return false;
        if (anzahl < 1 || zeilen.value(1).isEmpty()) return true;
        // A line that comes back shorter is filled with zero bytes to 12, so that each field below
        // has its full width when it is decoded.
        const QByteArray z = zk::ToAnsi(zeilen.at(1)).leftJustified(D::kBelegt, '\0');
        werte[0] = QVariant::fromValue(zk::CVI(z.mid(D::kNummer.offset, D::kNummer.width)));
        werte[1] = zk::FromAnsi(z.mid(D::kKategorie.offset, D::kKategorie.width));
        const qint32 tag = zk::CVL(z.mid(D::kSeit.offset, D::kSeit.width));
        // Day number 0 stands for no date and becomes an empty text instead of being converted.
        werte[2] = tag == 0 ? QString() : BIBModul01::NumToDate(tag);
        return true;
    }
    if (modus != KundenDatenModus::Schreiben) return false;

    QByteArray z = D::NeueZeile();
    const QString nummer = werte[0].toString().trimmed();
    // An empty number leaves the two zero bytes of the new line, so it reads back as 0 and not as
    // empty.
    if (!nummer.isEmpty()) {
        bool ok = false;
        const int n = nummer.toInt(&ok);
        // The field is a signed 16-bit integer: 32767 is accepted, while 32768 is refused rather
        // than wrapped to a negative number.
        if (!ok || n < -32768 || n > 32767) {
            D::Melden("Nummer nicht umwandelbar");
            return false;
        }
        z.replace(D::kNummer.offset, D::kNummer.width, zk::MKI(qint16(n)));
    }
    // A shorter category is filled with blanks to its 6 bytes, which keeps the date behind it at
    // offset 8.
    z.replace(D::kKategorie.offset, D::kKategorie.width,
              zk::ToAnsi(BIBModul01::PadRight(werte[1].toString(), D::kKategorie.width)));
    bool datumOk = true;
    const int tag = BIBModul01::DateToNum(werte[2].toString(), &datumOk);
    // Returns before the storage call, so the chain and `start` stay as they were.
    if (!datumOk) {
        D::Melden("Datum nicht umwandelbar");
        return false;
    }
    z.replace(D::kSeit.offset, D::kSeit.width, zk::MKL(tag));
    // The storage call counts lines from 1, so entry 0 is only a placeholder.
    QStringList zeilen{QString(), zk::FromAnsi(z)};
    qint16 anzahl = 1;
    if (!BIBModul01::DB_Folgedaten(2, QString(), kDatenKettenBreite, QStringLiteral(" "), QString(), kanal,
                                   hoechster, zeilen, bloecke, anzahl))
        return false;
    // Taken over only after a successful write. The chain may now begin at another block, so the
    // caller has to keep this value in the invoice header to find the data again.
    start = bloecke.at(1);
    return true;
}

}  // namespace modZk4_01

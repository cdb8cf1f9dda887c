#include "quotes/gallery/Beispielanbote.h"

#include <span>

#include "base/core/DateUtil.h"
#include "base/records/DocumentRecords.h"

namespace zk::quotes {

namespace BeispielanboteDetail {

// A sample quote: its document, building site, status and reminder date.
struct Zeile {
    documents::BeispielKopf kopf;
    const char* bauvorhaben;
    qint16 status;
    const char* erinnerung;
};

const Zeile kZeilen[] = {
    {{"0001", "Rohbau Stiege 1", "HUBER", "Huber Bau GmbH", "AT", "1010", "Wien", 184250.4, "12.01.2026"},
     "BV-WHA",
     1,
     ""},
    {{"0002", "Dachsanierung", "MAIER", "Maier & Söhne", "", "8010", "Graz", 23980, "03.02.2026"},
     "BV-WHA",
     2,
     "15.03.2026"},
    {{"0003", "Fassade Nord", "BERGER", "Berger Holzbau", "DE", "80331", "München", 0, ""}, "", 0, ""},
    {{"0004", "Fenstertausch", "AICHER", "Aicher Bau GmbH", "AT", "4020", "Linz", 9870.5, "20.02.2026"},
     "BV-12",
     8,
     ""},
    {{"0005", "Außenanlagen", "HUBER", "Huber Bau GmbH", "AT", "1010", "Wien", 45300, "01.03.2026"},
     "BV-WHA",
     9,
     ""},
};

// Writes the quotes of the table into the open header file.
bool AnboteSchreiben(documents::Beispielprojekt::Dateien& d) {
    return documents::BeispielKoepfeEinfuegen<GLTyp::AnbotKopf>(
        d, 100, std::span<const Zeile>(kZeilen), [](const Zeile& z, GLTyp::AnbotKopf& k) {
            k.BauVorh = QString::fromUtf8(z.bauvorhaben);
            k.EriDat = BIBModul01::DateToNum(QString::fromLatin1(z.erinnerung));
            k.Stat = z.status;
        });
}

}  // namespace BeispielanboteDetail

Beispielanbote::Beispielanbote(QObject* parent)
    : QObject(parent),
      projekt_(QStringLiteral("Wohnhausanlage"), 200, BeispielanboteDetail::AnboteSchreiben) {
    projekt_.alsAktuelles();
}

}  // namespace zk::quotes

/*
 * Keeps a table of four sample purchase orders and a function that writes them into the header
 * file of a sample project. The constructor hands that function to the project and then makes the
 * project the current one, so windows built afterwards find these orders.
 */
#include "purchaseorders/gallery/Beispielbestellungen.h"

#include <span>

#include "base/records/DocumentRecords.h"

namespace BeispielbestellungenDetail {

// A sample purchase order: its document, delivery date and delivery address.
struct Zeile {
    zk::documents::BeispielKopf kopf;
    const char* termin;
    const char* lieferKdNr;
    const char* lieferName;
    const char* lieferPlz;
    const char* lieferOrt;
};

// The rows differ so that the list has gaps to show: B-001 is filled throughout, B-002 and B-004
// have no delivery address, and B-003 has one but lacks country, date, amount and delivery term.
const Zeile kZeilen[] = {
    {{"B-001", "Fenster Obergeschoß", "HOLZ", "Holzbau Maier GmbH", "AT", "1010", "Wien", 18425.4,
      "19.01.2026"},
     "KW 12",
     "BAU1",
     "Baustelle Gartenweg",
     "4020",
     "Linz"},
    {{"B-002", "Dachziegel", "ZIEGEL", "Ziegelwerk Berger", "DE", "80331", "München", 2398, "10.02.2026"},
     "März",
     "",
     "",
     "",
     ""},
    {{"B-003", "Estrich", "BAUSTOFF", "Baustoffe Aicher", "", "8010", "Graz", 0, ""},
     "",
     "BAU2",
     "Wohnhausanlage Süd",
     "8020",
     "Graz"},
    {{"B-004", "Fliesen Bad", "FLIESE", "Fliesen & Söhne", "AT", "5020", "Salzburg", 987.5, "27.02.2026"},
     "sofort",
     "",
     "",
     "",
     ""},
};

// Writes the purchase orders of the table into the open header file.
bool BestellungenSchreiben(zk::documents::Beispielprojekt::Dateien& d) {
    return zk::documents::BeispielKoepfeEinfuegen<GLTyp::BestellungKopf>(
        d, 103, std::span<const Zeile>(kZeilen), [](const Zeile& z, GLTyp::BestellungKopf& k) {
            // Only the fields that the shared sample header does not carry are set here. The texts
            // are read as UTF-8 because of umlauts such as in "März"; the postcodes are plain
            // digits, so Latin-1 will do.
            k.Ort0 = QString::fromUtf8(z.termin);
            k.LKdNr = QString::fromUtf8(z.lieferKdNr);
            k.LAdr1 = QString::fromUtf8(z.lieferName);
            k.LPlz = QString::fromLatin1(z.lieferPlz);
            k.LOrt1 = QString::fromUtf8(z.lieferOrt);
        });
}

}  // namespace BeispielbestellungenDetail

namespace zk::purchaseorders {

Beispielbestellungen::Beispielbestellungen()
    : projekt_(QStringLiteral("Wohnhausanlage"), 200, BeispielbestellungenDetail::BestellungenSchreiben,
               nullptr, QStringLiteral(".Z5B")) {
    projekt_.alsAktuelles();
}

}  // namespace zk::purchaseorders

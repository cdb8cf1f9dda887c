/*
 * Registers the purchase-order header window with the gallery and supplies the one order it shows.
 * The window template gets the document kind and the writer function; the writer stores the
 * delivery-dates text first and then the header that points to it.
 */
#include "purchaseorders/gallery/BestKopfGalerie.h"

#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentKopf.h"
#include "documents/gallery/Beispielprojekt.h"
#include "documents/gallery/KopfGalerieFenster.h"
#include "purchaseorders/ui/Zk4BestKopfFrm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/WindowGallery.h"

namespace BestKopfGalerieDetail {

// Purchase order "B-0007" with its delivery-dates text; its record, 0 when it could not be written.
qint32 BestellungSchreiben(zk::documents::Beispielprojekt::Dateien& d) {
    const QString nummer = QStringLiteral("B-0007");
    // The text has to be written before the header, because the number returned here is what the
    // header stores in PtrTxI. Both use the same order number.
    const qint32 liefertermine = zk::documents::TextKetteSchreiben(
        d, nummer, "i", QStringLiteral("Lieferung KW 14 frei Baustelle.\r\nAbladen mit Kran."));
    return zk::documents::KopfEinfuegen(
        d, modZk4_01::DokumentArt::Bestellung, nummer, [&](modZk4_01::DokumentKopf& k) {
            // The supplier, the delivery address, the ordering firm and the delivery date.
            zk::documents::BeispielTexte(k, {{"Tit", "Stahlträger Lagerhalle Süd"},
                                             {"KdNr", "STAHL"},
                                             {"Adr1", "Stahlbau Gruber"},
                                             {"Adr2", "Gesellschaft m.b.H."},
                                             {"Adr3", "Herr Ing. Gruber"},
                                             {"Str", "Industriestraße 4"},
                                             {"Plz", "4020"},
                                             {"Ort1", "Linz"},
                                             {"LandID", "AT"}});
            // Fields beginning with L hold the delivery address; the unprefixed ones above belong
            // to the supplier.
            zk::documents::BeispielTexte(k, {{"LKdNr", "BAUSTELLE"},
                                             {"LAdr1", "Baustelle Lagerhalle Süd"},
                                             {"LStr", "Südring 1"},
                                             {"LPlz", "1100"},
                                             {"LOrt1", "Wien"},
                                             {"LLandID", "AT"}});
            // The ordering firm uses the prefix W, and the shared address helper below is called
            // with the same prefix. Ort0 carries the delivery date as free text, not as a date
            // number.
            zk::documents::BeispielTexte(
                k, {{"WKdNr", "FIRMA"}, {"WUIDNr", "ATU12345678"}, {"Ort0", "01.04.2026"}});
            zk::documents::BeispielAdresse(k, "W");
            zk::documents::BeispielBedingungen(k);
            k.setI32(k.feld("PtrTxI"), liefertermine);
        });
}

}  // namespace BestKopfGalerieDetail

void BestKopfGalerie(zk::ShellHooks& shell) {
    // The gallery gets a function, not a window, so registering builds no window and writes no
    // sample order.
    shell.gallery().add(QStringLiteral("Zk4BestKopfFrm"), [] {
        return zk::documents::KopfGalerieFenster<Zk4BestKopfFrm>(modZk4_01::DokumentArt::Bestellung,
                                                                 BestKopfGalerieDetail::BestellungSchreiben);
    });
}

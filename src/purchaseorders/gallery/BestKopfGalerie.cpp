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
    const qint32 liefertermine = zk::documents::TextKetteSchreiben(
        d, nummer, "i", QStringLiteral("Lieferung KW 14 frei Baustelle.\r\nAbladen mit Kran."));
    return zk::documents::KopfEinfuegen(d, modZk4_01::DokumentArt::Bestellung, nummer,
                                        [&](modZk4_01::DokumentKopf& k) {
                                            const auto text = [&k](const char* feld, const char* wert) {
                                                k.setText(k.feld(feld), QString::fromUtf8(wert));
                                            };
                                            text("Nr", "B-0007");
                                            text("Tit", "Stahlträger Lagerhalle Süd");
                                            text("KdNr", "STAHL");
                                            text("Adr1", "Stahlbau Gruber");
                                            text("Adr2", "Gesellschaft m.b.H.");
                                            text("Adr3", "Herr Ing. Gruber");
                                            text("Str", "Industriestraße 4");
                                            text("Plz", "4020");
                                            text("Ort1", "Linz");
                                            text("LandID", "AT");
                                            text("LKdNr", "BAUSTELLE");
                                            text("LAdr1", "Baustelle Lagerhalle Süd");
                                            text("LStr", "Südring 1");
                                            text("LPlz", "1100");
                                            text("LOrt1", "Wien");
                                            text("LLandID", "AT");
                                            text("WKdNr", "FIRMA");
                                            text("WUIDNr", "ATU12345678");
                                            text("WAdr1", "Huber Dach und Wand");
                                            text("WStr", "Hauptstraße 12");
                                            text("WPlz", "1010");
                                            text("WOrt1", "Wien");
                                            text("WLandID", "AT");
                                            text("Ort0", "01.04.2026");
                                            zk::documents::BeispielBedingungen(k);
                                            k.setI32(k.feld("PtrTxI"), liefertermine);
                                        });
}

}  // namespace BestKopfGalerieDetail

void BestKopfGalerie(zk::ShellHooks& shell) {
    shell.gallery().add(QStringLiteral("Zk4BestKopfFrm"), [] {
        return zk::documents::KopfGalerieFenster<Zk4BestKopfFrm>(modZk4_01::DokumentArt::Bestellung,
                                                                 BestKopfGalerieDetail::BestellungSchreiben);
    });
}

#include "quotes/gallery/AuftragsKopfGalerie.h"

#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentKopf.h"
#include "documents/gallery/Beispielprojekt.h"
#include "documents/gallery/KopfGalerieFenster.h"
#include "quotes/ui/Zk4AuftragsKopfFrm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/WindowGallery.h"

namespace AuftragsKopfGalerieDetail {

// Order "G-0042" with its head text and notes; its record, 0 when it could not be written.
qint32 AuftragSchreiben(zk::documents::Beispielprojekt::Dateien& d) {
    const QString nummer = QStringLiteral("G-0042");
    const qint32 kopftext = zk::documents::TextKetteSchreiben(
        d, nummer, "d",
        QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 "
                       "Wir danken f\\'fcr Ihren Auftrag und best\\'e4tigen "
                       "die Errichtung der Lagerhalle.\\par }"));
    const qint32 notiz = zk::documents::TextKetteSchreiben(
        d, nummer, "e", QStringLiteral("Baubeginn nach Freigabe der Statik.\r\nKran bestellen."));
    return zk::documents::KopfEinfuegen(
        d, modZk4_01::DokumentArt::Auftrag, nummer, [&](modZk4_01::DokumentKopf& k) {
            zk::documents::BeispielTexte(k, {{"Tit", "Errichtung Lagerhalle Süd"},
                                             {"KdNr", "HUBER"},
                                             {"UIDNr", "ATU12345678"},
                                             {"Adr2", "Gesellschaft m.b.H."},
                                             {"Adr4", "z. H. Frau Eva Huber"},
                                             {"BauVorh", "BERGER"}});
            zk::documents::BeispielAdresse(k);
            zk::documents::BeispielBedingungen(k);
            k.setI32(k.feld("PtrTxD"), kopftext);
            k.setI32(k.feld("PtrTxE"), notiz);
        });
}

}  // namespace AuftragsKopfGalerieDetail

void AuftragsKopfGalerie(zk::ShellHooks& shell) {
    shell.gallery().add(QStringLiteral("Zk4AuftragsKopfFrm"), [] {
        return zk::documents::KopfGalerieFenster<Zk4AuftragsKopfFrm>(
            modZk4_01::DokumentArt::Auftrag, AuftragsKopfGalerieDetail::AuftragSchreiben);
    });
}

#include "quotes/gallery/AuftragsListeGalerie.h"

#include <QObject>

#include <memory>
#include <span>

#include "base/records/DocumentRecords.h"
#include "documents/gallery/Beispielprojekt.h"
#include "quotes/ui/Zk4AuftragsListeFrm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/WindowGallery.h"

namespace AuftragsListeGalerieDetail {

struct Zeile {
    zk::documents::BeispielKopf kopf;
    const char* bauvorhaben;
    qint16 status;
};

const Zeile kZeilen[] = {
    {{"0001", "Rohbau Stiege 1", "HUBER", "Huber Bau GmbH", "", "1010", "Wien", 184250.4, "19.01.2026"},
     "BV-WHA",
     1},
    {{"0002", "Dachsanierung", "MAIER", "Maier & Söhne", "", "8010", "Graz", 23980, "10.02.2026"},
     "BV-WHA",
     0},
    {{"0003", "Fassade Nord", "BERGER", "Berger Holzbau", "", "80331", "München", 0, ""}, "", 0},
    {{"0004", "Fenstertausch", "AICHER", "Aicher Bau GmbH", "", "4020", "Linz", 9870.5, "27.02.2026"},
     "BV-12",
     1},
};

// Writes the orders of the table into the open header file.
bool AuftraegeSchreiben(zk::documents::Beispielprojekt::Dateien& d) {
    return zk::documents::BeispielKoepfeEinfuegen<GLTyp::AuftragKopf>(
        d, 106, std::span<const Zeile>(kZeilen), [](const Zeile& z, GLTyp::AuftragKopf& k) {
            k.BauVorh = QString::fromUtf8(z.bauvorhaben);
            k.Stat = z.status;
        });
}

// A project of four orders in a folder of its own, the current project as
// long as the list lasts.
std::unique_ptr<QObject> AuftragsListe() {
    auto projekt = std::make_unique<zk::documents::Beispielprojekt>(
        QStringLiteral("Wohnhausanlage"), 200, AuftraegeSchreiben, nullptr, QStringLiteral(".Z5G"));
    if (!projekt->angelegt()) return nullptr;
    projekt->alsAktuelles();
    auto frm = std::make_unique<Zk4AuftragsListeFrm>();
    projekt.release()->setParent(frm.get());
    frm->ZeileAktivieren(2);
    return frm;
}

}  // namespace AuftragsListeGalerieDetail

void AuftragsListeGalerie(zk::ShellHooks& shell) {
    shell.gallery().add(QStringLiteral("Zk4AuftragsListeFrm"), AuftragsListeGalerieDetail::AuftragsListe);
}

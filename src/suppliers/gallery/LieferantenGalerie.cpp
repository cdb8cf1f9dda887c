#include "suppliers/gallery/LieferantenGalerie.h"

#include <memory>

#include <QFile>

#include "addresses/core/ADRV3Cls.h"
#include "addresses/gallery/Beispieladressen.h"
#include "base/core/FolderSettings.h"
#include "base/workbook/Workbook.h"
#include "grid/core/GridModel.h"
#include "shell/hooks/ShellHooks.h"
#include "suppliers/ui/ADRVoskFinExcelExportFrm.h"
#include "suppliers/ui/ADRXMLImportFrm.h"
#include "suppliers/ui/LiefBeurtAdrFrm.h"
#include "ui/core/WindowGallery.h"

namespace LieferantenGalerieDetail {

// The open store of the window, closed before the sample register goes.
class Adressbestand : public QObject {
public:
    Adressbestand() { offen = store.OpenADR(100); }
    ~Adressbestand() override { store.CloseADR(); }
    ADRV3Cls store;
    bool offen = false;
};

// Three criteria and four assessments of "MEIER".
bool Beurteilungen(ADRV3Cls& store) {
    const QString ordner = zk::folderSettings().glAdrPf;
    QFile ini(ordner + QStringLiteral("ADRKriterien.INI"));
    if (!ini.open(QIODevice::WriteOnly)) return false;
    ini.write(
        "[KRITERIEN]\r\nAnzahlzeilen=3\r\nZ01=Termintreue|30\r\nZ02=Qualit\xe4t|30\r\nZ03=Preis|40\r\n");
    ini.close();
    zk::workbook::Sheet blatt;
    const char* baustellen[] = {"Wohnanlage Nord", "Schule Süd", "Bürohaus Mitte", "Lagerhalle West"};
    for (int i = 0; i < 4; ++i) {
        zk::workbook::Row z(25);
        z[0] = QStringLiteral("MEIER");
        z[1] = QString::fromUtf8(baustellen[i]);
        z[2] = QStringLiteral("Elektro");
        z[5] = QStringLiteral("Huber");
        z[9] = QStringLiteral("ABC");
        z[10] = QDate(2024, 3, 1 + i);
        z[13] = 1 + i % 3;
        z[14] = 2;
        z[15] = 1 + i % 2;
        z[23] = 1.5 + i * 0.25;
        z[24] = QStringLiteral("Termine eingehalten, saubere Baustelle.");
        blatt.rows.push_back(z);
    }
    zk::workbook::Workbook mappe;
    mappe.sheets.push_back(blatt);
    const QString datei = ordner + QStringLiteral("Beispiel_PLT.xlsx");
    if (!zk::workbook::WriteWorkbook(datei, mappe)) return false;
    zk::grid::GridModel ss;
    return store.LiefBeurtAdrImportDatei(datei, ss);
}

std::unique_ptr<QObject> Beurteilung() {
    auto adressen = std::make_unique<zk::adr::Beispieladressen>();
    if (!adressen->angelegt()) return nullptr;
    auto bestand = std::make_unique<Adressbestand>();
    if (!bestand->offen || !Beurteilungen(bestand->store)) return nullptr;
    auto frm = std::make_unique<LiefBeurtAdrFrm>();
    frm->setProperty("AdrClass", QVariant::fromValue(&bestand->store));
    frm->setProperty("AktMatch", QStringLiteral("MEIER"));
    frm->setProperty("AdrFileLock", false);
    frm->Laden();
    bestand.release()->setParent(frm.get());
    adressen.release()->setParent(frm.get());
    return frm;
}

}  // namespace LieferantenGalerieDetail

void LieferantenGalerie(zk::ShellHooks& shell) {
    zk::WindowGallery& galerie = shell.gallery();
    galerie.add(QStringLiteral("LiefBeurtAdrFrm"), [] { return LieferantenGalerieDetail::Beurteilung(); });
    galerie.add(QStringLiteral("ADRXMLImportFrm"), [] { return std::make_unique<ADRXMLImportFrm>(); });
    galerie.add(QStringLiteral("ADRVoskFinExcelExportFrm"),
                [] { return std::make_unique<ADRVoskFinExcelExportFrm>(); });
}

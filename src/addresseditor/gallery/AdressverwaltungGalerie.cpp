#include "addresseditor/gallery/AdressverwaltungGalerie.h"

#include "addresseditor/ui/ADRBearbeitenFrm.h"
#include "addresseditor/ui/ADRTelNrFrm.h"
#include "addresseditor/ui/ADRZuOrdFrm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/WindowGallery.h"

namespace AdressverwaltungGalerieDetail {

// The window with a sample address, without a register.
std::unique_ptr<QObject> Fenster() {
    auto frm = std::make_unique<ADRBearbeitenFrm>();
    AdressMaske& m = frm->logik().maske;
    m.LMatch = m.LD0 = QStringLiteral("MUSTERBAU");
    const char* felder[] = {"K-1001",
                            "ATU12345678",
                            "Firma",
                            "Musterbau GmbH",
                            "Hoch- und Tiefbau",
                            "",
                            "Hauptstraße 12",
                            "",
                            "5020",
                            "Salzburg",
                            "+43 (662) 123456 - 12",
                            "",
                            "+43 (662) 123456 - 99",
                            "office@musterbau.at",
                            "www.musterbau.at",
                            "AT"};
    for (int i = 0; i < 16; ++i) m.Im[static_cast<std::size_t>(i)] = QString::fromUtf8(felder[i]);
    m.L11 = QStringLiteral("Österreich");
    m.LD1 = QStringLiteral("Musterbau GmbH 5020 Salzburg");
    m.TX = QStringLiteral("Zahlt pünktlich.\n{[Achtung]Nur nach Terminvereinbarung liefern}");
    m.Warnung = QStringLiteral(" Achtung: Nur nach Terminvereinbarung liefern");
    m.WarnungRot = true;
    frm->logik().SSBra.setText(1, 1, QStringLiteral("000010"));
    frm->logik().SSBra.setText(2, 1, QStringLiteral("Baumeister"));
    frm->logik().SSAnsp.setText(1, 1, QStringLiteral("Herr Hans Maier"));
    frm->AnzeigeAuffrischen();
    return frm;
}

}  // namespace AdressverwaltungGalerieDetail

void AdressverwaltungGalerie(zk::ShellHooks& shell) {
    shell.gallery().add(QStringLiteral("ADRBearbeitenFrm"), &AdressverwaltungGalerieDetail::Fenster);
    shell.gallery().add(QStringLiteral("ADRTelNrFrm"), [] {
        auto frm = std::make_unique<ADRTelNrFrm>();
        frm->setTelNr(QStringLiteral("+43 (662) 123456 - 12"));
        return frm;
    });
    shell.gallery().add(QStringLiteral("ADRZuOrdFrm"), [] {
        const QList<ADRZuordnung::ZuordZeile> zeilen = {
            {QStringLiteral("Kundengruppe"), {QStringLiteral("Privat"), QStringLiteral("Gewerbe")}},
            {QStringLiteral("Region"),
             {QStringLiteral("Nord"), QStringLiteral("Süd"), QStringLiteral("West")}}};
        const std::array<qint16, 11> zuo{0, 2, 3};
        return std::make_unique<ADRZuOrdFrm>(zeilen, zuo);
    });
}

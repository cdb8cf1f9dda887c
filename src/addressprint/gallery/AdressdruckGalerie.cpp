#include "addressprint/gallery/AdressdruckGalerie.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

#include "addressprint/core/SteuerDatei.h"
#include "addressprint/ui/ADEtDrFrm.h"
#include "addressprint/ui/ADEtOptFrm.h"
#include "addressprint/ui/ADRBranchenDruckFrm.h"
#include "addressprint/ui/ADRSBDruckenFrm.h"
#include "addressprint/ui/ADRSBSteuBearbFrm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/WindowGallery.h"

namespace AdressdruckGalerieDetail {

// The editor over a sample control file in a folder that lasts as long as the window.
class SteuerBeispiel : public ADRSBSteuBearbFrm {
public:
    SteuerBeispiel() {
        zk::adressdruck::SteuerDatei d = zk::adressdruck::SteuerDatei::Standard();
        const char* namen[][4] = {{"HUBER", "Huber Bau GmbH", "1010", "Wien"},
                                  {"MUELLER", "Müller & Söhne", "80331", "München"},
                                  {"EGGER", "Egger Haustechnik", "8010", "Graz"}};
        for (const auto& n : namen) {
            QStringList z(zk::adressdruck::SteuerDatei::kSpalten);
            z[0] = QString::fromUtf8(n[0]);
            z[4] = QString::fromUtf8(n[1]);
            z[7] = QString::fromUtf8(n[2]);
            z[8] = QString::fromUtf8(n[3]);
            d.zeilen << z;
        }
        const QString pfad = QDir(ordner_.path()).filePath(QStringLiteral("Kunden.SBSt"));
        if (d.Schreiben(pfad).isEmpty()) setSteuerDatName(pfad);
    }

private:
    QTemporaryDir ordner_;
};

}  // namespace AdressdruckGalerieDetail

void AdressdruckGalerie(zk::ShellHooks& shell) {
    auto& g = shell.gallery();
    g.add(QStringLiteral("ADEtOptFrm"), [] { return std::make_unique<ADEtOptFrm>(); });
    g.add(QStringLiteral("ADEtOptFrm: Ansprechperson"), [] {
        auto w = std::make_unique<ADEtOptFrm>();
        w->InitAnsprPart({QStringLiteral("Hans Huber"), QString(), QStringLiteral("Eva Egger")});
        w->setWasAktion(1);
        return w;
    });
    g.add(QStringLiteral("ADEtDrFrm"), [] {
        auto w = std::make_unique<ADEtDrFrm>();
        w->setAdrAnrede(QStringLiteral("Firma"));
        w->setAdrName1(QStringLiteral("Huber Bau GmbH"));
        w->setAnsprechperson(QStringLiteral("Herrn Hans Huber"));
        w->setAdrStr(QStringLiteral("Hauptstraße 12"));
        w->setAdrPlz(QStringLiteral("1010"));
        w->setAdrOrt(QStringLiteral("Wien"));
        return w;
    });
    g.add(QStringLiteral("ADRBranchenDruckFrm"), [] { return std::make_unique<ADRBranchenDruckFrm>(); });
    g.add(QStringLiteral("ADRSBDruckenFrm"), [] {
        auto w = std::make_unique<ADRSBDruckenFrm>();
        w->setHauptdokument(QStringLiteral("/home/buero/Vorlagen/Rundschreiben Frühjahr.SbDrVo"));
        w->setDatenquelle(QStringLiteral("/home/buero/Vorlagen/Kunden Wien.SBSt"));
        return w;
    });
    g.add(QStringLiteral("ADRSBDruckenFrm: Etikettenliste"), [] {
        auto w = std::make_unique<ADRSBDruckenFrm>();
        w->setModus(2);
        return w;
    });
    g.add(QStringLiteral("ADRSBSteuBearbFrm"),
          [] { return std::make_unique<AdressdruckGalerieDetail::SteuerBeispiel>(); });
}

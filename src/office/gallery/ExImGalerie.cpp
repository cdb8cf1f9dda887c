#include "office/gallery/ExImGalerie.h"

#include <memory>

#include <QListWidget>
#include "base/core/ModalParameters.h"
#include "office/core/ExImFeldTabelle.h"

#include "office/ui/ExImContr2Frm.h"
#include "office/ui/ExImContrFrm.h"
#include "office/ui/frmAdrCsv.h"
#include "office/ui/frmExImGrenzen.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/WindowGallery.h"

namespace ExImGalerieDetail {

using zk::office::AdrCsvLogik;

std::unique_ptr<QObject> Kontrolle() {
    auto& p = zk::modalParameters().gParameter;
    p[1] = zk::office::kArtAdressen;
    p[2] = 0;
    auto frm = std::make_unique<ExImContrFrm>();
    frm->Form_Load();
    frm->Label1[0]->setText(QStringLiteral("HUBER"));
    frm->Label1[1]->setText(QStringLiteral("Huber Bau GmbH"));
    return frm;
}

std::unique_ptr<QObject> Optionen() {
    auto frm = std::make_unique<ExImContr2Frm>();
    frm->setListArray({QStringLiteral("Matchcode    <==> Nr"), QStringLiteral("Name 1       <==> Firma"),
                       QStringLiteral("PLZ          <==> Postleitzahl"),
                       QStringLiteral("Ort          <==> Ort"), QString()});
    frm->Form_Load();
    frm->List1->item(1)->setCheckState(Qt::Checked);
    return frm;
}

// The mapping dialog of `kind` and `richtung` with a few pairs or chosen fields.
std::unique_ptr<QObject> Zuordnung(int kind, int richtung) {
    const zk::office::ExImFeldTabelle t = zk::office::FeldTabelleBauen(kind);
    auto& p = zk::modalParameters().gParameter;
    p[1] = richtung;
    p[3] = t.FeldNamen;
    p[4] = t.FeldTypen;
    p[5] = kind;
    auto frm = std::make_unique<frmAdrCsv>();
    frm->Form_Load();
    AdrCsvLogik& l = frm->logik();
    l.ErstAktivierung = false;
    l.LetzteZuordnung.clear();
    l.ListeFuellen(AdrCsvLogik::kLinks, 0);
    if (richtung == 0) {
        // The key paired by hand; the automatic mapping would pair two more.
        l.KopfZeile = QStringLiteral("Nummer;") + t.FeldNamen.value(1) + QLatin1Char(';') +
                      t.FeldNamen.value(6) + QStringLiteral(";Telefon");
        l.ListeFuellen(AdrCsvLogik::kRechts, 1);
        l.ZuordnungBearbeiten(0, 0, 2);
    } else {
        for (int i : {0, 1, 3}) l.List1[AdrCsvLogik::kLinks][static_cast<size_t>(i)].gewaehlt = true;
        l.Rechts();
    }
    l.SchalterSetzen();
    frm->zeigen();
    return frm;
}

std::unique_ptr<QObject> Grenzen() {
    const zk::office::ExImFeldTabelle t = zk::office::FeldTabelleBauen(zk::office::kArtArtikel);
    auto& p = zk::modalParameters().gParameter;
    p[1] = zk::office::kArtArtikel;
    p[2] = t.FeldNamen;
    p[3] = QVariantList(t.FeldNamen.size());
    p[4] = QVariantList(t.FeldNamen.size());
    p[5] = t.FeldTypen;
    p[6] = QVariantList(t.FeldNamen.size());
    p[7] = QString();
    auto frm = std::make_unique<frmExImGrenzen>();
    frm->pAuswahl = t.FeldNamen.mid(0, 4);
    frm->Form_Load();
    return frm;
}

}  // namespace ExImGalerieDetail

void ExImGalerie(zk::ShellHooks& shell) {
    namespace D = ExImGalerieDetail;
    shell.gallery().add(QStringLiteral("ExImContrFrm"), D::Kontrolle);
    shell.gallery().add(QStringLiteral("ExImContr2Frm"), D::Optionen);
    shell.gallery().add(QStringLiteral("frmAdrCsv"),
                        [] { return D::Zuordnung(zk::office::kArtAdressen, 0); });
    shell.gallery().add(QStringLiteral("frmAdrCsv Export"),
                        [] { return D::Zuordnung(zk::office::kArtArtikel, 1); });
    shell.gallery().add(QStringLiteral("frmExImGrenzen"), D::Grenzen);
}

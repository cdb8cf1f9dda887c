/*
 * Registers five gallery entries, each a function that builds one window with sample content. Two
 * of the windows are constructed while the project-wide gPreisliste points to a real three-article
 * file in a temporary folder. The window then takes over the object that owns the folder, so both
 * disappear together. The three import windows get label texts only, and the paths in them need
 * not exist.
 */
#include "pricelist/gallery/PreislisteDruckImportGalerie.h"

#include <QFile>
#include <QTemporaryDir>

#include "base/core/CurrentProject.h"
#include "base/records/PriceListRecords.h"
#include "base/storage/DbKopfsatz.h"
#include "grid/core/GridModel.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "pricelist/core/PreislisteDatei.h"
#include "pricelist/ui/PreislisteImporte.h"
#include "pricelist/ui/Zk4KatBearbFrm.h"
#include "pricelist/ui/Zk4PrLiDruckenFrm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/WindowGallery.h"
#include "ui/widgets/MaskedLineEdit.h"

#include <QLabel>
#include <QPushButton>

namespace PreislisteDruckImportGalerieDetail {

// A price list of three articles in a folder that lives as long as the window.
class Liste : public QObject {
public:
    explicit Liste(QObject* fenster) : QObject(fenster) {
        BIBModul01::DB_Kopfsatz h;
        // Record 1 is the list head, so the three articles occupy records 2 to 4. lastRecord has
        // to grow with the article loop below.
        h.lastRecord = 4;
        h.firstRecord = 2;
        h.formatNumber = zk::storage::Kopfsatz::kFormatNumber;
        h.recordLength = zk::pricelist::kZmpSatzLaenge;
        GLTyp::PLKopf kopf;
        kopf.Kopfsatz = h.toBytes();
        kopf.Nachkomma = 2;
        QByteArray bytes = kopf.toBytes();
        int nr = 1000;
        for (const char* bez : {"KUPFERROHR 1/2 ZOLL", "STAHLROHR VERZINKT", "DICHTUNG 1/2"}) {
            GLTyp::PLSatz s;
            GLTyp::ArtikelLLeeren(s);
            // The number is raised before use: 1010, 1020, 1030. The print window below is preset
            // with the first of them.
            s.ArtNr = QString::number(nr += 10);
            s.ArtBez = QString::fromUtf8(bez);
            s.EH = QStringLiteral("STK");
            s.So = 12.5;
            bytes += s.toBytes();
        }
        QFile f(prefix() + QStringLiteral(".ZMP"));
        if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    }
    QString prefix() const { return dir_.filePath(QStringLiteral("Beispiel")); }

private:
    // Built before the constructor body runs, so prefix() is valid there; its destructor removes
    // the folder with the list.
    QTemporaryDir dir_;
};

// Builds `Frm` with the sample list as the current price list.
template <class Frm>
std::unique_ptr<QObject> MitListe() {
    // The list has to exist before the window, so it hangs on a plain QObject first and moves
    // under the window once that is built.
    auto* halter = new QObject;
    auto* liste = new Liste(halter);
    const QString vorher = zk::currentProject().gPreisliste;
    zk::currentProject().gPreisliste = liste->prefix();
    auto frm = std::make_unique<Frm>();
    // Put back at once, so that the sample path does not reach the rest of the program. A window
    // built this way must therefore take the path in its constructor.
    zk::currentProject().gPreisliste = vorher;
    // From here the window deletes the list in its base-class destructor, after its own members
    // are gone.
    halter->setParent(frm.get());
    return frm;
}

}  // namespace PreislisteDruckImportGalerieDetail

void PreislisteDruckImportGalerie(zk::ShellHooks& shell) {
    namespace D = PreislisteDruckImportGalerieDetail;
    zk::WindowGallery& galerie = shell.gallery();
    galerie.add(QStringLiteral("Zk4PrLiDruckenFrm"), []() -> std::unique_ptr<QObject> {
        auto frm = D::MitListe<Zk4PrLiDruckenFrm>();
        static_cast<Zk4PrLiDruckenFrm*>(frm.get())->Im[0]->setText(QStringLiteral("1010"));
        return frm;
    });
    galerie.add(QStringLiteral("LVtoZk4PrLiFrm"), []() -> std::unique_ptr<QObject> {
        auto frm = std::make_unique<LVtoZk4PrLiFrm>();
        frm->L[1]->setText(QStringLiteral("/daten/projekte/Wohnhaus Gartenweg/Rohbau.PLV"));
        frm->L[3]->setText(QStringLiteral("/daten/preise/Rohbau.ZMP"));
        frm->L[4]->setText(QStringLiteral("01.02.0030"));
        frm->L[5]->setText(QStringLiteral("Mauerwerk aus Hochlochziegeln 25 cm"));
        frm->L[6]->setText(QStringLiteral("m2"));
        frm->Cmd[0]->setEnabled(true);
        return frm;
    });
    galerie.add(QStringLiteral("frmZk4BGImp"), []() -> std::unique_ptr<QObject> {
        auto frm = std::make_unique<frmZk4BGImp>();
        frm->L[1]->setText(QStringLiteral("/media/datentraeger/PREISE.DAT"));
        frm->L[3]->setText(QStringLiteral("/daten/preise/Baugenossenschaft.ZMP"));
        frm->L[5]->setText(
            QStringLiteral("100120034Kupferrohr halbhart in Stangen zu 5 m         M   0000012500"));
        frm->Cmd[0]->setEnabled(true);
        return frm;
    });
    galerie.add(QStringLiteral("frmZk4MatTq4Imp"), []() -> std::unique_ptr<QObject> {
        auto frm = std::make_unique<frmZk4MatTq4Imp>();
        frm->L[1]->setText(QStringLiteral("/daten/projekte/Wohnhaus Gartenweg/Material.BMM"));
        return frm;
    });
    galerie.add(QStringLiteral("Zk4KatBearbFrm"), []() -> std::unique_ptr<QObject> {
        auto frm = D::MitListe<Zk4KatBearbFrm>();
        auto* k = static_cast<Zk4KatBearbFrm*>(frm.get());
        const char* const zeilen[][3] = {{"01", "Heizung", ""},
                                         {"H100", "Heizkessel", "HK"},
                                         {"H200", "Heizkörper", "HK"},
                                         {"02", "Sanitär", ""},
                                         {"S100", "Armaturen", "SA"}};
        // The grid counts columns and rows from 1 and takes the column first, the reverse of
        // zeilen[r][c]. The limits 5 and 3 are those of the table above.
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 3; ++c) k->model().setText(c + 1, r + 1, QString::fromUtf8(zeilen[r][c]));
        // The editor holds a text of its own, so it is given the "01" of cell (1,1) once the grid
        // is filled.
        k->editor().editor().setText(k->model().text(1, 1));  // the editor lies over row 1
        return frm;
    });
}

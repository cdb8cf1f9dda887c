/*
 * Builds the sample windows of the price-list part for the window gallery. Where a window needs a
 * real file, the entry creates the window, gives it a six-article list as a child object and then
 * runs the window's own loading method, so the file lives as long as the window. Project-wide
 * settings point to sample paths only during that call and are put back before the entry returns.
 * A loading step that reports failure makes the entry return nullptr, which also destroys window
 * and list. At the end the shell is passed on for a second group of entries.
 */
#include "pricelist/gallery/PreislisteGalerie.h"

#include <array>

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include "base/core/CurrentProject.h"
#include "base/records/PriceListRecords.h"
#include "base/storage/DbKopfsatz.h"
#include "base/storage/RecordFileStore.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "pricelist/core/PaarDateiOeffnen.h"
#include "pricelist/core/PreislisteDatei.h"
#include "pricelist/core/clsZk4PreisGrLa.h"
#include "pricelist/gallery/PreislisteDruckImportGalerie.h"
#include "pricelist/ui/Zk4PrAenderFrm.h"
#include "pricelist/ui/Zk4PrLiNkFrm.h"
#include "pricelist/ui/Zk4PrLiSucheFrm.h"
#include "pricelist/ui/Zk4PrLiWaehFrm.h"
#include "pricelist/ui/Zk4PrLiWartenFrm.h"
#include "pricelist/ui/Zk4PreiseListeFrm.h"
#include "pricelist/ui/Zk4RabBearbFrm.h"
#include "pricelist/ui/Zk4WGR_KOA_ChangeFrm.h"
#include "pricelist/ui/frmZk4PrLiCopy.h"
#include "pricelist/ui/frmZk4PrLiMultiSel.h"
#include "pricelist/ui/frmZk4PreisGrLa.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/WindowGallery.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace PreislisteGalerieDetail {

// A small price list in a folder that lives as long as the window showing it.
class Beispielliste : public QObject {
public:
    explicit Beispielliste(QObject* fenster) : QObject(fenster) {
        const QString zmp = prefix() + QStringLiteral(".ZMP");
        QList<GLTyp::PLSatz> artikel;
        const std::array<std::pair<const char*, double>, 6> daten{{{"KUPFERROHR 1/2 ZOLL", 12.5},
                                                                   {"KUPFERROHR 3/4 ZOLL", 15.8},
                                                                   {"STAHLROHR VERZINKT", 9.95},
                                                                   {"DICHTUNG 1/2", 0.45},
                                                                   {"ABDECKUNG WEISS", 4.2},
                                                                   {"MONTAGE STUNDE", 58.0}}};
        BIBModul01::DB_Kopfsatz h;
        // One head record plus the articles, 1 + 6 = 7, taken from the array's size so that the
        // two cannot drift apart.
        h.lastRecord = 1 + static_cast<qint32>(daten.size());
        h.firstRecord = 2;
        h.formatNumber = zk::storage::Kopfsatz::kFormatNumber;
        h.recordLength = zk::pricelist::kZmpSatzLaenge;
        GLTyp::PLKopf kopf;
        kopf.Kopfsatz = h.toBytes();
        kopf.Nachkomma = 2;
        QByteArray bytes = kopf.toBytes();
        int nr = 1000;
        for (const auto& [bez, preis] : daten) {
            GLTyp::PLSatz s;
            GLTyp::ArtikelLLeeren(s);
            // Gives 1010 to 1060 in steps of ten. Entries below rely on 1020 being KUPFERROHR 3/4
            // ZOLL at 15.8.
            s.ArtNr = QString::number(nr += 10);
            s.ArtBez = QString::fromUtf8(bez);
            s.EH = QStringLiteral("STK");
            s.So = preis;
            bytes += s.toBytes();
        }
        QFile f(zmp);
        if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    }
    QString prefix() const { return dir_.filePath(QStringLiteral("Beispiel")); }

private:
    // Built before the constructor body runs, which is why prefix() can be used there; its
    // destructor removes the folder.
    QTemporaryDir dir_;
};

// Price bases with sample values, as long as the window showing them.
class PreisGrundlagen : public QObject {
public:
    explicit PreisGrundlagen(QObject* fenster) : QObject(fenster) {
        objekt.pAnbotNr = QStringLiteral("A-0017");
        objekt.pAnbotTit = QStringLiteral("Sanierung Badezimmer");
        objekt.pAnbotKdNr = QStringLiteral("HUBER");
        objekt.pZMPNam(1) = QStringLiteral("/daten/preise/Installation");
        objekt.pZMPNam(2) = QStringLiteral("/daten/preise/Fliesen");
        objekt.pZuLo(1) = 12.5;
        objekt.pRundung(2) = 3;
        // -1 switches the discounts of list 1 on; 0 would switch them off.
        objekt.pRabJN(1) = -1;
    }
    // Public, because the window is given a pointer to this very object; it must stay at its
    // address until the window is gone.
    clsZk4PreisGrLa objekt;
};

}  // namespace PreislisteGalerieDetail

void PreislisteGalerie(zk::ShellHooks& shell) {
    namespace D = PreislisteGalerieDetail;
    zk::WindowGallery& galerie = shell.gallery();
    galerie.add(QStringLiteral("frmZk4PrLiMultiSel"), []() -> std::unique_ptr<QObject> {
        auto frm = std::make_unique<frmZk4PrLiMultiSel>();
        auto* liste = new D::Beispielliste(frm.get());
        const QString vorher = zk::currentProject().gPreisliste;
        zk::currentProject().gPreisliste = liste->prefix();
        const bool ok = frm->prepare();
        // Restored before the result is checked, so that a failed prepare() does not leave the
        // sample path behind.
        zk::currentProject().gPreisliste = vorher;
        if (!ok) return nullptr;
        return frm;
    });
    galerie.add(QStringLiteral("Zk4PreiseListeFrm"), []() -> std::unique_ptr<QObject> {
        auto frm = std::make_unique<Zk4PreiseListeFrm>();
        auto* liste = new D::Beispielliste(frm.get());
        QString pfad = liste->prefix() + QStringLiteral(".ZMP");
        bool warOffen = false;
        // Opens the list on the window's behalf: pZMPKan and pZMPInd are filled directly in the
        // window and have to be there before Form_Load.
        if (!modZk4_01::PreislisteOeffnen(pfad, 103, frm->pZMPKan, frm->pZMPInd, warOffen)) return nullptr;
        frm->pZMPKanWasOpen = warOffen;
        if (!frm->Form_Load(liste->prefix())) {
            // Form_Load failed, so the file is closed here, with the warOffen from opening, before
            // window and folder disappear.
            BIBModul01::DB_Close(frm->pZMPKan, warOffen);
            return nullptr;
        }
        return frm;
    });
    galerie.add(QStringLiteral("Zk4RabBearbFrm"), []() -> std::unique_ptr<QObject> {
        auto frm = std::make_unique<Zk4RabBearbFrm>();
        auto* liste = new D::Beispielliste(frm.get());
        QString pfad = liste->prefix() + QStringLiteral(".ZMP");
        bool warOffen = false;
        if (!zk::pricelist::PaarDateiOeffnen(pfad, 103, frm->pZMPKan, frm->pZMPInd, warOffen)) return nullptr;
        frm->pZMPKanWasOpen = warOffen;
        frm->pAktion = 1;
        if (!frm->Form_Load(liste->prefix())) return nullptr;
        // A few groups as a user would have typed them.
        const std::array<std::pair<const char*, const char*>, 3> gruppen{
            {{"Installationsmaterial", "12,50"}, {"Armaturen", "8,00"}, {"Montage", ""}}};
        int r = 0;
        for (const auto& [bez, proz] : gruppen) {
            // The row number is raised in the first call and reused in the second, so name and
            // percentage share a row. This comes after Form_Load, since it writes into the loaded
            // grid. The third group shows an empty percentage.
            frm->model().setText(1, ++r, QString::fromUtf8(bez));
            frm->model().setText(2, r, QString::fromUtf8(proz));
        }
        frm->editor().editor().setText(frm->model().text(1, 1));  // the editor lies over row 1
        return frm;
    });
    galerie.add(QStringLiteral("Zk4WGR_KOA_ChangeFrm"), []() -> std::unique_ptr<QObject> {
        auto frm = std::make_unique<Zk4WGR_KOA_ChangeFrm>();
        auto* liste = new D::Beispielliste(frm.get());
        zk::CurrentProject& p = zk::currentProject();
        const QString vorherListe = p.gPreisliste, vorherProjekt = p.gProjekt;
        // Both settings are swapped for Form_Load alone; the copies above are what brings them
        // back.
        p.gPreisliste = liste->prefix();
        p.gProjekt = QStringLiteral("/daten/projekte/Wohnhaus Gartenweg");
        frm->Form_Load();
        p.gPreisliste = vorherListe;
        p.gProjekt = vorherProjekt;
        // Set after Form_Load, so that loading cannot overwrite them. Number and text are those of
        // the second sample article.
        frm->lblPreisliste->setText(QStringLiteral("/daten/preise/Installation"));
        frm->Im[0]->setText(QStringLiteral("1020"));
        frm->lblArtBez->setText(QStringLiteral("KUPFERROHR 3/4 ZOLL"));
        frm->Im[1]->setText(QStringLiteral("12"));
        return frm;
    });
    galerie.add(QStringLiteral("Zk4PrAenderFrm"), []() -> std::unique_ptr<QObject> {
        auto frm = std::make_unique<Zk4PrAenderFrm>();
        // The fields are the input of Form_Load and must be set before it; no list file is made
        // for this window.
        frm->ArtNr = QStringLiteral("1020");
        frm->ArtBez = QStringLiteral("KUPFERROHR 3/4 ZOLL");
        frm->AktPreis = 15.8;
        frm->Form_Load();
        return frm;
    });
    galerie.add(QStringLiteral("frmZk4PreisGrLa"), []() -> std::unique_ptr<QObject> {
        auto frm = std::make_unique<frmZk4PreisGrLa>();
        // A child of the window, so the pointer passed to setClass stays valid while the window's
        // own code runs, its destructor included.
        auto* halter = new D::PreisGrundlagen(frm.get());
        frm->setClass(&halter->objekt);
        return frm;
    });
    galerie.add(QStringLiteral("frmZk4PrLiCopy"), [] { return std::make_unique<frmZk4PrLiCopy>(); });
    // Shown as constructed, without prepare(): no list is open, and the spin box stands at its
    // lower limit 2.
    galerie.add(QStringLiteral("Zk4PrLiNkFrm"), [] { return std::make_unique<Zk4PrLiNkFrm>(); });
    galerie.add(QStringLiteral("Zk4PrLiWartenFrm"), []() -> std::unique_ptr<QObject> {
        auto frm = std::make_unique<Zk4PrLiWartenFrm>();
        frm->WaehrPrLi = QStringLiteral("EUR");
        frm->Form_Load();
        return frm;
    });
    galerie.add(QStringLiteral("Zk4PrLiWaehFrm"), []() -> std::unique_ptr<QObject> {
        auto frm = std::make_unique<Zk4PrLiWaehFrm>();
        // Filled by hand instead of through prepare(), so no list is opened and done() has none to
        // close when the window goes.
        frm->LName->setText(QStringLiteral("/daten/preise/Installation"));
        frm->TWaehrung->setText(QStringLiteral("EUR"));
        return frm;
    });
    galerie.add(QStringLiteral("Zk4PrLiSucheFrm"), []() -> std::unique_ptr<QObject> {
        auto frm = std::make_unique<Zk4PrLiSucheFrm>();
        auto* liste = new D::Beispielliste(frm.get());
        // This window gets its list through its own field, so gPreisliste need not be changed.
        // Both fields are set before prepare() uses them.
        frm->pSuchPrLi = liste->prefix();
        frm->pSuchArtNr = QStringLiteral("1020");
        if (!frm->prepare()) return nullptr;
        return frm;
    });
    PreislisteDruckImportGalerie(shell);
}

/*
 * Asks for an article number and its new goods-group and cost-type numbers, then has
 * Zk4WGR_KOA_ChangeLogik check and carry out the replacement. Zeigen is the entry: it reuses a
 * loaded window or builds one, puts it into the MDI area, loads and shows it. Form_Load opens the
 * two list files whose channels Suchen reads, and entladen closes them. Ersetzen disables both
 * buttons for the length of a run, and closeEvent takes the disabled second button as the sign
 * that it must refuse.
 */
#include "pricelist/ui/Zk4WGR_KOA_ChangeFrm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/core/CurrentProject.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/platform/Interaction.h"
#include "base/storage/RecordFileStore.h"
#include "grid/ui/Tq4ArrayViewerFrm.h"
#include "pricelist/core/PaarDateiOeffnen.h"
#include "pricelist/core/PreislisteDatei.h"
#include "pricelist/core/Zk4WGR_KOA_ChangeLogik.h"
#include "pricelist/ui/PreislisteBefehle.h"
#include "pricelist/ui/PreislisteFenster.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/InputEvents.h"
#include "ui/widgets/MainWindowAccess.h"
#include "ui/widgets/MaskedLineEdit.h"
#include "ui/widgets/OffeneFenster.h"

namespace Zk4WGR_KOA_ChangeFrmDetail {

constexpr qint16 kF2 = 113;
constexpr qint16 kF1 = 112;

}  // namespace Zk4WGR_KOA_ChangeFrmDetail

Zk4WGR_KOA_ChangeFrm::Zk4WGR_KOA_ChangeFrm(QWidget* parent) : QWidget(parent) {
    namespace D = Zk4WGR_KOA_ChangeFrmDetail;
    setObjectName(QStringLiteral("Zk4WGR_KOA_ChangeFrm"));
    zk::OffeneFenster::current().eintragen(*this);
    setWindowTitle(zk::Txt(93540));
    lblProjekt = new QLabel(this);
    lblProjekt->setObjectName(QStringLiteral("lblProjekt"));
    lblPreisliste = new QLabel(this);
    lblPreisliste->setObjectName(QStringLiteral("lblPreisliste"));
    lblArtBez = new QLabel(this);
    lblArtBez->setObjectName(QStringLiteral("lblArtBez"));
    lblInfo = new QLabel(zk::Txt(93553), this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setWordWrap(true);
    // Input limits in the order of Im. The 14 is also the length to which Suchen cuts a found
    // article number.
    const std::array<int, 3> laengen{14, 5, 5};
    for (int i = 0; i < 3; ++i) {
        auto* box = new zk::MaskedLineEdit(this);
        box->setObjectName(QStringLiteral("Im_%1").arg(i));
        box->setModus(QStringLiteral("M"));
        box->setMaxLength(laengen[static_cast<size_t>(i)]);
        // i is captured by value, because the handler runs long after the loop has ended and each
        // box must keep its own index.
        box->keyDownHandler = [this, i](qint16& key, qint16& shift) {
            // Only the bare key counts; with Shift, Ctrl or Alt it is left to the box. key is
            // cleared before the search opens, so the box does not handle it again.
            if (key == D::kF2 && shift == 0) {
                key = 0;
                Suchen(i);
            } else if (key == D::kF1 && shift == 0) {
                key = 0;
                PreislisteFenster::HilfeZeigen(objectName());
            }
        };
        Im[static_cast<size_t>(i)] = box;
    }
    ProgBar = new QProgressBar(this);
    ProgBar->setObjectName(QStringLiteral("ProgBar"));
    ProgBar->setTextVisible(false);
    // A hidden widget takes no room in the layout, so the bar occupies space only during a run.
    ProgBar->hide();
    Cmd[0] = new QPushButton(QStringLiteral("&Ok"), this);
    Cmd[1] = new QPushButton(QStringLiteral("&Beenden"), this);
    for (int i = 0; i < 2; ++i) {
        Cmd[static_cast<size_t>(i)]->setObjectName(QStringLiteral("Cmd_%1").arg(i));
        Cmd[static_cast<size_t>(i)]->setAutoDefault(false);
    }
    zk::ConnectCommand(Cmd[0], &QPushButton::clicked, this, &Zk4WGR_KOA_ChangeFrm::Ersetzen);
    zk::ConnectCommand(Cmd[1], &QPushButton::clicked, this, &Zk4WGR_KOA_ChangeFrm::beenden);

    auto* felder = new QGridLayout;
    felder->addWidget(new QLabel(zk::Txt(93541), this), 0, 0);
    felder->addWidget(lblProjekt, 0, 1, 1, 2);
    felder->addWidget(new QLabel(zk::Txt(93542), this), 1, 0);
    felder->addWidget(lblPreisliste, 1, 1, 1, 2);
    felder->addWidget(new QLabel(zk::Txt(93543), this), 2, 0);
    felder->addWidget(Im[0], 2, 1);
    felder->addWidget(lblArtBez, 2, 2);
    felder->addWidget(new QLabel(zk::Txt(93544), this), 3, 0);
    felder->addWidget(Im[1], 3, 1);
    felder->addWidget(new QLabel(zk::Txt(93552), this), 4, 0);
    felder->addWidget(Im[2], 4, 1);
    felder->setColumnStretch(2, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(Cmd[0]);
    knoepfe->addWidget(Cmd[1]);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(felder);
    haupt->addWidget(lblInfo);
    haupt->addWidget(ProgBar);
    haupt->addLayout(knoepfe);
    haupt->setSizeConstraint(QLayout::SetFixedSize);  // as large as its content
    BIBModul01::L_FormAnpassen(*this);
    Im[0]->setMinimumWidth(zk::DialogTwips::Zoomed(1800));
    for (int i = 1; i < 3; ++i) Im[static_cast<size_t>(i)]->setMinimumWidth(zk::DialogTwips::Zoomed(900));
    lblArtBez->setMinimumWidth(zk::DialogTwips::Zoomed(3600));
}

// For a window destroyed without being closed; after a close the channels are 0 and nothing is
// left to do.
Zk4WGR_KOA_ChangeFrm::~Zk4WGR_KOA_ChangeFrm() { entladen(); }

Zk4WGR_KOA_ChangeFrm* Zk4WGR_KOA_ChangeFrm::Zeigen() {
    // A closed window can still exist until its deferred deletion. Its geladen_ is already false,
    // so it is not brought back and a fresh one is built.
    if (auto* offen = zk::OffeneFenster::current().finden<Zk4WGR_KOA_ChangeFrm>(
            [](const Zk4WGR_KOA_ChangeFrm& frm) { return frm.geladen_; })) {
        zk::NachVorn(*offen);
        return offen;
    }
    zk::MainWindowService& haupt = zk::MainWindowService::current();
    auto* frm = new Zk4WGR_KOA_ChangeFrm;
    // The window deletes itself on closing, so the returned pointer is valid only until then.
    frm->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* rahmen = nullptr;
    if (QMdiArea* flaeche = haupt.fensterFlaeche()) {
        rahmen = flaeche->addSubWindow(frm);
        rahmen->setAttribute(Qt::WA_DeleteOnClose);
    }
    // entladen undoes this with QMggfHer once geladen_ is set. The entladen call inside Form_Load
    // comes before that, so it does not bring the menu back on a first load.
    haupt.QMggfWeg();
    frm->Form_Load();
    // Inside the MDI area the frame has to be sized and shown; without an area the form is its own
    // top-level window.
    QWidget& traeger = rahmen ? static_cast<QWidget&>(*rahmen) : static_cast<QWidget&>(*frm);
    traeger.adjustSize();
    BIBModul01::L_FormZentrieren(*frm);
    traeger.show();
    frm->Im[0]->setFocus();
    return frm;
}

void Zk4WGR_KOA_ChangeFrm::Form_Load() {
    const zk::CurrentProject& p = zk::currentProject();
    lblProjekt->setText(p.gProjekt);
    lblPreisliste->setText(p.gPreisliste);
    lblArtBez->clear();
    // Closes the channels of an earlier load before their numbers are overwritten below.
    entladen();
    if (!p.gPreisliste.trimmed().isEmpty()) {
        QString zmp = p.gPreisliste + QStringLiteral(".ZMP");
        // The results are dropped on purpose of loading anyway: the channels serve the lookups
        // only, and Ersetzen does not use them. With no list name set, both channels stay 0 and
        // Suchen returns at once.
        QString zmf = p.gPreisliste + QStringLiteral(".ZMF");
        (void)zk::pricelist::PaarDateiOeffnen(zmp, 102, zmpKanal_, zmpLetzter_, zmpWarOffen_);
        (void)zk::pricelist::PaarDateiOeffnen(zmf, 201, zmfKanal_, zmfLetzter_, zmfWarOffen_);
    }
    geladen_ = true;
}

void Zk4WGR_KOA_ChangeFrm::entladen() {
    if (zmpKanal_ > 0) BIBModul01::DB_Close(zmpKanal_, zmpWarOffen_);
    if (zmfKanal_ > 0) BIBModul01::DB_Close(zmfKanal_, zmfWarOffen_);
    zmpKanal_ = 0;
    zmfKanal_ = 0;
    // Zeroed channels and this flag make repeated calls harmless, so Form_Load, closeEvent and the
    // destructor can all call it and the menu returns once for each load.
    if (geladen_) {
        geladen_ = false;
        zk::MainWindowService::current().QMggfHer();
    }
}

void Zk4WGR_KOA_ChangeFrm::closeEvent(QCloseEvent* e) {
    // Closing now would destroy the window while the progress callback in Ersetzen still uses its
    // widgets.
    if (!Cmd[1]->isEnabled()) {
        e->ignore();  // a run is under way
        return;
    }
    entladen();
    QWidget::closeEvent(e);
}

void Zk4WGR_KOA_ChangeFrm::beenden() {
    // The frame passes the close on to this widget, so closeEvent still decides. Closing goes
    // through the frame so that it disappears together with its content.
    if (QWidget* rahmen = zk::KindFensterRahmen(*this))
        rahmen->close();
    else
        close();
}

void Zk4WGR_KOA_ChangeFrm::Suchen(int index) {
    if (zmpKanal_ < 1) return;  // no price list
    if (index == 0) {
        bool ok = false;
        qint32 satzNr = 0;
        modZk4_01::ArtikelSuchen(1, zk::currentProject().gPreisliste, Im[0]->text(), ok, satzNr);
        GLTyp::PLSatz satz;
        // The channel is tested again in case the window was unloaded during the search.
        if (!ok || zmpKanal_ < 1 || !zk::pricelist::ArtikelLesen(zmpKanal_, satzNr, satz)) return;
        Im[0]->setText(satz.ArtNr.left(14));
        lblArtBez->setText(satz.ArtBez.left(40));
        return;
    }
    // The last argument chooses the list: true for box 2, the cost types, and false for box 1, the
    // goods groups.
    const Zk4WGR_KOA_ChangeLogik::Gruppen g =
        Zk4WGR_KOA_ChangeLogik::GruppenLesen(zmpKanal_, zmfKanal_, zmfLetzter_, index == 2);
    if (g.leer()) return;
    qint32 elemNr = 0;
    qint16 ok = 0;
    FreieFormel::ArrayViewerZeigen(2, g.caption, g.werte, elemNr, ok);
    // Only -1 counts as a choice here; with any other value the box keeps its text.
    if (ok != -1) return;
    // Turns the position in the list into the group's number; an empty result leaves the box
    // unchanged.
    const QString nummer = g.nummer(elemNr);
    if (!nummer.isEmpty()) Im[static_cast<size_t>(index)]->setText(nummer.trimmed());
}

void Zk4WGR_KOA_ChangeFrm::Ersetzen() {
    using L = Zk4WGR_KOA_ChangeLogik;
    L::Auftrag auftrag;
    QString fehler;
    // Pruefen fills either auftrag or the message in fehler. Up to the confirmation below, nothing
    // has been changed.
    if (!L::Pruefen({Im[0]->text(), Im[1]->text(), Im[2]->text()}, auftrag, fehler)) {
        zk::MsgBox(fehler, zk::MsgStyle::vbExclamation, windowTitle());
        return;
    }
    if (zk::MsgBox(L::Frage(auftrag), zk::MsgStyle::vbYesNo | zk::MsgStyle::vbQuestion, windowTitle()) !=
        zk::MsgAnswer::vbYes)
        return;
    // Prevents a second start and at the same time tells closeEvent that a run is under way.
    for (QPushButton* b : Cmd) b->setEnabled(false);
    ProgBar->setValue(ProgBar->minimum());
    ProgBar->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const L::Ergebnis e =
        L::Ersetzen(zk::currentProject().gProjekt, auftrag, [this](qint32 block, qint32 letzter) {
            // The range is reset only when the total differs from the present maximum. With
            // letzter = 50 it becomes 2 to 50, so block 26 shows as half: 24 of 48 steps. The
            // lower limit of 2 keeps the maximum from falling below the minimum for very short
            // files.
            if (ProgBar->maximum() != letzter) ProgBar->setRange(2, std::max(2, letzter));
            ProgBar->setValue(block);
        });
    // Override cursors are stacked, so this must match the one set above. It comes before the
    // report so that the message box shows the normal pointer.
    QApplication::restoreOverrideCursor();
    ProgBar->hide();
    for (QPushButton* b : Cmd) b->setEnabled(true);
    zk::MsgBox(L::Bericht(e), e.ok ? zk::MsgStyle::vbInformation : zk::MsgStyle::vbExclamation,
               windowTitle());
}

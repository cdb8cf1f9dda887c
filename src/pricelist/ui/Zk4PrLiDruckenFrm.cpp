/*
 * Collects layout, number range and options for a price-list printout and starts the run. Each
 * click goes to logik_ first, and zeigen() then copies the whole state back to the controls, so
 * the controls hold no rules of their own. The two list files are opened at the end of the
 * constructor and closed by schliessen(), after a print or in the destructor. drucken() fills
 * auftrag_ from the controls and the logic, checks the range, saves the choices and prints from
 * the open files.
 */
#include "pricelist/ui/Zk4PrLiDruckenFrm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/core/CurrentProject.h"
#include "base/core/TextUtil.h"
#include "base/core/ValueUtil.h"
#include "base/platform/Interaction.h"
#include "base/storage/RecordFileStore.h"
#include "pricelist/core/PaarDateiOeffnen.h"
#include "pricelist/core/PreislisteDatei.h"
#include "pricelist/ui/ListDialogParts.h"
#include "pricelist/ui/PreislisteBefehle.h"
#include "printengine/core/PrintEngine.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/KeyCodes.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace Zk4PrLiDruckenFrmDetail {

// The options from top to bottom in the frame.
constexpr std::array<int, 10> kReihenfolge{0, 1, 7, 8, 2, 3, 5, 4, 6, 9};

}  // namespace Zk4PrLiDruckenFrmDetail

Zk4PrLiDruckenFrm::Zk4PrLiDruckenFrm(QWidget* parent)
    : QDialog(parent), artikelSuche(modZk4_01::ArtikelSuchen) {
    namespace D = Zk4PrLiDruckenFrmDetail;
    namespace P = zk::pricelist::ListDialogParts;
    setObjectName(QStringLiteral("Zk4PrLiDruckenFrm"));
    setWindowTitle(QStringLiteral("Preisliste drucken"));
    const char* const texte[] = {"Druckmaske", "Ausdruck von Nummer", "bis"};
    for (int i = 0; i < 3; ++i) {
        L[i] = new QLabel(QString::fromUtf8(texte[i]), this);
        L[i]->setObjectName(QStringLiteral("L_%1").arg(i));
    }
    L[2]->setAlignment(Qt::AlignCenter);
    Cmb = new QComboBox(this);
    Cmb->setObjectName(QStringLiteral("Cmb"));
    Cmb->addItems(Zk4PrLiDruckenLogik::Layouts());
    for (int i = 0; i < 2; ++i) {
        Im[i] = new zk::MaskedLineEdit(this);
        Im[i]->setObjectName(QStringLiteral("Im_%1").arg(i));
        Im[i]->setTag(QStringLiteral("M"));
        Im[i]->setModus(QStringLiteral("M"));
        Im[i]->setMaxLength(14);
        Im[i]->setMinimumWidth(zk::DialogTwips::Zoomed(1455));
        // Runs for keys without Shift, Ctrl or Alt; setting key to 0 uses the key up, so the field
        // does not handle it as well.
        Im[i]->keyDownHandler = [this, i](qint16& key, qint16& shift) {
            if (shift != 0) return;
            if (key == 113 || key == 114) {  // F2, F3: the article search
                key = 0;
                suchen(i);
            } else if (key == 13) {  // Enter: the next field, as Down (the fields' own rule)
                // Enter is replaced by a Tab key, which moves the focus to the next control.
                qint16 tab = 9;
                BIBModul01::SendeTaste(tab, 0);
                key = 0;
            }
        };
    }
    Frm = new QGroupBox(QStringLiteral("Optionen"), this);
    Frm->setObjectName(QStringLiteral("Frm"));
    auto* optionen = new QVBoxLayout(Frm);
    for (int i = 0; i < Zk4PrLiDruckenLogik::kOptionen; ++i) {
        // The index is the option's number in the logic, not its place in the window: kReihenfolge
        // puts option 7 third and option 5 seventh. A new option needs an entry there too, or its
        // box gets no place in the layout.
        Chk[i] = new QCheckBox(Zk4PrLiDruckenLogik::OptionsText(i), Frm);
        Chk[i]->setObjectName(QStringLiteral("Chk_%1").arg(i));
        Chk[i]->setLayoutDirection(Qt::RightToLeft);  // the caption left of the box
    }
    for (int i : D::kReihenfolge) optionen->addWidget(Chk[i]);
    Cmd[0] = P::Knopf(this, 4840, QStringLiteral("Cmd_0"));
    Cmd[1] = P::Knopf(this, 4845, QStringLiteral("Cmd_1"));
    Cmd[2] = P::Knopf(this, 815, QStringLiteral("Cmd_2"));

    auto* raster = new QGridLayout(this);
    raster->addWidget(L[0], 0, 0);
    raster->addWidget(Cmb, 0, 1, 1, 3);
    raster->addWidget(L[1], 1, 0);
    raster->addWidget(Im[0], 1, 1);
    raster->addWidget(L[2], 1, 2);
    raster->addWidget(Im[1], 1, 3);
    raster->addWidget(Frm, 2, 0, 1, 4);
    raster->addLayout(P::Knopfzeile({Cmd[0], Cmd[1], Cmd[2]}), 3, 0, 1, 4);

    // activated and, below, clicked answer to the user alone; the setCurrentIndex and setChecked
    // calls in zeigen() do not set them off, so there is no loop.
    zk::ConnectCommand(Cmb, &QComboBox::activated, this, [this](int i) {
        logik_.layoutWaehlen(i);
        zeigen();
    });
    for (int i = 0; i < Zk4PrLiDruckenLogik::kOptionen; ++i)
        zk::ConnectCommand(Chk[i], &QCheckBox::clicked, this, [this, i](bool an) {
            logik_.optionSetzen(i, an);
            zeigen();
        });
    zk::ConnectCommand(Cmd[0], &QPushButton::clicked, this, [this] { drucken(false); });
    zk::ConnectCommand(Cmd[1], &QPushButton::clicked, this, [this] { drucken(true); });
    zk::ConnectCommand(Cmd[2], &QPushButton::clicked, this, [this] {
        hide();
        reject();
    });
    // The stored choices must be in the logic before zeigen() reads them.
    logik_.gespeicherteLaden();
    zeigen();
    P::Fertig(*this);

    // The list's two files stay open until the window goes; an article file
    // that cannot be opened prints no article lines. The run only reads, so
    // the article file is opened read-only: it shares the channel of the
    // price-list editor, which holds the list for writing.
    QString zmp = zk::currentProject().gPreisliste + QStringLiteral(".ZMP");
    QString zmf = zk::currentProject().gPreisliste + QStringLiteral(".ZMF");
    modZk4_01::PreislisteOeffnen(zmp, 102, dateien_.zmp, dateien_.zmpLetzter, zmpWarOffen_);
    (void)zk::pricelist::PaarDateiOeffnen(zmf, 201, dateien_.zmf, dateien_.zmfHoechster, zmfWarOffen_);
    // Without an open list the last record number is 1, the same as for a list that holds its
    // header and no article.
    if (dateien_.zmp <= 0) dateien_.zmpLetzter = 1;
}

Zk4PrLiDruckenFrm::~Zk4PrLiDruckenFrm() { schliessen(); }

// Hands each channel to DB_Close with the flag its opening gave back, and ends the print engine.
// After a print this runs twice, once from drucken() and once from the destructor.
void Zk4PrLiDruckenFrm::schliessen() {
    BIBModul01::DB_Close(dateien_.zmf, zmfWarOffen_);
    BIBModul01::DB_Close(dateien_.zmp, zmpWarOffen_);
    PP.reset();
}

// Refreshes all boxes, not just the one clicked, because a layout or an option can change which
// others are enabled or ticked. The caption of option 3 comes from the logic too and is renewed
// each time.
void Zk4PrLiDruckenFrm::zeigen() {
    Cmb->setCurrentIndex(logik_.layoutIndex());
    for (int i = 0; i < Zk4PrLiDruckenLogik::kOptionen; ++i) {
        Chk[i]->setEnabled(logik_.option(i).aktiv);
        Chk[i]->setChecked(logik_.option(i).an);
    }
    Chk[3]->setText(logik_.rabattText());
}

// Both print buttons end here; bildschirm picks the screen (ausgabe 1) over the printer (0).
void Zk4PrLiDruckenFrm::drucken(bool bildschirm) {
    auftrag_.layout = logik_.layout();
    auftrag_.option = logik_.werte();
    auftrag_.von = Im[0]->text();
    auftrag_.bis = Im[1]->text();
    auftrag_.ausgabe = bildschirm ? 1 : 0;
    // A range that takes no article is said; the window stays for another.
    if (zk::pricelist::PreislisteImBereich(auftrag_, dateien_) == 0) {
        zk::MsgBox(zk::pricelist::PreislisteLeererBereich(auftrag_), zk::MsgStyle::vbInformation,
                   windowTitle());
        Im[0]->setFocus();
        Im[0]->selectAll();
        return;
    }
    // From here the run goes ahead, and the choices are stored for the next time.
    logik_.speichern();
    hide();
    PP = std::make_unique<zk::print::PrintEngine>();
    zk::pricelist::PreislisteDrucken(*PP, auftrag_, dateien_);
    accept();
    // The files are needed until PreislisteDrucken returns. This call also destroys the engine, so
    // the run must be finished with it by then.
    schliessen();
}

// Search for one of the two range fields, 0 for the start and 1 for the end. Both texts go through
// WertOderVorgabe and back into the fields first, so the search begins with the number the field
// shows then.
void Zk4PrLiDruckenFrm::suchen(int feld) {
    QString bis = Im[1]->text();
    QString von = Im[0]->text();
    BIBModul01::WertOderVorgabe(von, bis);
    Im[1]->setText(bis);
    Im[0]->setText(von);
    bool ok = false;
    qint32 satzNr = 0;
    artikelSuche(1, zk::currentProject().gPreisliste, Im[feld]->text(), ok, satzNr);
    GLTyp::PLSatz s;
    // The field changes only if an article was chosen, the list is open and its record can be
    // read. The number is padded to 14 characters, the length the field allows: one of eight
    // characters gets six more.
    if (ok && dateien_.zmp > 0 && zk::pricelist::ArtikelLesen(dateien_.zmp, satzNr, s))
        Im[feld]->setText(BIBModul01::PadRight(s.ArtNr, 14));
}

void Zk4PrLiDruckenFrm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    if (zk::pricelist::ListDialogParts::Taste(*this, e)) return;
    QDialog::keyPressEvent(e);
}

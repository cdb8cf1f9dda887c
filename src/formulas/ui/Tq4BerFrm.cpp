#include "formulas/ui/Tq4BerFrm.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/core/AppHelper.h"
#include "base/core/TextCatalogue.h"
#include "formulas/ui/Rechenraster.h"
#include "grid/core/GridCells.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridWidget.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/core/InputMaskRules.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"

Tq4BerFrm::Tq4BerFrm(QWidget* parent)
    : Rechenfenster(QStringLiteral("Tq4BerFrm"), parent), logik_(Angezeigt) {
    FreieFormel::Rechenraster::Spalten spalten;
    spalten.formelKopf = zk::Txt(7595);
    spalten.wertKopf = zk::Txt(5610);
    spalten.wertZeichen = 15;
    raster_ = new FreieFormel::Rechenraster(*this, logik_.zeilen(), spalten);
    raster_->geaendert = [this] { summeZeigen(); };
    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("L"));
    label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label_->setFrameShape(QFrame::Box);
    const QString texte[2] = {zk::Txt(39005), zk::Txt(39010)};
    for (int i = 0; i < 2; ++i) {
        cmd_[i] = new QPushButton(texte[i], this);
        cmd_[i]->setObjectName(QStringLiteral("Cmd%1").arg(i));
        cmd_[i]->setAutoDefault(false);
    }
    zk::ConnectCommand(cmd_[0], &QPushButton::clicked, this, [this] {
        ok_ = true;
        accept();
    });
    zk::ConnectCommand(cmd_[1], &QPushButton::clicked, this, [this] {
        ok_ = false;
        reject();
    });
    auto* panel = new QHBoxLayout;
    panel->addWidget(cmd_[0]);
    panel->addWidget(cmd_[1]);
    panel->addStretch();
    panel->addWidget(label_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(&raster_->grid(), 1);
    layout->addLayout(panel);
    BIBModul01::L_FormAnpassen(*this);
    raster_->zeilenHoeheAnpassen();
    label_->setMinimumWidth(zk::DialogTwips::Zoomed(1800));
    resize(zk::DialogTwips::Zoomed(7000), zk::DialogTwips::Zoomed(5500));
    laden();
}

Tq4BerFrm::~Tq4BerFrm() = default;

void Tq4BerFrm::laden() {
    if (geladen_) return;
    ok_ = false;
    Tq4BerLogik::VariablenLeeren();
    geladen_ = true;
}

void Tq4BerFrm::Let_SS(const QByteArrayList& zeilen, int anzahl) {
    logik_.Let_SS(zeilen, anzahl);
    raster_->alleZeigen();
    summeZeigen();
}

QVariant Tq4BerFrm::pErg() const { return label_->text(); }

void Tq4BerFrm::summeZeigen() {
    label_->setText(InputMaskRules::FormatZahl(logik_.summe(), QStringLiteral("#,0.00;;\\ \\")).trimmed());
}

void Tq4BerFrm::vorDemZeigen() { setWindowTitle(zk::AppHelper::FillPlaceholders(zk::Txt(39000), {frmCap_})); }

// Closing in any way takes the last edit into the lines first; the close box
// and Escape close without taking the result over.
void Tq4BerFrm::done(int r) {
    raster_->editorSchliessen();
    summeZeigen();
    if (r != QDialog::Accepted) ok_ = false;
    QDialog::done(r);
}

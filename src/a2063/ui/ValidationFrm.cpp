#include "a2063/ui/ValidationFrm.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "a2063/core/ValidationLogik.h"
#include "base/core/TextCatalogue.h"
#include "grid/ui/GridWidget.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/ElidingLabel.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"

namespace ValidationFrmDetail {

constexpr int kSpalten = 6;
// The columns' widths in characters.
constexpr double kBreiten[kSpalten] = {9, 10, 31, 12, 14, 12};

QString Beschriftung(int text) { return zk::Txt(text) + QLatin1Char(':'); }

}  // namespace ValidationFrmDetail

ValidationFrm::ValidationFrm(QWidget* parent) : QDialog(parent) {
    namespace D = ValidationFrmDetail;
    setObjectName(QStringLiteral("ValidationFrm"));
    setWindowTitle(zk::Txt(89254));
    model_.setMaxCols(D::kSpalten);
    model_.setMaxRows(0);
    const QString koepfe[D::kSpalten] = {zk::Txt(89255), zk::Txt(89256), zk::Txt(89257),
                                         zk::Txt(7370),  zk::Txt(9890),  zk::Txt(89253)};
    for (int c = 1; c <= D::kSpalten; ++c) {
        model_.setText(c, 0, koepfe[c - 1]);
        model_.setColWidth(c, D::kBreiten[c - 1]);
    }

    angaben_ = new QWidget(this);
    Kopf = new QLabel(zk::Txt(9815), angaben_);
    QFont fett = Kopf->font();
    fett.setBold(true);
    Kopf->setFont(fett);
    Datei = new zk::ElidingLabel(angaben_);
    Datei->setObjectName(QStringLiteral("Datei"));
    Datum = new QLabel(angaben_);
    Programm = new QLabel(angaben_);
    LVArt = new QLabel(angaben_);
    auto* form = new QFormLayout;
    form->addRow(new QLabel(D::Beschriftung(8425), angaben_), Datei);
    form->addRow(new QLabel(D::Beschriftung(1205), angaben_), Datum);
    form->addRow(new QLabel(D::Beschriftung(9825), angaben_), Programm);
    form->addRow(new QLabel(D::Beschriftung(390), angaben_), LVArt);
    auto* angabenLayout = new QVBoxLayout(angaben_);
    angabenLayout->setContentsMargins(0, 0, 0, 0);
    angabenLayout->addWidget(Kopf);
    angabenLayout->addLayout(form);
    angaben_->hide();

    grid_ = new zk::grid::GridWidget(this, &model_);
    grid_->setObjectName(QStringLiteral("SS"));
    Schliessen = new QPushButton(zk::Txt(35), this);
    Schliessen->setObjectName(QStringLiteral("Schliessen"));
    Schliessen->setDefault(true);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(Schliessen);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(angaben_);
    layout->addWidget(grid_, 1);
    layout->addLayout(knoepfe);
    BIBModul01::L_FormAnpassen(*this);
    grid_->setMinimumSize(zk::DialogTwips::Zoomed(11000, 3000));  // all six columns
    Datei->setMinimumWidth(zk::DialogTwips::Zoomed(5000));
    Schliessen->setMinimumSize(zk::DialogTwips::Zoomed(1200, 360));
    layout->activate();
    BIBModul01::L_FormZentrieren(*this);
    zk::ConnectCommand(Schliessen, &QPushButton::clicked, this, &QDialog::accept);
}

ValidationFrm::~ValidationFrm() {
    delete grid_;  // before the model it shows
}

void ValidationFrm::SetPhase(std::shared_ptr<zk::a2063::AbfComPhase> phase) {
    Phase = std::move(phase);
    DatentraegerZeigen();
}

void ValidationFrm::SetValidationResults(std::shared_ptr<zk::a2063::AbfComValidationResults> ergebnisse) {
    ValidationResults = std::move(ergebnisse);
    const std::vector<ValidationLogik::Zeile> zeilen = ValidationLogik::Zeilen(ValidationResults.get());
    model_.setMaxRows(static_cast<int>(zeilen.size()));
    int row = 0;
    for (const ValidationLogik::Zeile& z : zeilen) {
        ++row;
        model_.setText(1, row, z.liste);
        model_.setText(2, row, z.schwere);
        model_.setText(3, row, z.text);
        model_.setText(4, row, z.bezug);
        model_.setText(5, row, z.zusatz);
        model_.setText(6, row, z.stelle);
    }
}

void ValidationFrm::DatentraegerZeigen() {
    const std::optional<ValidationLogik::Datentraeger> d = ValidationLogik::DatentraegerAngaben(Phase.get());
    angaben_->setVisible(d.has_value());
    if (!d) return;
    Datei->setText(d->dateiname);
    Datum->setText(d->datum);
    Programm->setText(d->programm);
    LVArt->setText(d->lvArt);
    if (layout()) layout()->activate();
}

/*
 * Shows a read-only-by-row-order list in a dialog: the form owns the grid model, and a grid widget
 * displays it. The constructor sets up four captioned columns with no data rows, and each later
 * call of SetLueckenErrorRow adds its row at the end. OK closes the dialog through accept.
 */
#include "docprint/ui/Zk4LueckenFehlerFrm.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/core/TextCatalogue.h"
#include "grid/ui/GridWidget.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"

namespace Zk4LueckenFehlerFrmDetail {

constexpr int kSpalten = 4;
// The columns' captions and widths in characters.
const char* const kKoepfe[kSpalten] = {"Nummer", "Artikelnummer", "Bezeichnung", "Zeilen- nummer"};
constexpr double kBreiten[kSpalten] = {13, 17, 48, 16};

}  // namespace Zk4LueckenFehlerFrmDetail

Zk4LueckenFehlerFrm::Zk4LueckenFehlerFrm(QWidget* parent) : QDialog(parent) {
    namespace D = Zk4LueckenFehlerFrmDetail;
    setObjectName(QStringLiteral("Zk4LueckenFehlerFrm"));
    setWindowTitle(QStringLiteral("Lückenfehler"));
    model_.setMaxCols(D::kSpalten);
    model_.setMaxRows(0);
    // Grid columns count from 1 and the arrays from 0, so column 4 takes kKoepfe[3] and width 16;
    // row 0 holds the captions.
    for (int c = 1; c <= D::kSpalten; ++c) {
        model_.setText(c, 0, QString::fromUtf8(D::kKoepfe[c - 1]));
        model_.setColWidth(c, D::kBreiten[c - 1]);
    }
    grid_ = new zk::grid::GridWidget(this, &model_);
    grid_->setObjectName(QStringLiteral("SS"));
    ok_ = new QPushButton(zk::Txt(820), this);
    ok_->setObjectName(QStringLiteral("Ok"));
    ok_->setDefault(true);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(ok_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_, 1);
    layout->addLayout(knoepfe);
    BIBModul01::L_FormAnpassen(*this);
    grid_->setMinimumSize(zk::DialogTwips::Zoomed(11000, 3000));  // all four columns
    ok_->setMinimumSize(zk::DialogTwips::Zoomed(1200, 360));
    layout->activate();
    BIBModul01::L_FormZentrieren(*this);
    zk::ConnectCommand(ok_, &QPushButton::clicked, this, &QDialog::accept);
}

Zk4LueckenFehlerFrm::~Zk4LueckenFehlerFrm() {
    // Members are destroyed before QWidget deletes its children, so without this the grid would
    // briefly outlive model_. Deleting a child also takes it off the parent's list, so it is not
    // deleted twice.
    delete grid_;  // before the model it shows
}

void Zk4LueckenFehlerFrm::SetLueckenErrorRow(const QString& nummer, const QString& artikelNr,
                                             const QString& bezeichnung, qint32 zeile) {
    // The caption row is not counted: with maxRows() at 0 the first entry goes to row 1. The model
    // is enlarged before the cells are written.
    const int row = model_.maxRows() + 1;
    model_.setMaxRows(row);
    model_.setText(1, row, nummer);
    model_.setText(2, row, artikelNr);
    model_.setText(3, row, bezeichnung);
    model_.setText(4, row, QString::number(zeile));
}

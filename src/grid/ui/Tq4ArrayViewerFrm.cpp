#include "grid/ui/Tq4ArrayViewerFrm.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "grid/ui/GridWidget.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/WindowHelp.h"

namespace Tq4ArrayViewerFrmDetail {
int Px(double twips) { return static_cast<int>(std::lround(twips / zk::grid::kTwipsPerPixel)); }
}  // namespace Tq4ArrayViewerFrmDetail

Tq4ArrayViewerFrm::Tq4ArrayViewerFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Tq4ArrayViewerFrm"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    grid_ = new zk::grid::GridWidget(this, &logik_.grid());
    grid_->setObjectName(QStringLiteral("SS"));
    grid_->setFrameShape(QFrame::NoFrame);
    grid_->installEventFilter(this);
    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("L"));
    label_->setFrameShape(QFrame::Box);
    const QString texte[3] = {zk::Txt(820), zk::Txt(815), zk::Txt(14920)};
    const int breiten[3] = {975, 975, 1275};
    for (int i = 0; i < 3; ++i) {
        cmd_[i] = new QPushButton(texte[i], this);
        cmd_[i]->setObjectName(QStringLiteral("Cmd%1").arg(i));
        cmd_[i]->setAutoDefault(false);
    }
    cmd_[2]->hide();
    cmd_[0]->setDefault(true);  // Enter confirms, in the list as well
    auto* panel = new QHBoxLayout;
    panel->setContentsMargins(4, 2, 4, 2);
    panel->addWidget(label_);
    panel->addStretch();
    panel->addWidget(cmd_[2]);
    panel->addSpacing(8);
    panel->addWidget(cmd_[0]);
    panel->addWidget(cmd_[1]);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(grid_);
    layout->addLayout(panel);

    BIBModul01::L_FormAnpassen(*this);
    // The designed sizes are the least room, at the window's zoom.
    label_->setMinimumSize(zk::DialogTwips::Zoomed(1515, 240));
    for (int i = 0; i < 3; ++i) cmd_[i]->setMinimumSize(zk::DialogTwips::Zoomed(breiten[i], 285));

    zk::ConnectCommand(cmd_[0], &QPushButton::clicked, this, [this] { ende(true); });
    zk::ConnectCommand(cmd_[1], &QPushButton::clicked, this, [this] { ende(false); });
    zk::ConnectCommand(cmd_[2], &QPushButton::clicked, this, [this] {
        logik_.allesAnzeigen();
        zeigen();
        grid_->setFocus();
    });
    connect(grid_, &zk::grid::GridWidget::cellDoubleClicked, this, [this] { ende(true); });
    connect(grid_, &zk::grid::GridWidget::headerClicked, this, [this](int col) { logik_.kopfKlick(col); });
}

Tq4ArrayViewerFrm::~Tq4ArrayViewerFrm() {
    delete grid_;  // before the model it shows
}

void Tq4ArrayViewerFrm::Init(qint16 aktion, const QString& caption, const zk::grid::WerteFeld& werte) {
    using Tq4ArrayViewerFrmDetail::Px;
    logik_.Init(aktion, caption, werte);
    setWindowTitle(logik_.caption());
    resize(Px(logik_.windowWidth()), Px(logik_.windowHeight()));
    grid_->setMinimumHeight(Px(logik_.gridHeight()));
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    BIBModul01::L_FormZentrieren(*this);
    zeigen();
}

void Tq4ArrayViewerFrm::zeigen() {
    label_->setText(logik_.label());
    cmd_[2]->setVisible(logik_.allesAnzeigenSichtbar());
}

void Tq4ArrayViewerFrm::ende(bool ok) {
    if (ok)
        logik_.bestaetigen();
    else
        logik_.abbrechen();
    setProperty("zkResult", ok ? 1 : 0);
    if (ok)
        accept();
    else
        reject();
}

bool Tq4ArrayViewerFrm::eventFilter(QObject* watched, QEvent* event) {
    if (watched != grid_) return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        switch (k->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter: ende(true); return true;
            case Qt::Key_Escape: return true;  // takes effect when released
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
                logik_.navigationsTaste();
                zeigen();
                return false;
            case Qt::Key_F3:
                logik_.filtern();
                zeigen();
                return true;
            default: break;
        }
        const QString t = k->text();
        if (t.size() == 1 && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            logik_.zeichen(t.at(0).unicode());
            zeigen();
            return true;
        }
    } else if (event->type() == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Escape && !k->isAutoRepeat()) {
            ende(false);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Tq4ArrayViewerFrm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) return;  // handled on release over the grid
    if (e->key() == Qt::Key_F1) {
        zk::WindowHelp::current().show(objectName(), 0);
        return;
    }
    QDialog::keyPressEvent(e);
}

void Tq4ArrayViewerFrm::closeEvent(QCloseEvent* e) {
    logik_.abbrechen();
    QDialog::closeEvent(e);
}

namespace FreieFormel {

void ArrayViewerZeigen(qint16 aktion, const QString& caption, const zk::grid::WerteFeld& werte,
                       qint32& elemNr, qint16& ok) {
    Tq4ArrayViewerFrm frm;
    frm.setPElemNr(elemNr);
    frm.Init(aktion, caption, werte);
    zk::Interaction::current().runWindow(frm);
    elemNr = frm.pElemNr();
    ok = frm.pOk();
}

}  // namespace FreieFormel

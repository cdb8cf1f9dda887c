/*
 * Turns each line of a section into a labelled combo box and passes a changed choice straight to
 * ADRZuOrdLogik, so the logic object holds the current state and the widgets are not read again at
 * the end. Closing only settles okFlag_, from which pZuo() gets the numbers to return.
 */
#include "addresseditor/ui/ADRZuOrdFrm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/core/TextCatalogue.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"

ADRZuOrdFrm::ADRZuOrdFrm(QList<ADRZuordnung::ZuordZeile> zeilen, const std::array<qint16, 11>& pZuo,
                         QWidget* parent)
    : QDialog(parent), logik_(std::make_unique<ADRZuOrdLogik>(std::move(zeilen), pZuo)) {
    setObjectName(QStringLiteral("ADRZuOrdFrm"));
    setWindowTitle(zk::Txt(9540));
    auto* panel = new QFormLayout;
    panel->setObjectName(QStringLiteral("SmartUI"));
    for (int i = 1; i <= logik_->Zeilen().size(); ++i) {
        const ADRZuordnung::ZuordZeile& z = logik_->Zeilen().at(i - 1);
        auto* c = new QComboBox(this);
        c->setObjectName(QStringLiteral("Zeile(%1)").arg(i));
        c->addItem(QString());
        c->addItems(z.choices);
        c->setCurrentText(logik_->Wert(i));
        // An empty value stands for no choice and selects the blank entry added first.
        if (logik_->Wert(i).isEmpty()) c->setCurrentIndex(0);
        // Connected after the presetting, so filling the box does not write back into logik_; i is
        // captured by value because the slot outlives the loop.
        connect(c, &QComboBox::currentTextChanged, this,
                [this, i](const QString& t) { logik_->WertSetzen(i, t); });
        panel->addRow(z.caption, c);
        Zeilen << c;
    }
    Cmd[0] = new QPushButton(zk::Txt(820), this);
    Cmd[1] = new QPushButton(zk::Txt(815), this);
    Cmd[0]->setObjectName(QStringLiteral("Cmd(0)"));
    Cmd[1]->setObjectName(QStringLiteral("Cmd(1)"));
    Cmd[0]->setDefault(true);
    zk::ConnectCommand(Cmd[0], &QPushButton::clicked, this, [this] {
        okFlag_ = true;
        accept();
    });
    zk::ConnectCommand(Cmd[1], &QPushButton::clicked, this, &QDialog::reject);
    auto* knoepfe = new QVBoxLayout;
    knoepfe->addWidget(Cmd[0]);
    knoepfe->addWidget(Cmd[1]);
    knoepfe->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(panel, 1);
    layout->addLayout(knoepfe);
    BIBModul01::L_FormAnpassen(*this);
    layout->activate();
    BIBModul01::L_FormZentrieren(*this);
    if (!Zeilen.isEmpty()) Zeilen.first()->setFocus();
}

ADRZuOrdFrm::~ADRZuOrdFrm() = default;

void ADRZuOrdFrm::keyPressEvent(QKeyEvent* event) {
    // QDialog itself would reject on Escape, so the key is caught before it gets there.
    if (event->key() == Qt::Key_Escape) {
        okFlag_ = true;  // Escape takes the choices over, as OK does
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

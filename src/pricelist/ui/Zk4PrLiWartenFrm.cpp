/*
 * Collects the parameters of one price-maintenance run. Five lines of operator, factor and kind
 * are built in one loop: the first four for the conversion, the fifth for the transfer between two
 * columns, and the two radio buttons decide which group is enabled. Form_Open presets the
 * controls, clears Ok and runs the window; OK sets Ok to 1 or 2, and ergebnis() then reads all
 * controls into a PreisWartung. The caller must look at its ok value before using the rest.
 */
#include "pricelist/ui/Zk4PrLiWartenFrm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/core/CurrentProject.h"
#include "base/core/TextCatalogue.h"
#include "base/core/ValueUtil.h"
#include "base/platform/Interaction.h"
#include "pricelist/ui/PreislisteFenster.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/MaskedLineEdit.h"

Zk4PrLiWartenFrm::Zk4PrLiWartenFrm(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Zk4PrLiWartenFrm"));
    setWindowTitle(zk::Txt(93467));
    for (int i = 0; i < 2; ++i) {
        Opt[static_cast<size_t>(i)] = new QRadioButton(zk::Txt(93468 + i), this);
        Opt[static_cast<size_t>(i)]->setObjectName(QStringLiteral("Opt_%1").arg(i));
        // Connected before the two group boxes exist, which artGewaehlt dereferences. No button
        // may therefore be checked until both are created; the first check happens in Form_Load.
        connect(Opt[static_cast<size_t>(i)], &QRadioButton::toggled, this, &Zk4PrLiWartenFrm::artGewaehlt);
    }
    FraUmr = new QGroupBox(this);
    FraUmr->setObjectName(QStringLiteral("FraUmr"));
    FraUeb = new QGroupBox(this);
    FraUeb->setObjectName(QStringLiteral("FraUeb"));
    auto* umr = new QGridLayout(FraUmr);
    auto* ueb = new QGridLayout(FraUeb);
    for (int i = 0; i < 5; ++i) {
        const auto n = static_cast<size_t>(i);
        QWidget* rahmen = i < 4 ? static_cast<QWidget*>(FraUmr) : FraUeb;
        CboOp[n] = new QComboBox(rahmen);
        CboOp[n]->setObjectName(QStringLiteral("CboOp_%1").arg(i));
        CboOp[n]->addItems({QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("*")});
        TxtFak[n] = new zk::MaskedLineEdit(rahmen);
        TxtFak[n]->setObjectName(QStringLiteral("TxtFak_%1").arg(i));
        TxtFak[n]->setAlignment(Qt::AlignRight);
        TxtFak[n]->keyDownHandler = [this](qint16& key, qint16& shift) {
            if (key == 13 && shift == 0) {  // Enter moves on
                key = 0;
                focusNextChild();
            }
        };
        CboKen[n] = new QComboBox(rahmen);
        CboKen[n]->setObjectName(QStringLiteral("CboKen_%1").arg(i));
        // The kind is hidden for a multiplication but keeps its selection, and ergebnis() still
        // reports it.
        connect(CboOp[n], &QComboBox::currentTextChanged, this,
                [this, n](const QString& op) { CboKen[n]->setVisible(op != u"*"); });
        auto* zeile = i < 4 ? umr : ueb;
        const int r = i < 4 ? i : 1;
        zeile->addWidget(new QLabel(zk::Txt(i < 4 ? 93470 + i : 93477), rahmen), r, 0);
        zeile->addWidget(CboOp[n], r, i < 4 ? 1 : 1);
        zeile->addWidget(TxtFak[n], r, 2);
        zeile->addWidget(CboKen[n], r, 3);
    }
    CboVon = new QComboBox(FraUeb);
    CboVon->setObjectName(QStringLiteral("CboVon"));
    CboNach = new QComboBox(FraUeb);
    CboNach->setObjectName(QStringLiteral("CboNach"));
    // The position in these lists, 0 to 3, is what ergebnis() returns as von and nach, so the
    // order of the entries is part of the result.
    for (QComboBox* c : {CboVon, CboNach})
        c->addItems({zk::Txt(93470), zk::Txt(93471), zk::Txt(93472), zk::Txt(93474)});
    auto* wahl = new QHBoxLayout;
    wahl->addWidget(new QLabel(zk::Txt(93475), FraUeb));
    wahl->addWidget(CboVon, 1);
    wahl->addWidget(new QLabel(QStringLiteral("-->"), FraUeb));
    wahl->addWidget(new QLabel(zk::Txt(93476), FraUeb));
    wahl->addWidget(CboNach, 1);
    ueb->addLayout(wahl, 0, 0, 1, 4);

    CmdOk = new QPushButton(zk::Txt(820), this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdAbbrechen = new QPushButton(zk::Txt(815), this);
    CmdAbbrechen->setObjectName(QStringLiteral("CmdAbbrechen"));
    // Auto-default buttons take over the default role when they get the focus; switched off, OK
    // remains the default.
    for (QPushButton* b : {CmdOk, CmdAbbrechen}) b->setAutoDefault(false);
    CmdOk->setDefault(true);  // Enter confirms, except in a factor field, where it moves on
    zk::ConnectCommand(CmdOk, &QPushButton::clicked, this, [this] {
        Ok = Opt[1]->isChecked() ? 2 : 1;
        accept();
    });
    zk::ConnectCommand(CmdAbbrechen, &QPushButton::clicked, this, [this] {
        Ok = 0;
        reject();
    });

    auto* l = new QVBoxLayout(this);
    l->addWidget(Opt[0]);
    l->addWidget(FraUmr);
    l->addWidget(Opt[1]);
    l->addWidget(FraUeb);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(CmdOk);
    knoepfe->addWidget(CmdAbbrechen);
    l->addLayout(knoepfe);
    l->setSizeConstraint(QLayout::SetFixedSize);
    // Fills the lists before the window is adapted and measured. Form_Open calls it again, because
    // the caller can set WaehrPrLi only after construction.
    Form_Load();
    BIBModul01::L_FormAnpassen(*this);
    // Makes the layout settle its final size now, so that centring works with the right measures.
    l->activate();
    BIBModul01::L_FormZentrieren(*this);
}

void Zk4PrLiWartenFrm::Form_Load() {
    // A list without a currency code is offered EUR as the second kind.
    const QString waehrung = WaehrPrLi.isEmpty() ? QStringLiteral("EUR") : WaehrPrLi;
    const QString format = Zk4PrLiWartenLogik::FaktorFormat(zk::currentProject().gPrLiNk);
    for (size_t i = 0; i < 5; ++i) {
        CboOp[i]->setCurrentIndex(0);
        CboKen[i]->clear();
        CboKen[i]->addItems({QStringLiteral("%"), waehrung});
        CboKen[i]->setCurrentIndex(0);
        // Set explicitly, because an operator that already stands on "+" sends no change signal
        // that would bring a hidden box back.
        CboKen[i]->setVisible(true);
        TxtFak[i]->setTag(format);
    }
    CboVon->setCurrentIndex(1);
    CboNach->setCurrentIndex(2);
    Opt[0]->setChecked(true);
    // Needed when Opt[0] was already checked: setChecked then emits no toggled signal.
    artGewaehlt();
}

void Zk4PrLiWartenFrm::Form_Open() {
    Form_Load();
    // Any end of the dialog that does not go through OK, such as the close box, thus counts as
    // cancelled.
    Ok = 0;
    zk::Interaction::current().runWindow(*this);
}

void Zk4PrLiWartenFrm::artGewaehlt() {
    FraUmr->setEnabled(Opt[0]->isChecked());
    FraUeb->setEnabled(Opt[1]->isChecked());
}

// Reads all five lines whichever kind of run was chosen; w.ok tells the receiver which of them
// count.
PreisWartung Zk4PrLiWartenFrm::ergebnis() const {
    PreisWartung w;
    w.ok = Ok;
    for (size_t i = 0; i < 5; ++i) {
        w.op[i] = CboOp[i]->currentText();
        QString text = TxtFak[i]->text();
        w.fak[i] = BIBModul01::FeldKompakt(u'D', text).toDouble();
        w.ken[i] = CboKen[i]->currentText();
    }
    w.von = CboVon->currentIndex();
    w.nach = CboNach->currentIndex();
    return w;
}

void Zk4PrLiWartenFrm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier) {
        PreislisteFenster::HilfeZeigen(objectName());
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        Ok = 0;
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

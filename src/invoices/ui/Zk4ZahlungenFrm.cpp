/*
 * Builds and runs the modal window for the payment data of one invoice. The constructor copies the
 * given state into zahlung_, creates the controls and fills them from ZahlungenLogik::Zeigen;
 * after that, a change of the amount or of the discount tick recomputes the open amount. ok()
 * gathers the controls into a ZahlungenMaske and lets ZahlungenLogik::Nehmen turn it into the new
 * zahlung_. A caller runs ausfuehren() and takes zahlung() when it returned true.
 */
#include "invoices/ui/Zk4ZahlungenFrm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/dialogs/DatumSucheFrm.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/ControlHelpers.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace Zk4ZahlungenFrmDetail {

QLabel* WertLabel(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFrameShape(QFrame::StyledPanel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(zk::DialogTwips::Zoomed(1500));
    return l;
}

// The tag decides the pattern, so it is set before the test on it. A box tagged "d" gets the date
// pattern, whose ten characters (20.03.2026) match the laenge of 10 passed for the date boxes.
zk::MaskedLineEdit* Box(QWidget* parent, const char* name, const char* code, int laenge) {
    auto* box = new zk::MaskedLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setTag(QString::fromLatin1(code));
    box->setModus(QStringLiteral("M"));
    box->setFillChar(u'_');
    box->setMaxLength(laenge);
    if (box->tag() == u"d") box->setInputPattern(QStringLiteral("%%.%%.%%%%"));
    box->setMinimumWidth(zk::DialogTwips::Zoomed(1500));
    return box;
}

}  // namespace Zk4ZahlungenFrmDetail

Zk4ZahlungenFrm::Zk4ZahlungenFrm(QWidget* parent)
    : Zk4ZahlungenFrm(RechnungsZahlung{}, false, false, parent) {}

Zk4ZahlungenFrm::Zk4ZahlungenFrm(const RechnungsZahlung& zahlung, bool stornoFest, bool nurLesen,
                                 QWidget* parent)
    : QDialog(parent), zahlung_(zahlung), stornoFest_(stornoFest), nurLesen_(nurLesen) {
    setObjectName(QStringLiteral("Zk4ZahlungenFrm"));
    setWindowTitle(QStringLiteral("Zahlungen"));
    setModal(true);
    aufbauen();
    BIBModul01::L_FormAnpassen(*this);
    zeigen();
}

void Zk4ZahlungenFrm::aufbauen() {
    namespace D = Zk4ZahlungenFrmDetail;
    LRBet = D::WertLabel(this, "LRBet");
    LOffen = D::WertLabel(this, "LOffen");
    EZBet = D::Box(this, "EZBet", "#,0.00;-#,0.00;\\ \\", 14);
    EPDat = D::Box(this, "EPDat", "d", 10);
    EIDat = D::Box(this, "EIDat", "d", 10);
    CmdIDat = new QToolButton(this);
    CmdIDat->setObjectName(QStringLiteral("CmdIDat"));
    CmdIDat->setText(QStringLiteral("..."));
    CmdIDat->setToolTip(QStringLiteral("Datum suchen"));
    // Reached with Tab but not focused by a mouse click, so a click leaves the focus where it was
    // until datumSuchen() puts it on EIDat.
    CmdIDat->setFocusPolicy(Qt::TabFocus);
    zk::ConnectCommand(CmdIDat, &QToolButton::clicked, this, [this] { datumSuchen(); });
    ChkSkonto = new QCheckBox(QStringLiteral("offener Betrag ist Skonto/Rabatt"), this);
    ChkSkonto->setObjectName(QStringLiteral("ChkSkonto"));
    ChkStorno = new QCheckBox(QStringLiteral("&Storniert"), this);
    ChkStorno->setObjectName(QStringLiteral("ChkStorno"));
    Cmd[0] = new QPushButton(zk::Txt(820), this);
    Cmd[1] = new QPushButton(zk::Txt(815), this);
    for (int i = 0; i < 2; ++i) Cmd[size_t(i)]->setObjectName(QStringLiteral("Cmd_%1").arg(i));
    Cmd[0]->setDefault(true);
    zk::ConnectCommand(Cmd[0], &QPushButton::clicked, this, [this] { ok(); });
    zk::ConnectCommand(Cmd[1], &QPushButton::clicked, this, &QDialog::reject);
    // zeigen() sets these controls too, so offenZeigen() can already run while the window is being
    // filled and needs zahlung_ set by then.
    connect(EZBet, &QLineEdit::textChanged, this, [this] { offenZeigen(); });
    connect(ChkSkonto, &QCheckBox::toggled, this, [this] { offenZeigen(); });

    auto* g = new QGridLayout(this);
    g->setSizeConstraint(QLayout::SetFixedSize);
    int r = 0;
    // r is captured by reference: each call fills one row and moves r on, so the order of the
    // calls is the order on screen, and the tick boxes continue at row 5.
    const auto zeile = [&](const char* text, QWidget* w, QWidget* daneben = nullptr) {
        g->addWidget(new QLabel(QString::fromUtf8(text), this), r, 0);
        g->addWidget(w, r, 1);
        if (daneben) g->addWidget(daneben, r, 2);
        ++r;
    };
    zeile("Rechnungsbetrag", LRBet);
    zeile("offener Betrag", LOffen);
    zeile("Zahlungsbetrag", EZBet);
    zeile("Planzahl-Datum", EPDat);
    zeile("Istzahl-Datum", EIDat, CmdIDat);
    g->addWidget(ChkSkonto, r++, 0, 1, 3);
    g->addWidget(ChkStorno, r++, 0, 1, 3);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(Cmd[0]);
    knoepfe->addWidget(Cmd[1]);
    g->addLayout(knoepfe, r, 0, 1, 3);
    for (QWidget* w :
         {static_cast<QWidget*>(EZBet), static_cast<QWidget*>(EPDat), static_cast<QWidget*>(EIDat)})
        w->installEventFilter(this);
}

void Zk4ZahlungenFrm::zeigen() {
    const ZahlungenMaske m = ZahlungenLogik::Zeigen(zahlung_);
    LRBet->setText(m.RBet);
    EZBet->setBoxText(m.ZBet);
    EPDat->setBoxText(m.PDat);
    EIDat->setBoxText(m.IDat);
    ChkSkonto->setChecked(m.Skonto);
    ChkStorno->setChecked(m.Storniert);
    // Written last, because setting the amount and the tick above may have run offenZeigen() with
    // the controls only half filled.
    LOffen->setText(m.Offen);
    for (zk::MaskedLineEdit* box : {EZBet, EPDat, EIDat}) box->setLocked(nurLesen_);
    for (QWidget* w : std::initializer_list<QWidget*>{CmdIDat, ChkSkonto}) w->setEnabled(!nurLesen_);
    // A saved cancellation under the invoicing law stays.
    ChkStorno->setEnabled(!nurLesen_ && !(stornoFest_ && zahlung_.storniert()));
}

// The mask gets just the two inputs the user can change here; the invoice amount comes from
// zahlung_, not from the text of LRBet. With 1.200,00 invoiced and 50,00 typed the label reads
// 1.150,00.
void Zk4ZahlungenFrm::offenZeigen() {
    ZahlungenMaske m;
    m.ZBet = EZBet->boxText();
    m.Skonto = ChkSkonto->isChecked();
    LOffen->setText(ZahlungenLogik::OffenText(m, zahlung_.RBet));
}

void Zk4ZahlungenFrm::datumSuchen() {
    // The button is disabled in a read-only window, but F2 still arrives through the event filter,
    // so the check is needed here.
    if (nurLesen_) return;
    // Kind 2 at the box: the picker opens to the left of the field.
    qint32 x = -1, y = -1;
    const QString datum = Call02Bas::DatumSuchen(EIDat->boxText(), EIDat, 2, x, y);
    if (!datum.isEmpty()) EIDat->setBoxText(datum);
    BIBModul01::SetFocusSafe(EIDat);
}

void Zk4ZahlungenFrm::ok() {
    // A read-only window closes with accept() as well, but leaves zahlung_ and genommen_
    // untouched.
    if (!nurLesen_) {
        ZahlungenMaske m;
        m.ZBet = EZBet->boxText();
        m.PDat = EPDat->boxText();
        m.IDat = EIDat->boxText();
        m.Skonto = ChkSkonto->isChecked();
        m.Storniert = ChkStorno->isChecked();
        zahlung_ = ZahlungenLogik::Nehmen(m, zahlung_, stornoFest_);
        genommen_ = true;
    }
    accept();
}

bool Zk4ZahlungenFrm::ausfuehren() {
    // Cleared for each run, or a cancelled second run would still report the Ok of the first.
    genommen_ = false;
    (void)zk::Interaction::current().runWindow(*this);
    // genommen_ decides rather than the dialog result, which is Accepted for a read-only window
    // too.
    return genommen_;
}

bool Zk4ZahlungenFrm::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress && watched == EIDat) {
        const auto& k = *static_cast<QKeyEvent*>(e);
        // F2 with a modifier such as Shift goes on to the base class; plain F2 ends here and does
        // not reach the box.
        if (k.key() == Qt::Key_F2 && k.modifiers() == Qt::NoModifier) {
            datumSuchen();
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

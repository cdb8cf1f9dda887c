/*
 * Builds the widgets once in the constructor, then copies values in two directions: setClass fills
 * the fields from the object, and speichern, called from done(), writes them back. In between, the
 * two choosers change only the labels, so the object keeps its old values until the dialog closes.
 * setClass has to come before the dialog is run, since without an object nothing is filled or
 * stored. The widget arrays count from 0, the object's lists from 1.
 */
#include "pricelist/ui/frmZk4PreisGrLa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/core/TextCatalogue.h"
#include "base/core/ValueUtil.h"
#include "base/platform/Interaction.h"
#include "grid/ui/ToolbarBuilder.h"
#include "grid/ui/Tq4ArrayViewerFrm.h"
#include "pricelist/core/clsZk4PreisGrLa.h"
#include "pricelist/ui/PreislisteBefehle.h"
#include "pricelist/ui/PreislisteFenster.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/core/InputMaskRules.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace frmZk4PreisGrLaDetail {

// Serves both as the tag of the surcharge fields and as the format setClass writes their values
// with, so the shown text and the field's own format stay the same.
const QString kProzent = QStringLiteral("#,0.00;;\\ \\");

// The width is given in twips and scaled by the dialog zoom; as a minimum it lets a longer text
// widen the label. The index goes into the object name, as in LAnbot_0.
QLabel* Feld(QWidget* parent, const QString& name, int i, int breite) {
    auto* l = new QLabel(parent);
    l->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(zk::DialogTwips::Zoomed(breite));
    return l;
}

}  // namespace frmZk4PreisGrLaDetail

frmZk4PreisGrLa::frmZk4PreisGrLa(QWidget* parent) : QDialog(parent) {
    namespace D = frmZk4PreisGrLaDetail;
    // The name is also what F1 hands to HilfeZeigen, so renaming the dialog changes the help
    // request.
    setObjectName(QStringLiteral("frmZk4PreisGrLa"));
    setWindowTitle(QStringLiteral("Preisgrundlagen"));

    auto* anbot = new QGroupBox(QStringLiteral("Anbot"), this);
    auto* ag = new QGridLayout(anbot);
    const std::array<QString, 3> anbotTexte{QStringLiteral("Nummer"), QStringLiteral("Titel"),
                                            QStringLiteral("Kundennummer")};
    const std::array<int, 3> anbotBreiten{1500, 4500, 1500};
    for (int i = 0; i < 3; ++i) {
        ag->addWidget(new QLabel(anbotTexte[i], anbot), 0, i);
        LAnbot[i] = D::Feld(anbot, QStringLiteral("LAnbot"), i, anbotBreiten[i]);
        ag->addWidget(LAnbot[i], 1, i);
    }
    CmdAuswaehlen = new QPushButton(QStringLiteral("&Auswählen"), anbot);
    CmdAuswaehlen->setObjectName(QStringLiteral("CmdAuswaehlen"));
    // In a QDialog a push button is autoDefault unless told otherwise and would take over Enter
    // from CmdOk once it has the focus.
    CmdAuswaehlen->setAutoDefault(false);
    ag->addWidget(CmdAuswaehlen, 1, 3);
    zk::ConnectCommand(CmdAuswaehlen, &QPushButton::clicked, this, [this] { anbotWaehlen(); });

    auto* listen = new QGroupBox(QStringLiteral("Preislisten"), this);
    auto* lg = new QGridLayout(listen);
    lg->addWidget(new QLabel(QStringLiteral("Name"), listen), 0, 0);
    lg->addWidget(new QLabel(QStringLiteral("Zuschläge in % auf"), listen), 0, 2, 1, 2, Qt::AlignHCenter);
    lg->addWidget(new QLabel(QStringLiteral("Lohn"), listen), 1, 2);
    lg->addWidget(new QLabel(QStringLiteral("Sonstiges"), listen), 1, 3);
    lg->addWidget(new QLabel(QStringLiteral("Rundung"), listen), 1, 4);
    lg->addWidget(new QLabel(QStringLiteral("Rabatte berücksichtigen"), listen), 1, 5);
    for (int i = 0; i < 3; ++i) {
        // Rows 0 and 1 hold the headings, so list 0 sits in row 2 and list 2 in row 4.
        const int z = i + 2;
        LListe[i] = D::Feld(listen, QStringLiteral("LListe"), i, 4000);
        CmdListe[i] = new QToolButton(listen);
        CmdListe[i]->setObjectName(QStringLiteral("CmdListe_%1").arg(i));
        if (const auto& bild = zk::grid::ToolbarPictureSourceSlot::get().picture)
            CmdListe[i]->setIcon(bild(2));
        // Covers both a missing picture source and a source that gives an empty icon; the button
        // is never blank.
        if (CmdListe[i]->icon().isNull()) CmdListe[i]->setText(QStringLiteral("..."));
        // The index is captured by value, so each button keeps the number of its own list after
        // the loop has moved on.
        zk::ConnectCommand(CmdListe[i], &QToolButton::clicked, this, [this, i] { listeWaehlen(i); });
        // The loop runs over the addresses of the two array slots, because the new widgets must
        // land in the members and not in copies of the pointers.
        for (auto* e : {&EZuLo[i], &EZuSo[i]}) {
            *e = new zk::MaskedLineEdit(listen);
            (*e)->setTag(D::kProzent);
            (*e)->setProzent(true);
            (*e)->setAlignment(Qt::AlignRight);
            (*e)->setMinimumWidth(zk::DialogTwips::Zoomed(900));
            (*e)->installEventFilter(this);
        }
        EZuLo[i]->setObjectName(QStringLiteral("EZuLo_%1").arg(i));
        EZuSo[i]->setObjectName(QStringLiteral("EZuSo_%1").arg(i));
        CRundung[i] = new QComboBox(listen);
        CRundung[i]->setObjectName(QStringLiteral("CRundung_%1").arg(i));
        // The item index is itself the stored rounding value 0 to 3; setClass and speichern
        // convert between them without a table, so the order of the items must not change.
        for (qint16 m = 0; m <= 3; ++m) CRundung[i]->addItem(clsZk4PreisGrLa::RundungsText(m));
        ChkRab[i] = new QCheckBox(listen);
        ChkRab[i]->setObjectName(QStringLiteral("ChkRab_%1").arg(i));
        lg->addWidget(LListe[i], z, 0);
        lg->addWidget(CmdListe[i], z, 1);
        lg->addWidget(EZuLo[i], z, 2);
        lg->addWidget(EZuSo[i], z, 3);
        lg->addWidget(CRundung[i], z, 4);
        lg->addWidget(ChkRab[i], z, 5, Qt::AlignHCenter);
    }
    lg->setColumnStretch(0, 1);

    CmdOk = new QPushButton(zk::Txt(820), this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdOk->setAutoDefault(false);
    CmdOk->setDefault(true);  // Enter confirms; in a value field it moves on
    // accept() ends in the virtual done(), which is where the values are stored; no separate save
    // is needed here.
    zk::ConnectCommand(CmdOk, &QPushButton::clicked, this, &QDialog::accept);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(CmdOk);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(anbot);
    haupt->addWidget(listen);
    haupt->addLayout(knoepfe);
    haupt->setSizeConstraint(QLayout::SetFixedSize);
    BIBModul01::L_FormAnpassen(*this);
    // Forces the layout to settle now, so that the centring below works with the final fixed size.
    haupt->activate();
    BIBModul01::L_FormZentrieren(*this);
}

void frmZk4PreisGrLa::setClass(clsZk4PreisGrLa* objekt) {
    namespace D = frmZk4PreisGrLaDetail;
    objekt_ = objekt;
    // With null the fields keep what they showed before, and closing the dialog stores nothing.
    if (!objekt_) return;
    LAnbot[0]->setText(objekt_->pAnbotNr);
    LAnbot[1]->setText(objekt_->pAnbotTit);
    LAnbot[2]->setText(objekt_->pAnbotKdNr);
    for (int i = 0; i < 3; ++i) {
        LListe[i]->setText(objekt_->pZMPNam(i + 1));
        EZuLo[i]->setText(InputMaskRules::FormatZahl(objekt_->pZuLo(i + 1), D::kProzent));
        EZuSo[i]->setText(InputMaskRules::FormatZahl(objekt_->pZuSo(i + 1), D::kProzent));
        // A value outside 0 to 3 is drawn to the nearer end, so a 7 shows as item 3, and 3 is what
        // speichern writes back.
        CRundung[i]->setCurrentIndex(qBound(0, static_cast<int>(objekt_->pRundung(i + 1)), 3));
        // Only -1 counts as yes; speichern writes the same pair, -1 and 0.
        ChkRab[i]->setChecked(objekt_->pRabJN(i + 1) == -1);
    }
}

void frmZk4PreisGrLa::anbotWaehlen() {
    const QList<clsZk4PreisGrLa::AnbotWahl> anbote = clsZk4PreisGrLa::Anbote();
    if (anbote.isEmpty()) {
        zk::MsgBox(QStringLiteral("Es sind noch keine Angebote zum Übernehmen vorhanden."),
                   zk::MsgStyle::vbCritical, QStringLiteral("Fehler"));
        return;
    }
    zk::grid::WerteFeld werte;
    // The viewer's columns are number, customer, title, while LAnbot has the title before the
    // customer.
    for (const auto& a : anbote) werte.zeilen.push_back({a.nr, a.kdNr, a.tit});
    // The viewer changes both variables: the row counts from 1, and ok stays 0 unless a choice is
    // confirmed.
    qint32 zeile = 1;
    qint16 ok = 0;
    FreieFormel::ArrayViewerZeigen(33, QStringLiteral("Anbote"), werte, zeile, ok);
    // The range check guards the index below: with three quotes, row 3 reads entry 2, and rows 0
    // and 4 change nothing.
    if (ok == 0 || zeile < 1 || zeile > anbote.size()) return;
    // Taken from the viewer's own table: the record may have moved meanwhile.
    const clsZk4PreisGrLa::AnbotWahl& a = anbote.at(zeile - 1);
    LAnbot[0]->setText(a.nr);
    LAnbot[1]->setText(a.tit);
    LAnbot[2]->setText(a.kdNr);
}

void frmZk4PreisGrLa::listeWaehlen(int i) {
    const QString pfad = modZk4_01::PreislisteAuswaehlen(QStringLiteral("Preisliste auswählen"));
    // A blank result keeps the list chosen before.
    if (!pfad.trimmed().isEmpty()) LListe[i]->setText(pfad);
}

void frmZk4PreisGrLa::speichern() {
    if (!objekt_) return;
    objekt_->pAnbotNr = LAnbot[0]->text();
    objekt_->pAnbotTit = LAnbot[1]->text();
    objekt_->pAnbotKdNr = LAnbot[2]->text();
    for (int i = 0; i < 3; ++i) {
        objekt_->pZMPNam(i + 1) = LListe[i]->text();
        QString lo = EZuLo[i]->text(), so = EZuSo[i]->text();
        objekt_->pZuLo(i + 1) = BIBModul01::FeldKompakt(QLatin1Char('D'), lo).toDouble();
        objekt_->pZuSo(i + 1) = BIBModul01::FeldKompakt(QLatin1Char('D'), so).toDouble();
        objekt_->pRundung(i + 1) = static_cast<qint16>(CRundung[i]->currentIndex());
        objekt_->pRabJN(i + 1) = ChkRab[i]->isChecked() ? -1 : 0;
    }
}

void frmZk4PreisGrLa::done(int r) {
    // Stored before the base class closes the dialog and emits its signals, so whoever reacts to
    // them already finds the new values in the object.
    speichern();
    QDialog::done(r);
}

void frmZk4PreisGrLa::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier) {
        PreislisteFenster::HilfeZeigen(objectName());
        return;
    }
    QDialog::keyPressEvent(e);  // Escape closes like OK: done() stores the values
}

// Installed on the surcharge fields alone. Enter and Down follow the tab order, which is the order
// of creation: from EZuLo_0 they lead to EZuSo_0 and then to CRundung_0, not to the row below.
bool frmZk4PreisGrLa::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Down) {
            focusNextChild();
            // Swallowing the key keeps Enter from reaching the dialog, where it would press the
            // default button and close it.
            return true;
        }
        if (k->key() == Qt::Key_Up) {
            focusPreviousChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

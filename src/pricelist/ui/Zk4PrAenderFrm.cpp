/*
 * Builds the small dialog for one article's new price and passes the caller's values through
 * Zk4PrAenderLogik into its labels and field. Form_Open first calls Form_Load, which clears Ok and
 * fills the controls, and then runs the window. Ok turns true through the first button alone, so
 * closing by the other button, Escape or the title bar leaves it false.
 */
#include "pricelist/ui/Zk4PrAenderFrm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "pricelist/core/Zk4PrAenderLogik.h"
#include "pricelist/ui/PreislisteFenster.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/MaskedLineEdit.h"

Zk4PrAenderFrm::Zk4PrAenderFrm(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Zk4PrAenderFrm"));
    setWindowTitle(QStringLiteral("Artikelpreise ändern"));
    // Labels 1 and 3 start empty; Form_Load puts the article and the current price there.
    const std::array<QString, 5> texte{QStringLiteral("Artikel"), QString(),
                                       QStringLiteral("Aktueller Preis"), QString(),
                                       QStringLiteral("Neuer Preis")};
    for (int i = 0; i < 5; ++i) {
        L[i] = new QLabel(texte[i], this);
        L[i]->setObjectName(QStringLiteral("L_%1").arg(i));
    }
    L[1]->setMinimumWidth(zk::DialogTwips::Zoomed(4200));
    L[3]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Im = new zk::MaskedLineEdit(this);
    Im->setObjectName(QStringLiteral("Im"));
    Im->setAlignment(Qt::AlignRight);
    Cmd[0] = new QPushButton(zk::Txt(820), this);
    Cmd[1] = new QPushButton(zk::Txt(815), this);
    for (int i = 0; i < 2; ++i) {
        Cmd[i]->setObjectName(QStringLiteral("Cmd_%1").arg(i));
        // With auto-default off, a focused second button does not take Enter over from the default
        // button.
        Cmd[i]->setAutoDefault(false);
    }
    Cmd[0]->setDefault(true);  // Enter in the field confirms
    zk::ConnectCommand(Cmd[0], &QPushButton::clicked, this, [this] {
        // Set before accept() ends the dialog, as the caller reads it once the window runner
        // returns.
        Ok = true;
        accept();
    });
    zk::ConnectCommand(Cmd[1], &QPushButton::clicked, this, &QDialog::reject);
    auto* g = new QGridLayout(this);
    g->addWidget(L[0], 0, 0, 1, 2);
    g->addWidget(L[1], 1, 0, 1, 2);
    g->addWidget(L[2], 2, 0);
    g->addWidget(L[4], 2, 1);
    g->addWidget(L[3], 3, 0);
    g->addWidget(Im, 3, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(Cmd[0]);
    knoepfe->addWidget(Cmd[1]);
    g->addLayout(knoepfe, 4, 0, 1, 2);
    g->setSizeConstraint(QLayout::SetFixedSize);
    BIBModul01::L_FormAnpassen(*this);
    // The layout fixes the window's size; activating it here settles that size before the window
    // is centred.
    g->activate();
    BIBModul01::L_FormZentrieren(*this);
}

// Can be called again for another article. The new-price field starts with the same text as the
// current price, so a confirmed but untouched field hands back the current price as PreisText
// formatted it, not a changed one.
void Zk4PrAenderFrm::Form_Load() {
    Ok = false;
    L[1]->setText(Zk4PrAenderLogik::ArtikelText(ArtNr, ArtBez));
    Im->setTag(Zk4PrAenderLogik::PreisFormat());
    L[3]->setText(Zk4PrAenderLogik::PreisText(AktPreis));
    Im->setText(Zk4PrAenderLogik::PreisText(AktPreis));
}

void Zk4PrAenderFrm::Form_Open() {
    Form_Load();
    zk::Interaction::current().runWindow(*this);
}

// Plain F1 opens the help page of this window; every other key, including Enter and Escape, is
// left to QDialog.
void Zk4PrAenderFrm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier) {
        PreislisteFenster::HilfeZeigen(objectName());
        return;
    }
    QDialog::keyPressEvent(e);
}

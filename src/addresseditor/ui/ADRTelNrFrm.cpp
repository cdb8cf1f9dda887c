/*
 * Four input boxes hold the parts of one telephone number, and a framed label shows them composed.
 * A number handed to setTelNr is split over the boxes; a change in a box runs zeigen(), which
 * reads the boxes back through TelNr(), so label and result come from the same composing call. The
 * code list, reached by F2 or the button, writes into the first box and so takes the same path.
 * The caller learns from Ok() whether the number was confirmed.
 */
#include "addresseditor/ui/ADRTelNrFrm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "addresseditor/core/ADRTelNrLogik.h"
#include "base/core/TextCatalogue.h"
#include "grid/ui/ToolbarBuilder.h"
#include "grid/ui/Tq4ArrayViewerFrm.h"
#include "ui/core/LayoutValues.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/MaskedLineEdit.h"

ADRTelNrFrm::ADRTelNrFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ADRTelNrFrm"));
    setWindowTitle(zk::Txt(36785));
    const int texte[] = {15165, 36790, 3360, 36795};
    const int stellen[] = {3, 4, 8, 4};
    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    for (int i = 0; i < 4; ++i) {
        auto* box = new zk::MaskedLineEdit(this);
        box->setObjectName(QStringLiteral("Im(%1)").arg(i));
        box->setTag(QStringLiteral("Z"));
        // The length limit is four times the digits given in stellen, while the width shows two
        // more than them: the country box takes 12 characters and is at least 5 zeros wide.
        box->setMaxLength(stellen[i] * 4);
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QString(stellen[i] + 2, u'0')));
        box->installEventFilter(this);
        Im[static_cast<std::size_t>(i)] = box;
        layout->addWidget(new QLabel(zk::Txt(texte[i]), this), i, 0);
        // zeigen() reads all four boxes and writes Lbl7, which is made further down, so no box may
        // get a text before the constructor has made the label.
        connect(box, &QLineEdit::textChanged, this, [this] { zeigen(); });
    }
    cmdLiefBeurteilung = new QPushButton(QStringLiteral("..."), this);
    cmdLiefBeurteilung->setObjectName(QStringLiteral("cmdLiefBeurteilung"));
    zk::ConnectCommand(cmdLiefBeurteilung, &QPushButton::clicked, this, [this] { VorwahlListe(); });
    // Without a picture source, or with a null icon for 2, the button keeps its three dots.
    if (const auto& quelle = zk::grid::ToolbarPictureSourceSlot::get().picture) {
        if (const QIcon bild = quelle(2); !bild.isNull()) {
            cmdLiefBeurteilung->setIcon(bild);
            cmdLiefBeurteilung->setText(QString());
        }
    }
    auto* land = new QHBoxLayout;
    land->addWidget(new QLabel(QStringLiteral("+"), this));
    land->addWidget(Im[0]);
    land->addWidget(cmdLiefBeurteilung);
    land->addStretch(1);
    layout->addLayout(land, 0, 1);
    auto* vorwahl = new QHBoxLayout;
    vorwahl->addWidget(new QLabel(QStringLiteral("("), this));
    vorwahl->addWidget(Im[1]);
    vorwahl->addWidget(new QLabel(QStringLiteral(")"), this));
    vorwahl->addStretch(1);
    layout->addLayout(vorwahl, 1, 1);
    layout->addWidget(Im[2], 2, 1, Qt::AlignLeft);
    layout->addWidget(Im[3], 3, 1, Qt::AlignLeft);
    Lbl7 = new QLabel(this);
    Lbl7->setObjectName(QStringLiteral("Lbl(7)"));
    Lbl7->setFrameShape(QFrame::Box);
    Lbl7->setMinimumWidth(
        Lbl7->fontMetrics().horizontalAdvance(QStringLiteral("+000 (0000) 00000000 - 0000")));
    layout->addWidget(Lbl7, 4, 0, 1, 2);
    Cmd[0] = new QPushButton(zk::Txt(820), this);
    Cmd[1] = new QPushButton(zk::Txt(815), this);
    Cmd[0]->setObjectName(QStringLiteral("Cmd(0)"));
    Cmd[1]->setObjectName(QStringLiteral("Cmd(1)"));
    Cmd[0]->setDefault(true);  // Enter confirms from every part
    // Only this path sets ok_; Cancel and Escape end in reject() and leave it as it is.
    zk::ConnectCommand(Cmd[0], &QPushButton::clicked, this, [this] {
        ok_ = true;
        accept();
    });
    zk::ConnectCommand(Cmd[1], &QPushButton::clicked, this, &QDialog::reject);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(Cmd[0]);
    knoepfe->addWidget(Cmd[1]);
    layout->addLayout(knoepfe, 5, 0, 1, 2);
    BIBModul01::L_FormAnpassen(*this);
    layout->activate();
    BIBModul01::L_FormZentrieren(*this);
}

void ADRTelNrFrm::setTelNr(const QString& telNr) {
    const TelNrTeile t = ADRTelNrLogik::TelNrZerlegen(telNr.trimmed());
    Im[0]->setBoxText(t.land);
    Im[1]->setBoxText(t.vorwahl);
    Im[2]->setBoxText(t.nummer);
    Im[3]->setBoxText(t.durchwahl);
    // textChanged stays silent for a box whose text is the same as before, so the label is
    // refreshed once more here.
    zeigen();
}

QString ADRTelNrFrm::TelNr() const {
    return ADRTelNrLogik::TelNrZusammensetzen({Im[0]->typedCharacters(), Im[1]->typedCharacters(),
                                               Im[2]->typedCharacters(), Im[3]->typedCharacters()});
}

void ADRTelNrFrm::zeigen() { Lbl7->setText(TelNr()); }

void ADRTelNrFrm::VorwahlListe() {
    zk::grid::WerteFeld werte;
    for (const LandesVorwahl& v : ADRTelNrLogik::Vorwahlen()) werte.zeilen.push_back({v.code, v.land});
    qint32 nr = 0;
    qint16 ok = 0;
    FreieFormel::ArrayViewerZeigen(2, QString(), werte, nr, ok);
    // The viewer's row number counts from 1, so with three rows 1 to 3 are accepted; ok 0 or a
    // number outside leaves the country box untouched. Column 0 is the code.
    if (ok != 0 && nr >= 1 && nr <= static_cast<int>(werte.zeilen.size()))
        Im[0]->setBoxText(werte.text(nr, 0));
}

// The filter sits on the four boxes alone. A handled key returns true and goes no further; F2 in
// another box than the country's passes on to QDialog.
bool ADRTelNrFrm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_F2 && watched == Im[0]) {
            VorwahlListe();
            return true;
        }
        if (k->key() == Qt::Key_Down) {
            focusNextChild();
            return true;
        }
        if (k->key() == Qt::Key_Up) {
            focusPreviousChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

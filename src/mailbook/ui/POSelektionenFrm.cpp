#include "mailbook/ui/POSelektionenFrm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "addresses/ui/ADRSuchen3Frm.h"
#include "mailbook/core/POCls.h"
#include "mailbook/core/POSelektionenLogik.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/dialogs/DatumSucheFrm.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/MaskedLineEdit.h"

POSelektionenFrm::POSelektionenFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("POSelektionenFrm"));
    setWindowTitle(QStringLiteral("Postbuchabfragen"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const std::array<QString, 8> texte{QStringLiteral("Datum von"),  QStringLiteral("bis"),
                                       QStringLiteral("Nummer von"), QStringLiteral("bis"),
                                       QStringLiteral("Match"),      QStringLiteral("PLZ"),
                                       QStringLiteral("Zeichen"),    QStringLiteral("Art")};
    for (int i = 0; i < 8; ++i) {
        L[size_t(i)] = new QLabel(texte[size_t(i)], this);
        L[size_t(i)]->setObjectName(QStringLiteral("L%1").arg(i));
    }
    const std::array<const char*, 7> masken{"D", "D", "Z", "Z", "A", "A", "a"};
    const std::array<int, 7> laengen{10, 10, 8, 8, 10, 7, 10};
    for (int i = 0; i < 7; ++i) {
        auto* f = new zk::MaskedLineEdit(this);
        f->setObjectName(QStringLiteral("Im%1").arg(i));
        f->setTag(QString::fromLatin1(masken[size_t(i)]));
        if (i < 2) {
            f->setUseFillChar(true);
            f->setFillChar(QLatin1Char('_'));
            f->setInputPattern(QStringLiteral("%%.%%.%%%%"));
        } else
            f->setMaxLength(laengen[size_t(i)]);
        f->installEventFilter(this);
        Im[size_t(i)] = f;
    }
    Cmb = new QComboBox(this);
    Cmb->setObjectName(QStringLiteral("Cmb"));
    Cmd[0] = new QPushButton(QStringLiteral("&Ok"), this);
    Cmd[1] = new QPushButton(QStringLiteral("&Abbrechen"), this);
    Cmd[0]->setObjectName(QStringLiteral("Cmd0"));
    Cmd[1]->setObjectName(QStringLiteral("Cmd1"));
    Cmd[0]->setDefault(true);  // Enter confirms, also in an input field
    zk::ConnectCommand(Cmd[0], &QPushButton::clicked, this, [this] { accept(); });
    zk::ConnectCommand(Cmd[1], &QPushButton::clicked, this, [this] { reject(); });

    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(L[0], 0, 0);
    layout->addWidget(Im[0], 0, 1);
    layout->addWidget(L[1], 0, 2);
    layout->addWidget(Im[1], 0, 3);
    layout->addWidget(L[2], 1, 0);
    layout->addWidget(Im[2], 1, 1);
    layout->addWidget(L[3], 1, 2);
    layout->addWidget(Im[3], 1, 3);
    for (int i = 4; i < 7; ++i) {
        layout->addWidget(L[size_t(i)], i - 2, 0);
        layout->addWidget(Im[size_t(i)], i - 2, 1);
    }
    layout->addWidget(L[7], 5, 0);
    layout->addWidget(Cmb, 5, 1, 1, 3);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(Cmd[0]);
    knoepfe->addWidget(Cmd[1]);
    layout->addLayout(knoepfe, 6, 0, 1, 4);
    BIBModul01::L_FormAnpassen(*this);
    for (auto* f : Im) f->setMinimumWidth(zk::DialogTwips::Zoomed(1275));
    Cmb->setMinimumWidth(zk::DialogTwips::Zoomed(3315));
    for (auto* b : Cmd) b->setMinimumWidth(zk::DialogTwips::Zoomed(1095));
}

void POSelektionenFrm::Laden() {
    abbruch_ = false;
    Cmb->clear();
    if (p_PO) Cmb->addItems(POSelektionenLogik::Arten(*p_PO));
    Cmb->setCurrentIndex(Cmb->count() - 1);
    const bool nurMatch = Aktion == POSelektionenLogik::kNurMatch;
    for (int i = 0; i < 8; ++i) L[size_t(i)]->setVisible(!nurMatch || i == 4);
    for (int i = 0; i < 7; ++i) Im[size_t(i)]->setVisible(!nurMatch || i == 4);
    Cmb->setVisible(!nurMatch);
    for (auto* b : Cmd) b->setFocusPolicy(nurMatch ? Qt::StrongFocus : Qt::ClickFocus);
    layout()->activate();
    BIBModul01::L_FormZentrieren(*this);
    Im[nurMatch ? 4 : 0]->setFocus();
}

QString POSelektionenFrm::VonDatum() const { return POSelektionenLogik::VonDatum(Im[0]->boxText()); }
QString POSelektionenFrm::BisDatum() const { return POSelektionenLogik::BisDatum(Im[1]->boxText()); }
QString POSelektionenFrm::VonNummer() const { return POSelektionenLogik::Nummer(Im[2]->text()); }
QString POSelektionenFrm::BisNummer() const { return POSelektionenLogik::Nummer(Im[3]->text()); }
QString POSelektionenFrm::Match() const { return Im[4]->text(); }

POAbfrage POSelektionenFrm::Ergebnis() const {
    POAbfrage a;
    a.Abbruch = abbruch_;
    a.VonDatum = VonDatum();
    a.BisDatum = BisDatum();
    a.VonNummer = VonNummer();
    a.BisNummer = BisNummer();
    a.Match = Im[4]->text();
    a.PLZ = Im[5]->text();
    a.Zeichen = Im[6]->text();
    a.Art = Cmb->currentIndex() < 0 ? POSelektionenLogik::kAlleArten : Cmb->currentIndex();
    return a;
}

void POSelektionenFrm::reject() {
    abbruch_ = true;
    QDialog::reject();
}

void POSelektionenFrm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) {
        zk::MainWindowService::current().hilfe(objectName());
        return;
    }
    QDialog::keyPressEvent(e);  // Escape rejects
}

bool POSelektionenFrm::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, e);
    const auto feld = std::find(Im.begin(), Im.end(), watched);
    if (feld == Im.end()) return QDialog::eventFilter(watched, e);
    const int index = int(feld - Im.begin());
    auto* k = static_cast<QKeyEvent*>(e);
    switch (k->key()) {
        // Enter runs the query from any field, as Ok does; the arrows move between the fields.
        case Qt::Key_Return:
        case Qt::Key_Enter: Cmd[0]->click(); return true;
        case Qt::Key_Down: focusNextChild(); return true;
        case Qt::Key_Up: focusPreviousChild(); return true;
        case Qt::Key_F2:
            if (index < 2) {
                qint32 x = 0, y = 0;
                Im[size_t(index)]->setBoxText(
                    Call02Bas::DatumSuchen(Im[size_t(index)]->boxText(), this, 1, x, y));
            } else if (index == 4) {
                ADRSuchen3Frm suche(this);
                suche.pF2F3Key = 113;
                suche.pStartMatch = Im[4]->text().trimmed();
                suche.Form_Open();
                if (suche.pOk()) Im[4]->setText(suche.pAdrMatch());
            }
            return true;
        default: return QDialog::eventFilter(watched, e);
    }
}

#include "deliverynotes/ui/Zk4LiefExpImpFrm.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "base/platform/Interaction.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentListenFenster.h"
#include "shell/core/MailHandOver.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/ElidingLabel.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/MaskedLineEdit.h"
#include "ui/widgets/OffeneFenster.h"

Zk4LiefExpImpFrm::Zk4LiefExpImpFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Zk4LiefExpImpFrm"));
    setWindowTitle(QStringLiteral("Form1"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const char* texte[3] = {"Dateiname des Datenträgers", "", "E-Mailadresse"};
    for (int i = 0; i < 3; ++i) {
        // The file name may be long: shortened in the middle, whole in its tooltip.
        L[i] = i == 1 ? new zk::ElidingLabel(this) : new QLabel(QString::fromUtf8(texte[i]), this);
        L[i]->setObjectName(QStringLiteral("L_%1").arg(i));
    }
    L[1]->setFrameShape(QFrame::Panel);
    L[1]->setFrameShadow(QFrame::Sunken);
    L[1]->setTextFormat(Qt::PlainText);
    L[1]->setMinimumWidth(zk::DialogTwips::Zoomed(3795));
    CmdExpDatei = new QPushButton(QStringLiteral("Auswählen"), this);
    CmdExpDatei->setObjectName(QStringLiteral("CmdExpDatei"));
    CmdExpDatei->setAutoDefault(false);
    zk::ConnectCommand(CmdExpDatei, &QPushButton::clicked, this, [this] { CmdExpDatei_Click(); });
    Chk = new QCheckBox(QStringLiteral("als E-Mail weiterleiten"), this);
    Chk->setObjectName(QStringLiteral("Chk"));
    Chk->setLayoutDirection(Qt::RightToLeft);
    const char* knoepfe[2] = {"&Ok", "&Abbrechen"};
    for (int i = 0; i < 2; ++i) {
        Cmd[i] = new QPushButton(QString::fromUtf8(knoepfe[i]), this);
        Cmd[i]->setObjectName(QStringLiteral("Cmd_%1").arg(i));
        Cmd[i]->setAutoDefault(false);
        zk::ConnectCommand(Cmd[i], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
    }
    Cmd[0]->setDefault(true);
    Cmd[0]->setEnabled(false);
    Im = new zk::MaskedLineEdit(this);
    Im->setObjectName(QStringLiteral("Im"));
    Im->setTag(QStringLiteral("a"));
    L[2]->setBuddy(Im);

    auto* g = new QGridLayout(this);
    g->addWidget(L[0], 0, 0);
    g->addWidget(L[1], 0, 1);
    g->addWidget(CmdExpDatei, 0, 2);
    g->addWidget(Chk, 1, 0, 1, 2, Qt::AlignAbsolute | Qt::AlignLeft);
    g->addWidget(Cmd[1], 1, 2);
    g->addWidget(L[2], 2, 0);
    g->addWidget(Im, 2, 1);
    g->addWidget(Cmd[0], 2, 2);
    g->setColumnStretch(1, 1);
    g->setSizeConstraint(QLayout::SetFixedSize);
    BIBModul01::L_FormAnpassen(*this);
}

Zk4LiefExpImpFrm::~Zk4LiefExpImpFrm() = default;

void Zk4LiefExpImpFrm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (geladen_) return;
    geladen_ = true;
    BIBModul01::L_FormZentrieren(*this);
    Im->setText(Zk4LiefExpImpLogik::AdresseLesen());
    const Zk4LiefExpImpLogik::Texte t = Zk4LiefExpImpLogik::TexteVon(aktion_);
    if (t.caption.isEmpty()) return;
    setWindowTitle(t.caption);
    CmdExpDatei->setText(t.knopf);
    Chk->setText(t.option);
    L[2]->setVisible(t.adresse);
    Im->setVisible(t.adresse);
}

void Zk4LiefExpImpFrm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier) {
        zk::MainWindowService::current().hilfe(objectName());
        return;
    }
    QDialog::keyPressEvent(e);
}

void Zk4LiefExpImpFrm::done(int r) {
    // The address is kept on every way out, in every mode.
    Zk4LiefExpImpLogik::AdresseSchreiben(Im->text());
    QDialog::done(r);
}

void Zk4LiefExpImpFrm::CmdExpDatei_Click() {
    datei_ = Zk4LiefExpImpLogik::DateiWaehlen(aktion_, zk::Interaction::current());
    L[1]->setText(datei_);
    Cmd[0]->setEnabled(!datei_.isEmpty());
}

zk::grid::GridModel* Zk4LiefExpImpFrm::Liste() {
    if (grid_) return grid_;
    const qint16 art = aktion_ == 3 ? modZk4_01::DokumentArt::Anbot : modZk4_01::DokumentArt::Lieferschein;
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* l = dynamic_cast<zk::DokumentListenFenster*>(w); l && l->DokumentArt() == art)
            return &l->SS();
    auto* l = zk::OffeneFenster::current().finden<zk::DokumentListenFenster>(
        [art](const zk::DokumentListenFenster& liste) { return liste.DokumentArt() == art; });
    return l ? &l->SS() : nullptr;
}

void Zk4LiefExpImpFrm::Cmd_Click(int index) {
    setEnabled(false);
    if (index == 0 && !datei_.isEmpty()) {
        const auto mail = [](const QStringList& anhaenge, const QString& an, const QString& betreff) {
            QString text;
            return BIBModul01::EMailVersand(anhaenge, an, betreff, text, true);
        };
        geaendert_ = Zk4LiefExpImpLogik::Ausfuehren(aktion_, datei_, Chk->isChecked(), Im->text(), Liste(),
                                                    zk::Interaction::current(), mail);
        accept();
        return;
    }
    reject();
}

#include "internal/ui/LiModFilterFrm.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/core/CurrentProject.h"
#include "pricelist/ui/PreislisteBefehle.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/MaskedLineEdit.h"

LiModFilterFrm::LiModFilterFrm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("LiModFilterFrm"));
    setWindowTitle(QStringLiteral("Lizenzinformation - Preisliste "));
    setModal(true);
    L1_0 = new QLabel(QStringLiteral("Liste der Module"), this);
    L1_0->setFrameShape(QFrame::StyledPanel);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QFont fest(QStringLiteral("Courier New"));
    fest.setStyleHint(QFont::Monospace);
    List1->setFont(fest);
    List1->setMinimumSize(zk::DialogTwips::Zoomed(4455, 5000));
    List1->installEventFilter(this);
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] {
        if (zeigt_) return;
        for (int i = 0; i < List1->count() && i < logik_.liste.size(); ++i)
            logik_.liste[i].markiert = List1->item(i)->isSelected();
        logik_.aktuell = List1->currentRow();
    });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { artikelSuchen(113); });

    const char* const optText[] = {"alle",
                                   "nur gewartete",
                                   "nur nicht gewartete",
                                   "mind. 1 Modul muß vorhanden sein",
                                   "alle Module müssen vorhanden sein",
                                   "Sperrliste",
                                   "Sonderfall"};
    auto* wartung = new QGroupBox(QStringLiteral("Kriterien Wartung"), this);
    auto* module = new QGroupBox(QStringLiteral("Kriterien Module"), this);
    auto* wl = new QVBoxLayout(wartung);
    auto* ml = new QVBoxLayout(module);
    auto* wg = new QButtonGroup(this);
    auto* mg = new QButtonGroup(this);
    for (int i = 0; i < 7; ++i) {
        const bool mod = i == 3 || i == 4;
        Opt[size_t(i)] = new QRadioButton(QString::fromUtf8(optText[i]), mod ? module : wartung);
        Opt[size_t(i)]->setObjectName(QStringLiteral("Opt_%1").arg(i));
        (mod ? mg : wg)->addButton(Opt[size_t(i)]);
        zk::ConnectCommand(Opt[size_t(i)], &QRadioButton::clicked, this, [this, i] {
            logik_.OptionKlick(i);
            zeigen();
        });
    }
    for (int i : {0, 1, 2, 5, 6}) wl->addWidget(Opt[size_t(i)]);
    for (int i : {3, 4}) ml->addWidget(Opt[size_t(i)]);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setFrameShape(QFrame::StyledPanel);
    Label1->setMinimumHeight(zk::DialogTwips::Zoomed(900));
    auto* markiere = new QGroupBox(QStringLiteral("Markiere"), this);
    auto* mk = new QHBoxLayout(markiere);
    MTxt = new zk::MaskedLineEdit(markiere);
    MTxt->setObjectName(QStringLiteral("MTxt"));
    mk->addWidget(MTxt, 1);
    const char* const c2Text[] = {"Markieren", "Demark"};
    for (int i = 0; i < 2; ++i) {
        C2[size_t(i)] = new QPushButton(QString::fromLatin1(c2Text[i]), markiere);
        C2[size_t(i)]->setObjectName(QStringLiteral("C2_%1").arg(i));
        C2[size_t(i)]->setToolTip(QStringLiteral("beginnt mit Suchtext"));
        C2[size_t(i)]->setAutoDefault(false);
        mk->addWidget(C2[size_t(i)]);
        zk::ConnectCommand(C2[size_t(i)], &QPushButton::clicked, this, [this, i] {
            logik_.Markieren(MTxt->text(), i == 0);
            zeigen();
        });
    }
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(wartung);
    rechts->addWidget(Label1);
    rechts->addWidget(module);
    rechts->addWidget(markiere);
    rechts->addStretch(1);
    const char* const c1Text[] = {"&Bildschirm", "&Drucker", "&Export", "&Abbrechen", "Änderungsexport"};
    for (int i = 0; i < 5; ++i) {
        C1[size_t(i)] = new QPushButton(QString::fromUtf8(c1Text[i]), this);
        C1[size_t(i)]->setObjectName(QStringLiteral("C1_%1").arg(i));
        C1[size_t(i)]->setAutoDefault(false);
        rechts->addWidget(C1[size_t(i)]);
        zk::ConnectCommand(C1[size_t(i)], &QPushButton::clicked, this, [this, i] { C1_Click(i); });
    }
    auto* links = new QVBoxLayout;
    links->addWidget(L1_0);
    links->addWidget(List1, 1);
    auto* haupt = new QHBoxLayout(this);
    haupt->addLayout(links, 1);
    haupt->addLayout(rechts);
}

void LiModFilterFrm::Form_Load() {
    logik_.Laden();
    zeigen();
}

void LiModFilterFrm::zeigen() {
    zeigt_ = true;
    if (List1->count() != logik_.liste.size()) {
        List1->clear();
        for (const auto& e : logik_.liste)
            List1->addItem(QString(e.text).replace(QChar(9), QStringLiteral("  ")));
    }
    for (int i = 0; i < logik_.liste.size(); ++i) List1->item(i)->setSelected(logik_.liste.at(i).markiert);
    if (logik_.aktuell >= 0 && logik_.aktuell < List1->count())
        List1->setCurrentRow(logik_.aktuell, QItemSelectionModel::NoUpdate);
    Opt[size_t(logik_.wartung)]->setChecked(true);
    Opt[size_t(logik_.modul)]->setChecked(true);
    Opt[3]->setEnabled(logik_.modulFrei);
    Opt[4]->setEnabled(logik_.modulFrei);
    Label1->setText(logik_.erklaerung);
    zeigt_ = false;
}

void LiModFilterFrm::showEvent(QShowEvent* event) {
    if (!geladen_) {
        geladen_ = true;
        if (List1->count() == 0 && logik_.liste.isEmpty()) Form_Load();
        BIBModul01::L_FormAnpassen(*this);
        BIBModul01::L_FormZentrieren(*this);
    }
    QDialog::showEvent(event);
}

bool LiModFilterFrm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == List1 && event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(event)->key();
        if (k == Qt::Key_F2 || k == Qt::Key_F3) {
            artikelSuchen(k == Qt::Key_F2 ? 113 : 114);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void LiModFilterFrm::artikelSuchen(int taste) {
    const int i = List1->currentRow();
    const QString art = i >= 0 && i < logik_.liste.size() ? logik_.liste.at(i).text.left(14) : QString();
    bool ok = false;
    qint32 satz = 0;
    modZk4_01::ArtikelSuchen(std::abs(112 - taste), zk::currentProject().gPreisliste, art, ok, satz);
    if (!ok) return;
    if (const int e = logik_.EintragVonSatz(satz); e >= 0) {
        logik_.aktuell = e;
        List1->setCurrentRow(e);
    }
}

void LiModFilterFrm::C1_Click(int index) {
    logik_.welcherButton = qint16(index);
    done(index == 3 ? QDialog::Rejected : QDialog::Accepted);
}

void LiModFilterFrm::reject() {
    logik_.welcherButton = 3;
    QDialog::reject();
}

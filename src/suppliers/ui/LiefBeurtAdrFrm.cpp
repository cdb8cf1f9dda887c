#include "suppliers/ui/LiefBeurtAdrFrm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/TextCatalogue.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/ToolbarBuilder.h"
#include "printengine/core/PrintEngine.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/dialogs/FreieFormelDialogs.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"

LiefBeurtAdrFrm::LiefBeurtAdrFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("LiefBeurtAdrFrm"));
    setWindowTitle(zk::Txt(77));
    menuBar = new QMenuBar(this);
    menBearb = menuBar->addMenu(zk::Txt(50));
    for (int i = 0; i < 2; ++i) {
        QAction* a = menBearb->addAction(zk::Txt(i == 0 ? 34595 : 34600));
        a->setObjectName(QStringLiteral("menBearbeiten(%1)").arg(i));
        zk::ConnectCommand(a, &QAction::triggered, this, [this, i] { menBearbeiten_Click(i); });
        menBearbeiten << a;
    }
    ToBa1 = new zk::grid::ToolbarUI(this);
    ToBa1->setObjectName(QStringLiteral("ToBa1"));
    std::vector<zk::grid::ToolbarZeile> leiste(6);
    leiste[1] =
        zk::grid::ToolbarZeileVon(1, QStringLiteral("ID_DEL"), {}, 100, 13, zk::Txt(34595).remove(u'&'), 0);
    leiste[2] = zk::grid::ToolbarZeileVon(2, {}, {}, 103, 0, {}, 0);
    leiste[3] = zk::grid::ToolbarZeileVon(3, QStringLiteral("ID_Print"), {}, 100, 17, zk::Txt(1085), 0);
    leiste[4] = zk::grid::ToolbarZeileVon(4, {}, {}, 103, 0, {}, 0);
    leiste[5] = zk::grid::ToolbarZeileVon(5, QStringLiteral("ID_Help"), {}, 100, 34, zk::Txt(2270), 0);
    BIBModul01::L_ToolbarAufbauen(1, *ToBa1, leiste, QString());
    zk::ConnectCommand(ToBa1, &zk::grid::ToolbarUI::itemClicked, this, [this](const QString& key) {
        if (key == u"ID_DEL") menBearbeiten_Click(0);
        if (key == u"ID_Print") menBearbeiten_Click(1);
        if (key == u"ID_Help") zk::MainWindowService::current().hilfe(objectName());
    });

    SS = new zk::grid::GridWidget(this, &logik_.grid());
    SS->setObjectName(QStringLiteral("SS"));
    connect(SS, &zk::grid::GridWidget::headerClicked, this, [this](int col) { SS_BeforeUserSort(col); });
    connect(SS, &zk::grid::GridWidget::leaveCell, this,
            [this](int, int, int, int newRow) { ZeileAnzeigen(newRow); });

    SSPan = new QWidget(this);
    SSPan->setObjectName(QStringLiteral("SSPan"));
    const int rahmen[4] = {97611, 97610, 25140, 3805};
    for (int f = 0; f < 4; ++f) {
        TqFrm[f] = new QGroupBox(zk::Txt(rahmen[f]), SSPan);
        TqFrm[f]->setObjectName(QStringLiteral("TqFrm(%1)").arg(f));
    }
    const int beschriftung[11] = {5115, 1005, 15180, 21000, 32290, 97612, 15180, 34590, 32320, 32325, 32330};
    for (int i = 0; i < 11; ++i) {
        L0[i] = new QLabel(zk::Txt(beschriftung[i]), SSPan);
        L0[i]->setObjectName(QStringLiteral("L0(%1)").arg(i));
    }
    for (int i = 0; i < 14; ++i) {
        L0a[i] = new QLabel(SSPan);
        L0a[i]->setObjectName(QStringLiteral("L0a(%1)").arg(i));
        L0a[i]->setFrameShape(QFrame::StyledPanel);
        L0a[i]->setMinimumWidth(zk::DialogTwips::Zoomed(1200));
    }
    const auto rahmenLayout = [this](int f, std::initializer_list<std::pair<int, std::vector<int>>> zeilen) {
        auto* g = new QGridLayout(TqFrm[f]);
        int r = 0;
        for (const auto& [beschr, werte] : zeilen) {
            g->addWidget(L0[beschr], r, 0);
            int c = 1;
            for (int w : werte) g->addWidget(L0a[w], r, c++);
            ++r;
        }
    };
    rahmenLayout(0, {{0, {0}}, {1, {1}}, {2, {2}}, {3, {3}}});
    rahmenLayout(1, {{4, {4}}, {5, {5}}, {6, {6}}, {7, {7}}});
    rahmenLayout(2, {{8, {8, 9}}, {9, {10, 11}}, {10, {12, 13}}});
    Txt = new QPlainTextEdit(TqFrm[3]);
    Txt->setObjectName(QStringLiteral("Txt"));
    Txt->setReadOnly(true);
    (new QVBoxLayout(TqFrm[3]))->addWidget(Txt);
    Cmd0 = new QPushButton(zk::Txt(820), SSPan);
    Cmd0->setObjectName(QStringLiteral("Cmd(0)"));
    zk::ConnectCommand(Cmd0, &QPushButton::clicked, this, [this] { accept(); });
    auto* panel = new QGridLayout(SSPan);
    panel->addWidget(TqFrm[0], 0, 0);
    panel->addWidget(TqFrm[1], 0, 1);
    panel->addWidget(TqFrm[2], 1, 0);
    panel->addWidget(TqFrm[3], 1, 1);
    auto* knopf = new QHBoxLayout;
    knopf->addStretch(1);
    knopf->addWidget(Cmd0);
    panel->addLayout(knopf, 2, 0, 1, 2);

    auto* haupt = new QVBoxLayout(this);
    haupt->setMenuBar(menuBar);
    haupt->addWidget(ToBa1);
    haupt->addWidget(SS, 1);
    haupt->addWidget(SSPan);
    BIBModul01::L_FormAnpassen(*this);
    SS->setMinimumHeight(zk::DialogTwips::Zoomed(2400));
    resize(zk::DialogTwips::Zoomed(9800), zk::DialogTwips::Zoomed(6200));
}

LiefBeurtAdrFrm::~LiefBeurtAdrFrm() = default;

// The place and size the window had when it was last closed come back
// first; the grid's own column settings then replace any saved columns.
void LiefBeurtAdrFrm::Laden() {
    BIBModul01::L_FormLayoutLaden(*this);
    logik_.AdrClass = property("AdrClass").value<ADRV3Cls*>();
    logik_.AktMatch = property("AktMatch").toString();
    logik_.AdrFileLock = property("AdrFileLock").toBool();
    logik_.Laden();
    const bool loeschen = !logik_.AdrFileLock;
    menBearbeiten[0]->setEnabled(loeschen);
    if (auto* del = ToBa1->itemByKey(QStringLiteral("ID_DEL"))) ToBa1->setEnabled(*del, loeschen);
    zeileEins();
    L0a[0]->setText(logik_.AktMatch);
    L0a[1]->setText(logik_.AdrClass ? logik_.AdrClass->Nam1() : QString());
    geladen_ = true;
}

void LiefBeurtAdrFrm::zeileEins() {
    ZeileAnzeigen(1);
    logik_.grid().setActiveCell(2, 1);
    logik_.grid().setMarked(1, true);
}

void LiefBeurtAdrFrm::ZeileAnzeigen(int r) {
    const std::optional<LiefBeurtAdrLogik::Details> d = logik_.ZeileAnzeigen(r);
    if (!d) return;
    for (int i = 2; i <= 13; ++i) L0a[i]->setText(d->werte[static_cast<size_t>(i)]);
    Txt->setPlainText(d->text);
}

void LiefBeurtAdrFrm::SS_BeforeUserSort(int col) { logik_.Sortieren(col); }

void LiefBeurtAdrFrm::menBearbeiten_Click(int index) {
    if (index == 1) return LiefBeurtDrucken();
    if (index != 0 || logik_.AdrFileLock) return;
    const std::vector<int> zeilen = logik_.grid().markedRows();
    logik_.ZeilenLoeschen(zeilen);
    logik_.grid().unmarkAll();
    zeileEins();
}

void LiefBeurtAdrFrm::LiefBeurtDrucken() {
    qint16 vorschau = 0, erste = 0;
    QVariant details = zk::Txt(34615), text = zk::Txt(5825);
    if (!FreieFormel::DruckAuswahlZeigen(vorschau, erste, 1, details, text, true)) return;
    logik_.DruckDetails = details.toInt() != 0;
    logik_.DruckText = text.toInt() != 0;
    PP = std::make_unique<zk::print::PrintEngine>();
    if (logik_.LiefBeurtDrucken(*PP, L0a[0]->text(), L0a[1]->text(), vorschau ? -1 : 0) && vorschau)
        PP->Quit();
    PP.reset();
}

void LiefBeurtAdrFrm::done(int result) {
    if (geladen_) BIBModul01::L_FormLayoutSpeichern(*this);
    QDialog::done(result);
}

void LiefBeurtAdrFrm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!geladen_) Laden();
}

void LiefBeurtAdrFrm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) {
        zk::MainWindowService::current().hilfe(objectName());
        return;
    }
    QDialog::keyPressEvent(e);
}

#include "texts/ui/frmTBSuche.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/core/PrintSettings.h"
#include "base/core/TextCatalogue.h"
#include "grid/core/GridCells.h"
#include "grid/ui/GridWidget.h"
#include "richtext/ui/ControlRtfText.h"
#include "richtext/ui/RichTextControl.h"
#include "texts/core/TextbausteinDateien.h"
#include "texts/ui/TexteFenster.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/core/Zoom.h"
#include "ui/dialogs/FreieFormelDialogs.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/ScreenRoom.h"

namespace frmTBSucheDetail {

template <class W>
W* Benannt(W* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

}  // namespace frmTBSucheDetail

namespace TBSucheD = frmTBSucheDetail;

frmTBSuche::frmTBSuche(QWidget* parent) : zk::PlainDialog(parent) {
    setObjectName(QStringLiteral("frmTBSuche"));
    setWindowTitle(zk::Txt(14915));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setProperty("pOk", 0);
    setProperty("pSaNr", QString());

    SS = TBSucheD::Benannt(new zk::grid::GridWidget(this), QStringLiteral("SS"));
    SS->installEventFilter(this);
    Frm = TBSucheD::Benannt(new QFrame(this), QStringLiteral("Frm"));
    Frm->setFrameShape(QFrame::StyledPanel);
    auto* frmTitel = new QLabel(zk::Txt(955), Frm);
    Txt = TBSucheD::Benannt(new zk::richtext::RichTextControl(Frm), QStringLiteral("Txt"));
    Txt->setReadOnly(true);
    auto* frmLayout = new QVBoxLayout(Frm);
    frmLayout->addWidget(frmTitel);
    frmLayout->addWidget(Txt, 1);

    L = TBSucheD::Benannt(new QLabel(this), QStringLiteral("L"));
    const std::array<int, 3> texte{820, 815, 14920};
    for (int i = 0; i < 3; ++i) {
        Cmd[i] = TBSucheD::Benannt(new QPushButton(zk::Txt(texte[i]), this), QStringLiteral("Cmd%1").arg(i));
        Cmd[i]->setAutoDefault(false);
    }
    Cmd[2]->hide();
    Cmd[0]->setDefault(true);  // Enter confirms, in the list as well
    zk::ConnectCommand(Cmd[0], &QPushButton::clicked, this, &QDialog::accept);
    zk::ConnectCommand(Cmd[1], &QPushButton::clicked, this, &QDialog::reject);
    zk::ConnectCommand(Cmd[2], &QPushButton::clicked, this, [this] { allesAnzeigen(); });
    auto* panel = new QHBoxLayout;
    panel->addWidget(L, 1);
    panel->addWidget(Cmd[2]);
    panel->addWidget(Cmd[0]);
    panel->addWidget(Cmd[1]);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SS, 2);
    layout->addWidget(Frm, 1);
    layout->addLayout(panel);

    connect(SS, &zk::grid::GridWidget::leaveCell, this, [this](int, int, int, int row) {
        logik_.setAktiveZeile(row - 1);
        TextAnzeigen(row);
    });
    connect(SS, &zk::grid::GridWidget::cellDoubleClicked, this, [this](int, int row) {
        if (row < 1) return;
        logik_.setAktiveZeile(row - 1);
        accept();
    });
}

frmTBSuche::~frmTBSuche() = default;

void frmTBSuche::laden() {
    topMost_ = property("TopMost").toInt() != 0;
    setProperty("pOk", 0);
    dateien_ =
        std::make_unique<zk::texts::TextbausteinDateien>(zk::texts::TextbausteinDateien::Zugriff::Teilen);
    logik_.fuellen(*dateien_, property("pFilter").toString(), property("pTbNr").toString());

    zk::grid::GridModel& g = SS->grid();
    g.setRedraw(false);
    g.setMaxCols(4);
    g.setOperationMode(zk::grid::OperationMode::Single);
    const std::array<double, 5> breiten{0, 10, 40, 5, 5};
    const std::array<QString, 5> koepfe{QString(), zk::Txt(3360), zk::Txt(1585), QStringLiteral("SaNr"),
                                        QStringLiteral("PtrTx")};
    for (int c = 0; c <= 4; ++c) {
        g.setColWidth(c, BIBModul01::L_Zoom(breiten[size_t(c)]).toDouble());
        if (c > 0) g.setText(c, 0, koepfe[size_t(c)]);
    }
    g.setColHidden(0, true);
    g.setColHidden(3, true);
    g.setColHidden(4, true);
    g.setRowHeightTwips(0, zk::grid::kDefaultRowHeightTwips * 1.1);
    const std::vector<TBSucheLogik::Zeile>& zeilen = logik_.zeilen();
    g.setMaxRows(int(zeilen.size()));
    for (int r = 1; r <= int(zeilen.size()); ++r) {
        const TBSucheLogik::Zeile& z = zeilen[size_t(r - 1)];
        g.setText(1, r, z.nr);
        g.setText(2, r, z.bez);
        g.setText(3, r, QString::number(z.saNr));
        g.setText(4, r, QString::number(z.txPtr));
    }
    g.setRedraw(true);
    SS->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SS->setTextElideMode(Qt::ElideNone);
    BIBModul01::SetSSFillColumn(g, 2);
    const double spalten = BIBModul01::GetSSColWidthSum(g, 0, 4);
    SS->setMinimumWidth(zk::DialogTwips::Px(spalten + BIBModul01::GetSystemMetricsTwips(2)));

    // The preview: A4 with margins of 20 and 10 mm, the list print font.
    Txt->setPageWidth(11906);
    Txt->setPageHeight(16837);
    zk::richtext::RichTextControl::Margins rand;
    rand.left = 1133.86;
    rand.right = 566.93;
    Txt->setPageMargins(rand);
    Txt->resetContents();
    Txt->setFontName(zk::printSettings().glPPFont);

    // The dialog was adapted to the zoom before loading (PlainDialog::Form_Load).
    // The header row as high as its font at the zoom needs, descenders included.
    const int kopf = QFontMetrics(SS->horizontalHeader()->font()).height() + 6;
    g.setRowHeightTwips(0, std::max(g.rowHeightTwips(0), double(zk::DialogTwips::Twips(kopf))));
    if (layout()) layout()->activate();
    // As wide as the list's columns, two thirds of the screen high.
    resize(minimumSizeHint().width(), zk::ScreenRoom().height() * 2 / 3);
    if (layout()) layout()->activate();
    BIBModul01::L_FormZentrieren(*this);
    setWindowFlag(Qt::WindowStaysOnTopHint, topMost_);
    aktiveZeigen();
}

void frmTBSuche::TextAnzeigen(int row) {
    if (row <= 0 || !dateien_) return;
    QString text = logik_.vorschau(*dateien_, row - 1);
    Txt->resetContents();
    BIBModul01::Set_RTFTextToControl(*Txt, text, false);
    Txt->setSelStart(0);
    Txt->setSelLength(-1);
    Txt->setIndentLeft(0);
    Txt->setIndentRight(4251.975);
    Txt->setSelLength(0);
    Txt->viewport()->update();
}

void frmTBSuche::aktiveZeigen() {
    const int zeile = logik_.aktiveZeile() + 1;
    if (zeile < 1) return;
    zk::grid::GridModel& g = SS->grid();
    g.setTopRow(zeile);
    g.setActiveCell(1, zeile);
    TextAnzeigen(zeile);
}

void frmTBSuche::zeilenZeigen() {
    zk::grid::GridModel& g = SS->grid();
    g.setRedraw(false);
    const std::vector<TBSucheLogik::Zeile>& zeilen = logik_.zeilen();
    for (int r = 1; r <= int(zeilen.size()); ++r) g.setRowHidden(r, !zeilen[size_t(r - 1)].sichtbar);
    g.setRedraw(true);
}

void frmTBSuche::wortSuche() {
    qint16 ok = 0;
    const QString antwort = FreieFormel::InputBoxZeigen(zk::Txt(14935), zk::Txt(14940), logik_.suchtext(),
                                                        TBSucheLogik::kSuchLaenge, QStringLiteral("M"), ok);
    if (!logik_.wortSuche(ok ? std::optional<QString>(antwort) : std::nullopt)) return;
    L->setText(logik_.suchtext());
    Cmd[2]->show();
    zeilenZeigen();
    aktiveZeigen();
}

void frmTBSuche::allesAnzeigen() {
    logik_.allesAnzeigen();
    zeilenZeigen();
    L->clear();
    Cmd[2]->hide();
    SS->setFocus();
}

bool frmTBSuche::gitterTaste(QKeyEvent* k) {
    switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: accept(); return true;
        case Qt::Key_Escape: reject(); return true;
        case Qt::Key_F1: TexteFenster::HilfeZeigen(objectName()); return true;
        case Qt::Key_F3: wortSuche(); return true;
        case Qt::Key_Down:
        case Qt::Key_Up:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            logik_.zeilenTaste();
            L->setText(logik_.getippt());
            return false;
        default: break;
    }
    const QString text = k->text();
    if (text.size() == 1 && (k->modifiers() & ~Qt::ShiftModifier) == 0) {
        if (logik_.zeichen(text.at(0))) {
            L->setText(logik_.getippt());
            aktiveZeigen();
        }
        return true;
    }
    return false;
}

bool frmTBSuche::eventFilter(QObject* watched, QEvent* e) {
    if (watched == SS && e->type() == QEvent::KeyPress) return gitterTaste(static_cast<QKeyEvent*>(e));
    return zk::PlainDialog::eventFilter(watched, e);
}

bool frmTBSuche::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && topMost_) SS->setFocus();
    return zk::PlainDialog::event(e);
}

void frmTBSuche::done(int r) {
    const qint32 recNo = r == QDialog::Accepted && dateien_ ? logik_.auswahl(*dateien_) : 0;
    setProperty("pOk", recNo > 0 ? -1 : 0);
    setProperty("pSaNr", recNo > 0 ? QString::number(recNo) : QString());
    zk::PlainDialog::done(r);
}

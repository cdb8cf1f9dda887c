#include "projects/ui/Zk4V2toV3Frm.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include "ui/core/DialogFrameMetrics.h"

// Laid out as designed: the caption "Projekt", the project in a box under
// it, the text box of the steps and the progress bar at the bottom, all of
// the designed width of 5295 twips at least.
Zk4V2toV3Frm::Zk4V2toV3Frm(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
    using zk::DialogTwips::Px;
    setObjectName(QStringLiteral("Zk4V2toV3Frm"));
    setWindowTitle(QStringLiteral("Konvertiere V2 nach V3"));
    setModal(false);
    for (int i = 0; i < 2; ++i) {
        L[i] = new QLabel(this);
        L[i]->setObjectName(QStringLiteral("L_%1").arg(i));
    }
    L[0]->setText(QStringLiteral("Projekt"));
    L[1]->setFrameShape(QFrame::Box);
    L[1]->setWordWrap(true);  // a long project path wraps
    Txt = new QPlainTextEdit(this);
    Txt->setObjectName(QStringLiteral("Txt"));
    Txt->setReadOnly(true);
    ProgBar = new QProgressBar(this);
    ProgBar->setObjectName(QStringLiteral("ProgBar"));
    ProgBar->setTextVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(Px(60), Px(60), Px(60), Px(60));
    layout->addWidget(L[0]);
    layout->addWidget(L[1]);
    layout->addWidget(Txt, 1);
    layout->addWidget(ProgBar);
    L[1]->setMinimumWidth(Px(5295));
    // The steps scroll in a box of the designed size.
    Txt->setMinimumSize(Px(5295), Px(2475 - 405));
    Txt->setMaximumHeight(Txt->minimumHeight());
    layout->activate();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void Zk4V2toV3Frm::ShowProj(const QString& text) { L[1]->setText(text); }

void Zk4V2toV3Frm::InitProgBar(qint32 minimum, qint32 maximum) {
    if (minimum < ProgBar->maximum()) ProgBar->setMinimum(minimum);
    if (maximum > ProgBar->minimum()) ProgBar->setMaximum(maximum);
}

void Zk4V2toV3Frm::SetProgBarValue(qint32 value) { ProgBar->setValue(value); }

void Zk4V2toV3Frm::AddText(const QString& text) {
    Txt->moveCursor(QTextCursor::End);
    Txt->insertPlainText(text + QLatin1Char('\n'));
    Txt->moveCursor(QTextCursor::End);
    Txt->ensureCursorVisible();
    Txt->repaint();
}

void Zk4V2toV3Frm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Zk4V2toV3Frm::closeEvent(QCloseEvent* event) { event->ignore(); }

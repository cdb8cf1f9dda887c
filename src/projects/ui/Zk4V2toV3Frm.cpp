#include "projects/ui/Zk4V2toV3Frm.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScreen>
#include <QScrollBar>

#include "ui/core/DialogFrameMetrics.h"

// Designed in twips: 5445 x 3600 with a fixed dialog frame.
Zk4V2toV3Frm::Zk4V2toV3Frm(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
    using zk::DialogTwips::Px;
    using zk::DialogTwips::PxRect;
    setObjectName(QStringLiteral("Zk4V2toV3Frm"));
    setWindowTitle(QStringLiteral("Konvertiere V2 nach V3"));
    setModal(false);
    setFixedSize(Px(5445), Px(3600 - 405));
    for (int i = 0; i < 2; ++i) {
        L[i] = new QLabel(this);
        L[i]->setObjectName(QStringLiteral("L_%1").arg(i));
    }
    L[0]->setGeometry(PxRect(QRect(60, 60, 1515, 255)));
    L[0]->setText(QStringLiteral("Projekt"));
    L[1]->setGeometry(PxRect(QRect(60, 360, 5295, 255)));
    L[1]->setFrameShape(QFrame::Box);
    Txt = new QPlainTextEdit(this);
    Txt->setObjectName(QStringLiteral("Txt"));
    Txt->setReadOnly(true);
    Txt->setGeometry(PxRect(QRect(60, 720, 5295, 2475 - 405)));
    ProgBar = new QProgressBar(this);
    ProgBar->setObjectName(QStringLiteral("ProgBar"));
    ProgBar->setGeometry(PxRect(QRect(60, 3300 - 405, 5295, 255)));
    ProgBar->setTextVisible(false);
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

/*
 * Paints a splash picture in memory, shows it centred on the primary screen and hides it as soon
 * as a top-level dialog appears. The constructor paints the program name into the picture, so the
 * program identity has to be set before; Form_Load then places and shows the window.
 */
#include "shell/ui/frmStartForm.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include "base/core/ProgramIdentity.h"

frmStartForm::frmStartForm(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::Tool),
      picture_(new QLabel(this)),
      label_(new QLabel(this)) {
    setObjectName(QStringLiteral("frmStartForm"));
    picture_->setObjectName(QStringLiteral("Picture1"));
    label_->setObjectName(QStringLiteral("L"));
    picture_->setPixmap(Bild());
    // The window is the picture; the text line under it shows only with a text.
    auto* layout = new QVBoxLayout(this);
    // The window follows the layout: 545 x 409 pixels with the label hidden, taller once it shows.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(picture_);
    layout->addWidget(label_);
    label_->hide();
    // Installed on the application, the filter also sees dialogs that know nothing of the splash.
    qApp->installEventFilter(this);
}

bool frmStartForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched != this && isVisible()) {
        const auto* fenster = qobject_cast<QDialog*>(watched);
        if (fenster && fenster->isWindow()) hide();
    }
    return QWidget::eventFilter(watched, event);
}

QPixmap frmStartForm::Bild() {
    // 15 twips to the pixel, as at 96 dpi.
    const QSize size(8175 / 15, 6135 / 15);
    QPixmap pm(size);
    QPainter p(&pm);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(28, 60, 110));
    g.setColorAt(1, QColor(120, 160, 205));
    p.fillRect(pm.rect(), g);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPointSize(26);
    f.setBold(true);
    p.setFont(f);
    // The title sits on the two-thirds line (409 - 136 = 273); the program name starts just under
    // it, at 272.
    p.drawText(pm.rect().adjusted(24, 0, -24, -size.height() / 3), Qt::AlignLeft | Qt::AlignBottom,
               QStringLiteral("Velmar Ferrox 7.2"));
    f.setPointSize(12);
    f.setBold(false);
    p.setFont(f);
    p.drawText(pm.rect().adjusted(24, size.height() * 2 / 3, -24, -24), Qt::AlignLeft | Qt::AlignTop,
               zk::programIdentity().gProgName);
    return pm;
}

void frmStartForm::Form_Load() {
    // Without this the size is not yet the layout's and the centring would be off. On a 1920 x
    // 1080 screen the corner is 687, 335.
    layout()->activate();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect r = screen->geometry();
        move(r.left() + (r.width() - width()) / 2, r.top() + (r.height() - height()) / 2);
    }
    show();
    // Paints without waiting for the event loop; clicks and keys stay queued.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

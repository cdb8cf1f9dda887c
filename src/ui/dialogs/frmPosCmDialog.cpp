/*
 * Applies one centring rule in twips and sets the widget in pixels: Move works out the place,
 * keeps it in twips for position() and converts it only when setting the geometry.
 */
#include "ui/dialogs/frmPosCmDialog.h"

#include "ui/core/Desktop.h"
#include "ui/core/DialogFrameMetrics.h"

frmPosCmDialog::frmPosCmDialog(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmPosCmDialog"));
    setWindowTitle(QStringLiteral("Form zum Positioniern des Common-Dialogs"));
    setAttribute(Qt::WA_DontShowOnScreen);
    resize(zk::DialogTwips::Px(4620), zk::DialogTwips::Px(840));
}

QPoint frmPosCmDialog::NachGroessenAenderung(const QPoint& position, const QSize& size, const QSize& screen) {
    // Both must be negative: (-1, -1) is centred, while (0, -1) stays as it is.
    if (position.x() < 0 && position.y() < 0)
        return QPoint((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2);
    return position;
}

void frmPosCmDialog::Move(int left, int top, int width, int height) {
    const zk::Desktop& d = zk::Desktop::current();
    const QSize screen = d.screenPixels();
    // Brought to twips because NachGroessenAenderung subtracts the window's size, given in twips,
    // from it.
    const QSize screenTwips(int(screen.width() * d.twipsPerPixelX()),
                            int(screen.height() * d.twipsPerPixelY()));
    position_ = NachGroessenAenderung(QPoint(left, top), QSize(width, height), screenTwips);
    setGeometry(zk::DialogTwips::Px(position_.x()), zk::DialogTwips::Px(position_.y()),
                zk::DialogTwips::Px(width), zk::DialogTwips::Px(height));
}

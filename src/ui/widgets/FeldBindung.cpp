// The width of short bound fields: as wide as the characters they take.
#include "ui/widgets/FeldBindung.h"

#include <QEvent>
#include <QStyle>
#include <QStyleOptionFrame>

namespace FeldBindungDetail {

// Sets the width again whenever the box's font or style changes.
class BreitenWaechter : public QObject {
public:
    BreitenWaechter(QLineEdit& box, int zeichen) : QObject(&box), box_(box), zeichen_(zeichen) {
        box.installEventFilter(this);
        anwenden();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &box_ && (event->type() == QEvent::FontChange ||
                                 event->type() == QEvent::StyleChange || event->type() == QEvent::Polish))
            anwenden();
        return false;
    }

private:
    void anwenden() {
        const int breite = zk::FeldBreiteFuer(box_, zeichen_);
        box_.setMinimumWidth(breite);
        box_.setMaximumWidth(breite);
    }

    QLineEdit& box_;
    int zeichen_;
};

}  // namespace FeldBindungDetail

namespace zk {

int FeldBreiteFuer(const QLineEdit& box, int zeichen) {
    const QFontMetrics m = box.fontMetrics();
    const int text = m.horizontalAdvance(QString(zeichen, u'W'));
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth =
        box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    const QMargins r = box.textMargins();
    // The line edit's own inner margin of two pixels on each side and its frame.
    const QSize innen(text + r.left() + r.right() + 4 + 2 * m.averageCharWidth() / 2, m.height());
    return box.style()->sizeFromContents(QStyle::CT_LineEdit, &option, innen, &box).width();
}

void SoBreitWieInhalt(QLineEdit& box, int zeichen) {
    // The box keeps one watcher: a second call replaces the first.
    for (QObject* kind : box.children())
        if (auto* alt = dynamic_cast<FeldBindungDetail::BreitenWaechter*>(kind)) delete alt;
    new FeldBindungDetail::BreitenWaechter(box, zeichen);
}

}  // namespace zk

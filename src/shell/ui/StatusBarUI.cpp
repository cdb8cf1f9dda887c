/*
 * Builds a status bar whose panels are reached by key, turns mouse events on them into signals and
 * copies a state struct onto them. The key is the widget's object name: the lookup, the link look,
 * the caption and the signals all go by it. panelsAufbauen comes first and only once, since a
 * second call would add a second set of widgets.
 */
#include "shell/ui/StatusBarUI.h"

#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>

#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/ElidingLabel.h"

namespace zk {

StatusBarUI::StatusBarUI(QWidget* parent) : QStatusBar(parent) {
    setObjectName(QStringLiteral("StatusBarUI"));
    setSizeGripEnabled(true);
}

QLabel* StatusBarUI::textPanel(const QString& key, const QString& tooltip) {
    auto* l = new QLabel(this);
    l->setObjectName(key);
    l->setToolTip(tooltip);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    // A label has no click signal; eventFilter makes one from the events it receives through this.
    l->installEventFilter(this);
    l->setMouseTracking(true);
    return l;
}

ElidingLabel* StatusBarUI::elidingPanel(const QString& key, const QString& tooltip) {
    auto* l = new ElidingLabel(this);
    l->setObjectName(key);
    l->setToolTip(tooltip);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->installEventFilter(this);
    l->setMouseTracking(true);
    return l;
}

void StatusBarUI::panelsAufbauen(const QString& version) {
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("PROGRESS"));
    progress_->setRange(0, 100);
    progress_->setValue(0);
    progress_->setTextVisible(true);
    // Hidden before it is added, so it stays hidden until anzeigen shows it. The stretch factors
    // then share the free width 3:2 between comment and project, or 3:3:2 with the bar visible.
    progress_->hide();
    addWidget(progress_, 3);

    // Comment and project may hold long paths: shortened in the middle.
    komment_ = elidingPanel(QStringLiteral("KOMMENT"), {});
    addWidget(komment_, 3);

    proj_ = elidingPanel(QStringLiteral("PROJ"), QStringLiteral("Projekt"));
    addWidget(proj_, 2);

    version_ = textPanel(QStringLiteral("VERSION"), QStringLiteral("Programmversion"));
    version_->setText(version);
    version_->setMinimumWidth(fontMetrics().horizontalAdvance(version) + 12);  // about 2500 twips
    addPermanentWidget(version_);

    startQm_ = new QToolButton(this);
    startQm_->setObjectName(QStringLiteral("STARTQM"));
    startQm_->setToolTip(QStringLiteral("Quickmenü ein/aus"));
    startQm_->setText(QStringLiteral("QM"));
    startQm_->setAutoRaise(true);
    // The button reports through its own signal, not the event filter: a click arrives at
    // panelClicked like a panel's, but hovering emits nothing.
    zk::ConnectCommand(startQm_, &QToolButton::clicked, this,
                       [this] { emit panelClicked(QStringLiteral("STARTQM")); });
    addPermanentWidget(startQm_);

    num_ = textPanel(QStringLiteral("NUM"), QStringLiteral("Status Num-Lock-Taste"));
    num_->setText(QStringLiteral(" Num "));
    addPermanentWidget(num_);
    ins_ = textPanel(QStringLiteral("INS"), QStringLiteral("Status Einfügemodus"));
    addPermanentWidget(ins_);
}

void StatusBarUI::anzeigen(const StatusBarPanels& p) {
    if (!progress_) return;
    progress_->setVisible(p.progressVisible);
    progress_->setEnabled(p.progressVisible);
    // The bar shows values outside 0..100 clipped; the value itself is not limited.
    progress_->setValue(std::clamp(p.progressValue, 0, 100));
    // In the range 0..100 value and percentage are equal: 130 with the caption "Druck" reads
    // "Druck  100 %". A "%p" or "%v" inside the caption would be replaced as well.
    progress_->setFormat(p.progressCaption.isEmpty() ? QStringLiteral("%p %")
                                                     : p.progressCaption + QStringLiteral("  %p %"));
    komment_->setVisible(p.commentVisible);
    komment_->setText(p.comment);
    proj_->setText(p.project);
}

// The property "link" holds the state that istLink reads back. A key without a label changes
// nothing.
void StatusBarUI::linkAussehen(const QString& key, bool link) {
    auto* l = qobject_cast<QLabel*>(panel(key));
    if (!l) return;
    QFont f = l->font();
    f.setBold(link);
    l->setFont(f);
    l->setStyleSheet(link ? QStringLiteral("color: rgb(0, 0, 255);") : QString());
    l->setProperty("link", link);
}

bool StatusBarUI::istLink(const QString& key) const {
    const QWidget* w = panel(key);
    return w && w->property("link").toBool();
}

QWidget* StatusBarUI::panel(const QString& key) const {
    return findChild<QWidget*>(key, Qt::FindDirectChildrenOnly);
}

// For "PROGRESS" this is the format with its placeholder, such as "%p %", not the number shown;
// "STARTQM" is no label and gives an empty string.
QString StatusBarUI::caption(const QString& key) const {
    if (auto* l = qobject_cast<QLabel*>(panel(key))) return l->text();
    if (key == u"PROGRESS" && progress_) return progress_->format();
    return {};
}

bool StatusBarUI::eventFilter(QObject* watched, QEvent* event) {
    if (auto* w = qobject_cast<QWidget*>(watched); w && w->parent() == this) {
        if (event->type() == QEvent::MouseButtonRelease) emit panelClicked(w->objectName());
        if (event->type() == QEvent::Enter) emit panelHovered(w->objectName());
    }
    // The events are only watched, not consumed, so the panel still gets them.
    return QStatusBar::eventFilter(watched, event);
}

}  // namespace zk

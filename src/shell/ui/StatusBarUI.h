// The status bar of the main window: progress, comment, project, version, the
// quick-menu button and the Num-Lock and insert states, shown from the state
// that StatusBarLogic keeps.
#pragma once

#include <QStatusBar>

#include "shell/core/StatusBarLogic.h"

class QLabel;
class QProgressBar;
class QToolButton;

namespace zk {

class ElidingLabel;

class StatusBarUI : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusBarUI(QWidget* parent = nullptr);

    // Builds the panels; the version panel shows `version`.
    void panelsAufbauen(const QString& version);
    // Shows the logic's state.
    void anzeigen(const StatusBarPanels& panels);
    // The link look of "PROJ" and "VERSION" (blue, emphasised) or the normal one.
    void linkAussehen(const QString& key, bool link);
    bool istLink(const QString& key) const;

    // The panel widget of `key` ("PROGRESS", "KOMMENT", "PROJ", "VERSION",
    // "STARTQM", "NUM", "INS"), or null.
    QWidget* panel(const QString& key) const;
    // The whole text of a panel, also where it is drawn shortened.
    QString caption(const QString& key) const;

signals:
    void panelClicked(const QString& key);
    void panelHovered(const QString& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* textPanel(const QString& key, const QString& tooltip);
    ElidingLabel* elidingPanel(const QString& key, const QString& tooltip);

    QProgressBar* progress_ = nullptr;
    ElidingLabel* komment_ = nullptr;
    ElidingLabel* proj_ = nullptr;
    QLabel* version_ = nullptr;
    QToolButton* startQm_ = nullptr;
    QLabel* num_ = nullptr;
    QLabel* ins_ = nullptr;
};

}  // namespace zk

// The main window of the program: the one multiple-document parent window of the run.
#pragma once

#include <QMainWindow>

class QMdiArea;

namespace zk {

class MDIMain : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIMain(QWidget* parent = nullptr);

    QMdiArea* mdiArea() const { return mdi_; }

private:
    QMdiArea* mdi_;
};

}  // namespace zk

// The program information window: the version data of the build, a legal
// notice, and a printout of the same on the default printer.
#pragma once

#include <array>

#include <QDateTime>
#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;

namespace zk::print {
class PrintEngine;
}

namespace zk {

class MainWindowHooks;

}  // namespace zk

class Zk4InfoFrm : public QDialog {
    Q_OBJECT
public:
    explicit Zk4InfoFrm(zk::MainWindowHooks* host = nullptr, QWidget* parent = nullptr);
    ~Zk4InfoFrm() override;

    void Form_Load();
    // Prints the page on the printer (Command1(1)); without a printer set up
    // the user is told so.
    void Drucken();
    // The printout on `engine`, made at `jetzt`.
    static void Drucken(zk::print::PrintEngine& engine, const QDateTime& jetzt);

    QLabel* Image1 = nullptr;
    QGroupBox* Frm1 = nullptr;
    std::array<QLabel*, 10> L1{};  // indexes 4..9
    std::array<QLabel*, 10> L2{};
    QLabel* lbl = nullptr;
    std::array<QPushButton*, 2> Command1{};  // 0 OK, 1 print

public slots:
    void done(int result) override;

private:
    zk::MainWindowHooks* host_;
    bool entladen_ = false;
};

namespace zk {

// Shows the window modally through the window runner.
void Zk4InfoZeigen(MainWindowHooks* host);

}  // namespace zk

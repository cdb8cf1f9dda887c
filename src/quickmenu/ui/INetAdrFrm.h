// The internet address book: a child window with the web links (Aktion 1)
// or the e-mail addresses (Aktion 2), fixed rows first, then the user's
// rows. The rows and their rules live in INetAdrListe; the grid here edits
// the cells in place (the fixed rows read-only, their mark locked).
//
// The cancel button discards the changes of this opening; OK, the close box
// and Escape store them.
#pragma once

#include <array>

#include <QWidget>

#include "quickmenu/core/INetAdrListe.h"

class QPushButton;
class QTableWidget;

namespace zk {

class MainWindowHooks;

}  // namespace zk

class INetAdrFrm : public QWidget {
    Q_OBJECT
public:
    // `aktion` is fixed when the window loads.
    INetAdrFrm(int aktion, zk::MainWindowHooks* host, QWidget* parent = nullptr);
    ~INetAdrFrm() override;

    zk::INetAdrListe& liste() { return liste_; }
    void Form_Load();
    // The grid's cells into the list.
    void zellenUebernehmen();
    void senden();

    QTableWidget* SS = nullptr;
    std::array<QPushButton*, 3> Cmd{};  // 0 cancel, 1 OK, 2 send

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void zellenZeigen();
    void entladen();

    zk::INetAdrListe liste_;
    zk::MainWindowHooks* host_;
    bool cancel_ = false;
    bool geladen_ = false;
    bool entladen_ = false;
};

namespace zk {

// Opens the window as a child window of the main window (not waiting for it).
INetAdrFrm* INetAdrZeigen(int aktion, MainWindowHooks* host);

}  // namespace zk

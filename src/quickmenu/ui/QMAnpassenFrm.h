// The quick-menu customising dialog: which entries show, their order within
// each group, five display settings, and profiles (.QMSPR). The content and
// its rules live in QMAnpassenListe; the dialog shows it as a two-column
// list (caption, value).
//
// Closing with OK, Escape or the close box stores the changes; only the
// cancel button discards them.
#pragma once

#include <array>
#include <memory>

#include <QDialog>

#include "quickmenu/core/QMAnpassenListe.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

class QuickMenueCls;

class QMAnpassenFrm : public QDialog {
    Q_OBJECT
public:
    explicit QMAnpassenFrm(QWidget* parent = nullptr);
    ~QMAnpassenFrm() override;

    zk::QMAnpassenListe& liste() { return liste_; }
    // The selected place of the list, or -1.
    int selected() const;
    void select(int place);

    void Form_Load();
    void moveEntry(int step);  // -1 up, +1 down
    void chooseBackground();
    void saveProfile();
    void loadProfile();

    QTableWidget* QMCreateSUI = nullptr;
    std::array<QGroupBox*, 2> Frame1{};
    std::array<QPushButton*, 2> cmdProfil{};  // 0 save, 1 load
    std::array<QPushButton*, 2> Command1{};   // 0 up, 1 down
    std::array<QPushButton*, 2> CMD1{};       // 0 OK, 1 cancel
    QLabel* HGImg = nullptr;

public slots:
    void done(int result) override;
    void reject() override;  // Escape and the close box keep the changes

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fuellen();
    // "Nach oben" and "Nach unten" are enabled only when the selected entry
    // can move that way.
    void bewegenAbgleichen();
    void vorschau(const QString& bild);
    void wertGeaendert(int place, const QString& value);

    std::unique_ptr<QuickMenueCls> model_;
    zk::QMAnpassenListe liste_;
    bool cancel_ = false;
    bool bildGewaehlt_ = false;
    bool closed_ = false;
};

namespace zk {

// Shows the dialog modally through the window runner.
void QMAnpassenZeigen();

}  // namespace zk

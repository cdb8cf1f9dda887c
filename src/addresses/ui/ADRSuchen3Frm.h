// The address search dialog: the one modal window through which other
// windows let the user pick an address of the address register, on the
// match-code list, the text search or the address sheet of the picked row.
//
// The window shows the state of ADRSuchen3Logik (addresses/core) and hands
// every user action to it. A caller sets pF2F3Key (113 list, 114 text
// search), pStartMatch and TopMost, calls Form_Open (the dialog runs through
// the window runner and is hidden, not destroyed, when the user is done),
// reads pOk and the pick, and destroys the dialog, which closes its store.
// AdressFenster::AdresseSuchen does all of that in one call.
#pragma once

#include <array>

#include <QDialog>

#include "addresses/core/ADRSuchen3Logik.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QStackedLayout;
class QStatusBar;
class QTabWidget;
class QToolButton;

namespace zk {
class MaskedLineEdit;
namespace grid {
class GridWidget;
}
namespace richtext {
class RichTextControl;
}
}  // namespace zk

class ADRSuchen3Frm : public QDialog {
    Q_OBJECT
public:
    explicit ADRSuchen3Frm(QWidget* parent = nullptr);
    ~ADRSuchen3Frm() override;

    // Parameters, set before Form_Open.
    int pF2F3Key = 0;
    QString pStartMatch;
    bool TopMost = false;

    // Opens the store read-only, loads the window and runs it modally; false
    // (nothing shown, no pick) when the store cannot be opened.
    bool Form_Open();
    // Opens the store and loads the window without showing it; false as above.
    bool prepare();
    // Results, read after Form_Open; the pick is taken from the active row of
    // the current page's list when it is read.
    bool pOk() const { return logik_.pOk(); }
    qint32 pAdrSaNr() { return logik_.pAdrSaNr(); }
    QString pAdrMatch() const { return logik_.pAdrMatch(); }
    QString pAdrName() const { return logik_.pAdrName(); }

    const ADRSuchen3Logik& logik() const { return logik_; }

    // The text search: mode 1 new search, 2 refine the hit list.
    void TextSuche(int mode);

    // Controls under their names.
    QTabWidget* SSTab = nullptr;
    std::array<QWidget*, 3> Pic{};
    std::array<zk::grid::GridWidget*, 2> SS{};
    zk::MaskedLineEdit* Im = nullptr;
    std::array<QLabel*, 3> L1{};
    std::array<QCheckBox*, 6> ChkIn{};
    QCheckBox* ChkSucheNeu = nullptr;
    QToolButton* CSCmd = nullptr;
    zk::richtext::RichTextControl* Tx = nullptr;
    QPushButton* CmdSuchen = nullptr;
    std::array<QPushButton*, 2> Cmd{};  // 0 OK, 1 Cancel
    QStatusBar* StatBar = nullptr;
    std::array<QLabel*, 2> StatPanel{};  // panel 1 type-ahead, panel 2 the address file

public slots:
    void accept() override;  // OK
    void reject() override;  // Cancel, Esc and the close box: hidden without a pick

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Form_Load();
    void gitterEinrichten(int n);
    void blattEinrichten();
    // Logic to grid: rows first..last of list n (all rows with -1).
    void zeilenZeigen(int n, int first = 1, int last = -1);
    void aktiveZeileZeigen(int n, bool nachOben);
    void sichtbarFuellen(int top);
    int zeilenProSeite() const;
    void seiteZeigen(int seite);
    void SSTab_Click(int index);
    bool listeTaste(int n, QKeyEvent* e);
    void kopfKlick(int n, int col);
    void ChkSucheNeu_Click();
    void adressVorschau();
    void statusTippen(const QString& text);

    ADRSuchen3Logik logik_;
    QStackedLayout* trefferStapel_ = nullptr;  // the result line L1(2) or the hit list
    bool angepasst_ = false;
    bool geladen_ = false;
    bool fuellt_ = false;
};

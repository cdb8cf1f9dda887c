// The article search dialog: the one modal window through which other
// windows let the user pick an article of a price list, on the number list,
// the text search or the article sheet.
//
// The window shows the state of Zk4PrLiSucheLogik (pricelist/core) and hands
// every user action to it. A caller sets pAktivTab (1 number, 2 text),
// pSuchPrLi and pSuchArtNr, calls Form_Open (the dialog runs through the
// window runner and is hidden when the user is done), reads pOk and
// pGewSaNr and destroys the dialog. modZk4_01::ArtikelSuchen does all of it.
#pragma once

#include <array>

#include <QDialog>

#include "pricelist/core/Zk4PrLiSucheLogik.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QStatusBar;
class QTabWidget;

namespace zk {
class MaskedLineEdit;
namespace grid {
class GridWidget;
}
namespace richtext {
class RichTextControl;
}
}  // namespace zk

class Zk4PrLiSucheFrm : public QDialog {
    Q_OBJECT
    // The parameters and results, also as properties for the dialog registry.
    Q_PROPERTY(int pAktivTab MEMBER pAktivTab)
    Q_PROPERTY(QString pSuchPrLi MEMBER pSuchPrLi)
    Q_PROPERTY(QString pSuchArtNr MEMBER pSuchArtNr)
    Q_PROPERTY(bool pOk READ pOk)
    Q_PROPERTY(qint32 pGewSaNr READ pGewSaNr)
public:
    explicit Zk4PrLiSucheFrm(QWidget* parent = nullptr);
    ~Zk4PrLiSucheFrm() override;

    // Parameters, set before Form_Open.
    int pAktivTab = 1;
    QString pSuchPrLi;
    QString pSuchArtNr;

    // Activates the dialog and runs it modally; false (nothing shown, no
    // choice) when the price list cannot be opened.
    bool Form_Open();
    // Activates the dialog without showing it; false as above.
    bool prepare();
    // Results, read after Form_Open.
    bool pOk() const { return logik_.pOk(); }
    qint32 pGewSaNr() const { return logik_.pGewSaNr(); }

    const Zk4PrLiSucheLogik& logik() const { return logik_; }

    // Enter in the search text: mode 1 new search, 2 refine.
    void TextSuche(int mode);

    // Controls under their names.
    QTabWidget* TabStrip1 = nullptr;
    std::array<QWidget*, 3> Pic{};
    std::array<zk::grid::GridWidget*, 2> SS{};
    zk::MaskedLineEdit* I1 = nullptr;
    std::array<QLabel*, 2> L1{};  // 0 the prompt, 1 the type-ahead
    QCheckBox* Chk = nullptr;
    zk::richtext::RichTextControl* TXT = nullptr;
    std::array<QPushButton*, 2> Cmd1{};  // 0 OK, 1 Cancel
    QStatusBar* SSPan1 = nullptr;
    QLabel* PfadPanel = nullptr;

public slots:
    void accept() override;  // OK, Enter and double-click in a list
    void reject() override;  // Cancel, Esc and the close box

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void gitterEinrichten(int n);
    void zeilenZeigen(int n, int first = 1, int last = -1);
    void aktiveZeileZeigen(int n);
    void SichtbareZeilenLaden();
    void TabStrip1_Click(int index);
    void seiteZeigen();
    bool listeTaste(int n, QKeyEvent* e);
    void ArtikelBlattZeigen();
    void AuswahlBeenden(bool ok);

    Zk4PrLiSucheLogik logik_;
    bool angepasst_ = false;
    bool geladen_ = false;
    bool fuellt_ = false;
};

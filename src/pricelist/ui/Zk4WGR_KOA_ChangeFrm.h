// "Zuordnungen Warengruppe / Kostenart ändern": the window that puts new
// goods-group and cost-type numbers of one article into the position lines
// of the current project's quotes, invoices and purchase orders.
//
// A child window of the main window. It keeps the current price list's
// article and chain files open (read-only, for the F2 lookups) from load to
// unload. The run, its checks and its report are Zk4WGR_KOA_ChangeLogik's;
// the window asks before the run and reports after it.
#pragma once

#include <QWidget>

#include <array>

class QCloseEvent;
class QLabel;
class QProgressBar;
class QPushButton;

namespace zk {
class MaskedLineEdit;
}

class Zk4WGR_KOA_ChangeFrm : public QWidget {
    Q_OBJECT
public:
    explicit Zk4WGR_KOA_ChangeFrm(QWidget* parent = nullptr);
    ~Zk4WGR_KOA_ChangeFrm() override;

    // Shows the window in the main window's area (loaded, centred, the quick
    // menu hidden), or brings the open one to the front; the window shown.
    static Zk4WGR_KOA_ChangeFrm* Zeigen();

    // Sets the labels from the current project and price list and opens the
    // list's two files.
    void Form_Load();
    // "&Ok": checks the input, asks, runs the replacement and reports.
    void Ersetzen();
    // F2 in box `index`: the article search, or the goods-group or cost-type list.
    void Suchen(int index);

    std::array<zk::MaskedLineEdit*, 3> Im{};  // article number, goods group, cost type
    QLabel* lblProjekt = nullptr;
    QLabel* lblPreisliste = nullptr;
    QLabel* lblArtBez = nullptr;
    QLabel* lblInfo = nullptr;
    QProgressBar* ProgBar = nullptr;
    std::array<QPushButton*, 2> Cmd{};  // "&Ok", "&Beenden"

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void entladen();
    void beenden();

    qint16 zmpKanal_ = 0;
    qint32 zmpLetzter_ = 0;
    bool zmpWarOffen_ = false;
    qint16 zmfKanal_ = 0;
    qint32 zmfLetzter_ = 0;
    bool zmfWarOffen_ = false;
    bool geladen_ = false;
};

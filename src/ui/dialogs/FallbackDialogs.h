// The toolkit's plain windows for the dialogs of later subsystems that the
// dialog wrappers open (FreieFormelDialogs.h, Call02BasDialogs.h), used while
// no subsystem has registered its own window under the class name.
//
// Each takes and gives its values as the Qt properties the wrappers set and
// read, reads them when it is shown (or when Form_Load is called) and writes
// its answers when it ends.
#pragma once

#include <memory>

#include <QByteArrayList>
#include <QDialog>

class QCheckBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace zk {

namespace FallbackDialogs {
// The plain window of `className`, null for a class without one.
std::unique_ptr<QObject> Create(const QString& className);
}  // namespace FallbackDialogs

// Base of the plain windows: loads once, when shown or asked to.
class PlainDialog : public QDialog {
    Q_OBJECT
public:
    explicit PlainDialog(QWidget* parent = nullptr);
    void Form_Load();

protected:
    void showEvent(QShowEvent* event) override;
    virtual void laden() = 0;

private:
    bool loaded_ = false;
};

// "Tq4RTFTextFrm": edits pRTFText as text with OK and Cancel.
class PlainRtfTextFrm : public PlainDialog {
    Q_OBJECT
public:
    explicit PlainRtfTextFrm(QWidget* parent = nullptr);
    QPlainTextEdit* Text = nullptr;
    QPushButton* Ok = nullptr;
    QPushButton* Cancel = nullptr;

protected:
    void laden() override;
    void done(int r) override;
};

// "TextFrm": edits the text of gParameter place 2 under the caption of place 1.
class PlainTextFrm : public PlainDialog {
    Q_OBJECT
public:
    explicit PlainTextFrm(QWidget* parent = nullptr);
    QPlainTextEdit* Text = nullptr;
    QPushButton* Ok = nullptr;
    QPushButton* Cancel = nullptr;

protected:
    void laden() override;
    void done(int r) override;
};

// "Tq4BerFrm": up to 50 lines, each an expression and its value; the value of
// an edited line is the number its text reads as, the result their sum.
class PlainBerFrm : public PlainDialog {
    Q_OBJECT
public:
    static constexpr int kLines = 50;
    explicit PlainBerFrm(QWidget* parent = nullptr);
    Q_INVOKABLE void Let_SS(const QByteArrayList& lines, int count);
    Q_INVOKABLE QByteArrayList Get_SS() const;
    double summe() const;

    QTableWidget* SS = nullptr;
    QLabel* L = nullptr;
    QPushButton* Take = nullptr;
    QPushButton* Leave = nullptr;

protected:
    void laden() override;
    void done(int r) override;

private:
    void zeileGeaendert(int row, int column);
    std::vector<double> values_ = std::vector<double>(kLines, 0.0);
};

// "PPAuswahlFrm": printer, screen or cancel, the first page's number and two
// optional check boxes.
class PlainPPAuswahlFrm : public PlainDialog {
    Q_OBJECT
public:
    explicit PlainPPAuswahlFrm(QWidget* parent = nullptr);
    QPushButton* Drucker = nullptr;
    QPushButton* Bildschirm = nullptr;
    QPushButton* Abbrechen = nullptr;
    QLabel* SeiteLabel = nullptr;
    QSpinBox* Seite = nullptr;
    QCheckBox* Option1 = nullptr;
    QCheckBox* Option2 = nullptr;

protected:
    void laden() override;

private:
    void waehlen(bool weiter, bool vorschau);
};

// "frmTBSuche": the modules of the text-module file pTbNr + ".TBV" to pick from.
class PlainTBSucheFrm : public PlainDialog {
    Q_OBJECT
public:
    explicit PlainTBSucheFrm(QWidget* parent = nullptr);
    QListWidget* Liste = nullptr;
    QPushButton* Ok = nullptr;
    QPushButton* Cancel = nullptr;

protected:
    void laden() override;
    void done(int r) override;
};

// "ExImContrFrm": reads its places and says that the exchange is not available yet.
class PlainExImContrFrm : public PlainDialog {
    Q_OBJECT
public:
    explicit PlainExImContrFrm(QWidget* parent = nullptr);
    QLabel* Meldung = nullptr;

protected:
    void laden() override;
};

}  // namespace zk

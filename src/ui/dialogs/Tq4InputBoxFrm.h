// The framework input box: a prompt, one masked input field, OK and Cancel.
//
// Opened only through FreieFormel::InputBoxZeigen (FreieFormelDialogs.h).
// The logic lives in Tq4InputBoxLogik.
#pragma once

#include <array>

#include <QDialog>

#include "ui/core/Tq4InputBoxLogik.h"

class QLabel;
class QPushButton;

namespace zk {

class FittingScrollArea;
class MaskedLineEdit;

}  // namespace zk

class Tq4InputBoxFrm : public QDialog {
    Q_OBJECT
public:
    explicit Tq4InputBoxFrm(QWidget* parent = nullptr);

    void setFrmCaption(const QVariant& caption);
    void setLCaption(const QString& prompt);
    // 1 the field's text, 2 its maximum length, 3 its mask code; other indexes are ignored.
    void setImText(int index, const QVariant& value);
    // Shows a mark in place of every typed character.
    void setPasswordChar(const QString& character);

    // The text trimmed of blanks after OK, empty text otherwise.
    QString Eingabe() const;
    qint16 p_Ok() const { return logic_.p_Ok(); }

    QLabel* L = nullptr;
    zk::MaskedLineEdit* Im = nullptr;
    std::array<QPushButton*, 2> Cmd{};

public slots:
    void accept() override;  // Enter
    void reject() override;  // Escape

protected:
    void showEvent(QShowEvent* event) override;  // the first one places the window

private:
    Tq4InputBoxLogik logic_;
    zk::FittingScrollArea* area_ = nullptr;  // holds L
    bool placed_ = false;
};

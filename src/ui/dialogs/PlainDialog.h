// The base of the toolkit's modal windows that the dialog wrappers open by
// class name: they take and give their values as Qt properties, read them
// once when shown (or when Form_Load is called) and write their answers when
// they end.
#pragma once

#include <QDialog>

namespace zk {

// Loads once, when shown or asked to: adapted to the zoom and centred first.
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

}  // namespace zk

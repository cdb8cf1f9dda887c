// The e-mail signature of the options dialog: the per-user setting
// "EMailSignatur" (CR LF between lines) that the mail hand-over appends;
// shows the standard signature while none is stored, writes on OK (an empty
// text removes the setting).
#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class frmEMailSignatur : public QDialog {
    Q_OBJECT
public:
    explicit frmEMailSignatur(QWidget* parent = nullptr);

    QPlainTextEdit* Text1 = nullptr;
    QPushButton* cmdBeenden[2] = {};  // 0 cancel, 1 OK

    // The stored signature, or the standard one while none is stored.
    static QString ShownSignature();
    // Stores the text as it stands (empty: removes the setting).
    static void StoreSignature(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

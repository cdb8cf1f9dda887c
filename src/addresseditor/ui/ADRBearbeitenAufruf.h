// How the address management window is opened: from the menu (no match
// code) and by the document windows through the dialog registry
// ("ADRBearbeitenFrm": an object with the property StartMatch, Form_Open(),
// Form_Unload() and the signal OnFormUnload()).
//
// The window exists once. An opener that comes while it is open gets that
// window: it saves the address shown, shows the opener's match code and
// comes to the front. Every opener gets OnFormUnload when the window closes
// (or at once when it could not be opened).
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class ADRBearbeitenFrm;

namespace ADRBearbeitenFenster {

// The open window, or null.
ADRBearbeitenFrm* Offenes();
// Opens the window on `match` (or shows `match` in the open one); `melden`
// gets OnFormUnload when the window closes. The window, or null when it did not open.
ADRBearbeitenFrm* Oeffnen(const QString& match, QObject* melden = nullptr);

}  // namespace ADRBearbeitenFenster

class ADRBearbeitenAufruf : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString StartMatch READ StartMatch WRITE setStartMatch)
public:
    explicit ADRBearbeitenAufruf(QObject* parent = nullptr) : QObject(parent) {}
    QString StartMatch() const { return startMatch_; }
    void setStartMatch(const QString& match) { startMatch_ = match; }
    Q_INVOKABLE void Form_Open();
    // Closes the window with save (as the appointment list does when it closes).
    Q_INVOKABLE void Form_Unload();

signals:
    void OnFormUnload();

private:
    QString startMatch_;
};

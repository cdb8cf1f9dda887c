// "ID_EMAIL" of the invoice list: one invoice laid out unseen as a PDF in
// the export folder and handed with its recipient, subject and text to the
// desktop's mail program. One invoice serves print, name and recipient;
// the mail goes only when the PDF exists and is not empty. Only in the
// maker-internal mode, checked here as the command can be run by name. The
// object runs when shown (`pListe` the list window) and closes itself.
#pragma once

#include <QPointer>
#include <QWidget>

class RechnungsMailLauf : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QObject* pListe READ pListe WRITE setPListe)
public:
    explicit RechnungsMailLauf(QWidget* parent = nullptr);

    QObject* pListe() const { return liste_.data(); }
    void setPListe(QObject* liste) { liste_ = liste; }

    // Runs it; the PDF handed over, empty when no mail went.
    QString ausfuehren();

protected:
    void showEvent(QShowEvent* e) override;

private:
    QPointer<QObject> liste_;
};

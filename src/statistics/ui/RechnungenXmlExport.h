// "Export nach XML inkl. Details" of the invoice list, started from its
// data-exchange menu with the list window as `pListe`: the file chosen in a
// save dialog, the marked invoices written, the file opened with the
// desktop's program. Only in the maker-internal mode, checked here as the
// command can be run by name. Input to other windows is blocked while the
// list is walked. The object runs when shown and closes itself.
#pragma once

#include <QPointer>
#include <QWidget>

class RechnungenXmlExport : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QObject* pListe READ pListe WRITE setPListe)
public:
    explicit RechnungenXmlExport(QWidget* parent = nullptr);

    QObject* pListe() const { return liste_.data(); }
    void setPListe(QObject* liste) { liste_ = liste; }

    // Runs the export; the file written, empty when none was.
    QString ausfuehren();

protected:
    void showEvent(QShowEvent* e) override;

private:
    QPointer<QObject> liste_;
};

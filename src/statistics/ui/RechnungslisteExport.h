// The invoice list's workbook exports, started from its data-exchange menu
// with the list window as `pListe`: the list as the user sees it, or (in the
// maker-internal mode only, checked here as the command can be run by name)
// every invoice header of the file. The object runs its export when shown
// and closes itself.
#pragma once

#include <QPointer>
#include <QWidget>

class RechnungslisteExport : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QObject* pListe READ pListe WRITE setPListe)
public:
    explicit RechnungslisteExport(bool intern, QWidget* parent = nullptr);

    QObject* pListe() const { return liste_.data(); }
    void setPListe(QObject* liste) { liste_ = liste; }

    // Runs the export; the file written, empty when none was.
    QString ausfuehren();

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool intern_;
    QPointer<QObject> liste_;
};

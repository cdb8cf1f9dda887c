// The invoice list's accounting exports, started from its data-exchange
// menu with the list window as `pListe`: the parameters asked in
// "FIBU-Export", the configuration checked, the file written through a
// temporary file into the export folder and the user told where. The
// internal export checks the maker-internal mode itself, as the command can
// be run by name; the export by product code is open to every user. The object runs when shown and closes
// itself.
#pragma once

#include <QPointer>
#include <QWidget>

class FibuExportLauf : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QObject* pListe READ pListe WRITE setPListe)
public:
    enum class Art { Intern, Site };
    explicit FibuExportLauf(Art art, QWidget* parent = nullptr);

    QObject* pListe() const { return liste_.data(); }
    void setPListe(QObject* liste) { liste_ = liste; }

    // Runs the export; the file written, empty when none was.
    QString ausfuehren();

protected:
    void showEvent(QShowEvent* e) override;

private:
    Art art_;
    QPointer<QObject> liste_;
};

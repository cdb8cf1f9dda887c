// The window "Textbausteinverzeichnis": the modules of the library in a grid
// (number, name, date, the seven usage flags) beside a preview of the active
// module's text, with the commands to create and delete modules, copy the
// field above, edit a text, change the font of all texts, search and print.
//
// A child window of the main window, one instance. Typing goes into the
// grid's cell editor; a row's changes are saved when the editor leaves the
// row and when the window closes. The rows and the commands' effects are
// TBListeLogik's (texts/core), which binds each row to its module number.
#pragma once

#include <memory>

#include <QWidget>

#include "texts/core/TBListeLogik.h"

class QAction;
class QMenuBar;
class QSplitter;

namespace zk {
namespace grid {
class GridEditController;
class GridWidget;
class ToolbarUI;
}  // namespace grid
namespace richtext {
class RichTextControl;
}
namespace texts {
class TextbausteinDateien;
}
}  // namespace zk

class TBListeFrm : public QWidget {
    Q_OBJECT
public:
    explicit TBListeFrm(QWidget* parent = nullptr);
    ~TBListeFrm() override;

    // The commands of the edit menu by index: 0 create, 1 delete, 3 copy the
    // field above, 5 edit the text, 7 change the font of all texts.
    void menBearbeiten_Click(int index);
    void Suchen();
    void Drucken();
    // Saves the active row when it was changed.
    void ZeileSpeichern();
    void TextAnzeigen(int row);

    const TBListeLogik& logik() const { return *logik_; }

    QMenuBar* Menue = nullptr;
    std::array<QAction*, 8> menBearbeitenPunkte{};
    QAction* menSuchen = nullptr;
    QAction* menDrucken = nullptr;
    zk::grid::ToolbarUI* ToBa1 = nullptr;
    QSplitter* picSplit1 = nullptr;
    zk::grid::GridWidget* SS = nullptr;
    zk::richtext::RichTextControl* Txt = nullptr;
    zk::grid::GridEditController* It = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void zeilenFuellen();
    void zeileFuellen(int row, const TBListeLogik::Zeile& z);
    TBListeLogik::Zeile zeileAusGitter(int row) const;
    void zeileBetreten(int row);
    // Saves the row the editor was in from the grid's cells.
    void zeileSichern();
    void gehe(int col, int row);
    void eingabe(bool an);
    void anlegen();
    void loeschen();
    void feldDarueber();
    void textBearbeiten();
    void schriftAendern();
    void positionZeigen();
    void werkzeug(const QString& key);
    // Shows the quick-menu panel again when this window hid it.
    void schnellmenueHer();

    std::unique_ptr<zk::texts::TextbausteinDateien> dateien_;
    std::unique_ptr<TBListeLogik> logik_;
    int zeile_ = 0;  // the row the editor was in (1-based), 0 none
    bool geaendert_ = false;
    bool gezeigt_ = false;
    bool schnellmenueWeg_ = false;  // the quick-menu panel was asked to go
};

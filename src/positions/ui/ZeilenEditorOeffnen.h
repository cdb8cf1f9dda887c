// How the two line editors (the position editor and the delivery-note line
// editor) are placed by the openers' `KopfFensterOeffnen::Oeffnen<Frm,
// ZeilenEditorOeffnen::Maximiert>`: the opener's window hidden and a wait
// cursor shown while the editor loads inside the main window's window area;
// loaded, it shows maximised, else it is discarded.
#pragma once

class QMdiSubWindow;
class QWidget;

namespace ZeilenEditorOeffnen {

class Maximiert {
public:
    Maximiert(QWidget& frm, QWidget* zurueck);
    void geladen(QWidget& frm, QWidget* zurueck, bool ok);

private:
    QMdiSubWindow* rahmen_ = nullptr;  // null without a window area: the editor stands alone
};

}  // namespace ZeilenEditorOeffnen

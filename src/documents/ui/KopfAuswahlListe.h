// The pick list of a header window's address block: the list shown under a
// box (the customer's contact persons), the button that fills it and the box
// an entry goes into. Enter or a double click takes the entry into the box,
// Esc leaves the box as it was; either way the box gets the focus. While the
// list has the focus its button is off; when the list goes it hides, and its
// button comes back where the list holds entries and the window lets it.
#pragma once

class QKeyEvent;
class QListWidget;
class QObject;
class QToolButton;

namespace zk {
class MaskedLineEdit;
}

class KopfAuswahlListe {
public:
    // The list, its button and its box, as the window made them (they outlive the part).
    void anlegen(QListWidget& liste, QToolButton& knopf, zk::MaskedLineEdit& ziel);

    // Enter (`nehmen`) or Esc in the list.
    void waehlen(bool nehmen) const;
    // A key of control `watched`: Enter and Esc in the list choose (waehlen()); true when taken.
    bool taste(const QObject* watched, const QKeyEvent& k) const;
    // The list took the focus.
    void fokusErhalten() const;
    // The list lost the focus; `knopfFrei` whether its button may come back.
    void fokusVerloren(bool knopfFrei) const;

private:
    QListWidget* liste_ = nullptr;
    QToolButton* knopf_ = nullptr;
    zk::MaskedLineEdit* ziel_ = nullptr;
};

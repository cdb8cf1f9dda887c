// The logic of the currency dialog: the current price list is held open for
// writing while the dialog is shown; closing the dialog, however it is
// closed, stores the code of its field in the list's header.
#pragma once

#include <QString>

class Zk4PrLiWaehLogik {
public:
    Zk4PrLiWaehLogik() = default;
    ~Zk4PrLiWaehLogik();
    Zk4PrLiWaehLogik(const Zk4PrLiWaehLogik&) = delete;
    Zk4PrLiWaehLogik& operator=(const Zk4PrLiWaehLogik&) = delete;

    // Opens `prefix`.ZMP for writing (mode 103); false when it cannot be
    // opened (the storage layer says why): the dialog is not shown.
    bool oeffnen(const QString& prefix);
    bool offen() const { return kanal_ > 0; }
    // The list's code as it stands ("EUR" for blanks).
    QString waehrung() const;
    // Writes `code` (cut or padded with blanks to 3 characters) into the
    // header and closes the list; an empty code is not written, the list
    // keeps its own. False when nothing was written.
    bool schliessen(const QString& code);

    // True when `code` names a currency: not empty or blank.
    static bool Gueltig(const QString& code) { return !code.trimmed().isEmpty(); }
    static inline const QString kLeerMeldung = QStringLiteral("Bitte geben Sie eine Währung ein.");

private:
    qint16 kanal_ = 0;
    bool warOffen_ = false;
};

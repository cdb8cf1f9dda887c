// What the data-carrier dialog does without its widgets: the texts of its
// four modes (1 export and 2 import of delivery notes, 3 export and 4
// import of quotes), the choice of the carrier file (an export asks before
// it replaces an existing file, and every mode asks when the name does not
// end in ".XML"), the forwarding address kept as "ZkLiefEMailAdr", and the
// run of the mode with its closing report and, after an export, the mail.
#pragma once

#include <QString>

#include <functional>

namespace zk {
class Interaction;
}
namespace zk::grid {
class GridModel;
}

class Zk4LiefExpImpLogik {
public:
    struct Texte {
        QString caption;       // empty: the designer texts stay
        QString knopf;         // "eingeben" or "auswählen"
        QString option;        // the check box
        bool adresse = false;  // the address row is shown
    };
    static Texte TexteVon(int aktion);
    static bool Export(int aktion) { return aktion == 1 || aktion == 3; }

    // The setting "ZkLiefEMailAdr" of the current user (empty when none) and its write (empty: removed).
    static QString AdresseLesen();
    static void AdresseSchreiben(const QString& adresse);

    // Asks for the file of mode `aktion` in the export folder; empty when
    // cancelled or when the user chose to enter another name.
    static QString DateiWaehlen(int aktion, zk::Interaction& fragen);

    // The mail hand-over: attachments, recipient, subject; true when handed over.
    using Mail = std::function<bool(const QStringList&, const QString&, const QString&)>;

    // Runs mode `aktion` on `datei`; `grid` is the list's (delivery notes or
    // quotes) for an export. `option` is the check box; after an export with
    // it ticked the file goes to `adresse` by `mail`. True when the project's
    // documents may have changed (an import ran).
    static bool Ausfuehren(int aktion, const QString& datei, bool option, const QString& adresse,
                           zk::grid::GridModel* grid, zk::Interaction& fragen, const Mail& mail);
};

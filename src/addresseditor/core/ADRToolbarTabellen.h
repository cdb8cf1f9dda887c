// The definition tables of the address management window's two toolbars,
// handed to BIBModul01::L_ToolbarAufbauen: the main toolbar ToBa1 (21 items,
// 26 with the CRM functions) and the contact-person toolbar TaBaAnspPers
// (3 items). Row 0 stays empty; each row holds position, key, caption (none
// here), kind (3 separator, 4 text field, empty for a button), picture
// number, tooltip and, for a text field, its width in twips.
#pragma once

#include <array>
#include <vector>

#include <QString>
#include <QStringList>
#include <QVariant>

namespace ADRToolbarTabellen {

// One row, fields 1..8 (the row type of L_ToolbarAufbauen, zk::grid::ToolbarZeile).
using Zeile = std::array<QVariant, 9>;

// The main toolbar; tooltips fetched now, "ID_ADRShow" with text 37670,
// ": ", `adrPf` and "STAMM___.*".
std::vector<Zeile> Hauptleiste(bool crm, const QString& adrPf);

// The contact-person toolbar: "ID_UP", the spacer "ID_PH", "ID_DOWN".
std::vector<Zeile> Ansprechleiste();

// The keys of the main toolbar's buttons whose click runs a command of the
// window (every item but separators and text fields).
QStringList HauptleisteKnoepfe(bool crm);

}  // namespace ADRToolbarTabellen

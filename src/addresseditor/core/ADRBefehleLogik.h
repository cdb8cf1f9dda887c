// The rules of the address management window's commands that need no
// widgets: the clipboard text of an address, the contact-person choice of
// the single label, where F2 and F3 go, what F4 fills on the contacts tab,
// which record is shown after a command, the commands that open windows of
// the dialog registry, and the address of the VAT-number check page.
//
// ADRBearbeitenFrm (ADRBearbeitenFrmBefehle.cpp) runs the commands with these.
#pragma once

#include <utility>

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include "addresseditor/core/AdressMaske.h"

namespace zk::grid {
class GridModel;
}

namespace ADRBefehleLogik {

// ---- Copy to the clipboard (Ctrl+K) ----------------------------------------
// Salutation, name 1 to 3, street and post box, each trimmed and followed by
// CR LF, then postcode, a blank and town; when the trimmed country code
// differs from `laenderkennung`, CR LF and the country name in capitals.
QString ZwischenablageText(const AdressMaske& m, const QString& laenderkennung);

// ---- The single label's contact person -------------------------------------
// The names of the contact persons, rows 1..n of column 1 of `ansp`, n the
// last row whose trimmed name is not empty (an empty row before it counts).
QStringList EtikettAnsprechpersonen(const zk::grid::GridModel& ansp);

// ---- F2 and F3 --------------------------------------------------------------
enum class Suche {
    Dialog,               // save, the address search dialog, show the address chosen
    Rechnungsempfaenger,  // the search dialog for the invoice recipient Im1(11)
    Laenderliste,         // the country list button CSCmd
    Kundenkategorie,      // the customer categories of the search tables
    FeldF2,               // the focused field's key handler gets F2
    FeldTaste,            // the focused field's key handler gets the command's key
    Nichts,               // a field of the contacts tab that takes no key
};
// Where F2 (113) or F3 (114) goes with the focus in the control named `feld`
// ("Im(15)", "It", "Im5(0)", ...; empty when none) on tab `tab`.
Suche SucheZiel(int tab, const QString& feld);

// ---- F4 on the contacts tab ----------------------------------------------------
// The fields of Im5 that F4 in field `feld` fills, with their texts: the
// date and time of the current contact (the moment `jetzt`), the contacter
// (`usr`), the next contact's person (`person`, that of the current contact).
QList<std::pair<int, QString>> KontaktKopie(int feld, const QDateTime& jetzt, const QString& usr,
                                            const QString& person);

// ---- The record shown after a command --------------------------------------------
enum class Nachher {
    Gleich,  // the same record number (Office exchange)
    Erstes,  // the first data record (XML import and export, synchronisation)
};
qint32 SatzNachher(Nachher regel, qint32 aktSatzNr);
// After deleting: the record to show, or 0 when no address is left (the
// window closes). `ind` is the store's last record number after the delete.
qint32 SatzNachLoeschen(qint32 aktSatzNr, qint32 ind);
// The record of a navigation item: `ziel` brought into first..ind.
qint32 SatzImBereich(qint32 ziel, qint32 ind);

// ---- Commands through the dialog registry ----------------------------------------
struct RegistryEintrag {
    QString control;  // the menu entry, toolbar item or key ("F8")
    QString klasse;   // the window's class name in the dialog registry
};
// Every entry that opens a window of another subsystem: disabled while its
// class is not registered.
const QList<RegistryEintrag>& RegistryEintraege();

// ---- The VAT-number check page ------------------------------------------------------
// The built-in address (the public VIES page), never written to the settings.
QString UidNrAdresseEingebaut();
// The setting UIDNrCheck when it is an http or https address, else the built-in one.
QString UidNrAdresse();

}  // namespace ADRBefehleLogik

// The link between an address and its account in the customer relationship
// system: the take-over of the account's latest values and contacts into the
// address, the creation of an account from the address, and the take-over
// of a chosen account with the sync dates written.
//
// The CRM id lives in the address's chain "c", the account carries the
// address's match code. A take-over keeps the address's contact persons
// that no contact of the account matches (same first name and surname,
// trimmed, letter case aside), with their notes, behind the account's
// contacts; when the 100 positions cannot hold all of them it refuses before
// anything is written. Dates are kept as far as the day numbers reach
// (01.01.1900 to 31.12.2099); only 01.01.1980, day 0, stays empty.
#pragma once

#include <optional>

#include <QString>
#include <QStringList>

#include "crm/core/CrmObjekte.h"

class ADRV3Cls;

namespace zk::crm {

class CrmVerbindung;

// The assignment section of the contact persons.
inline constexpr const char* kAnspZuordnung = "ANSPRECHPERSONEN";

// A contact person's salutation split for the account: the first word
// "Herr", "Herrn" (sent as "Herr") or "Frau", in any case, is the
// salutation and the trimmed rest the title; any other text is the title.
struct AnredeTeile {
    QString salutation;
    QString title;
};
AnredeTeile AnredeTeilen(const QString& apAnr);

// The assignment flags (1..n of `bez`, captions in bez[1..]) that the roles
// text sets: each part between ";" trimmed and compared, letter case aside.
QList<int> RollenFlags(const QString& roles, const QStringList& bez, int n);

// True when the roles text names the primary contact.
bool IstHauptkontakt(const QString& roles);

// The machine-wide name of the firm that runs the system (CRMOrganisation,
// empty by default).
QString CrmOrganisation();

// Takes the values of the linked account into the current record of `adr`
// and its contact-person table (fields marked overwrite-only only with
// `ueberschreiben`); writes the contacts' notes as chains of their own but
// neither the record nor the contact-person chain. False, with a message,
// when the address is not linked, the account is gone, the positions do not
// hold the contacts, or a call or a note write failed.
bool GetLatestCRMValues(ADRV3Cls& adr, CrmVerbindung& crm, bool ueberschreiben);

// Creates the account of the current record with one contact per contact
// person that has a first name or surname, stores the link and both sync
// dates and writes the record. False, reported, when the system refused (the
// address then stays unlinked) or a later write failed.
bool CreateCRMAccount(ADRV3Cls& adr, CrmVerbindung& crm);

// Links the current record of `adr` to `konto`, takes its values over, sets
// both sync dates to today and writes the contact persons and the record;
// then stores the match code `match` in the account. False when no account
// was given or the take-over failed (nothing of the record is written).
bool ApplyAccountData(ADRV3Cls& adr, CrmVerbindung& crm, const std::optional<CRMAccount>& konto,
                      bool ueberschreiben, const QString& match);

}  // namespace zk::crm

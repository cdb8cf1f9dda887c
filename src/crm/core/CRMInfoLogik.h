// The rules of the CRM information window without its widgets: how users,
// changes and numbers are shown, and the mail that tells a new owner of an
// account or opportunity handed to them.
//
// The notice goes to one plain address only (no line break, "," ";" or "<"
// in it, an "@" inside); the record's name is data of subject and body, and
// the record link is built by KontoSeite, so a strange id puts no link in.
#pragma once

#include <functional>
#include <optional>

#include <QList>
#include <QString>

#include "crm/core/CrmObjekte.h"

namespace zk::crm {

// What a value control shows before it is filled, and keeps for a user the
// user list lacks.
inline constexpr const char* kUnbekannt = "#";

// "First Last" of the user `id` in `alle`; nothing when the list lacks it.
std::optional<QString> BenutzerText(const QList<CRMUserEntry>& alle, const QString& id);
// "First Last - dd.mm.yyyy hh:mm" of a change; nothing when the user is unknown.
std::optional<QString> AenderungText(const QList<CRMUserEntry>& alle, const QString& id,
                                     const QDateTime& wann);
// A number as plain text with the user's decimal separator, no grouping.
QString ZahlText(double wert);

// True for one plain mail address.
bool EmpfaengerZulaessig(const QString& adresse);

// The notice to a new owner: kind "Account" or "Opportunity".
struct BesitzerMitteilung {
    QString betreff;
    QString text;
};
BesitzerMitteilung BesitzerMitteilungVon(const QString& art, const QString& id, const QString& name);

// What became of a notice.
enum class MitteilungErgebnis { Uebergeben, EmpfaengerUngueltig, NichtUebergeben };
// Hands the notice to `senden` (recipient, subject, body; true when handed
// over), unless the recipient is not one plain address.
MitteilungErgebnis BesitzerMitteilen(
    const QString& art, const QString& id, const QString& name, const QString& empfaenger,
    const std::function<bool(const QString& empfaenger, const QString& betreff, QString& text)>& senden);

}  // namespace zk::crm

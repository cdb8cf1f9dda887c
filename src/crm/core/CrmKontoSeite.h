// The web page of a CRM account: the base address of the CRM web site
// (the machine-wide setting CRMRecordLinkBase, empty by default) with the
// account's id as its last path segment.
//
// Only an https base is used, and only an id of letters, digits, "-" and
// "_" is put in, percent-encoded as one segment, so an id read from imported
// or synchronised data can neither leave the site nor add a query. The
// address browse buttons, the owner notice and the address editor's
// "ID_CRMShow" all go through here; the caller opens the result with the
// desktop, never through a shell.
#pragma once

#include <QString>
#include <QUrl>

namespace zk::crm {

// The value name of the base address in the common key of the system scope.
inline constexpr const char* kKontoSeiteBasisName = "CRMRecordLinkBase";

// True for a non-empty id of ASCII letters, digits, "-" and "_" only.
bool KontoIdZulaessig(const QString& id);

// The account page of `id` under `basis`; an empty address when the base is
// not an https address with a host or the id is not allowed.
QUrl KontoSeite(const QString& basis, const QString& id);

// The same with the base address of the setting.
QUrl KontoSeite(const QString& id);

}  // namespace zk::crm

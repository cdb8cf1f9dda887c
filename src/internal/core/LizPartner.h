// The partner trade update of the maker-internal mode: a sales partner owns
// the branch numbers that begin with its number; an address the partner has
// not contacted since a cut-off date loses those branches, and a log line
// says so.
#pragma once

#include <QList>
#include <QString>

class ADRV3Cls;
namespace zk::adr {
struct PartnerEintrag;
}
namespace zk::print {
class PrintEngine;
}

namespace zk::intern {

// One row of the partner/cut-off table of a run: the company and its cut-off date text.
struct PartnerStichtag {
    QString company;
    QString stichtag;
};

// The cut-off day of the first row of `company` (exact), 0 when none or no date.
qint32 GetStichtagFromPartner(const QList<PartnerStichtag>& tabelle, const QString& company);
// The Nr of the first partner with a non-empty Nr of `company` (exact); empty when none.
QString GetPartnerNrFromCompany(const QList<zk::adr::PartnerEintrag>& partner, const QString& company);
// The partner (rows 1..n of `partner`) that owns the first branch of the
// current address that begins with a partner's number; nullptr when none.
const zk::adr::PartnerEintrag* PartnerDerAdresse(ADRV3Cls& adr,
                                                 const QList<zk::adr::PartnerEintrag>& partner);

// What became of one address.
enum class PartnerWartung {
    KeinPartner,  // no partner: nothing done
    Behalten,     // a contact later than the cut-off date: kept
    Entfernt,     // logged, the partner's branches removed and written
    Gesperrt,     // logged with its holder, another user holds it: not written
    Fehler,       // logged, not written
};

// The update of address `satzNr` of `adr` (open for writing; its current
// record is that address): log line into `pp`, branches removed under the
// address's lock. The branches removed are those of the partner whose number
// matched the address's branch.
PartnerWartung WartePartner_Branchen(ADRV3Cls& adr, qint32 satzNr, const QList<PartnerStichtag>& tabelle,
                                     zk::print::PrintEngine& pp);

}  // namespace zk::intern

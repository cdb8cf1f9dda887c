// The bill-of-quantities header that the merge-field table reads: the current
// project's ".PLV" (384-byte records, positions from 1), opened read-only for
// one build when it exists. Without the file every text reads empty and
// every amount 0. Also reads the additional fields of the bill of
// quantities from the project's ".PLT" (chain "i").
#pragma once

#include <type_traits>

#include <QList>
#include <QPair>
#include <QString>

#include "base/records/BillOfQuantitiesRecords.h"
#include "base/records/RecordLayout.h"

namespace zk::textserver {

class TXLVKopf {
public:
    // Opens gProjekt + ".PLV" read-only when the file exists.
    TXLVKopf();
    ~TXLVKopf();
    TXLVKopf(const TXLVKopf&) = delete;
    TXLVKopf& operator=(const TXLVKopf&) = delete;

    // A field of the header record `Satz` (`GLTyp::LVKopfSatz`, ...) by its
    // name in the record's table; a name the table lacks does not compile.
    template <class Satz>
    struct Feld {
        consteval Feld(const char* name) : info(&GLTyp::Field<Satz>(name)) {}
        const GLTyp::FieldInfo* info;
    };

    bool offen() const { return kanal_ > 0; }
    // The text of field `f` of header record `Satz`, trailing blanks removed.
    template <class Satz>
    QString text(std::type_identity_t<Feld<Satz>> f) const {
        return text(Satz::kSatzNr, GLTyp::FieldPosition(*f.info), qint16(f.info->offset + f.info->width));
    }
    // The double of field `f` of header record `Satz`; 0 when unread.
    template <class Satz>
    double betrag(std::type_identity_t<Feld<Satz>> f) const {
        return betrag(Satz::kSatzNr, GLTyp::FieldPosition(*f.info));
    }
    // The long of field `f` of header record `Satz`; 0 when unread.
    template <class Satz>
    qint32 zahl(std::type_identity_t<Feld<Satz>> f) const {
        return zahl(Satz::kSatzNr, GLTyp::FieldPosition(*f.info));
    }

    // The 20 additional fields (name, value) of the chain that starts at
    // `kettenAnfang` (BIBModul01::LVZusatzfelder mode 1); 20 empty pairs
    // below 1 or without the ".PLT". The ".PLT" is only read, never created.
    static QList<QPair<QString, QString>> Zusatzfelder(qint32 kettenAnfang);

private:
    // The text at positions `von`..`bis` of record `satz`, trailing blanks removed.
    QString text(qint32 satz, qint16 von, qint16 bis) const;
    // The 8-byte double at positions `von`..`von`+7 of record `satz`; 0 when unread.
    double betrag(qint32 satz, qint16 von) const;
    // The long at positions `von`..`von`+3 of record `satz`; 0 when unread.
    qint32 zahl(qint32 satz, qint16 von) const;
    QByteArray roh(qint32 satz, qint16 von, qint16 laenge) const;

    qint16 kanal_ = 0;
    bool warOffen_ = false;
};

}  // namespace zk::textserver

// The bill-of-quantities header that the merge-field table reads: the current
// project's ".PLV" (384-byte records, positions from 1), opened read-only for
// one build when it exists. Without the file every text reads empty and
// every amount 0. Also reads the additional fields of the bill of
// quantities from the project's ".PLT" (chain "i").
#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace zk::textserver {

class TXLVKopf {
public:
    // Opens gProjekt + ".PLV" read-only when the file exists.
    TXLVKopf();
    ~TXLVKopf();
    TXLVKopf(const TXLVKopf&) = delete;
    TXLVKopf& operator=(const TXLVKopf&) = delete;

    bool offen() const { return kanal_ > 0; }
    // The text at positions `von`..`bis` of record `satz`, trailing blanks removed.
    QString text(qint32 satz, qint16 von, qint16 bis) const;
    // The 8-byte double at positions `von`..`von`+7 of record `satz`; 0 when unread.
    double betrag(qint32 satz, qint16 von) const;
    // The long at positions `von`..`von`+3 of record `satz`; 0 when unread.
    qint32 zahl(qint32 satz, qint16 von) const;

    // The 20 additional fields (name, value) of the chain that starts at
    // `kettenAnfang` (BIBModul01::LVZusatzfelder mode 1); 20 empty pairs
    // below 1 or without the ".PLT". The ".PLT" is only read, never created.
    static QList<QPair<QString, QString>> Zusatzfelder(qint32 kettenAnfang);

private:
    QByteArray roh(qint32 satz, qint16 von, qint16 laenge) const;

    qint16 kanal_ = 0;
    bool warOffen_ = false;
};

}  // namespace zk::textserver

// A record or chain file open on a channel for as long as the object lives:
// it remembers whether the file was open already, so that closing it passes
// that mark back and a channel the caller holds stays open.
#pragma once

#include <QString>

namespace zk {

class OffenerKanal {
public:
    OffenerKanal() = default;
    OffenerKanal(const OffenerKanal&) = delete;
    OffenerKanal& operator=(const OffenerKanal&) = delete;
    ~OffenerKanal() { schliessen(); }

    // Opens `pfad` in access mode `modus`; false when the storage layer could not (it reported why).
    bool oeffnen(QString pfad, qint16 modus);
    void schliessen();

    qint16 nr = 0;       // the channel, 0 while closed
    qint32 letzter = 0;  // the last record (a chain file: its highest block) at opening
    bool warOffen = false;
};

}  // namespace zk

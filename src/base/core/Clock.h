// Injectable clock: the current date and time, the tick count and sleeping.
//
// Everything that waits or stamps a time (retry sleeps, lock waits, the splash
// minimum, today's date) asks this clock, so tests can run it by hand.
#pragma once

#include <QDateTime>

#include "base/core/ProcessWide.h"

namespace zk {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const;
    // Milliseconds since system start, as a signed 32-bit number (it wraps).
    virtual qint32 tickCount() const;
    virtual void sleepMs(int ms);

    static Clock& current() { return ProcessWide<Clock>::get(); }
};

// A clock that only moves when told to; sleeping advances it.
class ManualClock : public Clock {
public:
    explicit ManualClock(QDateTime start = QDateTime(QDate(2026, 1, 15), QTime(10, 0)))
        : now_(std::move(start)) {}
    QDateTime now() const override { return now_; }
    qint32 tickCount() const override { return ticks_; }
    void sleepMs(int ms) override { advanceMs(ms); }
    void advanceMs(qint64 ms) {
        now_ = now_.addMSecs(ms);
        ticks_ = static_cast<qint32>(static_cast<quint32>(ticks_) + static_cast<quint32>(ms));
    }
    void set(QDateTime t) { now_ = std::move(t); }

private:
    QDateTime now_;
    qint32 ticks_ = 1000;
};

using ClockScope = ProcessWide<Clock>::Scope<ManualClock>;

}  // namespace zk

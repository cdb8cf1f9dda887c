// Injectable clock: the current date and time, the tick count and sleeping.
//
// Everything that waits or stamps a time (retry sleeps, lock waits, the splash
// minimum, today's date) asks this clock, so tests can run it by hand.
#pragma once

#include <functional>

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
    // Waits up to `ms` milliseconds for an event: `event` is given how many
    // milliseconds it may block waiting for it and tells whether it came.
    // This clock lets it block and sleeps what is left when it returns early
    // without the event; a manual clock lets it only look (0) and moves on by
    // `ms` when the event did not come. True when the event came.
    virtual bool awaitMs(int ms, const std::function<bool(int blockMs)>& event);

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
    bool awaitMs(int ms, const std::function<bool(int)>& event) override {
        if (event(0)) return true;
        advanceMs(ms);
        return false;
    }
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

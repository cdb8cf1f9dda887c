/*
 * Takes the date from the wall clock but measures waits on the monotonic clock, so changing the
 * system date does not stretch or shorten them.
 */
#include "base/core/Clock.h"

#include <QThread>

#include <time.h>

namespace zk {

QDateTime Clock::now() const { return QDateTime::currentDateTime(); }

qint32 Clock::tickCount() const {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    const quint64 ms = static_cast<quint64>(ts.tv_sec) * 1000u + static_cast<quint64>(ts.tv_nsec) / 1000000u;
    return static_cast<qint32>(static_cast<quint32>(ms));
}

void Clock::sleepMs(int ms) {
    if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

bool Clock::awaitMs(int ms, const std::function<bool(int)>& event) {
    const qint32 start = tickCount();
    if (event(ms)) return true;
    // The unsigned difference stays right across the tick count's wrap; an event that blocked for
    // all of `ms` leaves nothing to sleep.
    const qint32 left =
        ms - static_cast<qint32>(static_cast<quint32>(tickCount()) - static_cast<quint32>(start));
    if (left > 0) sleepMs(left);
    return false;
}

}  // namespace zk

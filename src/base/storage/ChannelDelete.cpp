/*
 * Turns away a channel that is closed or read-only, with a reported failure and a trace, and hands
 * any other deletion to DeleteThrough on the channel's own path.
 */
#include "base/storage/ChannelDelete.h"

#include "base/diag/Trace.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/StorageFailure.h"

namespace BIBModul01 {

bool DB_DeleteOnChannel(qint16 channel, qint32& recNo, qint32& last) {
    namespace S = zk::storage;
    const S::ChannelTable& table = S::ChannelTable::current();
    if (channel < 1 || !table.isOpen(channel) || !table.writable(channel)) {
        // Never a channel of its own: the caller holds the file and means that channel.
        const int err = channel > 0 && table.isOpen(channel) ? S::StoreErr::ReadOnly : S::StoreErr::NoChannel;
        // path() gives an empty string for a number outside the table, so channel 0 can be
        // reported too.
        S::ReportFailure(S::IoStatus::failure(err), table.path(channel), QStringLiteral("1001"));
        Trace1(QStringLiteral("BIBModul01"), QStringLiteral("DB_DeleteOnChannel: channel {1} refused"),
               channel, 2);
        return false;
    }
    return S::DeleteThrough(channel, table.path(channel), recNo, &last);
}

}  // namespace BIBModul01

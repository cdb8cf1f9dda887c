// Reads the channel table for the error protocol.
#include "base/ui/Error01Channels.h"

#include <sys/stat.h>

#include <QFileInfo>

#include "base/core/QuickPak.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/RecordFileStore.h"

namespace zk {

// The size comes from the channel's open descriptor without a lock: the
// dialog may be open while the failed operation still holds its data lock,
// and data locks never nest. A channel without a descriptor gives the size
// of the file by its name.
std::vector<Error01Channel> Error01ChannelTable() {
    std::vector<Error01Channel> rows;
    rows.reserve(storage::kChannelCount);
    for (qint16 kanal = 1; kanal <= storage::kChannelCount; ++kanal) {
        QString name;
        qint16 recordLength = 0, accessMode = 0, firstRecord = 0;
        BIBModul01::DB_KanalInfo(kanal, &name, &recordLength, &accessMode, &firstRecord);
        qint64 size = 0;
        if (accessMode != 0) {
            struct stat info {};
            const int fd = storage::ChannelTable::current().fd(kanal);
            if (fd >= 0 && ::fstat(fd, &info) == 0)
                size = info.st_size;
            else
                size = QFileInfo(QPRTrim(name)).size();
        }
        rows.push_back({kanal, accessMode, name, recordLength, firstRecord, size});
    }
    return rows;
}

}  // namespace zk

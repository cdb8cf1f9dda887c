/*
 * Maps errno to a run-time number first and picks the text by that number, so errno values sharing
 * a number also share their wording.
 */
#include "base/files/FileError.h"

#include <cerrno>

#include "base/core/TextCatalogue.h"

namespace zk {

FileFailure FileFailureOf(int errnoValue, const QString& path, FileSide side) {
    int number = 75;
    switch (errnoValue) {
        // The one case where `side` counts: ENOENT gives 53 for Source and 76 for Target.
        case ENOENT: number = side == FileSide::Source ? 53 : 76; break;
        case ENOTDIR: number = 76; break;
        case EACCES:
        case EPERM:
        case EROFS:
        case ETXTBSY: number = 70; break;
        case ENOSPC:
        case EDQUOT: number = 61; break;
        default: number = 75; break;
    }
    QString text;
    switch (number) {
        case 53: text = Txt(91460); break;
        case 61: text = Txt(91465); break;
        case 70: text = Txt(91470); break;
        case 76: text = Txt(91480); break;
        default: text = Txt(91475); break;
    }
    return {number, text + QStringLiteral(": ") + path};
}

}  // namespace zk

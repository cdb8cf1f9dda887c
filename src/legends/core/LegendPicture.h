// Which picture a legend may place: the pictures of the legends are named
// by data that may come from elsewhere (a bill of quantities' logos), so
// only a plain file in the program folder that reads as a picture of a
// sane size is accepted.
#pragma once

#include <QString>

#include <optional>

namespace zk::legends {

inline constexpr qint64 kMaxPictureBytes = 20LL * 1024 * 1024;
inline constexpr int kMaxPictureSide = 10000;
inline constexpr int kMaxPictureName = 64;

// The file `text` names when `text` is `exePf` followed by a plain file
// name (trimmed: no "/" or "\", not "." or "..", at most 64 characters) of
// a regular file inside `exePf`, at most 20 MB, that reads as an image of
// at most 10,000 x 10,000 pixels; else nothing, and `why` says why.
std::optional<QString> AcceptedPicture(const QString& text, const QString& exePf, QString* why = nullptr);

}  // namespace zk::legends

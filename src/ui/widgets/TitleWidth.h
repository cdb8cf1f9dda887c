// The width a window needs to show its title whole beside the icon and the
// buttons of its title bar: input boxes are made at least this wide.
#pragma once

#include <QString>

namespace zk {

int TitleWidth(const QString& title);

}  // namespace zk

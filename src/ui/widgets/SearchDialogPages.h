// The three pages of the search dialogs (article search, address search):
// "&1 - " the list by number or match code, "&2 - " the text search, "&3 - "
// the sheet of the chosen entry. Each page holds a picture box Pic_<i> that
// takes the page's controls; the dialog lays the pages out.
#pragma once

#include <array>

class QTabWidget;
class QWidget;

namespace zk {

// Adds the three pages to `tabs` and puts their picture boxes into `pic`;
// returns the pages.
std::array<QWidget*, 3> AddSearchDialogPages(QTabWidget& tabs, std::array<QWidget*, 3>& pic);

}  // namespace zk

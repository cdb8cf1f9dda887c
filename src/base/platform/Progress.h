// Progress and comment display of long runs.
//
// Every long run reports through this interface (start, step, end, project
// text, comment). The main window's status bar implements it; it also lets
// pending window messages run so the program stays painted.
#pragma once

#include <QString>

#include "base/core/ProcessWide.h"

namespace zk {

namespace StatusAction {
enum : int {
    StartProgress = 1,
    Step = 2,
    EndProgress = 3,
    ProjectText = 4,
    ProjectClosed = 5,
    Comment = 6,
    // Clears the comment; with a text, only while the comment is that text
    // (a control taking back the hint it gave, not another's).
    ClearComment = 7,
};
}

class Progress {
public:
    virtual ~Progress() = default;
    virtual void StatusBar_Handler(int aktion, int wert1, int wert2, const QString& kommentar) {}

    static Progress& current() { return ProcessWide<Progress>::get(); }
};

}  // namespace zk

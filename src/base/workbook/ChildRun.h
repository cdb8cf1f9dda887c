// Runs a piece of work in a child process and hands its output back, so that
// a library that may crash or hang on a broken outside file cannot take the
// program down with it.
#pragma once

#include <functional>

#include <QByteArray>

namespace zk::workbook {

struct ChildRun {
    bool finished = false;  // the child ended normally with its whole output
    QByteArray output;
};

// Forks, runs `work` in the child and returns what it produced. A child that
// crashes, ends with an error or produces nothing for `idleSeconds` (it is
// then killed) gives `finished` false. The child ends with _exit, running no
// destructors of the parent's objects.
ChildRun RunInChild(const std::function<QByteArray()>& work, int idleSeconds = 120);

}  // namespace zk::workbook

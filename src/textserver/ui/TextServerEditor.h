// The text server's window as the program gives it: the editor window
// (TextServerFrm) of each server, made by the factory that the registration
// installs. The window is a top-level window of its own, so that it stays
// open beside the windows that opened it; opened while a modal window is up,
// it is that window's own window, above it and taking the input.
#pragma once

#include "textserver/core/TextServerWindow.h"

class TextServerFrm;

namespace zk::textserver {

// The factory that gives every server its editor window.
TextServerFactory EditorWindowFactory();

// The editor window of `server`, null when it has none of ours.
TextServerFrm* EditorOf(TextServer& server);

}  // namespace zk::textserver

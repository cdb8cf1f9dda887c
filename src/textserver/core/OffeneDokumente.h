// Documents a run hands over to the user: the run makes a text server,
// writes its document, shows it and lets go of it; the server then stays
// with its window until the user closes the document (or the program ends).
#pragma once

#include <memory>

namespace zk::textserver {

class TextServer;

// Keeps `server` until its document is closed; released soon after the
// close, once control is back in the event loop. Without an application
// object nothing keeps it.
void OffenHalten(std::shared_ptr<TextServer> server);

}  // namespace zk::textserver

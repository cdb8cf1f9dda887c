// The services of the libraries under the shell that the program installs
// for its whole run: print runs show their pages in the viewer and reach the
// printers. Made once by the start-up, before the main window.
#pragma once

#include <memory>

namespace zk {

class ProgramServices {
public:
    ProgramServices();
    ~ProgramServices();
    ProgramServices(const ProgramServices&) = delete;
    ProgramServices& operator=(const ProgramServices&) = delete;

private:
    struct Installed;
    std::unique_ptr<Installed> installed_;
};

}  // namespace zk

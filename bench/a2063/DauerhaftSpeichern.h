// A carrier's element tree saved by pugixml as an exported file must be
// saved: into a file of its own beside the target, made durable (fsync) and
// renamed over the target, so that a cut leaves the old file or the whole
// new one. The floors of the carrier exports write their carrier so, with
// plain calls, as the export's own writer does.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>

#include <pugixml.hpp>

namespace A2063Bench {

inline bool DauerhaftSpeichern(const pugi::xml_document& baum, const std::string& pfad) {
    std::ostringstream text;
    baum.save(text, "\t", pugi::format_default, pugi::encoding_utf8);
    const std::string bytes = text.str();
    const std::string neu = pfad + ".neu";
    const int fd = ::open(neu.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    return ok && std::rename(neu.c_str(), pfad.c_str()) == 0;
}

}  // namespace A2063Bench

#pragma once
// Records the lines of one trace channel (or of every channel) while it lives.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Debug.h"

namespace hc::test {

class TraceLog {
 public:
  // "*" records every channel's lines.
  explicit TraceLog(std::string channel) : channel_(std::move(channel)) {
    hc::debug::enable(channel_);
    hc::debug::setSink([this](std::string_view ch, std::string_view line) {
      if (channel_ == "*" || ch == channel_) lines.emplace_back(line);
    });
  }
  ~TraceLog() {
    hc::debug::setSink({});
    hc::debug::disableAll();
  }
  TraceLog(const TraceLog&) = delete;
  TraceLog& operator=(const TraceLog&) = delete;

  // The lines that start with `prefix`, with the prefix cut off.
  std::vector<std::string> with(std::string_view prefix) const {
    std::vector<std::string> out;
    for (const std::string& l : lines)
      if (l.rfind(prefix, 0) == 0) out.push_back(l.substr(prefix.size()));
    return out;
  }
  // How many lines read exactly `line`.
  int count(std::string_view line) const {
    int n = 0;
    for (const std::string& l : lines) n += l == line;
    return n;
  }

  std::vector<std::string> lines;

 private:
  std::string channel_;
};

}  // namespace hc::test

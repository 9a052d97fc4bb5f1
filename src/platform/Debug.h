#pragma once
// Debug trace channels (off by default) and the assert handler.
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace hc {

// --- Assertions --------------------------------------------------------------
// A broken invariant calls the handler with file, line and message. The default
// prints and aborts; tests install one that fails the running test instead.
using AssertHandler = std::function<void(const char* file, int line, const std::string& message)>;
void setAssertHandler(AssertHandler handler);
void assertFailed(const char* file, int line, const std::string& message);

#define HC_ASSERT(cond, message)                                    \
  do {                                                              \
    if (!(cond)) ::hc::assertFailed(__FILE__, __LINE__, (message)); \
  } while (0)

// --- Trace channels ----------------------------------------------------------
// Channels are named ("stage", "records", "frontend"...). Lines are written only
// for enabled channels; "*" enables all. The sink defaults to standard error.
namespace debug {

void enable(std::string_view channel);
// Enables each channel of a comma-separated list, as HC_TRACE gives it.
void enableList(std::string_view channels);
void disableAll();
bool enabled(std::string_view channel);
using Sink = std::function<void(std::string_view channel, std::string_view line)>;
void setSink(Sink sink);  // empty restores standard error
void write(std::string_view channel, std::string_view line);

// trace("records", "flush failed: ", path) builds the line only when enabled.
template <class... Args>
void trace(std::string_view channel, const Args&... args) {
  if (!enabled(channel)) return;
  std::ostringstream out;
  (out << ... << args);
  write(channel, out.str());
}

}  // namespace debug
}  // namespace hc

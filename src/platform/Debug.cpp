/*
 * Keeps one process-wide assert handler and one trace state, both built on first use. A trace call
 * first asks whether its channel is on and only then hands a finished line to the writer, which
 * does not check again. The trace state's mutex guards the channel set, the "*" flag and the sink.
 */
#include "platform/Debug.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>

namespace hc {
namespace {

AssertHandler& assertHandler() {
  static AssertHandler handler;
  return handler;
}

struct TraceState {
  std::mutex mutex;
  std::set<std::string, std::less<>> channels;
  bool all = false;
  debug::Sink sink;
};

TraceState& traceState() {
  static TraceState state;
  return state;
}

}  // namespace

void setAssertHandler(AssertHandler handler) {
  assertHandler() = std::move(handler);
}

void assertFailed(const char* file, int line, const std::string& message) {
  // An installed handler may return, and execution then goes on after the failed check, so callers
  // still need a usable result.
  if (assertHandler()) {
    assertHandler()(file, line, message);
    return;
  }
  std::fprintf(stderr, "%s:%d: assertion failed: %s\n", file, line, message.c_str());
  std::abort();
}

namespace debug {

void enable(std::string_view channel) {
  auto& s = traceState();
  std::lock_guard lock(s.mutex);
  if (channel == "*")
    s.all = true;
  else
    s.channels.emplace(channel);
}

void enableList(std::string_view channels) {
  while (!channels.empty()) {
    // Empty entries are skipped: "a,,b" enables a and b.
    size_t comma = channels.find(',');
    std::string_view channel = channels.substr(0, comma);
    if (!channel.empty()) enable(channel);
    if (comma == std::string_view::npos) break;
    channels.remove_prefix(comma + 1);
  }
}

void disableAll() {
  auto& s = traceState();
  std::lock_guard lock(s.mutex);
  s.all = false;
  s.channels.clear();
}

bool enabled(std::string_view channel) {
  auto& s = traceState();
  std::lock_guard lock(s.mutex);
  return s.all || s.channels.count(channel) > 0;
}

void setSink(Sink sink) {
  auto& s = traceState();
  std::lock_guard lock(s.mutex);
  s.sink = std::move(sink);
}

void write(std::string_view channel, std::string_view line) {
  auto& s = traceState();
  // The sink is copied under the lock and called after its release, because the mutex is not
  // recursive and a sink that traces would otherwise deadlock.
  Sink sink;
  {
    std::lock_guard lock(s.mutex);
    sink = s.sink;
  }
  if (sink) {
    sink(channel, line);
    return;
  }
  std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(channel.size()), channel.data(),
               static_cast<int>(line.size()), line.data());
}

}  // namespace debug
}  // namespace hc

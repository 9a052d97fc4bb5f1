#include "platform/FileRecordBackend.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/Debug.h"

namespace hc {
namespace fs = std::filesystem;

namespace {

// Record names are the game's own constants; anything else could walk out of
// the folder, so only plain names are accepted.
bool plainName(std::string_view name) {
  if (name.empty() || name.size() > 64) return false;
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
  return true;
}

bool syncPath(const fs::path& p, bool directory) {
  int fd = ::open(p.c_str(), directory ? (O_RDONLY | O_DIRECTORY) : O_RDONLY);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

FileRecordBackend::FileRecordBackend(fs::path folder) : folder_(std::move(folder)) {
  std::error_code ec;
  fs::create_directories(folder_, ec);
  writer_ = std::thread([this] { run(); });
}

FileRecordBackend::~FileRecordBackend() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  writer_.join();
}

fs::path FileRecordBackend::pathOf(std::string_view name) const {
  return folder_ / (std::string(name) + ".json");
}

std::optional<std::string> FileRecordBackend::load(std::string_view name) {
  if (!plainName(name)) return std::nullopt;
  waitIdle();  // a pending rename must not make us read the older text
  std::ifstream in(pathOf(name), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

bool FileRecordBackend::store(std::string_view name, std::string_view text) {
  if (!plainName(name)) return false;
  uint64_t seq;
  {
    std::lock_guard lock(mutex_);
    seq = ++sequence_;
  }
  fs::path temp = folder_ / (std::string(name) + ".json.tmp" + std::to_string(seq));
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) {
    debug::trace("records", "cannot write ", temp.string());
    return false;
  }
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  ok = (std::fflush(f) == 0) && ok;
  ok = (std::fclose(f) == 0) && ok;
  if (!ok) {
    std::error_code ec;
    fs::remove(temp, ec);
    debug::trace("records", "short write to ", temp.string());
    return false;
  }
  enqueue({Job::Kind::Commit, temp, pathOf(name)});
  return true;
}

bool FileRecordBackend::remove(std::string_view name) {
  if (!plainName(name)) return false;
  enqueue({Job::Kind::Remove, {}, pathOf(name)});
  return true;
}

void FileRecordBackend::quarantine(std::string_view name) {
  if (!plainName(name)) return;
  waitIdle();
  fs::path from = pathOf(name);
  for (int n = 1; n < 10000; ++n) {
    fs::path to = from;
    to += ".unreadable-" + std::to_string(n);
    std::error_code ec;
    if (fs::exists(to, ec)) continue;
    fs::rename(from, to, ec);
    if (ec)
      debug::trace("records", "cannot move ", from.string(), " aside: ", ec.message());
    else
      debug::trace("records", "moved unreadable ", from.string(), " to ", to.string());
    return;
  }
}

void FileRecordBackend::enqueue(Job job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_all();
}

void FileRecordBackend::waitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void FileRecordBackend::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty()) {
      if (stopping_) return;
      continue;
    }
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    busy_ = true;
    lock.unlock();

    std::error_code ec;
    if (job.kind == Job::Kind::Commit) {
      // Sync before the rename: after a crash the name points at old or new text, whole.
      if (!syncPath(job.temp, false)) debug::trace("records", "fsync failed: ", job.temp.string());
      fs::rename(job.temp, job.target, ec);
      if (ec) {
        debug::trace("records", "rename failed: ", job.target.string(), ": ", ec.message());
        fs::remove(job.temp, ec);
      }
    } else {
      fs::remove(job.target, ec);
    }
    syncPath(folder_, true);

    lock.lock();
    busy_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
}

}  // namespace hc

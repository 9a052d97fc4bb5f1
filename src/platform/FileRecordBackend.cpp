/*
 * Stores each record as a JSON-named file in one folder and replaces it by rename. A store writes
 * a numbered temporary file on the caller's thread, then queues a job; a single writer thread
 * syncs and renames it, or deletes the target for a removal. The mutex guards the queue, the
 * sequence number and the held, busy and stopping flags. Reading and setting a file aside first
 * wait for the writer, so they see the outcome of earlier jobs unless writes are held.
 */
#include "platform/FileRecordBackend.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/Debug.h"

namespace hc {
namespace fs = std::filesystem;

namespace {

// Record names are the game's own constants; anything else could walk out of
// the folder, so only plain names are accepted.
bool plainName(std::string_view name) {
  // Dots and slashes fail the test below, so a name cannot form "..", a subfolder or a second
  // extension.
  if (name.empty() || name.size() > 64) return false;
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
  return true;
}

bool syncPath(const fs::path& p, bool directory) {
  // A folder is opened as such because syncing it is what makes a rename or removal inside it
  // durable.
  int fd = ::open(p.c_str(), directory ? (O_RDONLY | O_DIRECTORY) : O_RDONLY);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

// "NAME.json.tmpN": what store() writes before the rename.
bool temporaryName(std::string_view file) {
  constexpr std::string_view kMark = ".json.tmp";
  // "save.json.tmp12" splits into "save" and "12" and matches; "save.json" and "save.json.tmp" do
  // not, so finished records are left alone.
  auto mark = file.find(kMark);
  if (mark == std::string_view::npos || !plainName(file.substr(0, mark))) return false;
  std::string_view number = file.substr(mark + kMark.size());
  if (number.empty()) return false;
  for (char c : number)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

FileRecordBackend::FileRecordBackend(fs::path folder) : folder_(std::move(folder)) {
  std::error_code ec;
  fs::create_directories(folder_, ec);
  // Must come before the writer starts and before any store, when no temporary file of this object
  // can exist yet.
  removeLeftovers();
  writer_ = std::thread([this] { run(); });
}

void FileRecordBackend::removeLeftovers() {
  std::error_code ec;
  for (auto it = fs::directory_iterator(folder_, ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    const std::string file = it->path().filename().string();
    std::error_code typeError;
    if (!temporaryName(file) || !it->is_regular_file(typeError)) continue;
    std::error_code removeError;
    fs::remove(it->path(), removeError);
    debug::trace("records", "removed leftover ", file,
                 removeError ? " failed: " + removeError.message() : "");
  }
}

FileRecordBackend::~FileRecordBackend() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock so the writer cannot miss it between testing its condition and going to
    // sleep. The join then waits until the queued jobs are done.
    stopping_ = true;
  }
  wake_.notify_all();
  writer_.join();
}

fs::path FileRecordBackend::pathOf(std::string_view name) const {
  return folder_ / (std::string(name) + ".json");
}

std::optional<std::string> FileRecordBackend::load(std::string_view name) {
  RecordRead r = read(name);
  // Missing, failed and unreadable records look alike to this caller; read() tells them apart.
  if (r.kind != RecordRead::Kind::Text) return std::nullopt;
  return std::move(r.text);
}

RecordRead FileRecordBackend::read(std::string_view name) {
  if (!plainName(name)) return {};
  waitIdle();  // a pending rename must not make us read the older text
  auto failed = [&](std::string why) {
    if (onReadFailure) onReadFailure(name, why);
    return RecordRead{RecordRead::Kind::Failed, {}, std::move(why)};
  };
  // Unlike a failed read, this outcome is not reported through onReadFailure: the file could be
  // reached, but its kind or size rules it out.
  auto unreadable = [](std::string why) {
    return RecordRead{RecordRead::Kind::Unreadable, {}, std::move(why)};
  };
  // Non-blocking, so a FIFO in the record's place cannot hold the game at open().
  int fd = ::open(pathOf(name).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    // A record that does not exist is a normal result, not a failure.
    if (errno == ENOENT) return {};
    return failed(std::strerror(errno));
  }
  struct FdCloser {
    int fd;
    ~FdCloser() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  // Checks the opened descriptor rather than the path, so the file tested is the file read even if
  // the name is replaced meanwhile.
  if (::fstat(fd, &info) != 0) return failed(std::strerror(errno));
  if (!S_ISREG(info.st_mode)) return unreadable("not a regular file");
  if (static_cast<uint64_t>(info.st_size) > kMaxRecordBytes) return unreadable("too large");
  // Read to the end, but never past the limit: the file may grow meanwhile.
  std::string text;
  char buffer[16384];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    // A signal interrupted the call before any data arrived, so it is simply repeated.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return failed(std::strerror(errno));
    if (n == 0) break;
    text.append(buffer, static_cast<size_t>(n));
    if (text.size() > kMaxRecordBytes) return unreadable("too large");
  }
  return {RecordRead::Kind::Text, std::move(text), {}};
}

bool FileRecordBackend::store(std::string_view name, std::string_view text) {
  if (!plainName(name)) return false;
  uint64_t seq;
  {
    std::lock_guard lock(mutex_);
    // A fresh number for each store keeps a new text from overwriting a temporary file that the
    // writer is still handling.
    seq = ++sequence_;
  }
  fs::path temp = folder_ / (std::string(name) + ".json.tmp" + std::to_string(seq));
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) {
    debug::trace("records", "cannot write ", temp.string());
    return false;
  }
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  // The call stands left of && so that it runs even after an earlier error; the same holds for
  // fclose, which must release the file either way. Buffered data may fail to reach the file only
  // at these steps.
  ok = (std::fflush(f) == 0) && ok;
  ok = (std::fclose(f) == 0) && ok;
  if (!ok) {
    std::error_code ec;
    fs::remove(temp, ec);
    debug::trace("records", "short write to ", temp.string());
    return false;
  }
  enqueue({Job::Kind::Commit, temp, pathOf(name)});
  // True means the text is complete in its temporary file and queued; the rename happens later,
  // and its failure is only traced.
  return true;
}

bool FileRecordBackend::remove(std::string_view name) {
  if (!plainName(name)) return false;
  enqueue({Job::Kind::Remove, {}, pathOf(name)});
  return true;
}

void FileRecordBackend::quarantine(std::string_view name) {
  if (!plainName(name)) return;
  // Otherwise a queued rename could put a new record in place just before it is moved aside.
  waitIdle();
  fs::path from = pathOf(name);
  for (int n = 1; n < 10000; ++n) {
    fs::path to = from;
    to += ".unreadable-" + std::to_string(n);
    std::error_code ec;
    // Numbers already taken are skipped, since a rename would replace the file set aside earlier.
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
    // Only the newest text of a record matters: an older write still waiting
    // would only cost a sync and a rename.
    for (auto it = jobs_.begin(); it != jobs_.end();) {
      if (it->target != job.target) {
        ++it;
        continue;
      }
      // A dropped commit takes its temporary file with it. Two quick stores of one record thus
      // leave one job and one temporary file, the second.
      if (it->kind == Job::Kind::Commit) {
        std::error_code ec;
        fs::remove(it->temp, ec);
      }
      it = jobs_.erase(it);
    }
    // A job the writer has already taken is no longer in the queue and cannot be dropped; it
    // finishes first, so the newer one still wins.
    jobs_.push_back(std::move(job));
  }
  wake_.notify_all();
}

void FileRecordBackend::holdWrites(bool hold) {
  {
    std::lock_guard lock(mutex_);
    held_ = hold;
  }
  wake_.notify_all();
  // Waiters are woken too, because a hold by itself can satisfy their condition.
  idle_.notify_all();
}

void FileRecordBackend::waitIdle() {
  std::unique_lock lock(mutex_);
  // An empty queue is not enough: the job being carried out has already left it, and busy_ stands
  // for that one. During a hold queued jobs do not count, or waiters would block until its
  // release.
  idle_.wait(lock, [this] { return (jobs_.empty() || held_) && !busy_; });
}

void FileRecordBackend::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || (!jobs_.empty() && !held_); });
    // Stopping overrides a hold, and the thread returns only once the queue is empty, so accepted
    // stores are still processed at shutdown.
    if (jobs_.empty() || (held_ && !stopping_)) {
      if (stopping_) return;
      continue;
    }
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    busy_ = true;
    // File work runs unlocked, so callers can queue more during a slow sync; busy_ stays set to
    // keep waiters back.
    lock.unlock();

    std::error_code ec;
    if (job.kind == Job::Kind::Commit) {
      // Sync before the rename: after a crash the name points at old or new text, whole.
      if (!syncPath(job.temp, false)) debug::trace("records", "fsync failed: ", job.temp.string());
      fs::rename(job.temp, job.target, ec);
      if (ec) {
        debug::trace("records", "rename failed: ", job.target.string(), ": ", ec.message());
        // The target keeps its previous text, and the temporary file has no further use.
        fs::remove(job.temp, ec);
      }
    } else {
      fs::remove(job.target, ec);
    }
    syncPath(folder_, true);

    lock.lock();
    busy_ = false;
    // Sent after each job; waiters test their condition again and sleep on if more jobs are
    // queued.
    idle_.notify_all();
  }
}

}  // namespace hc

#pragma once
// Records as files: one "<name>.json" per record in a folder.
//
// store() writes the whole text to a fresh temporary file in the folder and
// reports failure at once (folder missing, disk full). Syncing that file and
// renaming it over the old record run on a writer thread, so the frame loop
// never waits on the disk, and a crash at any point leaves either the old or
// the new record whole. Loads see the latest stored text. A write still
// waiting in the queue is dropped when a newer one of the same record comes.
//
// Only regular files are read, and only up to the size limit: a FIFO, a
// device or a huge file in a record's place is unreadable and set aside.
// Temporary files that a killed run left are removed when the backend starts.
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/RecordStore.h"

namespace hc {

class FileRecordBackend : public RecordBackend {
 public:
  explicit FileRecordBackend(std::filesystem::path folder);
  ~FileRecordBackend() override;  // finishes pending writes

  std::optional<std::string> load(std::string_view name) override;
  RecordRead read(std::string_view name) override;
  bool store(std::string_view name, std::string_view text) override;
  bool remove(std::string_view name) override;
  // Renames the file to "<name>.json.unreadable-<n>" (first free n).
  void quarantine(std::string_view name) override;

  // Blocks until every write made so far is on disk (tests, shutdown).
  void waitIdle();
  const std::filesystem::path& folder() const { return folder_; }
  std::filesystem::path pathOf(std::string_view name) const;

  // Called for a record that is there but cannot be read (the player tells
  // the user that progress will not be kept).
  std::function<void(std::string_view name, std::string_view why)> onReadFailure;

  // Test hook: while held, the writer takes no job from the queue.
  void holdWrites(bool hold);

 private:
  struct Job {
    enum class Kind { Commit, Remove } kind;
    std::filesystem::path temp;  // Commit: the written temporary file
    std::filesystem::path target;
  };
  void run();
  void enqueue(Job job);
  void removeLeftovers();

  std::filesystem::path folder_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> jobs_;
  bool busy_ = false;
  bool stopping_ = false;
  bool held_ = false;
  uint64_t sequence_ = 0;
  std::thread writer_;
};

}  // namespace hc

#pragma once
// Named local records, each a map of keys to JSON values. The game reads a
// record once, changes `data` and flushes it; the backend keeps the text.
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace hc {

// What reading a stored record found.
struct RecordRead {
  enum class Kind {
    Missing,     // no record of that name
    Text,        // `text` holds it
    Unreadable,  // there, but not a record (not a plain file, too large): set aside
    Failed,      // there, but it could not be read now (permissions, I/O): left alone
  };
  Kind kind = Kind::Missing;
  std::string text;
  std::string why;  // for Unreadable and Failed
};

// Where record texts live: files (desktop, tests), localStorage (web), memory.
class RecordBackend {
 public:
  virtual ~RecordBackend() = default;
  // The stored text, or nullopt when there is none (or it cannot be read).
  virtual std::optional<std::string> load(std::string_view name) = 0;
  // The stored text, telling a missing record from one that cannot be read.
  // Backends that cannot tell them apart keep the default: load().
  virtual RecordRead read(std::string_view name);
  // Stores the text in place of the old one; false when it could not be stored.
  // The old text survives any failure (and, on files, a crash) whole.
  virtual bool store(std::string_view name, std::string_view text) = 0;
  // Removes the record; true when it is gone.
  virtual bool remove(std::string_view name) = 0;
  // A stored text that does not parse: keep it aside (never delete it) so the
  // next store cannot overwrite it.
  virtual void quarantine(std::string_view name) = 0;
};

class MemoryRecordBackend : public RecordBackend {
 public:
  std::optional<std::string> load(std::string_view name) override;
  bool store(std::string_view name, std::string_view text) override;
  bool remove(std::string_view name) override;
  void quarantine(std::string_view name) override;

  // Test hooks.
  bool failStores = false;
  std::map<std::string, std::string, std::less<>> texts;
  std::map<std::string, std::string, std::less<>> quarantined;
};

// Limits on what a stored record may be. The game's records are a few
// kilobytes and nest fewer than 10 levels (the save's search grids are the
// deepest: record, rooms, room, object, grid, row, cell). The depth limit
// leaves room for that to grow while keeping every recursive walk of the
// value (copies, comparisons, serialising) a few dozen calls deep; the size
// limit keeps a runaway file from filling memory.
inline constexpr int kMaxRecordDepth = 32;
inline constexpr size_t kMaxRecordBytes = 1 << 20;

class SharedRecord {
 public:
  // The record's keys; always a JSON object.
  nlohmann::json data = nlohmann::json::object();

  // Writes a copy of `data` now. Returns whether the store accepted it.
  bool flush();
  // Empties `data` and removes the stored record.
  void clear();
  // Bytes the record took when last read or written; 0 while it holds no key.
  size_t size() const { return data.empty() ? 0 : storedBytes_; }
  const std::string& name() const { return name_; }

 private:
  friend class RecordStore;
  SharedRecord(std::string name, RecordBackend& backend)
      : name_(std::move(name)), backend_(&backend) {}
  std::string name_;
  RecordBackend* backend_;
  size_t storedBytes_ = 0;
  // A record that is there but could not be read is never written over in
  // this run: flush and clear leave the stored text alone.
  bool keepStored_ = false;
};

class RecordStore {
 public:
  explicit RecordStore(RecordBackend& backend) : backend_(&backend) {}

  // The record with this name, read from the backend the first time it is asked
  // for. Unreadable, too large, too deeply nested or non-object text reads as
  // no data and is quarantined. A record the backend could not read now reads
  // as no data and is kept as it is: nothing is written over it in this run.
  SharedRecord& getLocal(std::string_view name);

 private:
  RecordBackend* backend_;
  std::map<std::string, std::unique_ptr<SharedRecord>, std::less<>> records_;
};

}  // namespace hc

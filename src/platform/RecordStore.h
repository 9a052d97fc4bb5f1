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

// Where record texts live: files (desktop, tests), localStorage (web), memory.
class RecordBackend {
 public:
  virtual ~RecordBackend() = default;
  // The stored text, or nullopt when there is none (or it cannot be read).
  virtual std::optional<std::string> load(std::string_view name) = 0;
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

class SharedRecord {
 public:
  // The record's keys; always a JSON object.
  nlohmann::json data = nlohmann::json::object();

  // Writes a copy of `data` now. Returns whether the store accepted it.
  bool flush();
  // Empties `data` and removes the stored record.
  void clear();
  // Bytes the record takes when stored; 0 while it holds no key.
  size_t size() const;
  const std::string& name() const { return name_; }

 private:
  friend class RecordStore;
  SharedRecord(std::string name, RecordBackend& backend)
      : name_(std::move(name)), backend_(&backend) {}
  std::string name_;
  RecordBackend* backend_;
};

class RecordStore {
 public:
  explicit RecordStore(RecordBackend& backend) : backend_(&backend) {}

  // The record with this name, read from the backend the first time it is asked
  // for. Unreadable or non-object text reads as no data and is quarantined.
  SharedRecord& getLocal(std::string_view name);

 private:
  RecordBackend* backend_;
  std::map<std::string, std::unique_ptr<SharedRecord>, std::less<>> records_;
};

}  // namespace hc

#include "platform/RecordStore.h"

#include "platform/Debug.h"

namespace hc {

std::optional<std::string> MemoryRecordBackend::load(std::string_view name) {
  auto it = texts.find(name);
  if (it == texts.end()) return std::nullopt;
  return it->second;
}

bool MemoryRecordBackend::store(std::string_view name, std::string_view text) {
  if (failStores) return false;
  texts[std::string(name)] = std::string(text);
  return true;
}

bool MemoryRecordBackend::remove(std::string_view name) {
  if (auto it = texts.find(name); it != texts.end()) texts.erase(it);
  return true;
}

void MemoryRecordBackend::quarantine(std::string_view name) {
  if (auto it = texts.find(name); it != texts.end()) {
    quarantined[std::string(name)] = it->second;
    texts.erase(it);
  }
}

bool SharedRecord::flush() {
  bool ok = backend_->store(name_, data.dump());
  if (!ok) debug::trace("records", "flush of '", name_, "' failed");
  return ok;
}

void SharedRecord::clear() {
  data = nlohmann::json::object();
  if (!backend_->remove(name_)) debug::trace("records", "clear of '", name_, "' failed");
}

size_t SharedRecord::size() const {
  return data.empty() ? 0 : data.dump().size();
}

SharedRecord& RecordStore::getLocal(std::string_view name) {
  if (auto it = records_.find(name); it != records_.end()) return *it->second;
  auto record = std::unique_ptr<SharedRecord>(new SharedRecord(std::string(name), *backend_));
  if (auto text = backend_->load(name)) {
    auto parsed = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_object()) {
      record->data = std::move(parsed);
    } else {
      debug::trace("records", "record '", name, "' is unreadable; kept aside, read as empty");
      backend_->quarantine(name);
    }
  }
  auto& ref = *record;
  records_.emplace(std::string(name), std::move(record));
  return ref;
}

}  // namespace hc

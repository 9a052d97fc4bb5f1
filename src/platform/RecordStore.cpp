/*
 * Loads named JSON records through a backend, keeps one shared object per name and writes it back
 * on flush. getLocal reads the text once, has ParseRecord check its size, depth and form, and
 * decides what happens to the stored text: bad text is quarantined, while a failed read sets
 * keepStored_, which then keeps flush and clear from touching it.
 */
#include "platform/RecordStore.h"

#include "platform/Debug.h"

namespace hc {

RecordRead RecordBackend::read(std::string_view name) {
  auto text = load(name);
  // The default result has kind Missing, so a load that returns nothing because it failed counts
  // as missing here.
  if (!text) return {};
  return {RecordRead::Kind::Text, std::move(*text), {}};
}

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
  if (keepStored_) {
    debug::trace("records", "'", name_, "' could not be read at start; not written over");
    return false;
  }
  std::string text = data.dump();
  bool ok = backend_->store(name_, text);
  if (ok)
    storedBytes_ = text.size();
  else
    debug::trace("records", "flush of '", name_, "' failed");
  return ok;
}

void SharedRecord::clear() {
  data = nlohmann::json::object();
  storedBytes_ = 0;
  // `data` is already empty by now; only the stored text is spared.
  if (keepStored_) return;
  if (!backend_->remove(name_)) debug::trace("records", "clear of '", name_, "' failed");
}

namespace {

// The record's value, or why it is none.
std::optional<nlohmann::json> ParseRecord(const std::string& text, std::string& why) {
  if (text.size() > kMaxRecordBytes) {
    why = "larger than " + std::to_string(kMaxRecordBytes) + " bytes";
    return std::nullopt;
  }
  // The parser itself keeps no call per level, but everything done with the
  // value afterwards does; deeper parts are dropped unread and the text fails.
  bool tooDeep = false;
  auto limitDepth = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
    using Event = nlohmann::json::parse_event_t;
    // The root arrives with depth 0, so with a limit of 32 an opening at depth 31 passes and one
    // at depth 32, the 33rd level, fails.
    if ((event == Event::object_start || event == Event::array_start) && depth >= kMaxRecordDepth) {
      tooDeep = true;
      return false;
    }
    return !tooDeep;
  };
  auto parsed = nlohmann::json::parse(text, limitDepth, /*allow_exceptions=*/false);
  // Tested before is_object, because the dropped parts leave a discarded value that would be
  // reported as not an object.
  if (tooDeep) {
    why = "nested deeper than " + std::to_string(kMaxRecordDepth) + " levels";
    return std::nullopt;
  }
  // With exceptions off, malformed or empty text comes back as a discarded value and ends here
  // too.
  if (!parsed.is_object()) {
    why = "not a JSON object";
    return std::nullopt;
  }
  return parsed;
}

}  // namespace

SharedRecord& RecordStore::getLocal(std::string_view name) {
  if (auto it = records_.find(name); it != records_.end()) return *it->second;
  auto record = std::unique_ptr<SharedRecord>(new SharedRecord(std::string(name), *backend_));
  RecordRead stored = backend_->read(name);
  std::string why = std::move(stored.why);
  if (stored.kind == RecordRead::Kind::Text) {
    if (auto parsed = ParseRecord(stored.text, why)) {
      record->data = std::move(*parsed);
      record->storedBytes_ = stored.text.size();
    } else {
      // Joins the backend's own Unreadable case below, so both are quarantined; ParseRecord has
      // set the reason.
      stored.kind = RecordRead::Kind::Unreadable;
    }
  }
  if (stored.kind == RecordRead::Kind::Unreadable) {
    debug::trace("records", "record '", name, "' is unreadable (", why,
                 "); kept aside, read as empty");
    backend_->quarantine(name);
  } else if (stored.kind == RecordRead::Kind::Failed) {
    debug::trace("records", "record '", name, "' cannot be read (", why,
                 "); read as empty and left as it is for this run");
    record->keepStored_ = true;
  }
  // Taken before the pointer moves into the map. The record itself stays in place on the heap, so
  // the reference holds as more names are added.
  auto& ref = *record;
  records_.emplace(std::string(name), std::move(record));
  return ref;
}

}  // namespace hc

#pragma once
// Records in the browser's localStorage, one item per record under
// "housecrash/<name>". setItem replaces an item whole or not at all, so a
// closed tab never leaves half a record.
#include "platform/RecordStore.h"

namespace hc::web {

class LocalStorageRecordBackend : public RecordBackend {
 public:
  std::optional<std::string> load(std::string_view name) override;
  // False when the browser refuses (storage full or switched off); the old
  // text then stays as it was.
  bool store(std::string_view name, std::string_view text) override;
  bool remove(std::string_view name) override;
  // Moves the text to "housecrash/<name>.unreadable-<n>" (first free n).
  void quarantine(std::string_view name) override;
};

}  // namespace hc::web

#include "players/web/WebRecords.h"

#include <emscripten.h>

#include <cstdlib>

#include "platform/Debug.h"

// clang-format off
// Returns a malloc'd UTF-8 copy of the item, or 0 when there is none or
// storage cannot be read (switched off, a sandboxed frame).
EM_JS(char*, hc_ls_load, (const char* name, int nameLength), {
  try {
    var text = window.localStorage.getItem('housecrash/' + UTF8ToString(name, nameLength));
    if (text === null) return 0;
    var size = lengthBytesUTF8(text) + 1;
    var out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
  } catch (e) {
    return 0;
  }
});

EM_JS(int, hc_ls_store, (const char* name, int nameLength, const char* text, int textLength), {
  try {
    window.localStorage.setItem('housecrash/' + UTF8ToString(name, nameLength),
                                UTF8ToString(text, textLength));
    return 1;
  } catch (e) {
    return 0;
  }
});

EM_JS(int, hc_ls_remove, (const char* name, int nameLength), {
  try {
    window.localStorage.removeItem('housecrash/' + UTF8ToString(name, nameLength));
    return 1;
  } catch (e) {
    return 0;
  }
});

EM_JS(int, hc_ls_quarantine, (const char* name, int nameLength), {
  try {
    var storage = window.localStorage;
    var key = 'housecrash/' + UTF8ToString(name, nameLength);
    var text = storage.getItem(key);
    if (text === null) return 1;
    var n = 1;
    while (storage.getItem(key + '.unreadable-' + n) !== null) n++;
    storage.setItem(key + '.unreadable-' + n, text);
    storage.removeItem(key);
    return 1;
  } catch (e) {
    return 0;
  }
});
// clang-format on

namespace hc::web {

namespace {
int length(std::string_view s) {
  return static_cast<int>(s.size());
}
}  // namespace

std::optional<std::string> LocalStorageRecordBackend::load(std::string_view name) {
  char* text = hc_ls_load(name.data(), length(name));
  if (!text) return std::nullopt;
  std::string out(text);
  std::free(text);
  return out;
}

bool LocalStorageRecordBackend::store(std::string_view name, std::string_view text) {
  if (hc_ls_store(name.data(), length(name), text.data(), length(text))) return true;
  debug::trace("records", "browser storage refused ", name);
  return false;
}

bool LocalStorageRecordBackend::remove(std::string_view name) {
  return hc_ls_remove(name.data(), length(name)) != 0;
}

void LocalStorageRecordBackend::quarantine(std::string_view name) {
  // Kept where it is if it cannot be moved: the next store would overwrite
  // it, but nothing else is lost.
  if (!hc_ls_quarantine(name.data(), length(name)))
    debug::trace("records", "could not set aside unreadable ", name);
}

}  // namespace hc::web

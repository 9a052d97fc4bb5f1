#pragma once
// Records as an earlier run left them in a record folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/FileRecordBackend.h"

namespace hc::test {

// Writes `text` as the record `name` and waits until it is on disk.
inline void storeRecord(const std::filesystem::path& dir, const std::string& name,
                        const std::string& text) {
  hc::FileRecordBackend files(dir);
  ASSERT_TRUE(files.store(name, text)) << name;
  files.waitIdle();
}

// The record's text as it stands on disk; none when there is no such record.
inline std::optional<std::string> loadRecord(const std::filesystem::path& dir,
                                             const std::string& name) {
  hc::FileRecordBackend files(dir);
  return files.load(name);
}

}  // namespace hc::test

// Replacing a file whole or not at all: the new content goes to a temporary file in the target's
// folder, which is renamed over the target only once it is complete.
#pragma once

#include "QorOMHandle.h"

#include <cstdio>
#include <string>

/// Failure codes of a replacement (nothing is left behind and the target is untouched):
/// E_INVALIDARG for an empty path, a path that names a folder, and a target that is a symbolic link
/// (never followed); QOR_E_PATH_NOT_FOUND when the folder does not exist; E_FAIL when the folder
/// cannot be written or the writing fails.
constexpr HRESULT QOR_E_PATH_NOT_FOUND = static_cast<HRESULT>(0x80070003L);

class QOR_OM_EXPORT QorFileReplace {
 public:
  QorFileReplace() = default;
  /// Drops the temporary file unless Commit succeeded.
  ~QorFileReplace();
  QorFileReplace(const QorFileReplace&) = delete;
  QorFileReplace& operator=(const QorFileReplace&) = delete;

  /// Checks the target and opens the temporary file; see the failure codes above.
  HRESULT Open(const std::string& iPath);
  /// The temporary file to write into (null until opened).
  std::FILE* File() const { return m_file; }
  /// Closes the temporary file and renames it over the target (an existing target keeps its
  /// permissions); E_FAIL when a write failed, the close or the rename fails (the temporary file
  /// is then removed).
  HRESULT Commit();
  /// Closes and removes the temporary file.
  void Abandon();

  /// Open, write the bytes, Commit.
  static HRESULT Write(const std::string& iPath, const char* iBytes, std::size_t iSize);
  /// Checks a target as Open does, without opening anything.
  static HRESULT CheckTarget(const std::string& iPath);

 private:
  std::string m_target;
  std::string m_temporary;
  std::FILE* m_file = nullptr;
  int m_mode = -1;
};

// The platform's setting repositories: named sets of user settings, each attribute a short list of
// integers.
//
// The stand-in knows the repository "DraftingOptions" (the drafting options of the user, empty:
// every attribute takes the reader's default) until a test forgets it.
#pragma once

#include "QorUnicodeString.h"

#include <map>
#include <string>
#include <vector>

class QOR_OM_EXPORT QorSysSettingRepository {
 public:
  /// The repository of that name, or null when there is none; the flag 1 makes a missing one.
  /// Repositories live to the end of the process; the caller does not free them.
  static QorSysSettingRepository* GetRepository(const char* iName, int iFlag = 0);
  /// Forgets a repository (tests): GetRepository then answers null for it.
  static void Forget(const char* iName);
  /// Back to the platform's own repositories, with no attribute stored.
  static void ResetAll();

  const std::string& GetName() const { return m_name; }
  /// Copies up to iCount values of the attribute into oValues and answers how many were stored
  /// (S_OK); E_FAIL, the values untouched, when the attribute is absent; E_INVALIDARG for a null
  /// array or a count below 1.
  HRESULT ReadAttr(const char* iAttribute, int* oValues, int iCount) const;
  /// Stores iCount values (E_INVALIDARG for a null array or a count below 1).
  HRESULT WriteAttr(const char* iAttribute, const int* iValues, int iCount);
  void RemoveAttr(const char* iAttribute);

 private:
  explicit QorSysSettingRepository(std::string iName) : m_name(std::move(iName)) {}
  std::string m_name;
  std::map<std::string, std::vector<int>> m_attributes;
};

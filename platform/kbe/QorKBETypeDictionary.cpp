/*
 * Keeps one table of named types and declared packages for the whole process, and serves it by two
 * routes: a reference-counted object behind QorITypeDictionary, and the static functions of
 * QorKBETypeDictionary. Both routes fetch the same Content, take its mutex, and then call helpers
 * that do no locking themselves. Types start from a built-in set, while packages start empty, and
 * a package must be declared before a function can be attached to it. A separate switch makes the
 * global accessor return null without touching the table.
 */
#include "QorITypeDictionary.h"

#include "QorKBEObjects.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>

QOR_DEFINE_INTERFACE(QorITypeDictionary, QorBaseUnknown, "QorKBE",
                     {0x4b42e012, 0x7a10, 0x4c01, {0x9e, 0x31, 0x10, 0x00, 0x00, 0x00, 0x00, 0x12}})
QOR_PLATFORM_REGISTER_INTERFACE(QorITypeDictionary)

namespace {

struct Package {
  std::string name;
  std::vector<std::string> prerequisites;
  QorListValQorBaseUnknown_var functions;
};

// The content of the dictionary, for the process.
struct Content {
  // Guards types and packages. The member functions below expect the caller to hold it; since
  // std::mutex is not recursive, locking again inside Find or Add would deadlock.
  std::mutex lock;
  // Kept in insertion order and searched from the front. Names stay unique because Add replaces an
  // existing entry.
  std::vector<std::pair<std::string, QorIType_var>> types;
  std::vector<Package> packages;
  // Atomic because GetTypeDictionary and SetTypeDictionaryMissing use it without taking the lock.
  std::atomic<bool> missing{false};

  static Content& Get() {
    // Initialisation of a static local is thread-safe, so Reset can run here without the lock.
    static auto* content = [] {
      auto* c = new Content;  // lives to the end of the process
      c->Reset();
      return c;
    }();
    return *content;
  }
  QorIType_var Find(const std::string& name) {
    for (auto& [n, t] : types)
      if (n == name) return t;
    return QorIType_var();
  }
  void Add(const std::string& name, const std::string& base, const std::string& package) {
    // An unknown base is not reported: Find gives a null handle and the type is made without a
    // base. A base must therefore be added before the types built on it.
    QorIType_var baseType = base.empty() ? QorIType_var() : Find(base);
    QorIType_var type = QorKBEType::Make(QorUnicodeString(name), baseType, QorUnicodeString(package));
    for (auto& entry : types)
      if (entry.first == name) {
        entry.second = type;
        return;
      }
    types.emplace_back(name, type);
  }
  void Reset() {
    types.clear();
    packages.clear();
    // A reset also makes the dictionary available again after SetTypeDictionaryMissing(true).
    missing = false;
    const char* const modeler = "VYNModeler03";
    Add("VYNLayout", "", modeler);
    Add("VYNSheet", "", modeler);
    Add("VYNAbstractView", "", modeler);
    // Relies on VYNAbstractView having been added just above; LocationPlanView in turn relies on
    // this entry.
    Add("VYNView", "VYNAbstractView", modeler);
    Add("LocationPlanView", "VYNView", modeler);
    Add("MBDView", "VYNAbstractView", modeler);
    Add("VYNCapture", "", modeler);
    Add("VYNAnnotationSet", "", modeler);
    Add("VYNSupplementalGeometry", "", modeler);
    Add("VYNCatalog", "", modeler);
    Add("VYNStandardRep", "", modeler);
    Add("DrwObject", "", "DrwPackage");
    for (const char* basic : {"Boolean", "Real", "List", "String", "Integer"}) Add(basic, "", "");
  }
  Package* FindPackage(const std::string& name) {
    // The returned pointer goes into the vector, so it holds only until a package is added or the
    // table is cleared. Use it under the same lock that covered the search.
    for (Package& p : packages)
      if (p.name == name) return &p;
    return nullptr;
  }
};

class QorKBETypeDictionaryObject : public QorITypeDictionary {
  QOR_DECLARE_CLASS(QorKBETypeDictionaryObject)
 public:
  HRESULT DeclarePackage(const QorUnicodeString& name, const QorListVal<QorUnicodeString>& prerequisites) override {
    Content& c = Content::Get();
    std::lock_guard<std::mutex> guard(c.lock);
    // A repeated declaration keeps the first one's prerequisites and functions. S_FALSE still
    // passes a SUCCEEDED test.
    if (c.FindPackage(name.str())) return S_FALSE;
    Package p;
    p.name = name.str();
    // Names are recorded as given, with no check that those packages are declared.
    for (const QorUnicodeString& r : prerequisites) p.prerequisites.push_back(r.str());
    c.packages.push_back(std::move(p));
    return S_OK;
  }
  HRESULT FindType(const QorUnicodeString& name, QorIType_var& oType) override {
    Content& c = Content::Get();
    std::lock_guard<std::mutex> guard(c.lock);
    oType = c.Find(name.str());
    return oType ? S_OK : E_FAIL;
  }
  HRESULT FindTypeInPackage(const QorUnicodeString& name, const QorUnicodeString& package,
                            QorIType_var& oType) override {
    Content& c = Content::Get();
    std::lock_guard<std::mutex> guard(c.lock);
    oType = c.Find(name.str());
    QorKBEType* type = QorKBEType::Of(oType);
    // The name alone finds the type, then its package must match. Asking for "VYNSheet" in
    // "DrwPackage" finds the type, sees "VYNModeler03", clears oType and returns E_FAIL.
    if (!type || type->GetPackage() != package) oType = nullptr;
    return oType ? S_OK : E_FAIL;
  }
  HRESULT AddFunction(const QorUnicodeString& package, QorBaseUnknown* function) override {
    if (!function) return E_INVALIDARG;
    Content& c = Content::Get();
    std::lock_guard<std::mutex> guard(c.lock);
    Package* p = c.FindPackage(package.str());
    if (!p) return E_FAIL;
    p->functions.Append(QorBaseUnknown_var(function));
    return S_OK;
  }
};

}  // namespace

QOR_IMPLEMENT_CLASS(QorKBETypeDictionaryObject, TypeOfClass_Implementation, QorITypeDictionary, "QorNull")

QorITypeDictionary_var QorGlobalFunctions::GetTypeDictionary() {
  if (Content::Get().missing) return nullptr;
  auto* dictionary = new QorKBETypeDictionaryObject;
  if (!dictionary) return nullptr;
  // The handle takes its own reference before the creation reference is given back; in the
  // opposite order the object would be gone before the handle held it.
  QorITypeDictionary_var handle(dictionary);
  dictionary->Release();
  return handle;
}

void QorKBETypeDictionary::AddType(const QorUnicodeString& name, const QorUnicodeString& base,
                                   const QorUnicodeString& package) {
  Content& c = Content::Get();
  std::lock_guard<std::mutex> guard(c.lock);
  c.Add(name.str(), base.str(), package.str());
}

void QorKBETypeDictionary::RemoveType(const QorUnicodeString& name) {
  Content& c = Content::Get();
  std::lock_guard<std::mutex> guard(c.lock);
  c.types.erase(std::remove_if(c.types.begin(), c.types.end(), [&](auto& e) { return e.first == name.str(); }),
                c.types.end());
}

std::vector<std::string> QorKBETypeDictionary::Packages() {
  Content& c = Content::Get();
  std::lock_guard<std::mutex> guard(c.lock);
  std::vector<std::string> names;
  for (const Package& p : c.packages) names.push_back(p.name);
  return names;
}

// An undeclared package and one without prerequisites both give an empty vector.
std::vector<std::string> QorKBETypeDictionary::Prerequisites(const QorUnicodeString& package) {
  Content& c = Content::Get();
  std::lock_guard<std::mutex> guard(c.lock);
  Package* p = c.FindPackage(package.str());
  return p ? p->prerequisites : std::vector<std::string>();
}

QorListValQorBaseUnknown_var QorKBETypeDictionary::Functions(const QorUnicodeString& package) {
  Content& c = Content::Get();
  std::lock_guard<std::mutex> guard(c.lock);
  Package* p = c.FindPackage(package.str());
  return p ? p->functions : QorListValQorBaseUnknown_var();
}

void QorKBETypeDictionary::SetTypeDictionaryMissing(bool missing) { Content::Get().missing = missing; }

void QorKBETypeDictionary::ResetToBuiltIns() {
  Content& c = Content::Get();
  // Releasing a function can run its destructor, and one that called back into the dictionary
  // would deadlock under the lock. Declared outside the inner block, this list outlives the guard.
  QorListValQorBaseUnknown_var dropped;  // released outside the lock
  {
    std::lock_guard<std::mutex> guard(c.lock);
    // Must come before Reset, which clears the packages and would otherwise drop the last
    // references under the lock.
    for (Package& p : c.packages) dropped.Append(p.functions);
    c.Reset();
  }
}

#include "QorICutAndPastable.h"

#include "QorFeatObject.h"

#include <atomic>
#include <map>
#include <mutex>
#include <string>

QOR_DEFINE_INTERFACE(QorICutAndPastable, QorBaseUnknown, "QorFeat",
                     {0x46454154, 0x0c01, 0x4c00, {0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}})
QOR_PLATFORM_REGISTER_INTERFACE(QorICutAndPastable)

namespace {
std::atomic<int> s_pasteLimit{-1};

struct Formats {
  std::mutex lock;
  std::map<std::string, QorFormat*> byClass;
  QorFormat featCont{"QorFeatCont"};
  static Formats& Get() {
    static auto* formats = [] {
      auto* f = new Formats;  // lives to the end of the process
      f->Reset();
      return f;
    }();
    return *formats;
  }
  void Reset() {
    byClass.clear();
    byClass["QorFeatObject"] = &featCont;
  }
};

class QorFeatContainerExtICutAndPastable : public QorICutAndPastable {
  QOR_DECLARE_CLASS(QorFeatContainerExtICutAndPastable)
 public:
  HRESULT ExtractObjects(QorListValQorBaseUnknown_var& oExtracted, const QorListValQorBaseUnknown_var& iObjects,
                         const QorFormat* iFormat) override {
    if (!iFormat) return E_FAIL;
    oExtracted.Append(iObjects);
    return S_OK;
  }
  QorListValQorBaseUnknown_var PasteObjects(const QorListValQorBaseUnknown_var& iExtracted,
                                            const QorListValQorBaseUnknown_var&, const QorFormat* iFormat) override {
    QorListValQorBaseUnknown_var copies;
    QorFeatObject* container = QorFeatObject::Of(GetImpl());
    if (!container || !iFormat) return copies;
    for (const QorBaseUnknown_var& object : iExtracted) {
      if (s_pasteLimit >= 0 && copies.Size() >= s_pasteLimit) break;
      QorFeatObject* feature = QorFeatObject::Of(object);
      if (!feature || feature->IsContainer()) continue;
      QorBaseUnknown_var copy = QorFeatObject::CreateFeature(feature->LateType().c_str(), feature->Role().c_str());
      if (!copy) continue;
      container->AddMember(copy);
      copies.Append(copy);
    }
    return copies;
  }
};
}  // namespace

QOR_IMPLEMENT_CLASS(QorFeatContainerExtICutAndPastable, TypeOfClass_StatelessExtension, QorICutAndPastable,
                    "QorFeatContainer", "QorVynFeatCont")
QOR_PLATFORM_REGISTER_BOA(QorICutAndPastable, QorFeatContainerExtICutAndPastable)

QorFormat* QorFormat::GetRegisteredFormat(const char* iClassName) {
  if (!iClassName) return nullptr;
  Formats& f = Formats::Get();
  std::lock_guard<std::mutex> guard(f.lock);
  auto it = f.byClass.find(iClassName);
  return it == f.byClass.end() ? nullptr : it->second;
}

void QorFormat::RegisterFormat(const char* iClassName, QorFormat* iFormat) {
  Formats& f = Formats::Get();
  std::lock_guard<std::mutex> guard(f.lock);
  if (iFormat)
    f.byClass[iClassName] = iFormat;
  else
    f.byClass.erase(iClassName);
}

void QorFormat::ResetRegistrations() {
  Formats& f = Formats::Get();
  std::lock_guard<std::mutex> guard(f.lock);
  f.Reset();
}

void QorCutAndPasteTestSwitches::SetPasteLimit(int iLimit) { s_pasteLimit = iLimit; }
void QorCutAndPasteTestSwitches::ResetAll() {
  s_pasteLimit = -1;
  QorFormat::ResetRegistrations();
}

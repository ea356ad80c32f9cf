// System services of the stand-in: message catalogs, setting repositories and volatile knowledge
// parameters.
#include "QorIHvlParmFactory.h"
#include "QorIValue.h"
#include "QorMsgCatalog.h"
#include "QorSysSettingRepository.h"
#include "QorZebSystemTestSwitches.h"

#include <map>
#include <memory>
#include <mutex>
#include <sstream>

// ---- message catalogs -----------------------------------------------------------------------------

namespace {

struct Catalogs {
  std::mutex lock;
  std::map<std::string, std::map<std::string, std::string>> texts;
  static Catalogs& Get() {
    static auto* catalogs = [] {
      auto* c = new Catalogs;  // lives to the end of the process
      c->Reset();
      return c;
    }();
    return *catalogs;
  }
  void Reset() {
    texts.clear();
    texts["DraftCatalogNLS"] = {{"nbSheet", "Number of sheets"}, {"numSheet", "Sheet number"}};
    texts["QorVYNTOQKBEDelegateInstanciation"] = {
        {"StandardError", "The annotation set has no drafting standard representation."},
        {"AnnotatedProductError", "The annotation set has no annotated product."}};
    texts["QorPLMTemplateVYNIntegration"] = {{"Attach", "Attach to the reference"}};
  }
};

std::string Substitute(std::string iText, const QorUnicodeString* iParameters, int iCount) {
  for (int i = std::min(iCount, 9); i >= 1; --i) {
    if (!iParameters) break;
    const std::string mark = "/P" + std::to_string(i);
    for (std::size_t at = iText.find(mark); at != std::string::npos; at = iText.find(mark, at)) {
      iText.replace(at, mark.size(), iParameters[i - 1].str());
      at += iParameters[i - 1].str().size();
    }
  }
  return iText;
}

}  // namespace

QorUnicodeString QorMsgCatalog::BuildMessage(const QorUnicodeString& iCatalog, const QorUnicodeString& iKey,
                                             const QorUnicodeString* iParameters, int iParameterCount,
                                             const QorUnicodeString& iDefaultText) {
  std::string text = iDefaultText.str();
  {
    Catalogs& c = Catalogs::Get();
    std::lock_guard guard(c.lock);
    auto catalog = c.texts.find(iCatalog.str());
    if (catalog != c.texts.end()) {
      auto found = catalog->second.find(iKey.str());
      if (found != catalog->second.end()) text = found->second;
    }
  }
  return Substitute(text, iParameters, iParameterCount);
}

bool QorMsgCatalog::HasMessage(const QorUnicodeString& iCatalog, const QorUnicodeString& iKey) {
  Catalogs& c = Catalogs::Get();
  std::lock_guard guard(c.lock);
  auto catalog = c.texts.find(iCatalog.str());
  return catalog != c.texts.end() && catalog->second.count(iKey.str()) > 0;
}

void QorMsgCatalog::SetMessage(const QorUnicodeString& iCatalog, const QorUnicodeString& iKey,
                               const QorUnicodeString& iText) {
  Catalogs& c = Catalogs::Get();
  std::lock_guard guard(c.lock);
  c.texts[iCatalog.str()][iKey.str()] = iText.str();
}

void QorMsgCatalog::RemoveMessage(const QorUnicodeString& iCatalog, const QorUnicodeString& iKey) {
  Catalogs& c = Catalogs::Get();
  std::lock_guard guard(c.lock);
  auto catalog = c.texts.find(iCatalog.str());
  if (catalog != c.texts.end()) catalog->second.erase(iKey.str());
}

void QorMsgCatalog::ResetAll() {
  Catalogs& c = Catalogs::Get();
  std::lock_guard guard(c.lock);
  c.Reset();
}

// ---- setting repositories -------------------------------------------------------------------------

namespace {

struct Repositories {
  std::mutex lock;
  // Repositories are never freed (callers keep their pointers); a forgotten one is only hidden.
  std::map<std::string, std::unique_ptr<QorSysSettingRepository>> all;
  std::map<std::string, bool> present;
  static Repositories& Get() {
    static auto* repositories = new Repositories;  // lives to the end of the process
    return *repositories;
  }
};

}  // namespace

QorSysSettingRepository* QorSysSettingRepository::GetRepository(const char* iName, int iFlag) {
  if (!iName) return nullptr;
  Repositories& r = Repositories::Get();
  std::lock_guard guard(r.lock);
  std::string name(iName);
  auto known = r.present.find(name);
  bool present = known != r.present.end() ? known->second : name == "DraftingOptions";
  if (!present && iFlag != 1) return nullptr;
  r.present[name] = true;
  std::unique_ptr<QorSysSettingRepository>& repository = r.all[name];
  if (!repository) repository.reset(new QorSysSettingRepository(name));
  return repository.get();
}

void QorSysSettingRepository::Forget(const char* iName) {
  if (!iName) return;
  Repositories& r = Repositories::Get();
  std::lock_guard guard(r.lock);
  r.present[iName] = false;
  if (auto it = r.all.find(iName); it != r.all.end()) it->second->m_attributes.clear();
}

void QorSysSettingRepository::ResetAll() {
  Repositories& r = Repositories::Get();
  std::lock_guard guard(r.lock);
  r.present.clear();
  for (auto& entry : r.all) entry.second->m_attributes.clear();
}

HRESULT QorSysSettingRepository::ReadAttr(const char* iAttribute, int* oValues, int iCount) const {
  if (!iAttribute || !oValues || iCount < 1) return E_INVALIDARG;
  auto it = m_attributes.find(iAttribute);
  if (it == m_attributes.end()) return E_FAIL;
  std::size_t n = std::min(it->second.size(), static_cast<std::size_t>(iCount));
  for (std::size_t i = 0; i < n; ++i) oValues[i] = it->second[i];
  return S_OK;
}

HRESULT QorSysSettingRepository::WriteAttr(const char* iAttribute, const int* iValues, int iCount) {
  if (!iAttribute || !iValues || iCount < 1) return E_INVALIDARG;
  m_attributes[iAttribute].assign(iValues, iValues + iCount);
  return S_OK;
}

void QorSysSettingRepository::RemoveAttr(const char* iAttribute) {
  if (iAttribute) m_attributes.erase(iAttribute);
}

// ---- volatile parameters --------------------------------------------------------------------------

QorFailureSwitch QorZebSystemTestSwitches::GetVolatileFactory("QorParmDictionary::GetVolatileFactory");
QorFailureSwitch QorZebSystemTestSwitches::CreateParameter("QorIHvlParmFactory::Create");
QorFailureSwitch QorZebSystemTestSwitches::ParameterWithoutValue("QorHvlVolatileParm as QorIValue");

void QorZebSystemTestSwitches::ResetAll() {
  for (QorFailureSwitch* s : {&GetVolatileFactory, &CreateParameter, &ParameterWithoutValue}) s->Reset();
  QorMsgCatalog::ResetAll();
  QorSysSettingRepository::ResetAll();
}

QOR_DEFINE_INTERFACE(QorIHvlParmFactory, QorBaseUnknown, "QorZeb",
                     {0x5a45e102, 0x7c31, 0x4a90, {0x9d, 0x11, 0x50, 0x00, 0x00, 0x00, 0x00, 0x02}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIHvlParmFactory)

/// The factory handed out by the dictionary.
class QorHvlVolatileParmFactory : public QorIHvlParmFactory {
  QOR_DECLARE_CLASS(QorHvlVolatileParmFactory)
 public:
  QorIHvlParm_var CreateInteger(const QorUnicodeString& iName, int iValue) override {
    return Make(iName, QorHvlVolatileParm::Integer, iValue, 0.0, QorUnicodeString());
  }
  QorIHvlParm_var CreateReal(const QorUnicodeString& iName, double iValue) override {
    return Make(iName, QorHvlVolatileParm::Real, 0, iValue, QorUnicodeString());
  }
  QorIHvlParm_var CreateString(const QorUnicodeString& iName, const QorUnicodeString& iValue) override {
    return Make(iName, QorHvlVolatileParm::Text, 0, 0.0, iValue);
  }
  QorIHvlParm_var CreateList(const QorUnicodeString& iName) override {
    return Make(iName, QorHvlVolatileParm::List, 0, 0.0, QorUnicodeString());
  }
  QorIHvlParm_var CreateObject(const QorUnicodeString& iName, QorBaseUnknown* iObject) override {
    QorIHvlParm_var parm = Make(iName, QorHvlVolatileParm::None, 0, 0.0, QorUnicodeString());
    if (parm && iObject) parm->ValuateObject(iObject);
    return parm;
  }

 private:
  static QorIHvlParm_var Make(const QorUnicodeString& iName, QorHvlVolatileParm::Kind iKind, int iInteger, double iReal,
                              const QorUnicodeString& iText) {
    if (QorZebSystemTestSwitches::CreateParameter.ShouldFail()) return nullptr;
    auto* parm = new QorHvlVolatileParm;
    if (!parm) return nullptr;
    parm->m_name = iName;
    parm->m_kind = iKind;
    parm->m_integer = iInteger;
    parm->m_real = iReal;
    parm->m_text = iText;
    // A parameter typed apart answers no value.
    if (QorZebSystemTestSwitches::ParameterWithoutValue.ShouldFail())
      QorOMRuntime::SetLateType(parm, "QorHvlOpaqueParm");
    QorIHvlParm_var handle(parm);
    parm->Release();
    return handle;
  }
};

/// The value of a volatile parameter: its text, its number, the object it holds.
class QorHvlVolatileParmValue : public QorIValue {
  QOR_DECLARE_CLASS(QorHvlVolatileParmValue)
 public:
  QorUnicodeString AsString() override {
    QorHvlVolatileParm* parm = QorHvlVolatileParm::Of(this);
    return parm ? parm->GetText() : QorUnicodeString();
  }
  QorBaseUnknown_var AsObject() override {
    QorHvlVolatileParm* parm = QorHvlVolatileParm::Of(this);
    return parm ? parm->GetObject() : QorBaseUnknown_var();
  }
  double AsReal() override {
    QorHvlVolatileParm* parm = QorHvlVolatileParm::Of(this);
    if (!parm) return 0.0;
    return parm->GetKind() == QorHvlVolatileParm::Real ? parm->GetReal() : parm->GetInteger();
  }
  int AsInteger() override {
    QorHvlVolatileParm* parm = QorHvlVolatileParm::Of(this);
    if (!parm) return 0;
    return parm->GetKind() == QorHvlVolatileParm::Real ? static_cast<int>(parm->GetReal()) : parm->GetInteger();
  }
};

/// The elements of a list parameter.
class QorHvlVolatileListParm : public QorIHvlListParm {
  QOR_DECLARE_CLASS(QorHvlVolatileListParm)
 public:
  HRESULT SetElement(int iPosition, QorBaseUnknown* iElement) override {
    QorHvlVolatileParm* parm = List();
    if (!parm) return E_NOINTERFACE;
    QorListValQorBaseUnknown_var& elements = parm->Elements();
    if (iPosition < 1 || iPosition > elements.Size() + 1) return E_INVALIDARG;
    if (iPosition == elements.Size() + 1)
      elements.Append(QorBaseUnknown_var(iElement));
    else
      elements[iPosition] = iElement;
    return S_OK;
  }
  int Size() override {
    QorHvlVolatileParm* parm = List();
    return parm ? parm->Elements().Size() : 0;
  }
  QorBaseUnknown_var GetElement(int iPosition) override {
    QorHvlVolatileParm* parm = List();
    if (!parm || iPosition < 1 || iPosition > parm->Elements().Size()) return nullptr;
    return parm->Elements()[iPosition];
  }

 private:
  QorHvlVolatileParm* List() {
    QorHvlVolatileParm* parm = QorHvlVolatileParm::Of(this);
    return parm && parm->GetKind() == QorHvlVolatileParm::List ? parm : nullptr;
  }
};

QOR_IMPLEMENT_CLASS(QorHvlVolatileParm, TypeOfClass_Implementation, QorIHvlParm, "QorNull")
QOR_IMPLEMENT_CLASS(QorHvlVolatileParmFactory, TypeOfClass_Implementation, QorIHvlParmFactory, "QorNull")
QOR_IMPLEMENT_CLASS(QorHvlVolatileParmValue, TypeOfClass_StatelessExtension, QorIValue, "QorHvlVolatileParm")
QOR_PLATFORM_REGISTER_BOA(QorIValue, QorHvlVolatileParmValue)
QOR_IMPLEMENT_CLASS(QorHvlVolatileListParm, TypeOfClass_StatelessExtension, QorIHvlListParm, "QorHvlVolatileParm")
QOR_PLATFORM_REGISTER_BOA(QorIHvlListParm, QorHvlVolatileListParm)

QorIValue_var QorHvlVolatileParm::GetValue() {
  if (m_kind == None || m_kind == List) return nullptr;
  return QorIValue_var(this);
}

HRESULT QorHvlVolatileParm::ValuateObject(QorBaseUnknown* iObject) {
  m_object = iObject;
  m_kind = iObject ? Object : None;
  return S_OK;
}

HRESULT QorHvlVolatileParm::ValuateBoolean(QorHvl::Boolean iValue) {
  m_kind = Boolean;
  m_integer = iValue;
  m_object = nullptr;
  return S_OK;
}

QorIHvlParmFactory_var QorParmDictionary::GetVolatileFactory() {
  if (QorZebSystemTestSwitches::GetVolatileFactory.ShouldFail()) return nullptr;
  auto* factory = new QorHvlVolatileParmFactory;
  if (!factory) return nullptr;
  QorIHvlParmFactory_var handle(factory);
  factory->Release();
  return handle;
}

QorHvlVolatileParm* QorHvlVolatileParm::Of(QorBaseUnknown* iObject) {
  return iObject ? dynamic_cast<QorHvlVolatileParm*>(iObject->GetImpl()) : nullptr;
}

QorUnicodeString QorHvlVolatileParm::GetText() const {
  switch (m_kind) {
    case Integer:
      return QorUnicodeString(std::to_string(m_integer));
    case Real: {
      std::ostringstream text;
      text.precision(17);
      text << m_real;
      return QorUnicodeString(text.str());
    }
    case Text:
      return m_text;
    case Boolean:
      return QorUnicodeString(m_integer ? "true" : "false");
    case Object:
    case List:
    case None:
      break;
  }
  return QorUnicodeString();
}

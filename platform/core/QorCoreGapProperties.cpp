// The gap properties of core view features (the core authoring view of their object). Each write is
// kept as a call of the feature ("SetGapType(1)", see QorCoreFeature::Calls); a result set by a test
// for the operation (QorCoreFeature::SetResult) is answered instead: a failure changes nothing, a
// success stores the value. The interface can be withheld.
#include "QorCoreComponent.h"
#include "QorCoreInternal.h"
#include "QorIVynGapProperties.h"
#include "QorWithholdingComponent.h"

#include <cmath>
#include <cstdio>

QOR_DEFINE_INTERFACE(QorIVynGapProperties, QorBaseUnknown, QOR_OM_LIBRARY_NAME,
                     {0x6A9D0001u, 0x3B21, 0x4E0C, {0xA6, 0x9D, 0x06, 0x25, 0x00, 0x00, 0x00, 0x01}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIVynGapProperties)

class QorCoreGapPropertiesExt : public QorIVynGapProperties {
  QOR_DECLARE_CLASS(QorCoreGapPropertiesExt)
 public:
  int GetGapType() override { return m_type; }
  HRESULT SetGapType(int iType) override {
    return Write("SetGapType", std::to_string(iType), iType >= 0 && iType <= 2, m_type == iType,
                 [&] { m_type = iType; });
  }
  double GetGapSize() override { return m_size; }
  HRESULT SetGapSize(double iSize) override {
    return Write("SetGapSize", QorCoreNumber(iSize), std::isfinite(iSize) && iSize >= 0.0, m_size == iSize,
                 [&] { m_size = iSize; });
  }
  int GetGapPriority() override { return m_priority; }
  HRESULT SetGapPriority(int iPriority) override {
    return Write("SetGapPriority", std::to_string(iPriority), iPriority >= 0, m_priority == iPriority,
                 [&] { m_priority = iPriority; });
  }
  HRESULT SetGapColor(const unsigned int* iRGBA) override {
    char text[16] = "null";
    if (iRGBA) std::snprintf(text, sizeof(text), "0x%08X", *iRGBA);
    return Write("SetGapColor", text, iRGBA != nullptr, iRGBA && m_hasColor && m_color == *iRGBA, [&] {
      m_color = *iRGBA;
      m_hasColor = true;
    });
  }
  int GetGapColor(unsigned int* oRGBA) override {
    if (!oRGBA || !m_hasColor) return 0;
    *oRGBA = m_color;
    return 1;
  }

 private:
  template <class Store>
  HRESULT Write(const char* iOperation, const std::string& iArgument, bool iValid, bool iInPlace, Store iStore) {
    QorCoreFeature* feature = QorCoreFeature::Of(this);
    if (feature) feature->AddCall(std::string(iOperation) + "(" + iArgument + ")");
    HRESULT result = feature ? feature->ResultOf(iOperation) : S_OK;
    if (FAILED(result)) return result;
    if (!iValid) return E_INVALIDARG;
    if (result == S_OK && iInPlace) return S_FALSE;
    iStore();
    return result;
  }

  int m_type = 0;
  double m_size = 0.0;
  int m_priority = 0;
  unsigned int m_color = 0;
  bool m_hasColor = false;
};
QOR_IMPLEMENT_CLASS(QorCoreGapPropertiesExt, TypeOfClass_DataExtension, QorIVynGapProperties, QOR_CORE_FEATURE_TYPES)
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIVynGapProperties, QorCoreGapPropertiesExt)

// The drawing infrastructure's PLM factory adapter (base of every factory of the library) and the
// bases of the core factories it builds through.
#pragma once

#include "QorOMClassKit.h"

#include <cstddef>

class QorIInstance;
class QorIType;

/// Base of the core library's factories: plain objects (not counted), made with `new` and deleted by
/// their owner. The allocation fails (null) while QorZebTestSwitches::CoreFactoryAllocation is set.
class QOR_OM_EXPORT QorZebCoreFactory {
 public:
  QorZebCoreFactory();
  virtual ~QorZebCoreFactory();
  QorZebCoreFactory(const QorZebCoreFactory&) = delete;
  QorZebCoreFactory& operator=(const QorZebCoreFactory&) = delete;

  /// Makes the new component in the current PLM session with the creation type and proxy (either
  /// may be null); null when it cannot. Makes nothing recorded.
  virtual QorBaseUnknown_var BuildComponent(QorIType* iCreationType, QorIInstance* iCreationProxy) = 0;

  static void* operator new(std::size_t iSize) noexcept;
  static void operator delete(void* iStorage) noexcept;
  /// Core factories alive in the process (for leak checks).
  static int LiveFactories();
};

/// Base of the core instance factories, made from (reference, parent). Any interface pointer of
/// either is accepted; both are kept as their components (null when given null).
class QOR_OM_EXPORT QorZebCoreInstanceFactory : public QorZebCoreFactory {
 public:
  QorZebCoreInstanceFactory(QorBaseUnknown* iReference, QorBaseUnknown* iParent);
  ~QorZebCoreInstanceFactory() override;

  /// The reference the factory was made from; null when it was made with none.
  QorBaseUnknown_var GetReference();
  /// The parent the factory was made from; null when it was made with none.
  QorBaseUnknown_var GetParent();

 private:
  QorBaseUnknown_var m_reference;
  QorBaseUnknown_var m_parent;
};

/// Base of the library's factories. After the 16 base operations its virtual table holds
/// SetParamCreationType (1), SetParamCreationProxy (2) and GetCoreFactory (3, answered by each
/// factory). The creation parameters are kept (counted) until replaced or the factory goes.
class QOR_OM_EXPORT QorZebPLMFactoryAdapter : public QorBaseUnknown {
  QOR_DECLARE_CLASS(QorZebPLMFactoryAdapter)
 public:
  /// Keeps the knowledge type of the objects to make (null clears it); S_OK.
  virtual HRESULT SetParamCreationType(QorIType* iType);
  /// Keeps the knowledge proxy (null clears it); S_OK. Failure switch:
  /// QorZebTestSwitches::SetParamCreationProxy (E_FAIL, the proxy is not kept).
  virtual HRESULT SetParamCreationProxy(QorIInstance* iProxy);
  /// The factory's core factory (not counted); null when it has none.
  virtual QorZebCoreFactory* GetCoreFactory() = 0;

  ~QorZebPLMFactoryAdapter() override;

  QorIType* GetCreationType() const { return m_type; }
  QorIInstance* GetCreationProxy() const { return m_proxy; }

 protected:
  QorZebPLMFactoryAdapter();
  /// Builds the new component through GetCoreFactory() with the creation type and proxy; null when
  /// there is no core factory, the core factory cannot build, or QorZebTestSwitches::Build is set.
  /// Records nothing.
  QorBaseUnknown_var Build();

 private:
  QorIType* m_type = nullptr;       // counted
  QorIInstance* m_proxy = nullptr;  // counted
};

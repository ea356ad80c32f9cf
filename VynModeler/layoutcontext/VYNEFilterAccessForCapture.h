// The visualisation filters of a capture, built from what the capture shows, kept until they are
// reset, and told of every change of the 2D-layout filter of its view.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIWxnFilterStrategy.h"
#include "QorIWxnViewVisuFilter.h"
#include "QorIWxnVisuFilterAccess.h"
#include "VYNIFilterAccess.h"

#include <cstdint>

class QorPathElement;
class QorWxnVisuHashObject;

/// The display properties of an object of the view filter.
struct FilterObjectProperties {
  bool flag0 = false;  ///< property 0 is false
  bool flag1 = false;
  bool flag2 = false;
  bool flag3 = false;
  bool flag4 = false;  ///< property 4 is true
  int triple[3] = {-1, -1, -1};
  int tripleSet = -1;
  int value = -1;
  int valueSet = -1;
};

/// What a path of the view filter leads to.
enum FilterPathKind { kProductComponent = 0, kObjectOnSupportPlane = 1, kSupplementalGeometry = 2 };

/// Each filter is held with one reference (given back at its reset and at the end of the access);
/// getters lend it. The listener handlers reset the product filters where a change calls for it and
/// notify the context annotation set first, then the capture.
class ExportedByVynModeler VYNEFilterAccessForCapture : public VYNIFilterAccess {
  QOR_DECLARE_CLASS(VYNEFilterAccessForCapture)
 public:
  VYNEFilterAccessForCapture();
  ~VYNEFilterAccessForCapture() override;

  QorVisAnnotation* GetDisplayedElementsFilter() override;
  QorVisAnnotation* GetDisplayedElementsFilter2() override { return GetDisplayedElementsFilter(); }
  QorVisAnnotation* GetProductFilter() override;
  QorVisAnnotation* GetPlaneObjectsFilter() override;
  QorVisAnnotation* GetPlaneObjectsFilter2() override { return GetPlaneObjectsFilter(); }
  QorVisAnnotation* GetProductOccurrenceFilter() override;
  HRESULT BuildDisplayedElementsFilter() override;
  HRESULT ReservedBuild8() override { return 0; }
  HRESULT BuildProductFilter() override;
  HRESULT BuildPlaneObjectsFilter() override;
  HRESULT ClearPlaneObjectsFilter() override;
  HRESULT BuildProductOccurrenceFilter() override;
  HRESULT ResetDisplayedElementsFilter() override;
  HRESULT ReservedReset14() override { return 0; }
  HRESULT ResetProductFilter() override;
  HRESULT ResetPlaneObjectsFilter() override;
  HRESULT ReservedReset17() override { return 0; }
  HRESULT ResetProductOccurrenceFilter() override;
  /// The section, clipping and reversed clipping filters are made once by the section and clipping
  /// toolboxes of captures and held until their reset; a toolbox that gives none is asked again.
  QorVisFilter* GetSectionFilter() override;
  HRESULT ResetSectionFilter() override;
  QorVisFilter* GetClippingFilter() override;
  HRESULT ResetClippingFilter() override;
  QorVisFilter* GetReversedClippingFilter() override;
  HRESULT ResetReversedClippingFilter() override;
  QorVisAnnotation* GetSecondaryDisplayedElementsFilter() override;
  HRESULT BuildSecondaryDisplayedElementsFilter() override;
  HRESULT ResetSecondaryDisplayedElementsFilter() override;
  QorVisAnnotation* GetSecondaryPlaneObjectsFilter() override;
  HRESULT BuildSecondaryPlaneObjectsFilter() override;
  HRESULT ResetSecondaryPlaneObjectsFilter() override;

  /// Paths [capture, MBD view, plane] of the displayed support planes, then the supplemental
  /// geometries.
  virtual HRESULT AddDisplayedElementsToFilter(QorVisAnnotation* iFilter);
  /// Paths of the supplemental geometries of the views and of the visu access (none for a note view).
  virtual HRESULT AddSupplementalGeometriesToFilter(QorVisAnnotation* iFilter);
  /// Paths [capture, view, plane, object] of the objects on the displayed support planes.
  virtual HRESULT AddPlaneObjectsToFilter(QorVisAnnotation* iFilter);

  // The view filter's listener.
  void OnVisuFilterChanging(QorBaseUnknown* iView, QorBaseUnknown* iFilter);
  void OnVisuFilterAttached(QorBaseUnknown* iView, QorBaseUnknown* iFilter);
  void OnVisuFilterDetached(QorBaseUnknown* iView, QorBaseUnknown* iFilter);
  void OnVisuFilterCleared(QorBaseUnknown* iView, QorBaseUnknown* iFilter);
  void OnVisuFilterModified(QorBaseUnknown* iView, QorBaseUnknown* iFilter);
  // The filter access's listener.
  void OnFilterObjectPropertiesChanged(QorBaseUnknown* iFilter, QorBaseUnknown* iObject, int iFilterType,
                                       unsigned char iFlag);
  void OnFilterObjectAdded(QorBaseUnknown* iFilter, QorBaseUnknown* iObject);
  void OnFilterObjectRemoved(QorBaseUnknown* iFilter, QorBaseUnknown* iObject);
  void OnFilterChanged(QorBaseUnknown* iFilter);

 private:
  QorVisAnnotationStrategy* GetFilterStrategy();
  HRESULT CreateAnnotation(QorVisAnnotation*& ioField, int iMode);
  HRESULT CreateProductFilter();
  HRESULT CreatePlaneObjectsFilter();
  QorIWxnVisuFilterAccess_var GetViewFilterAccess();
  HRESULT AddUnfoldedPatternPath(QorVisAnnotation*& ioFilter);
  QorBaseUnknown_var FindPrtContainerRoot();
  /// Gives the filter up (its reference released, the field cleared).
  static void GiveUp(QorVisAnnotation*& ioFilter);
  static void GiveUp(QorVisFilter*& ioFilter);
  QorBaseUnknown_var ContextAnnotationSet();
  // The translation of the view filter.
  void FillFromViewFilter(int iPass);
  HRESULT AddPackedObjectToFilters(const QorIWxnVisuFilterAccess_var& iFilter, const QorBaseUnknown_var& iObject,
                                   int iUncut, int iPass);
  void StoreFilterable(const QorBaseUnknown_var& iLink, const QorBaseUnknown_var& iFilterable);
  HRESULT GetObjectProperties(const QorIWxnVisuFilterAccess_var& iFilter, const QorBaseUnknown_var& iObject,
                              FilterObjectProperties& oProperties);
  HRESULT AddLinkToFilters(const QorIWxnVisuFilterAccess_var& iFilter, const QorBaseUnknown_var& iLink,
                           const FilterObjectProperties& iProperties, int iUncut);
  void ClassifyPath(QorPathElement& ioPath, FilterPathKind& oKind);
  static std::uintptr_t GetFilterKey(const QorBaseUnknown_var& iLink);
  /// Calls iDispatch with the context annotation set (when there is one), then with the capture.
  template <class Build>
  void Notify(Build iBuild);

  QorVisAnnotation* m_displayedElementsFilter = nullptr;
  QorVisAnnotation* m_productFilter = nullptr;
  QorVisAnnotation* m_planeObjectsFilter = nullptr;
  QorVisAnnotation* m_productOccurrenceFilter = nullptr;
  QorVisFilter* m_sectionFilter = nullptr;
  QorVisFilter* m_clippingFilter = nullptr;
  QorVisFilter* m_reversedClippingFilter = nullptr;
  QorVisAnnotation* m_secondaryDisplayedElementsFilter = nullptr;
  QorVisAnnotation* m_secondaryPlaneObjectsFilter = nullptr;
  QorWxnVisuHashObject* m_hashStore = nullptr;  // deleted, not released
};

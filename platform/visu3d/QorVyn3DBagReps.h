// The bag kinds of the modeler's 3D display: bags that carry visualisation filters, the modeler's
// bag classes over them, counted weak references to representations, and a readable dump of a tree.
#pragma once

#include "Qor3DRep.h"
#include "QorOMHandle.h"
#include "QorVisFilter.h"

#include <string>
#include <vector>

/// A 3D bag carrying filters (each held with one reference while it is on the bag).
class QOR_OM_EXPORT Qor3DFilterBagRep : public Qor3DBagRep {
  QOR_DECLARE_CLASS(Qor3DFilterBagRep)
 public:
  static Qor3DFilterBagRep* CreateRep();
  ~Qor3DFilterBagRep() override;
  /// S_FALSE when the filter is on the bag already; E_INVALIDARG for null.
  HRESULT AddFilter(QorVisFilter* iFilter);
  /// S_FALSE when it is not on the bag.
  HRESULT RemoveFilter(QorVisFilter* iFilter);
  void EmptyFilters();
  const std::vector<QorVisFilter*>& GetFilters() const { return m_filters; }
  bool HasFilter(const QorVisFilter* iFilter) const;

  /// How the bag is picked, looked at and inherits its children's attributes, and its eight bytes of
  /// graphic attributes (by default 0x00 0x04 0x04 0xFD 0xFF 0x00 0x00 0x00).
  void SetPickMode(int iMode) { m_pickMode = iMode; }
  int GetPickMode() const { return m_pickMode; }
  void SetLookMode(int iMode) { m_lookMode = iMode; }
  int GetLookMode() const { return m_lookMode; }
  void SetInheritanceMode(int iMode) { m_inheritanceMode = iMode; }
  int GetInheritanceMode() const { return m_inheritanceMode; }
  void GetGraphicAttributeSet(unsigned char oBytes[8]) const;
  void SetGraphicAttributeSet(const unsigned char iBytes[8]);

 protected:
  Qor3DFilterBagRep();

 private:
  std::vector<QorVisFilter*> m_filters;
  int m_pickMode = 1;
  int m_lookMode = 0;
  int m_inheritanceMode = 0;
  unsigned char m_attributes[8] = {0x00, 0x04, 0x04, 0xFD, 0xFF, 0x00, 0x00, 0x00};
};

#define QOR_VYN_BAG_KIND(C, BASE)       \
  class QOR_OM_EXPORT C : public BASE { \
    QOR_DECLARE_CLASS(C)                \
   public:                              \
    static C* CreateRep();              \
    ~C() override;                      \
                                        \
   protected:                           \
    C();                                \
  };

/// The modeler's plain 3D bag.
QOR_VYN_BAG_KIND(QorVyn3DBagRep, Qor3DFilterBagRep)
/// The root bag of an annotation set's or a capture's 3D tree.
QOR_VYN_BAG_KIND(QorVynAnnotationSetLikeBagRep, QorVyn3DBagRep)
/// The bag of the annotated product.
QOR_VYN_BAG_KIND(QorVynAnnotatedProductBagRep, QorVyn3DBagRep)
/// The bag of the support planes, with the MBD views and supplemental geometry on them.
QOR_VYN_BAG_KIND(QorVynSupportPlaneBagRep, QorVyn3DBagRep)
/// The bag of an MBD view's 3D display: its support planes and supplemental geometry.
QOR_VYN_BAG_KIND(QorVynMBDBagRep, QorVyn3DBagRep)
/// The bag of an annotation set's 3D display: its tree or its current layout.
QOR_VYN_BAG_KIND(QorVynAnnotationSetBagRep, QorVyn3DBagRep)
/// The bag of a sheet or a sheet instance in its layout.
QOR_VYN_BAG_KIND(QorVynSheetBagRep, QorVyn3DBagRep)
/// The bag of a layout: the representations of the sheet instances it shows.
QOR_VYN_BAG_KIND(QorVynLayoutBagRep, QorVyn3DBagRep)
/// The bag of a capture or a capture instance in its layout.
QOR_VYN_BAG_KIND(QorVynCaptureBagRep, QorVyn3DBagRep)
#undef QOR_VYN_BAG_KIND

/// The clipped bag of a capture's tree: a modeler bag that a box clipping can cut, drawn at the
/// scale of the capture's model.
class QOR_OM_EXPORT QorRyxFMB3DBagRep : public QorVyn3DBagRep {
  QOR_DECLARE_CLASS(QorRyxFMB3DBagRep)
 public:
  static QorRyxFMB3DBagRep* CreateRep();
  ~QorRyxFMB3DBagRep() override;
  /// The scale of the model the bag shows (0 until one is set).
  float _scale = 0.0f;

 protected:
  QorRyxFMB3DBagRep();
};

/// A 3D representation that carries 2D representations into space: its 2D children lie in the
/// plane z = 0 of its matrix. The two priorities say how the 2D drawing order becomes depth.
class QOR_OM_EXPORT Qor2DTo3DRep : public Qor3DBagRep {
  QOR_DECLARE_CLASS(Qor2DTo3DRep)
 public:
  /// A new empty representation with the identity matrix, or null (failure switch CreateRep).
  static Qor2DTo3DRep* CreateRep();
  ~Qor2DTo3DRep() override;

  /// Only 2D representations join it (see QorRepChildren::Add).
  HRESULT AddChild(QorRep* iChild) { return m_2DChildren.Add(this, iChild, 2); }
  HRESULT RemoveChild(QorRep* iChild) { return m_2DChildren.Remove(iChild); }
  void RemoveAllChildren() { m_2DChildren.RemoveAll(); }
  int GetChildCount() const override { return m_2DChildren.Size(); }
  QorRep* GetChild(int iIndex) const override { return m_2DChildren.Get(iIndex); }
  void Destroy() override;

  void Set2DPriorityAsZ(int iOn) { m_priorityAsZ = iOn; }
  int Get2DPriorityAsZ() const { return m_priorityAsZ; }
  void Set2DAdvancedPriority(int iOn) { m_advancedPriority = iOn; }
  int Get2DAdvancedPriority() const { return m_advancedPriority; }

  /// The 2D children's boxes at z = 0, placed by the matrix.
  Qor3DBoundingBox GetBoundingBox() const override;

 protected:
  Qor2DTo3DRep();

 private:
  QorRepChildren m_2DChildren;
  int m_priorityAsZ = 0;
  int m_advancedPriority = 0;
};

/// A counted weak reference to a representation: it never keeps the representation alive and gives
/// null once it is gone.
class QOR_OM_EXPORT QorRepWeakRef {
 public:
  /// A new weak reference to the representation, one reference for the caller; null for null.
  static QorRepWeakRef* Of(QorRep* iRep);
  QorRepWeakRef(const QorRepWeakRef&) = delete;
  QorRepWeakRef& operator=(const QorRepWeakRef&) = delete;
  void AddRef() { ++m_count; }
  void Release();
  /// The representation, or null once it is gone (lent).
  QorRep* GetRep() const;

  /// Weak references alive in the process (tests).
  static long LiveWeakRefs();

 private:
  explicit QorRepWeakRef(QorRep* iRep);
  ~QorRepWeakRef();
  int m_count = 1;
  QorBaseUnknown_WR m_rep;
};

/// Hides (1) or shows (0) a representation; the second argument is not used.
QOR_OM_EXPORT void QorSetShowMode(QorRep* iRep, int iMode, int iUnused = 0);

/// One line per representation, indented by depth: its class, "hidden" when hidden, the matrix of a
/// bag that is not the identity, the filters of a filter bag, and the label iName gives (empty: none); a representation
/// seen already in the dump is written "(again)" and not walked twice.
QOR_OM_EXPORT std::string QorDumpRepTree(const QorRep* iRoot, std::string (*iName)(const QorRep*) = nullptr);

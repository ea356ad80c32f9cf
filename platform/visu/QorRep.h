// The base of every representation of the scene graph: a counted object of the platform carrying
// graphic attributes; bags hold their children with a reference each.
//
// A representation is made by a `CreateRep` of its class with one reference for the caller. A bag,
// a viewpoint, a rep path or a visualisation extension that keeps it takes a reference of its own,
// so a representation lives as long as somebody holds it. `Destroy` empties a representation and
// drops the caller's reference (the representation goes when nobody else holds it).
#pragma once

#include "QorOMClassKit.h"
#include "QorVisInlineList.h"

#include <vector>

/// Graphic attributes of a representation.
class QOR_OM_EXPORT QorGraphicAttributes {
 public:
  /// Colour, each channel 0..255 (black by default).
  int red = 0;
  int green = 0;
  int blue = 0;
  /// Thickness index of lines in the support's thickness table (1..8).
  int thickness = 1;
  /// A hidden representation is drawn with none of its children.
  bool shown = true;
  /// The colour index last given with SetColor(unsigned int), -1 when the colour was given as RGB.
  int colorIndex = -1;
};

/// The colour of a colour index of the platform's palette: 0 black, 1 red, 2 green, 3 blue,
/// 4 yellow, 5 cyan, 6 magenta, 7 white, any other index the grey 255 - index (0 above 255).
QOR_OM_EXPORT void QorColorOfIndex(unsigned int iIndex, int& oRed, int& oGreen, int& oBlue);

class QOR_OM_EXPORT QorRep : public QorBaseUnknown {
  QOR_DECLARE_CLASS(QorRep)
 public:
  ~QorRep() override;

  /// 2 for a representation of the plane, 3 for one of space.
  virtual int GetDimension() const = 0;
  /// Empties the representation (a bag drops its children) and releases the caller's reference.
  virtual void Destroy();

  const QorGraphicAttributes& GetGraphicAttributes() const { return m_attributes; }
  void SetGraphicAttributes(const QorGraphicAttributes& iAttributes) { m_attributes = iAttributes; }
  /// Channels are clamped to 0..255.
  void SetColor(int iRed, int iGreen, int iBlue);
  /// The colour with its opacity as given (kept unclamped for GetColorRGBA); the drawn colour takes
  /// the channels clamped to 0..255.
  virtual void SetColorRGBA(int iRed, int iGreen, int iBlue, int iAlpha);
  /// The last values given to SetColorRGBA, false (untouched) when none was given.
  bool GetColorRGBA(int& oRed, int& oGreen, int& oBlue, int& oAlpha) const;
  /// Indexes are clamped to 1..8.
  void SetThickness(int iThickness);
  /// The colour of a palette index (QorColorOfIndex); the index is kept as given.
  void SetColor(unsigned int iIndex);
  void SetShow(bool iShown) { m_attributes.shown = iShown; }
  /// 1 hides the representation, 0 shows it.
  void SetShowMode(int iMode) { m_attributes.shown = iMode == 0; }
  /// Whether picks may reach the representation: the platform's mode value, kept as given (1 by
  /// default).
  void SetPickMode(unsigned int iMode) { m_pickMode = iMode; }
  unsigned int GetPickMode() const { return m_pickMode; }
  /// The visual priority given by QorZebVisuToolbox::SetVisualPriority (0 until given).
  void SetVisualPriority(int iPriority) { m_priority = iPriority; }
  int GetVisualPriority() const { return m_priority; }
  /// The bags that hold the representation, in the order they took it (lent).
  const std::vector<QorRep*>& GetParents() const { return m_parents; }
  bool IsShown() const { return m_attributes.shown; }

  /// Children of a bag, 1-based (none for other representations); pointers are lent.
  virtual int GetChildCount() const { return 0; }
  virtual QorRep* GetChild(int iIndex) const;
  /// True when the other representation is this one or lies anywhere below it.
  bool Contains(const QorRep* iOther) const;
  /// The representations from this one (excluded) down to a descendant (included), in order; empty
  /// when the descendant does not lie below.
  std::vector<QorRep*> ChainTo(const QorRep* iDescendant) const;

  /// Number of representations alive in the process (tests).
  static long LiveReps();

 protected:
  QorRep();
  /// Tells the bags holding this representation that its box changed: each forgets the box it
  /// kept, and so on upwards.
  void BoxChanged();
  /// Forgets the box the representation kept; true when it had kept one (its parents then forget
  /// theirs). A bag that kept its box kept its children's too, so a bag that kept none has no parent
  /// that kept one and the walk up stops there.
  virtual bool ForgetBox() { return false; }

 private:
  friend class QorRepChildren;
  QorGraphicAttributes m_attributes;
  int m_rgba[4] = {0, 0, 0, 0};
  bool m_rgbaGiven = false;
  unsigned int m_pickMode = 1;
  int m_priority = 0;
  std::vector<QorRep*> m_parents;
};

/// The children of a bag: one reference each, in the order added, each once.
class QOR_OM_EXPORT QorRepChildren {
 public:
  QorRepChildren() = default;
  ~QorRepChildren();
  QorRepChildren(const QorRepChildren&) = delete;
  QorRepChildren& operator=(const QorRepChildren&) = delete;

  /// E_INVALIDARG for null, for a child of another dimension and for a child that holds the bag (a
  /// cycle); S_FALSE when the child is there already; S_OK when added.
  HRESULT Add(QorRep* iBag, QorRep* iChild, int iDimension);
  /// S_FALSE when it is not a child; the child's reference is released.
  HRESULT Remove(QorRep* iChild);
  void RemoveAll();
  int Size() const { return static_cast<int>(m_children.size()); }
  QorRep* Get(int iIndex) const;
  const QorVisInlineList<QorRep*, 2>& All() const { return m_children; }

 private:
  void ForgetParent(QorRep* iChild);
  QorVisInlineList<QorRep*, 2> m_children;
  /// The bag these children belong to (known from the first Add).
  QorRep* m_bag = nullptr;
};

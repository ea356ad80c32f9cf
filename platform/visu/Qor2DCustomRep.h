// Representations made of graphic primitives, each drawn with its own attribute set, and the final
// bag (a bag that a visualisation builds once and never opens to other objects).
#pragma once

#include "Qor2DRep.h"

#include <cstdint>
#include <vector>

/// The graphic attributes of one primitive, as two 32-bit words. The fourth byte of the first word
/// (its high byte) is the colour index of the platform's palette (QorColorOfIndex).
class QOR_OM_EXPORT QorGraphicAttributeSet {
 public:
  QorGraphicAttributeSet() = default;
  QorGraphicAttributeSet(std::uint32_t iFirst, std::uint32_t iSecond) : m_words{iFirst, iSecond} {}
  std::uint32_t GetWord(int iIndex) const { return m_words[iIndex == 0 ? 0 : 1]; }
  unsigned int GetColorIndex() const { return m_words[0] >> 24; }
  void SetColorIndex(unsigned char iIndex) {
    m_words[0] = (m_words[0] & 0x00FFFFFFu) | (static_cast<std::uint32_t>(iIndex) << 24);
  }
  friend bool operator==(const QorGraphicAttributeSet& a, const QorGraphicAttributeSet& b) {
    return a.m_words[0] == b.m_words[0] && a.m_words[1] == b.m_words[1];
  }

 private:
  std::uint32_t m_words[2] = {0xFD040400u, 0x000000FFu};
};

/// A graphic primitive of the plane. Made with new; Destroy deletes it.
class QOR_OM_EXPORT Qor2DGP {
 public:
  virtual ~Qor2DGP();
  void Destroy() { delete this; }
  virtual Qor2DBoundingBox GetBoundingBox() const = 0;
  virtual void Render(Qor2DRenderer& ioRenderer, const QorMathTransformation2D& iToSupport,
                      const QorGraphicAttributes& iAttributes) const = 0;
};

/// Lines given by a float array of (x, y) pairs. Type 1 draws separate segments (points 1-2, 3-4,
/// ...), type 0 one polyline; a closed flag 1 closes the polyline.
class QOR_OM_EXPORT Qor2DLineGP : public Qor2DGP {
 public:
  Qor2DLineGP(const float* iPoints, int iPointCount, int iType, int iClosed);
  ~Qor2DLineGP() override;
  int GetPointCount() const { return static_cast<int>(m_points.size()); }
  const std::vector<QorMathPoint2D>& GetPoints() const { return m_points; }
  int GetType() const { return m_type; }
  Qor2DBoundingBox GetBoundingBox() const override;
  void Render(Qor2DRenderer& ioRenderer, const QorMathTransformation2D& iToSupport,
              const QorGraphicAttributes& iAttributes) const override;

 private:
  std::vector<QorMathPoint2D> m_points;
  int m_type = 0;
  int m_closed = 0;
};

/// A representation holding graphic primitives (owned) with their attribute sets. Each primitive
/// is drawn in the colour of its set's index, unless the representation was given an RGB colour.
class QOR_OM_EXPORT Qor2DCustomRep : public Qor2DRep {
  QOR_DECLARE_CLASS(Qor2DCustomRep)
 public:
  /// A new empty custom rep, or null (failure switch QorVisuTestSwitches::CreateRep).
  static Qor2DCustomRep* CreateRep();
  ~Qor2DCustomRep() override;

  /// Number of primitives.
  int GetGPSize() const { return static_cast<int>(m_gps.size()); }
  /// The primitive of a 0-based index, or null (lent).
  Qor2DGP* GetGP(int iIndex) const;
  /// Takes the primitive (owned from now); E_INVALIDARG for null.
  HRESULT AddGP(Qor2DGP* iGP, const QorGraphicAttributeSet& iAttributes);
  /// Puts a new primitive in the place of an old one; the old one goes back to the caller.
  /// E_INVALIDARG when the old one is not held or the new one is null.
  HRESULT Modify(Qor2DGP* iOld, Qor2DGP* iNew, const QorGraphicAttributeSet& iAttributes);
  /// The attribute set of a 1-based primitive; E_INVALIDARG outside.
  HRESULT GetAttribut(int iIndex, QorGraphicAttributeSet& oAttributes) const;
  HRESULT SetAttribut(int iIndex, const QorGraphicAttributeSet& iAttributes);
  /// Deletes every primitive.
  void RemoveAllGPs();

  Qor2DBoundingBox GetBoundingBox() const override;
  void Render(Qor2DRenderer& ioRenderer, const QorMathTransformation2D& iToSupport) const override;

  /// The RGB colour given to the representation wins over the sets' indexes from now on.
  void UseRGBColor(bool iUse) { m_useRGB = iUse; }
  /// A colour given with its opacity wins over the sets' indexes as well.
  void SetColorRGBA(int iRed, int iGreen, int iBlue, int iAlpha) override {
    Qor2DRep::SetColorRGBA(iRed, iGreen, iBlue, iAlpha);
    m_useRGB = true;
  }

 protected:
  Qor2DCustomRep();

 private:
  struct Entry {
    Qor2DGP* gp;
    QorGraphicAttributeSet attributes;
  };
  std::vector<Entry> m_gps;
  bool m_useRGB = false;
};

/// A bag that a visualisation fills once (the platform's final bag).
class QOR_OM_EXPORT Qor2DFinalBagRep : public Qor2DBagRep {
  QOR_DECLARE_CLASS(Qor2DFinalBagRep)
 public:
  ~Qor2DFinalBagRep() override;

 protected:
  Qor2DFinalBagRep();
};

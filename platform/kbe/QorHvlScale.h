// The knowledge engine's model scale: the size range that geometry is made for, handed by value.
#pragma once

#include "QorUnicodeString.h"

class QOR_OM_EXPORT QorHvlScale {
 public:
  /// The ranges the knowledge engine knows, smallest first.
  enum Range : int { Small = 0, Normal = 1, Large = 2, ExtraLarge = 3 };

  /// The normal range.
  QorHvlScale() = default;
  explicit QorHvlScale(Range iRange);
  /// A range by its name ("Small", "Normal", "Large", "ExtraLarge"); another text is kept as it is
  /// and reads as the normal range.
  explicit QorHvlScale(const QorUnicodeString& iText);

  Range GetRange() const;
  /// The range's name, or the text the scale was made from.
  const QorUnicodeString& GetText() const { return m_text; }

  friend bool operator==(const QorHvlScale& a, const QorHvlScale& b) { return a.m_text == b.m_text; }
  friend bool operator!=(const QorHvlScale& a, const QorHvlScale& b) { return !(a == b); }

 private:
  QorUnicodeString m_text{"Normal"};
};

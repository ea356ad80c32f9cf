#include "QorHvlScale.h"

namespace {
// The order must match the Range values, which index this table.
const char* const kNames[] = {"Small", "Normal", "Large", "ExtraLarge"};
}

// The enum can carry other numbers, so a cast 7 falls back to index 1, "Normal", instead of
// reading past the table.
QorHvlScale::QorHvlScale(Range range) : m_text(kNames[range >= Small && range <= ExtraLarge ? range : Normal]) {}

QorHvlScale::QorHvlScale(const QorUnicodeString& text) : m_text(text) {}

QorHvlScale::Range QorHvlScale::GetRange() const {
  for (int i = Small; i <= ExtraLarge; ++i)
    if (m_text == kNames[i]) return static_cast<Range>(i);
  return Normal;
}

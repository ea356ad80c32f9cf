// One ordered record of what the platform stand-ins were asked to do, for tests and the host.
#pragma once

#include "QorOMTypes.h"

#include <string>
#include <vector>

class QorBaseUnknown;

/// One recorded event: a kind ("notify", "connect", "undo", "modelevent", "trace", ...) and a text
/// that names the objects by their labels.
struct QorOMEvent {
  std::string kind;
  std::string text;
  std::string ToString() const { return kind + " " + text; }
};

namespace QorOMRecorder {
QOR_OM_EXPORT void Record(const char* iKind, const std::string& iText);
QOR_OM_EXPORT std::vector<QorOMEvent> Events();
/// Events of one kind, as their texts.
QOR_OM_EXPORT std::vector<std::string> Texts(const char* iKind);
QOR_OM_EXPORT void Clear();
/// Gives a component a readable label used by `Label`.
QOR_OM_EXPORT void SetLabel(QorBaseUnknown* iObject, const std::string& iLabel);
/// The label of an object's component; "null" for null, "<type>#<n>" when no label was given.
QOR_OM_EXPORT std::string Label(QorBaseUnknown* iObject);
}  // namespace QorOMRecorder

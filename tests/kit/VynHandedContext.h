// What a layout context was handed by the display that shows it: the labels of its annotation set
// and of its father, compared as one value in tests.
#pragma once

#include "QorOMHandle.h"
#include "QorOMRecorder.h"

#include <ostream>
#include <string>

namespace VynKit {

struct HandedContext {
  std::string set;
  std::string father;
  bool operator==(const HandedContext&) const = default;
};
inline void PrintTo(const HandedContext& iContext, std::ostream* oStream) {
  *oStream << "{set " << iContext.set << ", father " << iContext.father << "}";
}

/// The annotation set and the father a layout context (any handle answering both getters) holds.
template <class Context>
HandedContext HandedTo(const Context& iContext) {
  QorBaseUnknown_var set, father;
  iContext->GetAnnotationSet(set);
  iContext->GetFather(father);
  auto label = [](const QorBaseUnknown_var& iObject) {
    return iObject ? QorOMRecorder::Label(iObject) : std::string("null");
  };
  return {label(set), label(father)};
}

}  // namespace VynKit

// Test doubles of interfaces whose real classes are another part's: a stub answers every operation
// of an interface with a neutral value (E_NOTIMPL for results, a default value otherwise); a double
// derives from the stub and overrides the operations a test needs.
//
//   class NodeDouble : public QorIVynNodeCapture {
//     VYN_STUB_OPERATIONS(QorIVynNodeCapture)
//     ...
//   };
#pragma once

#include "QorOMTypes.h"

#include <type_traits>

template <class R>
R VynStubAnswer() {
  if constexpr (std::is_same_v<R, void>) {
    return;
  } else if constexpr (std::is_same_v<R, HRESULT>) {
    return E_NOTIMPL;
  } else {
    return R{};
  }
}

#define VYN_STUB_OP(RET, NAME, PARAMS, ARGS) \
  RET NAME PARAMS override { return VynStubAnswer<RET>(); }

/// Every operation of the interface, answering neutrally (parameters unused).
#define VYN_STUB_OPERATIONS(I)                                                                                 \
 public:                                                                                                       \
  _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wunused-parameter\"") I##_OPS(VYN_STUB_OP) \
      _Pragma("GCC diagnostic pop")

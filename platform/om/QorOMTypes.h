// Basic types of the object-model runtime: result codes, identifiers, export marks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#define QOR_OM_EXPORT __attribute__((visibility("default")))

using HRESULT = std::int32_t;
using ULONG = std::uint32_t;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
inline constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFFu);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);

inline constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
inline constexpr bool FAILED(HRESULT hr) { return hr < 0; }

/// A 128-bit identifier of an interface or a class.
struct GUID {
  std::uint32_t Data1;
  std::uint16_t Data2;
  std::uint16_t Data3;
  std::uint8_t Data4[8];

  // Compared as two words: identifiers are compared at every query.
  friend bool operator==(const GUID& a, const GUID& b) {
    static_assert(sizeof(GUID) == 2 * sizeof(std::uint64_t));
    std::uint64_t x[2], y[2];
    std::memcpy(x, &a, sizeof(x));
    std::memcpy(y, &b, sizeof(y));
    return ((x[0] ^ y[0]) | (x[1] ^ y[1])) == 0;
  }
  friend bool operator!=(const GUID& a, const GUID& b) { return !(a == b); }
};
using IID = GUID;
using CLSID = GUID;

inline constexpr IID IID_NULL{0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};

/// Kind of a meta object, given when it is made. Classes use 1 to 4, tie classes 6 and 7.
enum ENUMTypeOfClass : std::uint8_t {
  TypeOfClass_Unknown = 0,
  TypeOfClass_Implementation = 1,
  TypeOfClass_DataExtension = 2,
  TypeOfClass_CallContextExtension = 3,
  TypeOfClass_StatelessExtension = 4,
  TypeOfClass_Interface = 5,
  TypeOfClass_UnlinkedTie = 6,
  TypeOfClass_LinkedTie = 7,
};

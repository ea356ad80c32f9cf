// The entries of a library's registration table as the object-model runtime ran them, as plain
// records: what the host's report prints and what docs/INTERFACES.md is generated from.
#pragma once

#include <string>
#include <vector>

class VynRegistrationTable {
 public:
  /// How an extension entry makes its object, told by the exported name of its creator.
  enum class How { None, BOA, TIE, Own };

  struct Entry {
    int slot = 0;
    /// "extension-boa", "extension-tie", "extension" (a creator of the class's own), "interface" or
    /// "function".
    std::string kind;
    How how = How::None;
    /// The interface, or "-" for a creation function.
    std::string interfaceName;
    /// The class of an extension or an interface entry ("-" when it has none), the name of a
    /// creation function.
    std::string className;
    /// Extensions: the late types the class extends in the order it declares them, or its own
    /// late type alone when it extends none ("QorNull" for an implementation class). Empty for
    /// other entries and for an extension without a class.
    std::vector<std::string> lateTypes;
  };

  /// The entries of one module (an index among the runtime's loaded modules) in table order;
  /// empty for an index that names no module.
  static std::vector<Entry> Read(int iModule);

  /// The indexes of the loaded modules whose table lies in the loaded object that holds iAddress.
  static std::vector<int> ModulesOfObjectHolding(const void* iAddress);

  /// The late types of an entry joined by commas, "-" when it has none.
  static std::string LateTypesText(const Entry& iEntry);
};

// Visualisation filters of the scene graph: counted objects that a bag carries to select what of its
// content is drawn. Annotation filters hold paths of components and an annotation mode, over the
// strategy of a background embedded cell.
#pragma once

#include "QorOMHandle.h"
#include "QorOMTypes.h"
#include "QorPathElement.h"

#include <string>
#include <vector>

/// A counted filter: made with one reference for its maker, gone at the last Release.
class QOR_OM_EXPORT QorVisFilter {
 public:
  QorVisFilter(const QorVisFilter&) = delete;
  QorVisFilter& operator=(const QorVisFilter&) = delete;

  void AddRef() { ++m_count; }
  void Release();
  int GetCount() const { return m_count; }
  /// A readable line of the filter's kind and contents.
  virtual std::string Describe() const = 0;

  /// Filters alive in the process (tests).
  static long LiveFilters();

 protected:
  QorVisFilter();
  virtual ~QorVisFilter();

 private:
  int m_count = 1;
};

/// What an annotation filter selects against: the strategy of a background embedded cell. Counted.
class QOR_OM_EXPORT QorVisAnnotationStrategy {
 public:
  /// A new strategy with one reference for the caller.
  explicit QorVisAnnotationStrategy(const std::string& iOwner);
  QorVisAnnotationStrategy(const QorVisAnnotationStrategy&) = delete;
  QorVisAnnotationStrategy& operator=(const QorVisAnnotationStrategy&) = delete;
  void AddRef() { ++m_count; }
  void Release();
  const std::string& GetOwner() const { return m_owner; }

 private:
  ~QorVisAnnotationStrategy();
  int m_count = 1;
  std::string m_owner;
};

/// A path filter: the paths of components it keeps, its mode and its strategy. The filter holds the
/// components of its paths weakly (a filter held by a component's extension would otherwise keep
/// that component alive); GetPath gives a new path of those still alive.
class QOR_OM_EXPORT QorVisAnnotation : public QorVisFilter {
 public:
  /// Makes a new filter into the field when it is null (with one reference for the field, the
  /// strategy counted by the filter); a field already set is left alone. Failure switch
  /// QorVisu3DTestSwitches::CreateAnnotation leaves the field null.
  static void Create(QorVisAnnotation*& ioField, QorVisAnnotationStrategy* iStrategy, int iMode);

  int GetMode() const { return m_mode; }
  QorVisAnnotationStrategy* GetStrategy() const { return m_strategy; }
  /// Forgets every path.
  void Clear() { m_paths.clear(); }
  /// Keeps a copy of the path, with the uncut flag and the display properties given with it (none
  /// for a plain path).
  void AddPath(const QorPathElement& iPath, bool iUncut, std::vector<int> iProperties = {});
  /// The display properties given with path i (empty for a plain path).
  const std::vector<int>& GetProperties(int iIndex) const { return m_paths.at(iIndex - 1).properties; }
  int GetPathCount() const { return static_cast<int>(m_paths.size()); }
  QorPathElement GetPath(int iIndex) const;
  bool IsUncut(int iIndex) const { return m_paths.at(iIndex - 1).uncut; }
  /// "annotation mode M: [A, B, C] [A, D]" with the components' labels.
  std::string Describe() const override;

 private:
  QorVisAnnotation(QorVisAnnotationStrategy* iStrategy, int iMode);
  ~QorVisAnnotation() override;
  struct Entry {
    std::vector<QorBaseUnknown_WR> elements;
    bool uncut;
    std::vector<int> properties;
  };
  QorVisAnnotationStrategy* m_strategy;
  int m_mode;
  std::vector<Entry> m_paths;
};

/// The labels of a path's elements, "[A, B, C]".
QOR_OM_EXPORT std::string QorDescribePath(const QorPathElement& iPath);

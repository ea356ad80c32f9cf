// The drawing infrastructure's 2D visualisation adapter: builds a 2D bag placed by the deriving
// class's position hooks and holding the 2D representations of the children it names.
#pragma once

#include "QorExtIVisu.h"
#include "QorListVal.h"

class Qor2DBagRep;

class QOR_OM_EXPORT QorZebVisuAdapt : public QorExtIVisu {
  QOR_DECLARE_CLASS(QorZebVisuAdapt)
 public:
  /// The children's representations are asked through the visualisation interfaces of dimension 2.
  QorZebVisuAdapt();
  /// The children's representations are asked through this interface first (the one the deriving
  /// class answers), then through those of dimension 2.
  explicit QorZebVisuAdapt(const IID& iInterface);
  ~QorZebVisuAdapt() override;

  /// CreateMy2DBagRep; when HasPosition, the matrix s·R(a)·p + (x, y) of GetScale, GetAngle, GetX,
  /// GetY; then the representation of each child of GetVisuChildren (null children and children
  /// without representation are passed over). Null when no bag is made.
  QorRep* BuildRep() override;

  const IID& GetVisuInterface() const { return m_interface; }

 protected:
  virtual void GetVisuChildren(QorListValQorBaseUnknown_var& ioChildren);
  virtual bool HasPosition();
  virtual double GetX();
  virtual double GetY();
  virtual double GetScale();
  virtual double GetAngle();
  virtual bool IsInPrintTransaction();
  virtual Qor2DBagRep* CreateMy2DBagRep();

 private:
  IID m_interface;
};

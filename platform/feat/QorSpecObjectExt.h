// The feature modeler's base extension of QorISpecObject, from which extensions of a feature type
// derive to add behaviour to its operations (removal above all), and the start-ups of features.
#pragma once

#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

/// The operations of QorISpecObject with the modeler's own behaviour; a deriving extension is
/// registered as a tie of QorISpecObject on its feature types and overrides what it changes.
class QOR_OM_EXPORT QorSpecObjectExt : public QorBaseUnknown {
  QOR_DECLARE_CLASS(QorSpecObjectExt)
 public:
  QorSpecObjectExt();
  ~QorSpecObjectExt() override;

  virtual QorBaseUnknown_var GetFather();
  virtual HRESULT GetSpecType(QorUnicodeString& oType);
  virtual QorBaseUnknown_var GetFeatContainer();
  virtual HRESULT Build();
  /// Records "remove <label> <flag>" and takes the object out of its container
  /// (QorOsmFeatureRemoval); a null object is ignored.
  virtual void Remove(const QorBaseUnknown_var& iObject, int iFlag);
  /// 1 for a feature, 0 for a null object or anything else; QorSpecObjectExt::SetCanRemoveAnswer
  /// gives another answer for one object.
  virtual int CanRemove(const QorBaseUnknown_var& iObject);
  /// S_OK.
  virtual HRESULT Update(const QorBaseUnknown_var& iObject);

  /// The behaviour above, shared with the stand-in's own extension of every feature.
  static void BaseRemove(const QorBaseUnknown_var& iObject, int iFlag);
  static int BaseCanRemove(const QorBaseUnknown_var& iObject);
  /// Tests: the answer of BaseCanRemove for one feature (kept as a feature attribute).
  static void SetCanRemoveAnswer(QorBaseUnknown* iFeature, int iAnswer);
};

/// S_OK when the feature was made as a start-up (QorSpecMarkStartUp), E_FAIL otherwise and for a
/// null object.
QOR_OM_EXPORT HRESULT QorSpecIsAStartUp(QorBaseUnknown* iFeature);
/// Marks a feature as a start-up of its catalog.
QOR_OM_EXPORT void QorSpecMarkStartUp(QorBaseUnknown* iFeature);

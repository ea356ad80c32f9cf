// The platform's base of visualisation extensions: it keeps the extension's representation, builds
// it on demand, registers it with the visualisation manager (which then delivers the component's
// modifications to `ModifyRep`), and gives the default path, pick and attribute behaviour.
//
// A derived extension answers QorIVisu or one of its derived interfaces through a tie (the tie
// forwards each operation to the one of the same name).
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"
#include "QorRep.h"
#include "QorUnicodeString.h"

class QorNotification;
class QorPathElement;
class QorPickPath;
class QorRepPath;
class QorVisRepContext;

class QOR_OM_EXPORT QorExtIVisu : public QorBaseUnknown {
  QOR_DECLARE_CLASS(QorExtIVisu)
 public:
  QorExtIVisu();
  /// Forgets the representation (the extension's reference is released).
  ~QorExtIVisu() override;

  /// Builds a new representation; the caller owns it. None by default.
  virtual QorRep* BuildRep();
  /// The representation held while it may be used (IsRepOK), else one built (PreProcess, BuildRep,
  /// PropagateAttribut); lent.
  virtual QorRep* GiveRep();
  /// Reacts to a modification delivered for the component: 1 when handled. The base handles only
  /// what ModifyAttribute takes (nothing by default) and answers 0 otherwise.
  virtual int ModifyRep(const QorNotification& iNotification);
  /// Releases the representation held.
  virtual void UnreferenceRep();
  /// Adds the representation held at the component's place in the path and lets the visualisation
  /// of the next element go on (QorVisManager::BuildRepPath). E_FAIL without a representation or
  /// when the component is not in the path.
  virtual HRESULT BuildRepPath(const QorPathElement& iPath, QorRepPath& oRepPath);
  /// The same for highlighting.
  virtual HRESULT BuildHighlightLook(const QorPathElement& iPath, QorRepPath& oRepPath);
  /// The components whose visualisations hold the representations of the pick, top first, added
  /// below the path's leaf. E_FAIL when none of them is known.
  virtual HRESULT DecodeGraphic(const QorPickPath& iPick, QorPathElement& oPath);
  /// Keeps the attributes and gives them to the representation held (and to later ones).
  virtual HRESULT SetGraphicAttribut(const QorGraphicAttributes& iAttributes);
  /// Keeps the material's name.
  virtual HRESULT SetGraphicMaterial(const QorUnicodeString& iMaterial);
  /// The representation held, or null; lent.
  virtual QorRep* GetRep();
  /// The displayed children; none by default (S_FALSE, empty list).
  virtual HRESULT GetChildrenList(QorListValQorBaseUnknown_var& oChildren);
  /// S_OK: any path may be highlighted.
  virtual HRESULT IsHighlightValid(QorPathElement& iPath);
  /// GiveRep, for any context; E_FAIL when there is none.
  virtual HRESULT GiveContextualRep(QorVisRepContext& iContext, QorRep*& oRep);
  /// Holds the given representation (a reference is taken) instead of the current one; null holds
  /// none.
  virtual HRESULT SetVisuRep(QorRep* iRep);
  virtual void SetRepNotUpToDate();
  /// 1 when a representation is held, may be used and has not been marked out of date.
  virtual int IsRepUpToDate();

  const QorUnicodeString& GetGraphicMaterial() const { return m_material; }

 protected:
  /// Called before BuildRep by GiveRep.
  virtual void PreProcess();
  /// 1 when the representation held may be used.
  virtual int IsRepOK();
  /// Gives a new representation the attributes set on the extension.
  virtual void PropagateAttribut(QorRep* iRep);
  /// Reacts to a change of graphic attributes; 0 by default.
  virtual int ModifyAttribute(const QorNotification& iNotification);

 private:
  HRESULT BuildPath(const QorPathElement& iPath, QorRepPath& oRepPath, int iHighlight);
  void Hold(QorRep* iRep);

  QorRep* m_rep = nullptr;
  bool m_upToDate = false;
  bool m_hasAttributes = false;
  QorGraphicAttributes m_attributes;
  QorUnicodeString m_material;
};

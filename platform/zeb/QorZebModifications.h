// The modification objects of the platform, each a kind of QorModify.
#pragma once

#include "QorModify.h"

/// A modification that names a second object beside the one modified.
class QOR_OM_EXPORT QorModifyPair : public QorModify {
  QOR_DECLARE_CLASS(QorModifyPair)
 public:
  QorModifyPair(QorBaseUnknown* iObject, QorBaseUnknown* iSecond);
  ~QorModifyPair() override;
  const QorBaseUnknown_var& GetSecond() const { return m_second; }
  std::string Describe() const override;

 private:
  QorBaseUnknown_var m_second;
};

/// A modification that carries an integer mode.
class QOR_OM_EXPORT QorModifyMode : public QorModify {
  QOR_DECLARE_CLASS(QorModifyMode)
 public:
  QorModifyMode(QorBaseUnknown* iObject, int iMode);
  ~QorModifyMode() override;
  int GetMode() const { return m_mode; }
  std::string Describe() const override;

 private:
  int m_mode;
};

#define QOR_ZEB_MODIFY_ONE(C)                \
  class QOR_OM_EXPORT C : public QorModify { \
    QOR_DECLARE_CLASS(C)                     \
   public:                                   \
    explicit C(QorBaseUnknown* iObject);     \
    ~C() override;                           \
  };

#define QOR_ZEB_MODIFY_TWO(C, GETTER)                                \
  class QOR_OM_EXPORT C : public QorModifyPair {                     \
    QOR_DECLARE_CLASS(C)                                             \
   public:                                                           \
    C(QorBaseUnknown* iObject, QorBaseUnknown* iSecond);             \
    ~C() override;                                                   \
    const QorBaseUnknown_var& GETTER() const { return GetSecond(); } \
  };

#define QOR_ZEB_MODIFY_MODE(C)                   \
  class QOR_OM_EXPORT C : public QorModifyMode { \
    QOR_DECLARE_CLASS(C)                         \
   public:                                       \
    C(QorBaseUnknown* iObject, int iMode);       \
    ~C() override;                               \
  };

/// (parent, child): a child was added under the parent.
QOR_ZEB_MODIFY_TWO(QorDbiModifyAddChild, GetChild)
/// (parent, child): a child was removed from the parent.
QOR_ZEB_MODIFY_TWO(QorDbiModifyRemoveChild, GetChild)
/// (capture reference, support plane): a support plane is now displayed.
QOR_ZEB_MODIFY_TWO(QorDbiModifyAddDisplayedSupportPlane, GetChild)
/// (layout, sheet instance): the layout's current sheet changed.
QOR_ZEB_MODIFY_TWO(QorDbiModifyCurrentSheet, GetSheetInstance)
/// (annotation set, layout): the annotation set's current layout changed.
QOR_ZEB_MODIFY_TWO(QorDbiModifyCurrentLayout, GetLayout)
/// (annotation set, capture): the annotation set's current capture changed.
QOR_ZEB_MODIFY_TWO(QorDbiModifyCurrentCapture, GetCapture)
/// (object, support plane): the object was put in a support plane.
QOR_ZEB_MODIFY_TWO(QorDbiModifyInSupportPlane, GetSupportPlane)
/// (view, view text): a view text was added.
QOR_ZEB_MODIFY_TWO(QorDbiModifyAddViewText, GetViewText)
/// (layout): the layout's current annotation set changed.
QOR_ZEB_MODIFY_ONE(QorDbiModifyCurrentAnnotationSet)
/// (object): the object's annotated product was rerouted.
QOR_ZEB_MODIFY_ONE(QorDbiModifyReroute)
/// (object): the object was refreshed by an update.
QOR_ZEB_MODIFY_ONE(QorDbiUpdate)
/// (sheet): the sheet's frame mode changed.
QOR_ZEB_MODIFY_ONE(QorZebModifyFrame)
/// (sheet): the sheet's format changed (sent by QorZebVisuEventsToolbox::DispatchModifyFormat).
QOR_ZEB_MODIFY_ONE(QorZebModifyFormat)
/// (object): the object's 3D matrix changed.
QOR_ZEB_MODIFY_ONE(QorZebModifyMatrix3D)
/// (capture): the capture's view type changed.
QOR_ZEB_MODIFY_ONE(QorZebModifyViewType)
/// (view): the view's frame status changed.
QOR_ZEB_MODIFY_ONE(QorModifyViewFrameStatus)
/// (annotation set, mode): the display mode changed.
QOR_ZEB_MODIFY_MODE(QorDbiModifyVisuMode)
/// (annotation set, mode): the ghost mode changed.
QOR_ZEB_MODIFY_MODE(QorDbiModifyGhostMode)

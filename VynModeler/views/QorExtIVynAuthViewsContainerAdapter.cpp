/*
 * Turns the feature container named by a deriving class into its authored view, handed out alone
 * or as a list of at most one element. Both forms go through FindAuthView, which asks the
 * container afresh at each call and keeps nothing.
 */
#include "views/QorExtIVynAuthViewsContainerAdapter.h"

#include "frame/QorVynCheck.h"

#include "QorIVynCoreFeatContAccess.h"

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorExtIVynAuthViewsContainerAdapter, TypeOfClass_StatelessExtension,
                                 QorIVynAuthViewsContainer, "QorNull")

QorExtIVynAuthViewsContainerAdapter::QorExtIVynAuthViewsContainerAdapter() = default;
QorExtIVynAuthViewsContainerAdapter::~QorExtIVynAuthViewsContainerAdapter() = default;

bool QorExtIVynAuthViewsContainerAdapter::FindAuthView(QorBaseUnknown_var& oAuthView) {
  QorIContainer_var container = GetAuthViewsContainer();
  QorIVynCoreAuthViewsContainer_var authViews(container);
  if (VYN_NULL(authViews, "NULL handler")) return false;
  oAuthView = authViews->GetAuthView();
  return true;
}

QorListValQorBaseUnknown_var QorExtIVynAuthViewsContainerAdapter::ListAuthViews() {
  QorListValQorBaseUnknown_var views;
  QorBaseUnknown_var authView;
  // Two cases end in an empty list: a container that gives no access, and one whose authored view
  // is null.
  if (FindAuthView(authView) && authView) views.Append(authView);
  return views;
}

QorBaseUnknown_var QorExtIVynAuthViewsContainerAdapter::GetAuthView() {
  QorBaseUnknown_var authView;
  FindAuthView(authView);
  return authView;
}

QorListValQorBaseUnknown_var QorExtIVynAuthViewsContainerAdapter::ListViews() { return ListAuthViews(); }

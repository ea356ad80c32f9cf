// The session and presentation interfaces of the modeler: names, identifiers, registration, handles.
#include "QorIAnnotatedComponent.h"
#include "QorIVynAnnotatedProductAccess.h"
#include "QorIVynAnnotationSetSession.h"
#include "QorIVynLayoutSession.h"
#include "QorIVynPresentationSet.h"
#include "QorIVynPresentedComponent.h"
#include "QorIVynSessionBagProvider.h"
#include "QorIVynSheetSession.h"
#include "QorPLMSession.h"
#include "VYNILayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Itf {
  const char* name;
  const IID& (*id)();
  QorMetaClass* (*meta)();
};

#define QOR_TEST_ITF(I) \
  { #I, &I::ClassId, &I::MetaObject }
const Itf kInterfaces[] = {QOR_TEST_ITF(QorIVynLayoutSession),        QOR_TEST_ITF(QorIVynSheetSession),
                           QOR_TEST_ITF(QorIVynPresentationSet),      QOR_TEST_ITF(QorIVynPresentedComponent),
                           QOR_TEST_ITF(QorIVynAnnotationSetSession), QOR_TEST_ITF(QorIVynAnnotatedProductAccess),
                           QOR_TEST_ITF(QorIAnnotatedComponent),      QOR_TEST_ITF(VYNILayout),
                           QOR_TEST_ITF(QorIVynSessionBagProvider)};

TEST(SessionInterfacesTest, EachIsKnownByItsNameAndItsOwnIdentifier) {
  std::vector<IID> seen;
  for (const Itf& itf : kInterfaces) {
    QorMetaClass* meta = itf.meta();
    ASSERT_TRUE(meta) << itf.name;
    EXPECT_TRUE(meta->IsInterface()) << itf.name;
    EXPECT_EQ(std::string(meta->GetName()), itf.name);
    EXPECT_EQ(QorOMMeta::FindInterface(itf.id()), meta) << itf.name;
    EXPECT_EQ(QorOMMeta::Find(itf.name), meta) << itf.name;
    for (const IID& other : seen) EXPECT_NE(other, itf.id()) << itf.name;
    seen.push_back(itf.id());
  }
}

TEST(SessionInterfacesTest, HandlesStayNullOnObjectsThatDoNotAnswer) {
  QorPLMSession session;
  QorBaseUnknown_var layout = session.CreateReference("PCCMemVYNLayout");
  EXPECT_FALSE(QorIVynLayoutSession_var(layout));
  EXPECT_FALSE(VYNILayout_var(layout));
  EXPECT_FALSE(QorIVynSessionBagProvider_var(static_cast<QorBaseUnknown*>(nullptr)));
}

}  // namespace

// The BVK stand-in: interfaces, BVK objects and what they answer, the BVK object carried by stream
// objects, the factory of BVK objects, the memory byte stream and the UUIDs of features.
#include "QorIByteStream.h"
#include "QorIZebBvkKSRObject.h"
#include "QorIZebBvkObjectProvider.h"
#include "QorIZebBvkStream.h"
#include "QorIZebBvkSupportPlanesManager.h"
#include "QorIZebBvkTPSAnnotationsManager.h"
#include "QorIZebBvkTemplate.h"
#include "QorIZebBvkView.h"
#include "QorIZebBvkViewProvider.h"
#include "QorZebBvkObject.h"
#include "QorZebBvkObjectsFactoryServices.h"
#include "QorZebBvkTestSwitches.h"
#include "QorZebFeatPropertiesServices.h"
#include "QorZebMemoryByteStream.h"

#include "QorFeatObject.h"
#include "QorOMRecorder.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>

// Holds the in-memory BVK objects and lets callers fill them through interfaces and read them back
// as JSON. One class, QorZebBvkObject, serves views, templates and the other kinds; the late type
// given at creation decides which interfaces it answers. The stateless extensions reach that
// object through Bvk and store what they are given in it. StreamTo then turns the stored state
// into one JSON line and writes it to a byte stream. Stream objects are different: their extension
// keeps a BVK object as data of its own. Where an operation has a failure switch, the switch is
// asked before anything is changed.
#define QOR_ZEB_BVK_IID(n)                                                               \
  {                                                                                      \
    0x8A4B0100u + (n), 0x4256, 0x4B52, { 0x91, 0x2E, 0x04, 0x00, 0x00, 0x00, 0x01, (n) } \
  }
// The number N lands both in the first group and in the last byte of the IID, so 0x03 gives
// 0x8A4B0103 and a final 0x03.
#define QOR_ZEB_BVK_INTERFACE(I, N)                                                \
  QOR_DEFINE_INTERFACE(I, QorBaseUnknown, QOR_OM_LIBRARY_NAME, QOR_ZEB_BVK_IID(N)) \
  QOR_PLATFORM_REGISTER_INTERFACE(I)

// N is the one part of the IID that varies in this list, so a new interface needs a number not
// used here yet; a repeated one would give two interfaces the same IID.
QOR_ZEB_BVK_INTERFACE(QorIByteStream, 0x01)
QOR_ZEB_BVK_INTERFACE(QorIZebBvkStream, 0x02)
QOR_ZEB_BVK_INTERFACE(QorIZebBvkKSRObject, 0x03)
QOR_ZEB_BVK_INTERFACE(QorIZebBvkView, 0x04)
QOR_ZEB_BVK_INTERFACE(QorIZebBvkTemplate, 0x05)
QOR_ZEB_BVK_INTERFACE(QorIZebBvkObjectProvider, 0x06)
QOR_ZEB_BVK_INTERFACE(QorIZebBvkViewProvider, 0x07)
QOR_ZEB_BVK_INTERFACE(QorIZebBvkSupportPlanesManager, 0x08)
QOR_ZEB_BVK_INTERFACE(QorIZebBvkTPSAnnotationsManager, 0x09)

// ---- switches ----------------------------------------------------------------------------------

QorFailureSwitch QorZebBvkTestSwitches::CreateVynBvkView("QorZebBvkObjectsFactoryServices::CreateVynBvkView");
QorFailureSwitch QorZebBvkTestSwitches::CreateBvkVynTemplate("QorZebBvkObjectsFactoryServices::CreateBvkVynTemplate");
QorFailureSwitch QorZebBvkTestSwitches::SetViewOptions("QorIZebBvkView::SetViewOptions");
QorFailureSwitch QorZebBvkTestSwitches::Set2DTransformation("QorIZebBvkView::Set2DTransformation");
QorFailureSwitch QorZebBvkTestSwitches::SetTemplateType("QorIZebBvkTemplate::SetTemplateType");
QorFailureSwitch QorZebBvkTestSwitches::SetTransformation("QorIZebBvkTemplate::SetTransformation");
QorFailureSwitch QorZebBvkTestSwitches::SetGraphicRep("QorIZebBvkKSRObject::SetGraphicRep");
QorFailureSwitch QorZebBvkTestSwitches::SetName("QorIZebBvkKSRObject::SetName");
QorFailureSwitch QorZebBvkTestSwitches::StreamInto("QorIZebBvkStream::StreamInto");
QorFailureSwitch QorZebBvkTestSwitches::WriteByteStream("QorIByteStream::Write");
QorFailureSwitch QorZebBvkTestSwitches::GetFeatureUUID("QorZebFeatPropertiesServices::GetFeatureUUID");

// The switches are listed by hand, so a new one has to be added here too, or a test that arms it
// could leave it armed for the next test.
void QorZebBvkTestSwitches::ResetAll() {
  for (QorFailureSwitch* s :
       {&CreateVynBvkView, &CreateBvkVynTemplate, &SetViewOptions, &Set2DTransformation, &SetTemplateType,
        &SetTransformation, &SetGraphicRep, &SetName, &StreamInto, &WriteByteStream, &GetFeatureUUID})
    s->Reset();
}

// ---- memory byte stream ------------------------------------------------------------------------

QOR_IMPLEMENT_CLASS(QorZebMemoryByteStream, TypeOfClass_Implementation, QorIByteStream, "QorNull")

QorZebMemoryByteStream::QorZebMemoryByteStream() = default;
QorZebMemoryByteStream::~QorZebMemoryByteStream() = default;

// Answers an empty handle when the object cannot be made, so callers test the handle.
QorIByteStream_var QorZebMemoryByteStream::Create() {
  QorBaseUnknown* stream = CreateItself();
  if (!stream) return QorIByteStream_var();
  QorIByteStream_var handle(static_cast<QorZebMemoryByteStream*>(stream));
  // Gives back the reference that came with creation. It has to follow the construction of the
  // handle, which holds its own reference by then; released earlier, the object would be gone
  // before the handle took it.
  stream->Release();
  return handle;
}

// Goes through GetImpl, so a handle on some interface of the stream works as well as the object
// itself. The meta object must be exactly this class, which is what makes the cast below valid;
// null and foreign objects give null.
QorZebMemoryByteStream* QorZebMemoryByteStream::Of(QorBaseUnknown* iObject) {
  QorBaseUnknown* impl = iObject ? iObject->GetImpl() : nullptr;
  if (!impl || impl->GetMetaObject() != MetaObject()) return nullptr;
  return static_cast<QorZebMemoryByteStream*>(impl);
}

// Arguments are checked before the switch, so an invalid call answers E_INVALIDARG even while the
// switch is armed. A length of zero is accepted and appends nothing.
HRESULT QorZebMemoryByteStream::Write(const char* iBytes, int iLength) {
  if (!iBytes || iLength < 0) return E_INVALIDARG;
  if (QorZebBvkTestSwitches::WriteByteStream.ShouldFail()) return E_FAIL;
  // The length decides, not a terminating zero: writing "cde" with length 1 appends "c", and zero
  // bytes inside the range are kept.
  m_contents.append(iBytes, static_cast<std::size_t>(iLength));
  return S_OK;
}

// ---- BVK objects -------------------------------------------------------------------------------

QOR_IMPLEMENT_CLASS(QorZebBvkObject, TypeOfClass_Implementation, QorBaseUnknown, "QorNull")

QorZebBvkObject::QorZebBvkObject() = default;
QorZebBvkObject::~QorZebBvkObject() = default;

// The late type must be one of the names used in the class registrations below, since these names
// tie the extensions to the object.
QorBaseUnknown_var QorZebBvkObject::Create(const char* iLateType) {
  // One counter runs across the kinds: a view made first and a template made next are labelled
  // "BvkView.1" and "BvkTemplate.2". Being atomic, it gives concurrent creations different
  // numbers.
  static std::atomic<int> s_rank{0};
  QorBaseUnknown* object = CreateItself();
  if (!object) return QorBaseUnknown_var();
  // The handle takes its reference before the creation reference is released, as in the byte
  // stream's Create.
  QorBaseUnknown_var handle(object);
  object->Release();
  // Must come before the label, because Kind reads the late type; in the other order a view would
  // be labelled as an "Object".
  QorOMRuntime::SetLateType(handle, iLateType);
  QorOMRecorder::SetLabel(handle,
                          "Bvk" + static_cast<QorZebBvkObject*>(object)->Kind() + "." + std::to_string(++s_rank));
  return handle;
}

// Accepts the object or an interface of it, and answers null for null and for components with
// another implementation. The extensions and Json rely on that null to tell foreign objects apart.
QorZebBvkObject* QorZebBvkObject::Of(QorBaseUnknown* iObject) {
  QorBaseUnknown* impl = iObject ? iObject->GetImpl() : nullptr;
  if (!impl || impl->GetMetaObject() != MetaObject()) return nullptr;
  return static_cast<QorZebBvkObject*>(impl);
}

// Derives the kind from the late type instead of storing it, so the two cannot disagree. A missing
// or unlisted late type counts as "Object".
std::string QorZebBvkObject::Kind() const {
  // The cast is needed because this method is const and the runtime call is given a non-const
  // pointer; nothing is changed through it.
  const char* lateType = QorOMRuntime::LateTypeOf(const_cast<QorZebBvkObject*>(this));
  if (lateType && std::strcmp(lateType, "QorZebBvkView") == 0) return "View";
  if (lateType && std::strcmp(lateType, "QorZebBvkTemplate") == 0) return "Template";
  if (lateType && std::strcmp(lateType, "QorZebBvkSupplementalGeometry") == 0) return "SupplementalGeometry";
  return "Object";
}

// Copies without a null check, so the callers reject null first; iSix must point to six doubles.
void QorZebBvkObject::SetTransformationValue(const double* iSix) {
  std::memcpy(m_transformation, iSix, sizeof(m_transformation));
  // Tells a transformation that was set, even to zeros, from one never set: Json writes null for
  // the latter and Get2DTransformation answers S_FALSE.
  m_hasTransformation = true;
}

void QorZebBvkObject::SetOptionsValue(int iFirst, int iSecond) {
  m_options[0] = iFirst;
  m_options[1] = iSecond;
  m_hasOptions = true;
}

namespace {
/// A JSON string: quotes, backslashes and control characters escaped.
std::string JsonText(const std::string& iText) {
  std::string json = "\"";
  // Read as unsigned char so that bytes from 0x80 up, as in UTF-8 text, stay large. As negative
  // chars they would pass the test for control characters and be escaped wrongly.
  for (unsigned char c : iText) {
    if (c == '"' || c == '\\') {
      json += '\\';
      json += static_cast<char>(c);
    } else if (c < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof(escaped), "\\u%04x", c);
      json += escaped;
    } else {
      json += static_cast<char>(c);
    }
  }
  return json + "\"";
}

/// A JSON number; a value that is not finite (which JSON cannot hold) is written null.
std::string JsonNumber(double iValue) {
  // printf would write such values as "inf" or "nan", which a JSON parser rejects.
  if (!std::isfinite(iValue)) return "null";
  char number[32];
  // 17 significant digits are enough to read the same double back. 10.5 is still written "10.5",
  // but 0.1 comes out as 0.10000000000000001. The longest result, such as
  // -1.7976931348623157e+308, has 24 characters and fits the buffer.
  std::snprintf(number, sizeof(number), "%.17g", iValue);
  return number;
}
}  // namespace

// Builds the object's state in a fixed key order, which the tests compare as whole text. Held BVK
// objects are nested by calling this method on them, so the trailing line feed is left to Record.
std::string QorZebBvkObject::Json() const {
  std::string json = "{\"bvk\":" + JsonText(Kind()) + ",\"name\":" + JsonText(m_name.str()) +
                     ",\"type\":" + std::to_string(m_templateType) + ",\"options\":[" + std::to_string(m_options[0]) +
                     "," + std::to_string(m_options[1]) + "],\"transformation\":";
  // The key is written in both cases, with null before the first set, so readers find the same
  // keys in each record.
  if (m_hasTransformation) {
    json += '[';
    for (int i = 0; i < 6; ++i) {
      if (i) json += ',';
      json += JsonNumber(m_transformation[i]);
    }
    json += ']';
  } else {
    json += "null";
  }
  // Records whether there is a representation, not which one.
  json += m_rep ? ",\"rep\":true,\"contents\":[" : ",\"rep\":false,\"contents\":[";
  for (std::size_t i = 0; i < m_contents.size(); ++i) {
    if (i) json += ',';
    json += JsonText(m_contents[i]);
  }
  json += "],\"objects\":[";
  // This list counts from 1, unlike m_contents above, so the loop runs up to and including Size
  // and the comma starts at the second entry.
  for (int i = 1; i <= m_objects.Size(); ++i) {
    if (i > 1) json += ',';
    const QorZebBvkObject* held = Of(m_objects[i]);
    // A held object of another implementation has no Json of its own here, so its recorder label
    // stands for it.
    json += held ? held->Json() : "{\"label\":" + JsonText(QorOMRecorder::Label(m_objects[i])) + "}";
  }
  return json + "]}";
}

// Ends the record with a line feed, the only one in it because JsonText escapes those inside
// texts. Records written one after another to the same stream can therefore be split by line.
std::string QorZebBvkObject::Record() const { return Json() + "\n"; }

HRESULT QorZebBvkObject::StreamTo(QorBaseUnknown* iOutput) {
  // Asks the object for its byte stream interface; null and objects that do not answer it both
  // leave the handle empty and end in E_INVALIDARG.
  QorIByteStream_var output(iOutput);
  if (!output) return E_INVALIDARG;
  if (QorZebBvkTestSwitches::StreamInto.ShouldFail()) return E_FAIL;
  const std::string record = Record();
  HRESULT hr = output->Write(record.data(), static_cast<int>(record.size()));
  // Counts records that were written successfully; a failure by the switch or by Write leaves the
  // count as it was.
  if (SUCCEEDED(hr)) ++m_streamCount;
  return hr;
}

namespace {
/// "section plane (ox, oy, oz) (ux, uy, uz) (vx, vy, vz)".
std::string QorZebBvkPlaneText(const QorMathPlane& iPlane) {
  char text[256];
  const QorMathPoint& o = iPlane.GetOrigin();
  const QorMathDirection& u = iPlane.GetFirstDirection();
  const QorMathDirection& v = iPlane.GetSecondDirection();
  // %g keeps six significant digits, so 1234567 is written 1.23457e+06. Nine numbers of at most 13
  // characters plus the fixed text stay well below the 256 bytes.
  std::snprintf(text, sizeof(text), "section plane (%g, %g, %g) (%g, %g, %g) (%g, %g, %g)", o.GetX(), o.GetY(),
                o.GetZ(), u.GetX(), u.GetY(), u.GetZ(), v.GetX(), v.GetY(), v.GetZ());
  return text;
}

// Leads from an extension to the object that holds the state. It gives null when the component has
// another implementation, which the methods below answer with E_UNEXPECTED.
QorZebBvkObject* Bvk(const QorBaseUnknown* iExtension) { return QorZebBvkObject::Of(iExtension->GetImpl()); }
}  // namespace

// Keeps no data itself: what is set here lives in the QorZebBvkObject, so a value set through this
// interface shows up in the record streamed through another.
class QorZebBvkViewExt : public QorIZebBvkView {
  QOR_DECLARE_CLASS(QorZebBvkViewExt)
 public:
  HRESULT GetViewOptions(int& oFirst, int& oSecond) override {
    QorZebBvkObject* o = Bvk(this);
    if (!o) return E_UNEXPECTED;
    oFirst = o->FirstOption();
    oSecond = o->SecondOption();
    return S_OK;
  }
  // The parameters are non-const references but are only read, so the caller's values stay as they
  // were.
  HRESULT SetViewOptions(int& iFirst, int& iSecond) override {
    QorZebBvkObject* o = Bvk(this);
    if (!o) return E_UNEXPECTED;
    if (QorZebBvkTestSwitches::SetViewOptions.ShouldFail()) return E_FAIL;
    o->SetOptionsValue(iFirst, iSecond);
    return S_OK;
  }
  // Needs room for six doubles. Without a transformation it answers S_FALSE and leaves the buffer
  // untouched; SUCCEEDED accepts S_FALSE too, so a caller must compare with S_OK before using the
  // values.
  HRESULT Get2DTransformation(double* oTransformation) override {
    QorZebBvkObject* o = Bvk(this);
    if (!o) return E_UNEXPECTED;
    if (!oTransformation) return E_INVALIDARG;
    if (!o->HasTransformation()) return S_FALSE;
    std::memcpy(oTransformation, o->Transformation(), 6 * sizeof(double));
    return S_OK;
  }
  HRESULT Set2DTransformation(const double* iTransformation) override {
    QorZebBvkObject* o = Bvk(this);
    if (!o) return E_UNEXPECTED;
    // Needed because SetTransformationValue copies from the pointer without looking at it.
    if (!iTransformation) return E_INVALIDARG;
    if (QorZebBvkTestSwitches::Set2DTransformation.ShouldFail()) return E_FAIL;
    o->SetTransformationValue(iTransformation);
    return S_OK;
  }
  // The capture data of a view are kept as contents, in the order given.
  HRESULT SetSectionPlane(const QorMathPlane& iPlane) override {
    QorZebBvkObject* o = Bvk(this);
    if (!o) return E_UNEXPECTED;
    // Adds an entry and replaces none, so setting the plane twice leaves two lines in the
    // contents. The other capture setters below work the same way.
    o->AddContent(QorZebBvkPlaneText(iPlane));
    return S_OK;
  }
  HRESULT SetClippingInfo(const ZebClippingInfo& iInfo) override {
    QorZebBvkObject* o = Bvk(this);
    if (!o) return E_UNEXPECTED;
    // Gives for example "clipping 1 0 2" when clipOutside is 1, profileKind 0 and depthMode 2.
    o->AddContent("clipping " + std::to_string(iInfo.clipOutside) + " " + std::to_string(iInfo.profileKind) + " " +
                  std::to_string(iInfo.depthMode));
    return S_OK;
  }
  HRESULT SetClipping3DRep(QorBaseUnknown* iRep) override {
    QorZebBvkObject* o = Bvk(this);
    if (!o) return E_UNEXPECTED;
    if (!iRep) return E_INVALIDARG;
    // Keeps the label as text and no reference: the representation is not kept alive by this call,
    // and it does not become the one set by SetGraphicRep.
    o->AddContent("clipping 3D rep " + QorOMRecorder::Label(iRep));
    return S_OK;
  }
  HRESULT SetProductDisplay(bool iDisplay) override {
    QorZebBvkObject* o = Bvk(this);
    if (!o) return E_UNEXPECTED;
    o->AddContent(iDisplay ? "product display on" : "product display off");
    return S_OK;
  }
};
// The last argument is the late type this extension serves and must match the string
// CreateVynBvkView passes to Create. If they differ, the new object does not answer QorIZebBvkView
// and the factory reports E_FAIL.
QOR_IMPLEMENT_CLASS(QorZebBvkViewExt, TypeOfClass_StatelessExtension, QorIZebBvkView, "QorZebBvkView")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIZebBvkView, QorZebBvkViewExt)

class QorZebBvkTemplateExt : public QorIZebBvkTemplate {
  QOR_DECLARE_CLASS(QorZebBvkTemplateExt)
 public:
  HRESULT GetTemplateType(int& oType) override {
    QorZebBvkObject* o = Bvk(this);
    if (!o) return E_UNEXPECTED;
    oType = o->TemplateType();
    return S_OK;
  }
  HRESULT SetTemplateType(int& iType) override {
    QorZebBvkObject* o = Bvk(this);
    if (!o) return E_UNEXPECTED;
    if (QorZebBvkTestSwitches::SetTemplateType.ShouldFail()) return E_FAIL;
    o->SetTemplateTypeValue(iType);
    return S_OK;
  }
  // Stores into the same six values a view uses, so the record shows them under the same
  // "transformation" key.
  HRESULT SetTransformation(const double* iTransformation) override {
    QorZebBvkObject* o = Bvk(this);
    if (!o) return E_UNEXPECTED;
    if (!iTransformation) return E_INVALIDARG;
    if (QorZebBvkTestSwitches::SetTransformation.ShouldFail()) return E_FAIL;
    o->SetTransformationValue(iTransformation);
    return S_OK;
  }
};
QOR_IMPLEMENT_CLASS(QorZebBvkTemplateExt, TypeOfClass_StatelessExtension, QorIZebBvkTemplate, "QorZebBvkTemplate")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIZebBvkTemplate, QorZebBvkTemplateExt)

class QorZebBvkKSRObjectExt : public QorIZebBvkKSRObject {
  QOR_DECLARE_CLASS(QorZebBvkKSRObjectExt)
 public:
  // Null is passed on rather than rejected, unlike in SetClipping3DRep.
  HRESULT SetGraphicRep(QorBaseUnknown* iRep) override {
    QorZebBvkObject* o = Bvk(this);
    if (!o) return E_UNEXPECTED;
    if (QorZebBvkTestSwitches::SetGraphicRep.ShouldFail()) return E_FAIL;
    o->SetGraphicRepValue(iRep);
    return S_OK;
  }
  HRESULT SetName(const QorUnicodeString& iName) override {
    QorZebBvkObject* o = Bvk(this);
    if (!o) return E_UNEXPECTED;
    if (QorZebBvkTestSwitches::SetName.ShouldFail()) return E_FAIL;
    o->SetNameValue(iName);
    return S_OK;
  }
};
// The plain late type "QorZebBvkObject" is not listed, so such objects cannot be named through
// this interface; the code that makes them calls SetNameValue directly.
QOR_IMPLEMENT_CLASS(QorZebBvkKSRObjectExt, TypeOfClass_StatelessExtension, QorIZebBvkKSRObject, "QorZebBvkView",
                    "QorZebBvkTemplate", "QorZebBvkSupplementalGeometry")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIZebBvkKSRObject, QorZebBvkKSRObjectExt)

class QorZebBvkStreamExt : public QorIZebBvkStream {
  QOR_DECLARE_CLASS(QorZebBvkStreamExt)
 public:
  // Leaves the check for a null output, the switch and the counting to StreamTo.
  HRESULT StreamInto(QorIByteStream* iOutput) override {
    QorZebBvkObject* o = Bvk(this);
    if (!o) return E_UNEXPECTED;
    return o->StreamTo(iOutput);
  }
};
// Includes the plain late type, so that the objects carried by streams and member features can be
// streamed as well.
QOR_IMPLEMENT_CLASS(QorZebBvkStreamExt, TypeOfClass_StatelessExtension, QorIZebBvkStream, "QorZebBvkView",
                    "QorZebBvkTemplate", "QorZebBvkSupplementalGeometry", "QorZebBvkObject")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIZebBvkStream, QorZebBvkStreamExt)

// ---- the BVK object of stream objects ------------------------------------------------------------

class QorZebStreamBvkObjectProviderExt : public QorIZebBvkObjectProvider {
  QOR_DECLARE_CLASS(QorZebStreamBvkObjectProviderExt)
 public:
  QorBaseUnknown_var GetBvkObject() override {
    // Makes the object at the first request and keeps it, so later requests answer the same one.
    // m_none is needed besides the empty handle: without it, an object taken away by
    // Carry(nullptr) would be replaced by a new one here.
    if (!m_object && !m_none) {
      m_object = QorZebBvkObject::Create("QorZebBvkObject");
      // Names the object after the label of the stream that carries it. If creation failed, Of
      // gives null, the naming is skipped and the next request tries again.
      if (QorZebBvkObject* o = QorZebBvkObject::Of(m_object))
        o->SetNameValue(QorUnicodeString(QorOMRecorder::Label(GetImpl())));
    }
    return m_object;
  }
  // Replaces whatever was carried. Null means "carries none" until a later call passes an object,
  // which clears the mark again.
  void Carry(QorBaseUnknown* iObjectOrNull) {
    m_object = iObjectOrNull;
    m_none = iObjectOrNull == nullptr;
  }

 private:
  QorBaseUnknown_var m_object;
  bool m_none = false;
};
// A data extension, because m_object and m_none must last between calls and be seen by each handle
// on the same stream.
QOR_IMPLEMENT_CLASS(QorZebStreamBvkObjectProviderExt, TypeOfClass_DataExtension, QorIZebBvkObjectProvider,
                    "PCCMemVYNStream")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorIZebBvkObjectProvider, QorZebStreamBvkObjectProviderExt)

HRESULT QorZebBvkTestHooks::SetCarriedBvkObject(QorBaseUnknown* iStream, QorBaseUnknown* iBvkObjectOrNull) {
  QorIZebBvkObjectProvider_var provider(iStream);
  // An object may answer the interface through another class; comparing the meta object is what
  // allows the cast below.
  if (!provider || provider->GetMetaObject() != QorZebStreamBvkObjectProviderExt::MetaObject()) return E_INVALIDARG;
  static_cast<QorZebStreamBvkObjectProviderExt*>(provider.Get())->Carry(iBvkObjectOrNull);
  return S_OK;
}

// ---- factory ------------------------------------------------------------------------------------

HRESULT QorZebBvkObjectsFactoryServices::CreateVynBvkView(QorIZebBvkView_var& oView) {
  // Cleared first, so that a caller passing a handle in use does not keep the old view after a
  // failure.
  oView = nullptr;
  if (QorZebBvkTestSwitches::CreateVynBvkView.ShouldFail()) return E_FAIL;
  // The assignment asks the new object for QorIZebBvkView, so the handle is empty both when
  // creation fails and when the interface is not answered.
  oView = QorZebBvkObject::Create("QorZebBvkView");
  return oView ? S_OK : E_FAIL;
}

QorIZebBvkTemplate_var QorZebBvkObjectsFactoryServices::CreateBvkVynTemplate() {
  // With no HRESULT to return, the empty handle is the sign of failure.
  if (QorZebBvkTestSwitches::CreateBvkVynTemplate.ShouldFail()) return QorIZebBvkTemplate_var();
  return QorIZebBvkTemplate_var(QorZebBvkObject::Create("QorZebBvkTemplate"));
}

// ---- feature UUIDs ------------------------------------------------------------------------------

HRESULT QorZebFeatPropertiesServices::GetFeatureUUID(QorBaseUnknown* iFeature, QorUnicodeString& oUUID) {
  static std::atomic<unsigned> s_rank{0};
  if (!iFeature) return E_INVALIDARG;
  if (QorZebBvkTestSwitches::GetFeatureUUID.ShouldFail()) return E_FAIL;
  QorFeatObject* feature = QorFeatObject::Of(iFeature);
  // A container is also reached by QorFeatObject::Of, so it is turned away by its own test, with
  // the same E_FAIL as an object that is no feature.
  if (!feature || feature->IsContainer()) return E_FAIL;
  QorUnicodeString uuid;
  // The UUID is stored on the feature as an attribute, so a second request reads it back and uses
  // no new number.
  if (!feature->GetAttribute("FeatureUUID", uuid)) {
    char text[40];
    // The first UUID made is 6b4c5a5a-0000-4000-8000-000000000001, 36 characters plus the
    // terminating zero. The counter is the part that differs between features, so UUIDs are unique
    // within one run but start again in the next.
    std::snprintf(text, sizeof(text), "6b4c%04x-0000-4000-8000-%012u", 0x5a5au, ++s_rank);
    uuid = QorUnicodeString(text);
    feature->SetAttribute("FeatureUUID", uuid);
  }
  // The output is written on success alone; the failing paths above leave the caller's string as
  // it was.
  oUUID = uuid;
  return S_OK;
}

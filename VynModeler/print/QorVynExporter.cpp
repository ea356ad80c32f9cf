/*
 * Exports an object either into a stream given by the caller or into a file path. Export handles
 * "ksr" by attaching the object to a temporary viewpoint and writing its representation, and "BVK"
 * by letting the object's review stream write through QorVynExportByteStream.
 * ExportStreamDescriptor instead goes from the navigation representation to the view's feature
 * container and lets that container's alternative stream write the file.
 */
#include "print/QorVynExporter.h"

#include "QorI3DGeoVisu.h"
#include "QorIByteStream.h"
#include "QorIContainer.h"
#include "QorIPLMNavRepReference.h"
#include "QorIVyn3DShape.h"
#include "QorIVynAlternativeStream.h"
#include "QorIVynSupplementalGeometry.h"
#include "QorKsr.h"
#include "QorPathElement.h"
#include "QorViewpoint.h"
#include "QorVisManager.h"
#include "VynCoreParams.h"
#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "interfaces/QorIVynBvkReviewStream.h"

#include <memory>

QOR_IMPLEMENT_CLASS(QorVynExporter, TypeOfClass_Implementation, QorIOmbExporter, "QorNull")
VYN_REGISTER_BOA(QorIOmbExporter, QorVynExporter)
VYN_REGISTER_CREATION_FUNCTION("VynExporter", QorVynExporter)

QorVynExporter::QorVynExporter() = default;
QorVynExporter::~QorVynExporter() = default;

namespace {

/// Writes the KSR image of the representation into the stream: open, write, close.
HRESULT WriteKsrToStream(QorRep* iRep, QorIOmbOutputStream* iStream) {
  char* buffer = nullptr;
  int size = 0;
  if (QorWriteKsr(iRep, buffer, size, 63, nullptr, 0) != 0) {
    VYN_FAILED_BOOL("");
    return E_UNEXPECTED;
  }
  // Takes over the buffer at once, so it is freed with QorFreeKsrBuffer on each return below.
  std::unique_ptr<char, void (*)(char*)> owned(buffer, &QorFreeKsrBuffer);
  if (VYN_FAILED_HR(iStream->Open(1, 0, 0, 0), "")) return E_UNEXPECTED;
  int written = 0;
  if (VYN_FAILED_HR(iStream->Write(0, buffer, size, written), "")) return E_UNEXPECTED;
  // A short write counts as a failure even when Write succeeds: 600 bytes written out of 1000
  // gives E_UNEXPECTED.
  if (written != size) {
    VYN_FAILED_BOOL("");
    return E_UNEXPECTED;
  }
  if (VYN_FAILED_HR(iStream->Close(0), "")) return E_UNEXPECTED;
  return S_OK;
}

}  // namespace

/// The platform's output stream seen as the byte stream a review writes into: each write goes on
/// at the end of what was written.
class QorVynExportByteStream : public QorIByteStream {
  QOR_DECLARE_CLASS(QorVynExportByteStream)
 public:
  // Turns sequential writes into writes at an offset: pieces of 100 and 50 bytes go to offsets 0
  // and 100 and leave m_offset at 150. After a short write the offset still advances by what was
  // written, and the caller gets E_FAIL.
  HRESULT Write(const char* iBytes, int iLength) override {
    if (!iBytes || iLength < 0 || !m_stream) return E_INVALIDARG;
    int written = 0;
    HRESULT hr = m_stream->Write(m_offset, iBytes, iLength, written);
    if (FAILED(hr)) return hr;
    m_offset += written;
    return written == iLength ? S_OK : E_FAIL;
  }
  // A plain pointer that holds no reference: the stream has to outlive the writes made through
  // this object.
  QorIOmbOutputStream* m_stream = nullptr;
  long long m_offset = 0;
};
QOR_IMPLEMENT_CLASS(QorVynExportByteStream, TypeOfClass_Implementation, QorIByteStream, "QorNull")

HRESULT QorVynExporter::Export(QorBaseUnknown* iObject, const QorUnicodeString& iFormat, void*,
                               QorIOmbOutputStream* iStream) {
  if (!iStream) return E_FAIL;
  if (iFormat == "ksr") {
    // Objects of other kinds are skipped, not refused: the caller gets S_OK and the stream is not
    // touched. The same holds when there is no visualisation interface or no manager.
    if (!QorIVynSupplementalGeometry_var(iObject) && !QorIVyn3DShape_var(iObject)) return S_OK;
    QorI3DGeoVisu_var visu(iObject);
    if (!visu) return S_OK;
    QorVisManager* manager = QorVisManager::GetVisManager();
    if (!manager) return S_OK;
    QorListOfIID interfaces;
    interfaces.Append(IID_QorI3DGeoVisu);
    // The nothrow form returns null on lack of memory, which the check below turns into
    // E_UNEXPECTED.
    std::unique_ptr<QorPathElement> path(new (std::nothrow) QorPathElement);
    std::unique_ptr<Qor3DViewpoint> viewpoint(new (std::nothrow) Qor3DViewpoint);
    if (VYN_NULL(path, "") || VYN_NULL(viewpoint, "")) return E_UNEXPECTED;
    path->AddChildElement(iObject);
    if (VYN_FAILED_HR(manager->AttachTo(path.get(), viewpoint.get(), interfaces, nullptr, 0, 0, 0, 0, 0), ""))
      return E_UNEXPECTED;
    HRESULT hr = S_OK;
    // An object without a representation leaves hr at S_OK and writes nothing. A write error is
    // kept in hr, not returned here, so that the detachment still runs before the viewpoint is
    // freed.
    if (QorRep* rep = visu->GiveRep()) hr = WriteKsrToStream(rep, iStream);
    // Detached on every road after the attachment.
    if (VYN_FAILED_HR(manager->DetachFrom(viewpoint.get(), 1), "")) hr = E_UNEXPECTED;
    return hr;
  }
  if (iFormat == "BVK") {
    QorIVynBvkReviewStream_var review(iObject);
    if (VYN_NULL(review, "NULL handler")) return E_UNEXPECTED;
    QorBaseUnknown* made = QorVynExportByteStream::CreateItself();
    if (VYN_NULL(made, "")) return E_UNEXPECTED;
    QorHandle<QorVynExportByteStream> output(static_cast<QorVynExportByteStream*>(made));
    // The handle holds its own reference by now, so the one from the creation is given back and
    // the object ends with the handle.
    made->Release();
    output->m_stream = iStream;
    if (VYN_FAILED_HR(review->StreamForReview(output), "")) return E_UNEXPECTED;
    return S_OK;
  }
  VYN_FAILED_BOOL("");
  return E_UNEXPECTED;
}

HRESULT QorVynExporter::ExportStreamDescriptor(QorBaseUnknown* iObject, const QorUnicodeString& iFormat,
                                               const QorUnicodeString& iDescriptorFormat,
                                               const QorUnicodeString& iPath) {
  if (iFormat != "ksr" && iFormat != "SVG") return E_INVALIDARG;
  if (iDescriptorFormat != QorOmbGetFormatAsString(QorOmbStreamDescriptorFormat_AuthoringVisu)) return E_INVALIDARG;
  QorIPLMNavRepReference_var navigation(iObject);
  if (!navigation) return E_INVALIDARG;
  // The representation is prepared before its feature container is requested, and a failure is
  // reported as E_INVALIDARG like the other unusable inputs.
  if (FAILED(navigation->PrepareRepresentation(1))) return E_INVALIDARG;
  void* raw = nullptr;
  HRESULT hr = navigation->GetFeatContainerInterface(VynCoreParams::VIEW_FEATCONT, IID_QorIContainer, &raw);
  QorIContainer_var container;
  if (raw) {
    container = static_cast<QorIContainer*>(static_cast<QorBaseUnknown*>(raw));
    // The handle has taken its own reference, so the one received with raw is released. This
    // happens before hr is tested, so the early return below leaks nothing.
    static_cast<QorBaseUnknown*>(raw)->Release();
  }
  if (FAILED(hr) || !container) return E_INVALIDARG;
  QorIVynAlternativeStream_var stream(container);
  if (!stream) return E_FAIL;
  hr = stream->Stream(iFormat, iPath);
  // Other success codes are reduced to S_OK, for example S_FALSE, while failure codes pass
  // unchanged.
  return FAILED(hr) ? hr : S_OK;
}

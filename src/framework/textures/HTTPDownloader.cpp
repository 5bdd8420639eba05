/*
 * Runs a resumable download by joining a web request to a StreamDownloader that writes the file.
 * Chunks go from the request's callback into the stream, which calls back here for progress and
 * completion. Progress is handed on through CallbackInvoker before it is raised, while completion
 * is raised directly. Starting, cancelling and destroying share one disposal step.
 */
#include "framework/textures/HTTPDownloader.h"

#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "framework/CallbackInvoker.h"
#include "framework/FrameRateController.h"
#include "framework/files/Disk.h"
#include "framework/textures/StreamDownloader.h"

namespace {

constexpr float kActivitySeconds = 60;

}  // namespace

HTTPDownloader::~HTTPDownloader() { Dispose(); }

void HTTPDownloader::StartDownloadAsync(const std::string& url, const std::string& outputFile, int) {
    // One download at a time: a second would write into the same file, and both would report.
    Dispose();
    // Reset after the disposal, since the flag left by an earlier CancelAsync would silence this
    // download's completion.
    _canceled = false;
    _contentLength = 0;
    FrameRateController::Instance().DeclareActivity(kActivitySeconds);

    // The callbacks hold a handle and test it before use, because the stream and the request can
    // outlive this object.
    const Handle self(this);
    const auto stream = std::make_shared<StreamDownloader>(outputFile, [self] {
        if (self) self->OnDownloadComplete();
    });
    stream->SetUpdateCallback([self] { self->QueueProgressReport(); }, ProgressionReportFrequency);
    _downloadStream = stream;

    WebRequest request{.Url = url, .ReceiveBufferSize = StreamDownloader::kBufferSize};
    // Byte offsets start at 0, so 1000 bytes on disk are 0 to 999 and the request asks for
    // "bytes=1000-".
    if (Disk::Exists(outputFile)) request.Headers.push_back({"Range", Format("bytes={0}-", stream->ResumedBytes())});
    request.OnChunk = [self, stream](const WebResponse& head, std::string_view chunk) {
        if (!self) return false;
        // A missing or unreadable length becomes 0, which makes ReportProgress stay silent.
        self->_contentLength = Strings::Parse<int64_t>(head.Header("Content-Length")).value_or(0);
        return stream->ReceiveData(head, chunk);
    };
    _downloadRequest =
        WebClient::Instance().Send(std::move(request), std::bind_front(&StreamDownloader::CompleteContent, stream));
}

void HTTPDownloader::CancelAsync() {
    _canceled = true;
    Dispose();
}

void HTTPDownloader::Dispose() {
    if (_downloadStream) _downloadStream->Dispose();
    // Looked up with Find, so that a disposal at shutdown does not ask for a client that is no
    // longer there.
    if (WebClient* client = Services::Find<WebClient>()) client->Cancel(_downloadRequest);
}

void HTTPDownloader::QueueProgressReport() {
    if (!CallbackInvoker::Exists()) return;
    CallbackInvoker::Instance().InvokeCallback([self = Handle(this)](const std::any&) {
        if (self) self->ReportProgress();
    });
}

void HTTPDownloader::ReportProgress() {
    if (_contentLength <= 0) return;
    const int64_t resumed = _downloadStream->ResumedBytes();
    // The reply's length covers only what it sends. With 1000 bytes resumed and 500 received of a
    // 4000-byte reply, this reports 1500 of 5000.
    DownloadProgressChanged.Raise(*this, resumed + _downloadStream->DownloadedBytes(), resumed + _contentLength);
}

void HTTPDownloader::OnDownloadComplete() {
    if (!_canceled) DownloadFileCompleted.Raise(this);
}

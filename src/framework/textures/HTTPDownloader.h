#pragma once

#include <any>

#include "engine/core/Event.h"
#include "engine/net/WebClient.h"

class StreamDownloader;

/// Downloads an address into a file, resuming what is already there. Main thread only.
class HTTPDownloader final : public Object {
public:
    ~HTTPDownloader() override;

    /// The shortest time between two reports, in seconds.
    float ProgressionReportFrequency = 0.1f;
    /// With the sender, the bytes so far and the total.
    Event<HTTPDownloader&, int64_t, int64_t> DownloadProgressChanged;
    /// Raised only for a whole file, with this downloader's address.
    Event<const std::any&> DownloadFileCompleted;

    /// There is always one connection, whatever `parallelDownloads` says. A download under way is cancelled.
    void StartDownloadAsync(const std::string& url, const std::string& outputFile, int parallelDownloads = 1);
    /// The partial file stays, for a later download to resume.
    void CancelAsync();
    void Dispose();

    /// Of the reply, not of the file; 0 while unknown.
    int64_t ContentLength() const { return _contentLength; }

private:
    void QueueProgressReport();
    void ReportProgress();
    void OnDownloadComplete();

    int64_t _contentLength = 0;
    bool _canceled = false;
    WebClient::TransferId _downloadRequest = 0;
    std::shared_ptr<StreamDownloader> _downloadStream;
};

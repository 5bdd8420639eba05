#pragma once

#include <fstream>

#include "engine/net/WebRequest.h"
#include "engine/time/DateTime.h"

/// Writes one reply into a file, after what the file already holds if the server agrees to resume.
/// The web client calls its hooks on the main thread, so it needs no lock.
class StreamDownloader {
public:
    static constexpr long kBufferSize = 50'000;

    StreamDownloader(std::string path, std::function<void()> completionCallback);

    /// Called after a write, but no more often than every `frequency` seconds.
    void SetUpdateCallback(std::function<void()> callback, float frequency);

    /// The bytes that the file held before, and still holds.
    int64_t ResumedBytes() const { return _backgroundReadByte; }
    int64_t DownloadedBytes() const { return _downloadedBytes; }
    bool Completed() const { return _completed; }

    /// False when no more is wanted.
    bool ReceiveData(const WebResponse& head, std::string_view chunk);
    void CompleteContent(const WebResponse& reply);
    void Cancel();
    void Dispose() { Cancel(); }

private:
    /// Waits for the head of the reply, which decides between appending, starting over and writing nothing.
    bool OpenFor(const WebResponse& head);
    /// A server may send less than the rest of the file, or none of it when nothing was missing.
    bool HoldsWholeFile(const WebResponse& reply) const;

    std::string _path;
    std::ofstream _binaryWriter;
    int64_t _backgroundReadByte = 0;
    int64_t _downloadedBytes = 0;
    bool _completed = false;
    bool _downloadCancelled = false;

    std::function<void()> _complitionCallback;
    std::function<void()> _updateCallback;
    float _updateFrequency = 0;
    DateTime _lastUpdateDate;
};

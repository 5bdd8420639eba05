/*
 * Writes the chunks of a web reply to a file and judges from the reply whether that file is whole.
 * The size found on disk at construction is the offset to resume from, and the first chunk decides
 * between overwriting and appending. CompleteContent closes the file before it checks the result
 * and calls back. After Cancel, further chunks are refused and completion does nothing.
 */
#include "framework/textures/StreamDownloader.h"

#include <filesystem>

#include "engine/text/Format.h"
#include "framework/Debug.h"
#include "framework/files/Disk.h"

namespace {

constexpr int kOk = 200;
constexpr int kPartialContent = 206;
constexpr int kRangeNotSatisfiable = 416;

}  // namespace

StreamDownloader::StreamDownloader(std::string path, std::function<void()> completionCallback)
    : _path(std::move(path)), _complitionCallback(std::move(completionCallback)) {
    if (Disk::Exists(_path)) _backgroundReadByte = static_cast<int64_t>(std::filesystem::file_size(_path));
}

void StreamDownloader::SetUpdateCallback(std::function<void()> callback, float frequency) {
    _updateCallback = std::move(callback);
    _updateFrequency = frequency;
}

bool StreamDownloader::OpenFor(const WebResponse& head) {
    if (_binaryWriter.is_open()) return true;
    // A 200 reply carries the file from its start, so the old bytes are discarded and no longer
    // counted. A 206 must begin where the file ends: with 1000 bytes held, "bytes 1000-4999/5000"
    // is appended, while another offset leaves the file untouched.
    if (head.Status == kOk) {
        _backgroundReadByte = 0;
        _binaryWriter.open(_path, std::ios::binary | std::ios::trunc);
    } else if (head.Status == kPartialContent &&
               head.Header("Content-Range").starts_with(Format("bytes {0}-", _backgroundReadByte))) {
        _binaryWriter.open(_path, std::ios::binary | std::ios::app);
    }
    return _binaryWriter.is_open();
}

bool StreamDownloader::ReceiveData(const WebResponse& head, std::string_view chunk) {
    if (chunk.empty() || _downloadCancelled || !OpenFor(head)) return false;
    if (!_binaryWriter.write(chunk.data(), std::ssize(chunk))) return false;
    // Counted before the callback, so a progress report includes this chunk.
    _downloadedBytes += std::ssize(chunk);

    const DateTime now = DateTime::Now();
    if (_updateCallback && (now - _lastUpdateDate).TotalSeconds() > _updateFrequency) {
        _updateCallback();
        _lastUpdateDate = now;
    }
    return true;
}

bool StreamDownloader::HoldsWholeFile(const WebResponse& reply) const {
    if (reply.Status == kOk) return true;
    // The range ends with the file's length, or with a star when the server does not know it.
    const std::string_view range = reply.Header("Content-Range");
    // With 1000 bytes resumed and 4000 received, the range has to end in "/5000".
    return range.ends_with("/*") || range.ends_with(Format("/{0}", _backgroundReadByte + _downloadedBytes));
}

void StreamDownloader::CompleteContent(const WebResponse& reply) {
    if (_downloadCancelled) return;
    // Opening here also covers an empty 200 reply, which brings no chunk but must still leave an
    // empty file.
    const bool received = reply.IsSuccess() && OpenFor(reply);
    // Closed first, so that whoever is told finds the whole file.
    _binaryWriter.close();
    // Closing flushes the buffered bytes, so a write that fails at the last moment shows up only
    // now.
    const bool written = received && !_binaryWriter.fail();
    _completed = (written || reply.Status == kRangeNotSatisfiable) && HoldsWholeFile(reply);
    if (_completed) return _complitionCallback();
    Debug::LogWarning(Format("The download of {0} failed (status {1}) {2}", _path, reply.Status, reply.Error));
}

void StreamDownloader::Cancel() {
    _downloadCancelled = true;
    // What has been written stays on disk, where a new StreamDownloader measures it as its
    // starting offset.
    _binaryWriter.close();
}

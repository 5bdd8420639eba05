#pragma once

#include <mutex>

#include "engine/json/Json.h"
#include "engine/net/WebClient.h"
#include "engine/scene/Routine.h"
#include "sdk/commands/CommandEnvelopes.h"
#include "sdk/commands/RequestResultType.h"

/// One signed command, from its envelope to its one report. Its transfer and its timer keep it alive.
class ComObject : public std::enable_shared_from_this<ComObject> {
public:
    /// Turns the data of a reply into a response. Throws when it doesn't fit.
    using ResultType = std::function<std::any(std::string_view json)>;

    /// Far above any real reply, and small enough to parse within a frame.
    static constexpr size_t kMaxReplySize = 512 << 10;

    template <class T>
    static std::any ParseAs(std::string_view json) {
        const auto record = json.empty() ? nullptr : FromJson<std::shared_ptr<T>>(json);
        return record ? std::any(record) : std::any();
    }

    ComObject(std::string command, const JsonValue& param, ResultType resultType, CommandResultDelegate callback);

    const CommandJSONParams& JsonParams() const { return _jsonParams; }
    std::string ToString() const { return _jsonParams.Command.empty() ? "N/A" : _jsonParams.Command; }
    bool IsRunning() const;

    /// Throws when it has run before.
    void Run();
    /// Another way to send, without the time-out.
    Routine ExecuteWebRequest();
    /// Cancels the transfer and reports in the next frame, unless the command has reported already.
    void Abort(std::string message, RequestResultType status = RequestResultType::Error);

    // The transfer's hooks.
    bool ReceiveData(std::string_view chunk);
    void CompleteContent();
    std::string_view GetData() const { return _responseStream; }

    /// The code, a colon, and the message without colons of its own.
    static std::string FormatError(int code, std::string_view msg);

private:
    WebRequest MakeRequest() const;
    void Complete(std::string_view responseRawData);
    void CompleteCallback(const std::any& result);
    void AbortCallback(const std::string& message);
    void OnTimeOutCallback();
    CommandResultDelegate TakeCallback();

    bool commandCompleted = false;
    mutable std::mutex _callbackLock;
    CommandResultDelegate _completeCallback;
    WebClient::TransferId _webRequest = 0;
    CommandResultDelegate _abortCallback;
    RequestResultType _abortStatus = RequestResultType::Error;
    ResultType _resultType;
    std::string _responseStream;
    CommandJSONParams _jsonParams;
};

/*
 * Sends one command to the backend and reports its outcome through one callback. Run collects the
 * reply in chunks and sets a timeout, while ExecuteWebRequest waits for the whole reply as a
 * coroutine; both lead to Complete, which checks and converts it. Success, failure and timeout all
 * compete for the callback through TakeCallback, so only the first of them reports.
 */
#include "sdk/commands/ComObject.h"

#include "engine/host/Host.h"
#include "engine/text/Strings.h"
#include "framework/CallbackInvoker.h"
#include "framework/Debug.h"
#include "framework/records/LocalRegistryManager.h"
#include "framework/records/VelmoraSettings.h"
#include "framework/utils/VelmoraUtils.h"

namespace {

constexpr float kShortestTimeout = 8;
constexpr long kWebBufferSize = 10'000;

enum ErrorCode { kServerError = 102, kTimeout = 105, kUnreadable = 106 };

}  // namespace

ComObject::ComObject(std::string command, const JsonValue& param, ResultType resultType, CommandResultDelegate callback)
    : _completeCallback(std::move(callback)),
      _resultType(std::move(resultType)),
      _jsonParams{.ClientTime = DateTime::UtcNow(),
                  .Account = LocalRegistryManager::GetLocalRegistry().Account,
                  .Command = std::move(command),
                  .Data = VelmoraUtils::ToJson(param),
                  .GameId = VelmoraSettings::Instance().GameId,
                  .Platform = std::string(NameOf(Host::Instance().Device().Platform))} {
    // Computed last because it covers three fields filled in above. Changing one of them
    // afterwards would leave the hash out of date.
    _jsonParams.Hash = VelmoraUtils::HashSpecific({_jsonParams.Command, _jsonParams.Data, _jsonParams.Platform});
}

// True from construction, even before Run, until an outcome takes the callback.
bool ComObject::IsRunning() const {
    const std::scoped_lock lock(_callbackLock);
    return _completeCallback != nullptr;
}

WebRequest ComObject::MakeRequest() const {
    return {.Url = VelmoraSettings::Instance().BackendURL,
            .Headers = {{"Content-Type", "application/json"}},
            .Body = VelmoraUtils::ToJson(_jsonParams),
            .MaxReplySize = kMaxReplySize,
            .ReceiveBufferSize = kWebBufferSize};
}

void ComObject::Run() {
    if (_webRequest) throw std::logic_error("Command " + ToString() + " is already running");
    // The request and the timer hold this pointer, which keeps the command alive until they let
    // go. The object must therefore already be owned by a shared_ptr.
    const auto self = shared_from_this();

    WebRequest request = MakeRequest();
    request.OnChunk = [self](const WebResponse&, std::string_view chunk) { return self->ReceiveData(chunk); };
    _webRequest =
        WebClient::Instance().Send(std::move(request), [self](const WebResponse&) { self->CompleteContent(); });

    // A configured 5 seconds becomes 8, while 20 stays 20.
    const float timeout = std::max(kShortestTimeout, LocalRegistryManager::Config().BackendRequestTimeout);
    CallbackInvoker::Instance().InvokeCallback([self](const std::any&) { self->OnTimeOutCallback(); }, {}, timeout,
                                               "OnTimeOutCallback-ComObject");
}

Routine ComObject::ExecuteWebRequest() {
    const auto self = shared_from_this();
    // Shared with the web callback, so a late reply still has a valid place to go if the coroutine
    // is gone.
    const auto reply = std::make_shared<std::optional<WebResponse>>();
    _webRequest = WebClient::Instance().Send(MakeRequest(), [reply](const WebResponse& ended) { *reply = ended; });
    co_await Wait::Until([&] { return reply->has_value(); });
    Complete((*reply)->Result == WebResult::Finished ? (*reply)->Body : "");
}

bool ComObject::ReceiveData(std::string_view chunk) {
    if (chunk.empty()) {
        Abort("Data download failed with an empty received buffer");
        return false;
    }
    // Tested before appending, so the collected text never grows past the limit; a reply of
    // exactly that size is accepted.
    if (_responseStream.size() + chunk.size() > kMaxReplySize) {
        Abort(FormatError(kUnreadable, "The reply is too large"));
        return false;
    }
    _responseStream += chunk;
    return true;
}

void ComObject::CompleteContent() {
    // Set before the reply is parsed, so the timeout cannot abort a complete reply that is still
    // waiting its turn.
    commandCompleted = true;
    const auto complete = [self = shared_from_this()](const std::any& text) {
        self->Complete(std::any_cast<const std::string&>(text));
    };
    CallbackInvoker::Instance().InvokeCallback(complete, _responseStream, "Complete-ComObject");
}

void ComObject::Complete(std::string_view responseRawData) {
    if (responseRawData.empty()) return Abort("112: Networking error");
    std::any result;
    try {
        const auto reply = VelmoraUtils::FromJson<CommandJSONResponse>(responseRawData);
        // The order matters: a server error is reported as such before the hash is looked at, and
        // the data is converted only once its hash matches.
        if (!reply.Error.empty()) return Abort(FormatError(kServerError, reply.Error));
        if (VelmoraUtils::HashSpecific({reply.Data}) != reply.Hash) return Abort("103:Access Forbidden");
        result = _resultType(reply.Data);
    } catch (const std::exception& error) {
        return Abort(FormatError(kUnreadable, error.what()));
    }
    // Outside the try block, so an exception from the caller's own handler is not mistaken for an
    // unreadable reply.
    CompleteCallback(result);
}

// Swaps the callback for null under the lock, so a second caller gets nothing. It is run after the
// lock is released and may therefore call IsRunning.
CommandResultDelegate ComObject::TakeCallback() {
    const std::scoped_lock lock(_callbackLock);
    return std::exchange(_completeCallback, nullptr);
}

void ComObject::CompleteCallback(const std::any& result) {
    const CommandResultDelegate callback = TakeCallback();
    if (!callback) return;
    commandCompleted = true;
    callback(result, RequestResultType::Success, "");
}

void ComObject::Abort(std::string message, RequestResultType status) {
    CommandResultDelegate callback = TakeCallback();
    if (!callback) return;
    // Moved aside because the report is delivered later through CallbackInvoker, while IsRunning
    // already returns false.
    _abortCallback = std::move(callback);
    _abortStatus = status;
    WebClient::Instance().Cancel(_webRequest);
    CallbackInvoker::Instance().InvokeCallback(
        [self = shared_from_this(), message = std::move(message)](const std::any&) { self->AbortCallback(message); });
}

void ComObject::AbortCallback(const std::string& message) {
    Debug::Log(ToString() + " aborted - " + message);
    CallOnce(_abortCallback, std::any(), _abortStatus, message.empty() ? "Command Aborted" : message);
}

void ComObject::OnTimeOutCallback() {
    if (!commandCompleted) Abort(FormatError(kTimeout, "Timeout on " + ToString()));
}

std::string ComObject::FormatError(int code, std::string_view msg) {
    // "Error: " has to go before the colons, or it would no longer match. Code 102 with "Error:
    // bad: id" gives "102:bad id", where the only colon left follows the code.
    return Format("{0}:{1}", code, Strings::ReplaceAll(Strings::ReplaceAll(msg, "Error: ", ""), ":", ""));
}

#include "cash/net/HttpApiManager.h"

#include <algorithm>

#include "cash/FunctionDefine.h"
#include "cash/net/AESUtils.h"
#include "cash/net/HTTPHelper.h"
#include "cash/net/Response.h"
#include "cash/net/ResponseParser.h"
#include "cash/util/DebugLog.h"
#include "cash/util/HelperFuncs.h"
#include "engine/core/Version.h"
#include "engine/host/Host.h"

using NetWork::HttpRequest;
using NetWork::Response;
namespace Code = NetWork::HttpRespCode;

namespace {

constexpr std::array<std::string_view, 1> callbackPopupNoticeAPIs = {"game/start"};
constexpr std::array<std::string_view, 1> noHandleResponseAPIs = {"client/report"};

bool IsListed(const auto& apis, const HttpRequest& task) { return std::ranges::count(apis, task.api) > 0; }

void CheckUseEncryptData(HttpRequest& task, WebRequest& request) {
    const FunctionDefine& settings = *FunctionDefine::Instance();
    if (!request.Body || !settings.isOpenMessageEncrypt || !task.isEncrypt) return;

    const std::string encrypted =
        HelperFuncs::ZipCompress(AESUtils::AESEncrypt(settings.messageEncryptKey, *request.Body).value_or(""));
    const int64_t timestamp = task.GetParamTimeStamp();
    request.Body = ToJson(JsonObject()
                              .Set("encrypted", encrypted)
                              .Set("timestamp", timestamp)
                              .Set(HttpRequest::SignatureName, task.GenEncryptSignature(encrypted, timestamp)));
}

std::string Framed(const std::string& text) {
    const std::string rule(64, '-');
    return Format("\njson text start {0}\n{1}\njson text end {0}", rule, text);
}

int CodeOfUnanswered(WebResult result) {
    switch (result) {
        case WebResult::Aborted: return Code::Aborted;
        case WebResult::ConnectionTimedOut: return Code::ConnectionTimedOut;
        case WebResult::TimedOut: return Code::TimedOut;
        default: return Code::Error;
    }
}

// Each of the following says whether the request is done, or worth another attempt.

bool Report(const HttpRequest& task, const Response& reply) {
    if (task.OnResult) task.OnResult(reply);
    return true;
}

bool ReportFailedAttempt(const HttpRequest& task, const Response& reply) {
    if (!task.CallOnceWhenError || task.repeat <= 0) Report(task, reply);
    return false;
}

bool Dispatch(const HttpRequest& task, const Response& reply, const std::string& text) {
    switch (reply.code) {
        case Code::Succ:
        case Code::ReLogin:
        case Code::Black:
        case Code::Frozen:
        case Code::CommonErrorCode: return Report(task, reply);

        case Code::ServerError:
            DebugLog::LogWarning(Format("服务器错误：code={0} api={1} json={2}", reply.code, task.api, text));
            return Report(task, reply);

        case Code::SignError:
            DebugLog::LogError(Format("签名错误：code={0} api={1} json={2}", reply.code, task.api, text));
            return Report(task, reply);

        case Code::WithdrawCannotBeCancelled:
        case Code::ServerStopped:
        case Code::LimitLogin:
        case Code::NoAccount: return true;

        case Code::WillStopServer: return IsListed(callbackPopupNoticeAPIs, task) ? Report(task, reply) : true;

        case Code::SerializeFail:
        case Code::UnZipFail:
        case Code::HttpKitError: DebugLog::LogWarning(reply.error); return ReportFailedAttempt(task, reply);

        case Code::SerializeFailEx: return ReportFailedAttempt(task, reply);

        default:
            DebugLog::Log(Format(
                "{0} HttpKit.HTTPRequest Success! but srever api={1} code={2} message={3} error={4}{5}{6}",
                DebugLog::HttpError, task.api, reply.code, reply.message, reply.error, DebugLog::End, Framed(text)));
            return Report(task, reply);
    }
}

bool DispatchText(const HttpRequest& task, std::string text) {
    if (task.zip && !Strings::Contains(text, "{")) text = HelperFuncs::ZipDecompress(text);
    if (task.needLog >= 1) {
        DebugLog::Log(
            Format("{0}【Response {1}】{2} {3}", DebugLog::HttpResponse, task.api, DebugLog::End, Framed(text)));
    }
    if (text.empty()) {
        const std::string error = Format("[{0}]: error=解压 http text 失败", task.api);
        return Dispatch(task, Response::Failure(Code::UnZipFail, error), text);
    }
    if (const auto reply = NetWork::ResponseParser::ToObjectEx(task.api, text)) return Dispatch(task, *reply, text);
    return Dispatch(task, Response::Failure(Code::SerializeFailEx, Format("[{0}]", task.api)), text);
}

bool DoResponse(const HttpRequest& task, const WebResponse& response) {
    if (IsListed(noHandleResponseAPIs, task)) return true;
    if (HTTPHelper::IsSuccess(response)) return DispatchText(task, response.Body);
    if (HTTPHelper::IsAnswered(response)) {
        const std::string error = Format("[{0}]: error={1}", task.api, HTTPHelper::ToHTTPResponseErrorString(response));
        return Dispatch(task, Response::Failure(Code::HttpKitError, error), "");
    }
    const std::string error = HTTPHelper::ToRequestErrorString(response);
    DebugLog::LogWarning(Format(" HttpKit.HTTPRequest fail: api=【{0}】, error={1}", task.api, error));
    return ReportFailedAttempt(task, Response::Failure(CodeOfUnanswered(response.Result), error));
}

}  // namespace

void HttpApiManager::Post(Task task) {
    if (task->doWithNoToken && Instance()) Instance()->_Post(std::move(task));
}

void HttpApiManager::Get(Task task) {
    if (task->doWithNoToken && Instance()) Instance()->_Get(std::move(task));
}

void HttpApiManager::_SendClientLogError(std::string_view info, bool) { DebugLog::LogWarning(info); }

void HttpApiManager::_Awake() {
    const std::string platform(NameOf(Host::Instance().Device().Platform));
    _headers = {{"EngineVer", kEngineVersion}, {"AppVer", kAppVersion}, {"AppPlatform", platform}};
}

void HttpApiManager::OnStart() { GSAPIURL = FunctionDefine::Instance()->payCenterUrl + "/api"; }

void HttpApiManager::_Post(Task task) {
    _runner.Start({
        .Task = task,
        .Delay = task->delayReq,
        .Build = [this, task] { return Build(*task); },
        .Respond = [task](const WebResponse& response) { return DoResponse(*task, response) || !task->doWithNoToken; },
    });
}

void HttpApiManager::_Get(Task task) {
    task->isGet = true;
    _Post(std::move(task));
}

WebRequest HttpApiManager::Build(HttpRequest& task) const {
    WebRequest request = task.ToWebRequest(GSAPIURL);
    CheckUseEncryptData(task, request);
    SetDefHeaders(request);
    return request;
}

void HttpApiManager::SetDefHeaders(WebRequest& request) const {
    request.Headers.insert(request.Headers.end(), _headers.begin(), _headers.end());
}

#include "cash/paycenter/PayCenterHttpManager.h"

#include "cash/FunctionDefine.h"
#include "cash/net/HTTPHelper.h"
#include "cash/paycenter/PayCenterResponse.h"
#include "cash/util/DebugLog.h"
#include "engine/net/WebClient.h"

using NetWorkPayC::PayCenterRequest;

namespace {

void Report(const PayCenterRequest& task, const std::string& text) {
    if (task.OnResult) task.OnResult(text);
}

void LogFailure(const PayCenterRequest& task, const std::string& why) {
    DebugLog::LogWarning(Format("【PayCenter HttpKit fail {0}】:{1}", task.api, why));
}

void ReportFailure(const PayCenterRequest& task, const std::string& why) {
    Report(task, NetWorkPayC::PayCenterResponse::Failure(why).ToJson());
    LogFailure(task, why);
}

/// Replies are logged, and a server may quote what it was sent; its error pages may quote all of it.
void RemoveCardData(WebResponse& response, const std::string& cardNumber) {
    if (cardNumber.empty()) return;
    response.Body = HTTPHelper::IsSuccess(response) ? Strings::ReplaceAll(response.Body, cardNumber, "0") : "";
}

/// Says whether the request is done.
bool DoResponse(PayCenterRequest& task, WebResponse response) {
    if (!HTTPHelper::IsAnswered(response)) {
        LogFailure(task, HTTPHelper::ToRequestErrorString(response));
        return false;
    }
    RemoveCardData(response, task.CardNumber());
    if (HTTPHelper::IsSuccess(response)) {
        DebugLog::Log(
            Format("{0}【PayCenter Response {1}】 {2}{3}", DebugLog::Deposit, task.api, DebugLog::End, response.Body));
        Report(task, response.Body);
    } else {
        ReportFailure(task, HTTPHelper::ToHTTPResponseErrorString(response));
    }
    return true;
}

}  // namespace

void PayCenterHttpManager::Post(Task task) {
    if (Instance()) Instance()->_Post(std::move(task));
}

void PayCenterHttpManager::Get(Task task) {
    if (Instance()) Instance()->_Get(std::move(task));
}

void PayCenterHttpManager::OnStart() { APIURL = FunctionDefine::Instance()->payCenterUrl + "/api/" + APIVersion; }

void PayCenterHttpManager::_Post(Task task) {
    if (!task->CardNumber().empty() && !WebClient::IsPrivate(APIURL)) {
        return ReportFailure(*task, "Card data is sent only over HTTPS");
    }
    _runner.Start({
        .Task = task,
        .Delay = task->delayRe,
        .Build = [this, task] { return task->ToWebRequest(APIURL); },
        .Respond = [task](const WebResponse& response) { return DoResponse(*task, response); },
    });
}

void PayCenterHttpManager::_Get(Task task) {
    task->isGet = true;
    _Post(std::move(task));
}

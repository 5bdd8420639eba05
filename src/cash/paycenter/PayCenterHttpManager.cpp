/*
 * Sends payment centre requests through two runners, one for ordinary calls and one for background
 * GETs, and keeps an estimate of the centre's clock. Each request becomes a job that builds the
 * web request, judges the response and handles giving up. An answered request ends in OnResult,
 * with the body or a failure in JSON; one given up ends in OnNoAnswer. OnStart must have set
 * APIURL before a request is built.
 */
#include "cash/paycenter/PayCenterHttpManager.h"

#include <cmath>

#include "cash/FunctionDefine.h"
#include "cash/net/HTTPHelper.h"
#include "cash/paycenter/PayCenterResponse.h"
#include "cash/paycenter/Responses.h"
#include "cash/util/DebugLog.h"
#include "engine/core/Time.h"
#include "engine/net/WebClient.h"
#include "engine/time/DateTime.h"

using NetWorkPayC::PayCenterRequest;

namespace {

void Report(const PayCenterRequest& task, const std::string& text) {
    if (task.OnResult) task.OnResult(text);
}

// Only logs. An attempt without an answer stops here, because the request isn't done yet and its
// caller must not hear of a result.
void LogFailure(const PayCenterRequest& task, const std::string& why) {
    DebugLog::LogWarning(Format("【PayCenter HttpKit fail {0}】:{1}", task.api, why));
}

// The failure goes out as JSON in the form of a reply, so OnResult can parse it like one from the
// centre.
void ReportFailure(const PayCenterRequest& task, const std::string& why) {
    Report(task, NetWorkPayC::PayCenterResponse::Failure(why).ToJson());
    LogFailure(task, why);
}

/// A server may quote what it was sent, so the reply to a card is logged by its status and ids alone.
std::string Loggable(const std::string& body, bool carriesCard) {
    if (!carriesCard) return body;
    const auto reply = NetWorkPayC::PayCenterResponse::ToObjectOrFailure<NetWorkPayC::LaunchCreditCardResponse>(body);
    // A reply may carry no data, and then both ids are logged as empty.
    return Format("status={0} order_no={1} step={2}", reply.Status(), reply.data ? reply.data->order_no : "",
                  reply.data ? reply.data->step : "");
}

/// Says whether the request is done.
bool DoResponse(PayCenterRequest& task, WebResponse response) {
    if (!HTTPHelper::IsAnswered(response)) {
        LogFailure(task, HTTPHelper::ToRequestErrorString(response));
        return false;
    }
    // Set before either report, so that OnResult can already read it.
    task.answerStatus = response.Status;
    const bool carriesCard = !task.CardNumber().empty();
    if (HTTPHelper::IsSuccess(response)) {
        DebugLog::Log(Format("{0}【PayCenter Response {1}】 {2}{3}", DebugLog::Deposit, task.api, DebugLog::End,
                             Loggable(response.Body, carriesCard)));
        // The caller gets the whole body; only the log is cut down for a card.
        Report(task, response.Body);
    } else {
        // The failure's text is logged, and an error page may quote all of the card.
        if (carriesCard) response.Body.clear();
        ReportFailure(task, HTTPHelper::ToHTTPResponseErrorString(response));
    }
    // An HTTP error is an answer too, so it also ends the request.
    return true;
}

}  // namespace

// Without an instance the task is dropped, and neither of its callbacks runs.
void PayCenterHttpManager::Post(Task task) {
    if (Instance()) Instance()->_Post(std::move(task));
}

void PayCenterHttpManager::Get(Task task) {
    if (Instance()) Instance()->_Get(std::move(task));
}

std::optional<int64_t> PayCenterHttpManager::CentreNow() {
    if (!Instance() || !Instance()->_centreAhead) return std::nullopt;
    // The offset is the centre's time less the real time when it was heard. A date of 1,000,000
    // heard at real time 50 stores 999,950, so at real time 80 this gives 1,000,030, whatever the
    // device's calendar says.
    return static_cast<int64_t>(std::floor(*Instance()->_centreAhead + Time::Real()));
}

void PayCenterHttpManager::HearDate(const WebResponse& response) {
    if (!HTTPHelper::IsAnswered(response)) return;
    const std::optional<DateTime> date = DateTime::ParseHttp(response.Header("Date"));
    // A missing or unreadable date keeps the earlier estimate; a good one replaces it.
    if (date) _centreAhead = (*date - DateTime::UnixEpoch()).TotalSeconds() - Time::Real();
}

void PayCenterHttpManager::OnStart() { APIURL = FunctionDefine::Instance()->payCenterUrl + "/api/" + APIVersion; }

void PayCenterHttpManager::GetInBackground(Task task) {
    if (!Instance()) return;
    task->isGet = true;
    Instance()->_background.Start(Instance()->JobFor(std::move(task)));
}

void PayCenterHttpManager::_Post(Task task) {
    // Checked before a job exists, so a refused card request reports its failure through OnResult
    // and never reaches the runner. GETs through _Get pass here too.
    if (!task->CardNumber().empty() && !WebClient::IsPrivate(APIURL)) {
        return ReportFailure(*task, "Card data is sent only over HTTPS");
    }
    _runner.Start(JobFor(std::move(task)));
}

// The callbacks each hold the task, which keeps it alive until the job is gone. APIURL is read
// when the request is built, not when the job is made.
RequestRunner::Job PayCenterHttpManager::JobFor(Task task) {
    return {
        .Task = task,
        .Delay = task->delayRe,
        .Build = [this, task] { return task->ToWebRequest(APIURL); },
        .Respond =
            [this, task](const WebResponse& response) {
                // Comes first, so that a callback run by DoResponse that asks for CentreNow gets
                // the time from this very response.
                HearDate(response);
                return DoResponse(*task, response);
            },
        .GiveUp =
            [task] {
                if (task->OnNoAnswer) task->OnNoAnswer();
            },
    };
}

void PayCenterHttpManager::_Get(Task task) {
    task->isGet = true;
    _Post(std::move(task));
}

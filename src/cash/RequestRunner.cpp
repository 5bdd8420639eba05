#include "cash/RequestRunner.h"

#include "cash/WaittingUI.h"
#include "engine/net/WebClient.h"

namespace {

void ShowWaittingUI(const ApiRequest& task) {
    WaittingUI* indicator = WaittingUI::Instance();
    if (!indicator) return;
    if (task.waitParentEx) {
        indicator->Show(*task.waitParentEx, task.waitDesc);
    } else if (!task.waitName().empty()) {
        indicator->Show(task.waitName(), task.waitParent, task.waitDesc);
    }
}

void HideWaittingUI(const ApiRequest& task) {
    if (WaittingUI* indicator = WaittingUI::Instance()) {
        indicator->Hide(task.waitParentEx ? task.waitParentEx->Name : task.waitName());
    }
}

}  // namespace

void RequestRunner::Start(Job job) {
    if (!IsUniqued(*job.Task)) Routines::Start(*this, Request(std::move(job)));
}

bool RequestRunner::IsUniqued(const ApiRequest& task) { return !uniqueAPIs.insert(task.api).second; }

Routine RequestRunner::Request(Job job) {
    if (job.Delay > 0) co_await Wait::RealSeconds(job.Delay);
    --job.Task->repeat;
    WebClient::Instance().Send(job.Build(), [self = Handle(this), job](const WebResponse& response) {
        if (self) self->OnRequestFinished(job, response);
    });
    ShowWaittingUI(*job.Task);
}

void RequestRunner::OnRequestFinished(const Job& job, const WebResponse& response) {
    HideWaittingUI(*job.Task);
    uniqueAPIs.erase(job.Task->api);
    const bool done = job.Respond(response);
    if (done) return;
    if (job.Task->repeat >= 1) {
        Routines::Start(*this, DoRequest(job));
    } else if (job.GiveUp) {
        job.GiveUp();
    }
}

Routine RequestRunner::DoRequest(Job job) {
    ShowWaittingUI(*job.Task);
    uniqueAPIs.insert(job.Task->api);
    if (job.Task->repeatSpace > 0) co_await Wait::RealSeconds(job.Task->repeatSpace);
    Routines::Start(*this, Request(std::move(job)));
}

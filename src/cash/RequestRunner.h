#pragma once

#include <set>

#include "cash/ApiRequest.h"
#include "engine/scene/Routine.h"

/// Takes the requests of one server through their attempts, one at a time for each api, under the waiting indicator.
class RequestRunner : public Object {
public:
    struct Job {
        std::shared_ptr<ApiRequest> Task;
        /// Seconds before every attempt.
        float Delay;
        std::function<WebRequest()> Build;
        /// False asks for another attempt.
        std::function<bool(const WebResponse&)> Respond;
        /// When the last attempt got no answer either.
        std::function<void()> GiveUp;
    };

    /// Drops the job without a word when its api is in flight.
    void Start(Job job);
    /// Also between two attempts.
    bool IsBusy() const { return !uniqueAPIs.empty(); }
    bool IsInFlight(const std::string& api) const { return uniqueAPIs.contains(api); }

private:
    bool IsUniqued(const ApiRequest& task);
    Routine Request(Job job);
    void OnRequestFinished(const Job& job, const WebResponse& response);
    Routine DoRequest(Job job);

    std::set<std::string> uniqueAPIs;
};

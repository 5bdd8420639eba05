#pragma once

#include "cash/InstanceComponentBase.h"
#include "cash/RequestRunner.h"
#include "cash/paycenter/PayCenterRequest.h"

/// The client of the payment centre. Only an attempt without any answer is repeated.
class PayCenterHttpManager final : public InstanceComponentBase<PayCenterHttpManager> {
public:
    using Task = std::shared_ptr<NetWorkPayC::PayCenterRequest>;

    static constexpr const char* APIVersion = "v1";

    // Nothing at all happens without a manager, or while the request's api is in flight.
    static void Post(Task task);
    static void Get(Task task);
    /// Sent beside the others, without the waiting indicator, and never in their way.
    static void GetInBackground(Task task);
    /// Requests in the background don't count.
    static bool IsBusy() { return Instance() && Instance()->_runner.IsBusy(); }
    static bool IsInFlight(const std::string& api) { return Instance() && Instance()->_runner.IsInFlight(api); }
    /// The payment centre's time, in seconds since 1970, from the Date of its last reply and the time that has passed
    /// since by a clock that the player can't move. Nothing until a reply has given it.
    static std::optional<int64_t> CentreNow();

private:
    void OnStart() override;

    void _Post(Task task);
    void _Get(Task task);
    RequestRunner::Job JobFor(Task task);
    void HearDate(const WebResponse& response);

    std::string APIURL;
    RequestRunner _runner;
    RequestRunner _background;
    /// The centre's time less the engine's real time.
    std::optional<double> _centreAhead;
};

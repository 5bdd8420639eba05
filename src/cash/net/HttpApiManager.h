#pragma once

#include "cash/InstanceComponentBase.h"
#include "cash/RequestRunner.h"
#include "cash/net/HttpRequest.h"

/// The client of the cash API.
class HttpApiManager final : public InstanceComponentBase<HttpApiManager> {
public:
    using Task = std::shared_ptr<NetWork::HttpRequest>;

    // Nothing at all happens without a manager, or while the request's api is in flight.
    static void Post(Task task);
    static void Get(Task task);
    static bool IsBusy() { return Instance() && Instance()->_runner.IsBusy(); }

    static void _SendClientLogError(std::string_view info, bool ta);

private:
    void _Awake() override;
    void OnStart() override;

    void _Post(Task task);
    void _Get(Task task);
    WebRequest Build(NetWork::HttpRequest& task) const;
    void SetDefHeaders(WebRequest& request) const;

    std::string GSAPIURL;
    std::vector<WebHeader> _headers;
    RequestRunner _runner;
};

#include "cash/net/ResponseParser.h"

#include "cash/net/Response.h"
#include "engine/core/Services.h"
#include "engine/text/Format.h"

namespace NetWork {
namespace {

std::unique_ptr<Response> Unreadable(const std::string& api, const std::string& why) {
    return std::make_unique<Response>(
        Response::Failure(HttpRespCode::SerializeFail, Format("[{0}]: error={1}", api, why)));
}

}  // namespace

std::map<std::string, CallbackDef::OnCallBackResp2>& ResponseParser::responseParsers() {
    return Services::Get<ResponseParser>()._parsers;
}

std::unique_ptr<Response> ResponseParser::ToObject(const std::string& api, const std::string& json) {
    const auto parser = responseParsers().find(api);
    return parser == responseParsers().end() ? Unreadable(api, "未注册解析器") : parser->second(api, json);
}

std::unique_ptr<Response> ResponseParser::ToObjectEx(const std::string& api, const std::string& json) try {
    return ToObject(api, json);
} catch (const std::exception& error) {
    return Unreadable(api, Format("{0}, json={1}", error.what(), json));
}

}  // namespace NetWork

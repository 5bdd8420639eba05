/*
 * Builds a web request from one list of parameters, as a query string, a form or a JSON body. Each
 * way stamps the time first and signs the sorted list, and the two posting ways also drop blank
 * parameters before that. Subclasses supply the signature, the JSON types and any attachments. The
 * steps edit Params in place, so building a request again starts from the list as the last build
 * left it.
 */
#include "cash/ApiRequest.h"

#include <algorithm>

#include "cash/util/DebugLog.h"
#include "cash/util/HelperFuncs.h"
#include "cash/util/LocalZone.h"
#include "cash/util/ServerTimeTool.h"
#include "engine/crypto/Crypto.h"
#include "engine/json/Json.h"
#include "engine/text/Unicode.h"
#include "engine/text/Url.h"

namespace {

constexpr const char* kFormLogPrefix = "HttpRequest WWWForm";

// The overloads for null and for double win over the generic one, which is left with booleans,
// integers and texts.
struct ValueText {
    std::string operator()(std::monostate) const { return ""; }
    // A price comes widened from single precision: 4.99 as 4.989999771118164.
    std::string operator()(double dollars) const { return HelperFuncs::AutoDoubleCash45(dollars); }
    std::string operator()(const auto& value) const { return ToText(value); }
};

}  // namespace

std::string ApiRequest::Param::Text() const { return std::visit(ValueText(), Value); }

std::string ApiRequest::Timezone() { return LocalZone::OffsetText(); }

std::string ApiRequest::Hash(std::string_view text) { return Unicode::ToUpper(Crypto::Sha1Hex(text)); }

WebRequest ApiRequest::ToWebRequest(const std::string& root) {
    WebRequest request{.Url = root + "/" + api, .Timeout = static_cast<float>(timeout)};
    if (isGet) {
        request.Url += "?" + GenGetParams();
    } else if (useRawData) {
        request.Headers.push_back({"Content-Type", "application/json"});
        request.Body = GenPostByteData();
    } else {
        SetHttpKitFields(request);
    }
    return request;
}

std::string ApiRequest::GenGetParams() {
    AutoTimestampParam();
    // Signing also sorts the list, so it has to come before the loop for the query to follow the
    // signed order.
    std::string query = Format("{0}={1}", SignatureName, Sign());
    for (const Param& param : Params) query += Format("&{0}={1}", Url::Escape(param.Key), Url::Escape(param.Text()));
    return query;
}

void ApiRequest::SetHttpKitFields(WebRequest& request) {
    AutoTimestampParam();
    DropBlankParams(kFormLogPrefix);
    for (const Param& param : Params) request.Form.push_back({param.Key, param.Text()});
    AddAttachments(request.Form);
    // Signed last: on a first build the fields above keep the order of adding, while the signature
    // covers the sorted list. Attachments are not in Params, so they do not take part in the
    // sorting.
    request.Form.push_back({SignatureName, Sign()});
}

std::vector<WebFormField> ApiRequest::GenWWWForm() {
    std::erase_if(Params, [this](const Param& param) {
        // The values leave Params itself, before the signature is made, so that it covers only
        // what the form carries. A null passes this test and is dropped later by DropBlankParams.
        const bool wrongType = std::holds_alternative<bool>(param.Value) || std::holds_alternative<double>(param.Value);
        if (wrongType) DebugLog::LogError(Format("{0} Field key={1}", _logPrefixes.WrongType, param.Key));
        return wrongType;
    });
    WebRequest request;
    SetHttpKitFields(request);
    return request.Form;
}

std::string ApiRequest::GenPostJsonData() {
    AutoTimestampParam();
    DropBlankParams(_logPrefixes.Json);
    JsonObject body;
    for (const Param& param : Params) AddToJson(body, param);
    return ToJson(body.Set(SignatureName, Sign()));
}

// Gives the first match, or null. The pointer goes into the vector, so adding or erasing a
// parameter may invalidate it.
ApiRequest::Param* ApiRequest::FindParam(std::string_view key) {
    const auto param = std::ranges::find(Params, key, &Param::Key);
    return param == Params.end() ? nullptr : &*param;
}

void ApiRequest::AutoTimestampParam() {
    const int64_t now = ServerTimeTool::ServerTimeSpanSecondsInt32();
    Param* stamp = FindParam(kTimestampName);
    if (!stamp) {
        AddParam(kTimestampName, now);
    } else if (RefreshesTimestamp()) {
        // An existing stamp is replaced only where the subclass refreshes it; otherwise a repeated
        // build sends the first time again.
        stamp->Value = now;
    }
}

// What is not sent must not be signed either, so it leaves the list.
void ApiRequest::DropBlankParams(const char* logPrefix) {
    std::erase_if(Params, [&](const Param& param) {
        if (!param.Key.empty() && !std::holds_alternative<std::monostate>(param.Value)) return false;
        DebugLog::LogError(
            Format("{0} 错误 api={1} error:{2}=null", logPrefix, api, param.Key.empty() ? "Key" : "Value"));
        return true;
    });
}

const std::string& ApiRequest::Sign() {
    // Stable, so that parameters with the same key keep their order and are signed the same way
    // each time.
    std::ranges::stable_sort(Params, {}, &Param::Key);
    return GenSignature();
}

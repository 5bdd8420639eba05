#include "cash/net/HttpRequest.h"

#include "cash/FunctionDefine.h"
#include "cash/net/HttpApiManager.h"
#include "cash/util/DebugLog.h"
#include "cash/util/ServerTimeTool.h"
#include "engine/crypto/Crypto.h"
#include "engine/host/Host.h"
#include "engine/json/Json.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "engine/text/Unicode.h"

namespace NetWork {
namespace {

constexpr const char* kFileName = "file";

std::string SignWithAuthKey(const std::string& text) {
    return Crypto::Sha1Hex(text + FunctionDefine::Instance()->authKey);
}

}  // namespace

HttpRequest::HttpRequest(std::string path, delegate_OnResult onResult)
    : ApiRequest({.Json = "HttpRequest GenPostData", .WrongType = "Wrong WWWForm"}), OnResult(std::move(onResult)) {
    api = std::move(path);
    repeatSpace = 1;
    timeout = defTimeOut;
    failDesc = "fail";
}

void HttpRequest::Post() { HttpApiManager::Post(std::static_pointer_cast<HttpRequest>(shared_from_this())); }

void HttpRequest::Get() { HttpApiManager::Get(std::static_pointer_cast<HttpRequest>(shared_from_this())); }

void HttpRequest::UseGZipCompress() {
    zip = true;
    AddParam("gz_compress", 1);
}

void HttpRequest::UseEncrypt() {
    isEncrypt = true;
    useRawData = true;
}

void HttpRequest::SetNotUpdateTimestamp(int timestamp) {
    updateTimestamp = false;
    AddParam(kTimestampName, timestamp);
}

void HttpRequest::AddLoginParams(std::string distinct_id) {
    AddParam("timezone", crackTimezone());
    AddParam("language", Unicode::EnglishLanguageName(Host::Instance().Device().Language));
    AddParam("distinct_id", std::move(distinct_id));
}

int64_t HttpRequest::GetParamTimeStamp() {
    const Param* stamp = FindParam(kTimestampName);
    return Strings::Parse<int64_t>(stamp ? stamp->Text() : "").value_or(ServerTimeTool::ServerTimeSpanSecondsInt32());
}

const std::string& HttpRequest::GenSignature() {
    std::vector<std::string> pairs;
    for (const Param& param : Params) {
        // The server signs a file only when it sorts first, and a picture's address as it stands in a query.
        if (param.Key == kFileName && !pairs.empty()) continue;
        const bool escaped = isGet && Strings::Contains(param.Key, "picture");
        pairs.push_back(param.Key + "=" + (escaped ? Strings::ReplaceAll(param.Text(), "&", "%26") : param.Text()));
    }
    signatured = SignWithAuthKey(Strings::Join(pairs, "&"));
    if (needLog >= 1) DebugLog::Log(Format("{0}【Request {1}】{2}", DebugLog::HttpRequest, api, DebugLog::End));
    return signatured;
}

const std::string& HttpRequest::GenEncryptSignature(const std::string& encrypted, int64_t timestamp) {
    encryptSignatured = SignWithAuthKey(Format("encrypted={0}&timestamp={1}", encrypted, timestamp));
    if (needLog >= 1) DebugLog::Log(Format("{0}【Request {1}】EncryptSignature", DebugLog::HttpRequest, api));
    return encryptSignatured;
}

void HttpRequest::AddToJson(JsonObject& body, const Param& param) const { body.Set(param.Key, param.Text()); }

void HttpRequest::AddAttachments(std::vector<WebFormField>& form) const {
    if (fileData) form.push_back({.Name = kFileName, .Value = *fileData, .IsBinary = true});
}

}  // namespace NetWork

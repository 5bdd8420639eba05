#pragma once

#include "cash/ApiRequest.h"

namespace NetWork {

/// A request to the cash API, signed with SHA-1.
class HttpRequest : public ApiRequest {
public:
    using delegate_OnResult = CallbackDef::OnCallBackParamResp;

    static constexpr int defTimeOut = 15;
    static constexpr int userLoginTimeOut = 30;

    delegate_OnResult OnResult;
    /// Seconds before every attempt.
    float delayReq = 0;
    /// Reports a failure only when no attempt is left.
    bool CallOnceWhenError = false;
    /// From 1 on, the request and its reply are logged.
    int needLog = 2;
    /// Without it the request is neither sent nor tried again.
    bool doWithNoToken = true;
    bool updateTimestamp = false;
    /// The reply may come compressed.
    bool zip = false;
    bool isEncrypt = false;
    std::optional<std::string> fileData;
    int64_t UserId = 0;

    // The signatures last sent. The texts that they were made from hold the key, and are not kept.
    std::string signatured;
    std::string encryptSignatured;

    HttpRequest(std::string path, delegate_OnResult onResult);

    static std::string TimezoneOld() { return Timezone(); }
    static std::string crackTimezone() { return Timezone(); }

    void Post();
    void Get();

    void UseGZipCompress();
    void UseEncrypt();
    void AddFile(std::string data) { fileData = std::move(data); }
    void SetNotUpdateTimestamp(int timestamp);
    void AddLoginParams(std::string distinct_id);

    int64_t GetParamTimeStamp();
    const std::string& GenEncryptSignature(const std::string& encrypted, int64_t timestamp);

private:
    const std::string& GenSignature() override;
    bool RefreshesTimestamp() const override { return updateTimestamp; }
    void AddToJson(JsonObject& body, const Param& param) const override;
    void AddAttachments(std::vector<WebFormField>& form) const override;
};

}  // namespace NetWork

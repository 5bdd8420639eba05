#pragma once

#include "cash/ApiRequest.h"

namespace NetWorkPayC {

/// A request to the payment centre, signed with MD5. Every attempt has the same nonce and a fresh timestamp.
class PayCenterRequest : public ApiRequest {
public:
    /// Receives the reply's text. It is never called for a request that no attempt got an answer to.
    using delegate_OnResult = CallbackDef::OnCallBack1String;

    static constexpr std::string_view nonceChars = "abcdefghijklmnopqrstuvwxyz0123456789";
    static constexpr int defTimeOut = 30;
    static constexpr const char* kCardNumberName = "card_number";

    delegate_OnResult OnResult;
    /// Called instead when no attempt got an answer.
    std::function<void()> OnNoAnswer;
    /// Seconds before every attempt.
    float delayRe = 0;
    /// The one last sent.
    std::string signature;
    /// The HTTP status of the answer that reached `OnResult`; 0 for a refusal that the client made itself.
    int answerStatus = 0;

    PayCenterRequest(std::string path, delegate_OnResult onResult);

    static std::string CreateNoncestr();
    // MD5 in lower-case and in upper-case hexadecimal.
    static std::string GetMD5x2(std::string_view text);
    static std::string GetMD5X2(std::string_view text);

    void SetWaitName(std::string_view name) override;
    void Post();
    void Get();

    /// Empty unless the request carries a card.
    std::string CardNumber();
    WebRequest ToWebRequest(const std::string& root) override;

private:
    const std::string& GenSignature() override;
    bool RefreshesTimestamp() const override { return true; }
    void AddToJson(JsonObject& body, const Param& param) const override;
};

}  // namespace NetWorkPayC

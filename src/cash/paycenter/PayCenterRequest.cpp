/*
 * Gathers the parameters of a payment-centre request, signs them and shapes them for sending. The
 * constructor puts in the shared parameters first, so those of a derived request follow them. Post
 * and Get only hand the request to PayCenterHttpManager. Signature and JSON body are both made
 * from Params, so a parameter has to be added before the request is sent.
 */
#include "cash/paycenter/PayCenterRequest.h"

#include "cash/FunctionDefine.h"
#include "cash/paycenter/PayCenterHttpManager.h"
#include "cash/util/HelperFuncs.h"
#include "cash/util/RandomCenter.h"
#include "engine/crypto/Crypto.h"
#include "engine/json/Json.h"
#include "engine/text/Unicode.h"

namespace NetWorkPayC {

PayCenterRequest::PayCenterRequest(std::string path, delegate_OnResult onResult)
    : ApiRequest({.Json = "PayCenterRequest GenPostData", .WrongType = "PayCenterRequest Wrong WWWForm"}),
      OnResult(std::move(onResult)) {
    api = std::move(path);
    timeout = defTimeOut;
    failDesc = "Fail";
    // Drawn once for the object's life, not once for each attempt.
    AddParam("nonce", CreateNoncestr());
    AddParam("app_key", FunctionDefine::Instance()->payCenterAppKey);
    AddParam("app_user_id", HelperFuncs::GetUserId());
}

std::string PayCenterRequest::CreateNoncestr() {
    constexpr int kNonceLength = 16;
    return RandomCenter::Instance().GetText(nonceChars, kNonceLength);
}

std::string PayCenterRequest::GetMD5x2(std::string_view text) { return Crypto::Md5Hex(text); }

std::string PayCenterRequest::GetMD5X2(std::string_view text) { return Unicode::ToUpper(GetMD5x2(text)); }

void PayCenterRequest::SetWaitName(std::string_view name) { ApiRequest::SetWaitName("PayC_" + std::string(name)); }

void PayCenterRequest::Post() {
    // shared_from_this needs a std::shared_ptr that already owns the request, so neither a stack
    // object nor the constructor can call this.
    PayCenterHttpManager::Post(std::static_pointer_cast<PayCenterRequest>(shared_from_this()));
}

void PayCenterRequest::Get() {
    PayCenterHttpManager::Get(std::static_pointer_cast<PayCenterRequest>(shared_from_this()));
}

std::string PayCenterRequest::CardNumber() {
    const Param* number = FindParam(kCardNumberName);
    return number ? number->Text() : "";
}

WebRequest PayCenterRequest::ToWebRequest(const std::string& root) {
    WebRequest request = ApiRequest::ToWebRequest(root);
    // With a card number aboard, a redirect is not followed, so the card isn't carried on to
    // another address.
    request.FollowRedirects = CardNumber().empty();
    return request;
}

const std::string& PayCenterRequest::GenSignature() {
    std::string text;
    for (const Param& param : Params) {
        // Key "a" with text "b" gives "YQ==Yg==&". Base64 has no "&", so the mark can't come from
        // a value.
        text += HelperFuncs::StringToBase64String(param.Key) + HelperFuncs::StringToBase64String(param.Text()) + "&";
    }
    signature = GetMD5x2(text + FunctionDefine::Instance()->payCenterAppSecret);
    return signature;
}

void PayCenterRequest::AddToJson(JsonObject& body, const Param& param) const {
    // Texts are handled first and never parsed: the text "007" stays a text.
    if (std::holds_alternative<std::string>(param.Value)) {
        body.Set(param.Key, param.Text());
    } else if (const bool* flag = std::get_if<bool>(&param.Value)) {
        body.Set(param.Key, *flag);
    } else {
        // A number is sent with just the digits that were signed.
        body.Set(param.Key, JsonValue::Parse(param.Text()));
    }
}

}  // namespace NetWorkPayC

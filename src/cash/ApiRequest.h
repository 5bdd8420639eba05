#pragma once

#include <variant>

#include "cash/CallbackDef.h"
#include "engine/core/Handle.h"
#include "engine/net/WebRequest.h"

struct JsonObject;

/// What the requests of the payment centre and of the cash API share: signed parameters, attempts and an indicator.
/// Make one with std::make_shared; once sent, it is kept until its reply has been handled.
class ApiRequest : public std::enable_shared_from_this<ApiRequest> {
public:
    /// A floating-point value is a sum in dollars.
    using Value = std::variant<std::monostate, bool, int64_t, double, std::string>;

    struct Param {
        std::string Key;
        ApiRequest::Value Value;

        /// As it is sent and signed.
        std::string Text() const;
    };

    static constexpr const char* SignatureName = "signature";

    /// The path below the server's root.
    std::string api;
    bool isGet = false;
    /// Posts JSON in place of a form.
    bool useRawData = false;
    /// The attempts that are left.
    int repeat = 1;
    /// Seconds between a failed attempt and the next.
    float repeatSpace = 0;
    /// Seconds for one attempt.
    int timeout = 0;
    /// In the order of adding, until the first signature sorts them.
    std::vector<Param> Params;

    /// The waiting indicator shows on `waitParentEx` if that is set, and otherwise by name under `waitParent`.
    Handle<Node> waitParent;
    Handle<Node> waitParentEx;
    std::string waitDesc;

    // Carried for the caller; neither client reads them.
    std::string postContentType;
    int failType = 0;
    std::string failDesc;
    CallbackDef::OnCallBackParams0 OnFailedOK;
    bool needToken = true;
    bool isUnique = true;

    virtual ~ApiRequest() = default;

    static std::string Timezone();
    static std::string Authorization() { return ""; }
    /// SHA-1 in upper-case hexadecimal.
    static std::string Hash(std::string_view text);

    const std::string& waitName() const { return _waitName; }
    virtual void SetWaitName(std::string_view name) { _waitName = name; }

    void AddParam(std::string key, Value value) { Params.push_back({std::move(key), std::move(value)}); }

    // Each of these stamps and signs the parameters afresh.
    virtual WebRequest ToWebRequest(const std::string& root);
    std::string GenGetParams();
    void SetHttpKitFields(WebRequest& request);
    /// As `SetHttpKitFields`, but with integers and texts only.
    std::vector<WebFormField> GenWWWForm();
    std::string GenPostJsonData();
    std::string GenPostByteData() { return GenPostJsonData(); }

protected:
    static constexpr const char* kTimestampName = "timestamp";

    /// How a server's log lines about unusable parameters begin.
    struct LogPrefixes {
        const char* Json;
        const char* WrongType;
    };

    explicit ApiRequest(LogPrefixes logPrefixes) : _logPrefixes(logPrefixes) {}

    /// Signs the sorted parameters and gives the signature to send.
    virtual const std::string& GenSignature() = 0;
    virtual bool RefreshesTimestamp() const = 0;
    virtual void AddToJson(JsonObject& body, const Param& param) const = 0;
    virtual void AddAttachments(std::vector<WebFormField>&) const {}

    Param* FindParam(std::string_view key);

private:
    void AutoTimestampParam();
    void DropBlankParams(const char* logPrefix);
    const std::string& Sign();

    LogPrefixes _logPrefixes;
    std::string _waitName;
};

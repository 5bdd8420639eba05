/*
 * Deciphers the page scripts of a credit-card launch one by one, so that a bad one costs only
 * itself.
 */
#include "cash/paycenter/Responses.h"

#include "cash/AESTool.h"
#include "cash/FunctionDefine.h"
#include "cash/util/DebugLog.h"
#include "engine/text/Format.h"

namespace NetWorkPayC {

std::vector<NetWork::JavaScript> LaunchCreditCardResponse::Data::HelperToJavaScript() const {
    std::vector<NetWork::JavaScript> scripts;
    for (const Helper& helper : helpers) {
        const auto parts = Strings::Split(helper.content, "#");
        // Exactly one "#" is needed: "a#b" gives two parts, while "a" and "a#b#c" are skipped
        // without a log line.
        if (helper.sub_string.empty() || parts.size() != 2) continue;

        const AESTool tool{FunctionDefine::Instance()->payCenterAppSecret, parts[0], Crypto::CipherMode::Cbc,
                           Crypto::Padding::Pkcs7};
        try {
            scripts.push_back({helper.sub_string, tool.Decipher(parts[1])});
        } catch (const CryptoError& error) {
            DebugLog::LogError(Format("Cannot decipher the page script for {0}: {1}", helper.sub_string, error.what()));
        }
    }
    // May be shorter than `helpers`, so the two can't be matched by index.
    return scripts;
}

}  // namespace NetWorkPayC

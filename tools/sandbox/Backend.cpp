/*
 * Answers signed commands that arrive on one POST route. FindFault checks the envelope and its
 * hash before Command looks at the command's name, so the branches there can rely on well-formed
 * fields. Results go out signed, while refusals carry an error text and an empty hash. The device
 * ids are the only state kept between requests.
 */
#include "sandbox/Backend.h"

#include <nlohmann/json.hpp>

#include "sandbox/Cryptography.h"

namespace Sandbox {
namespace {

using Json = nlohmann::ordered_json;

// With exceptions off, malformed text gives a discarded value, for which is_object() is false: one
// test covers both cases.
Json ParseOrDiscard(const std::string& text) { return Json::parse(text, nullptr, false); }

// Takes any JSON value, since contains() is false for whatever is not an object. A missing key, a
// value of another type and an empty string all come out empty.
std::string TextAt(const Json& object, const char* key) {
    return object.contains(key) && object[key].is_string() ? object[key].get<std::string>() : "";
}

Reply Refusal(const std::string& reason) {
    return {.Body = Json{{"data", ""}, {"hash", ""}, {"error", "Error: " + reason}}.dump()};
}

Reply Result(const Json& response) {
    return Backend::Signed(Json{{"response", response}, {"channel", 0}, {"config", nullptr}}.dump());
}

}  // namespace

Backend::Backend(Server& server) {
    server.Route("POST", kPath, [this](const Request& request) { return Command(request); });
}

Reply Backend::Signed(const std::string& data) {
    return {.Body = Json{{"data", data}, {"hash", Sha256(data + kSigningConstant)}, {"error", ""}}.dump()};
}

std::string Backend::FindFault(const Request& request) {
    const auto type = request.Headers.find("Content-Type");
    const Json envelope = ParseOrDiscard(request.Body);
    if (type == request.Headers.end() || type->second != "application/json" || !envelope.is_object()) return "Not JSON";

    for (const char* key : {"clientTime", "cmd", "cmdData", "gameId", "platform", "hash"}) {
        if (TextAt(envelope, key).empty()) return std::string("No ") + key;
    }
    if (!TextAt(envelope, "clientTime").ends_with('Z')) return "clientTime is not UTC";
    if (!envelope.contains("account") || TextAt(envelope["account"], "deviceUid").empty()) return "No account";
    if (!ParseOrDiscard(TextAt(envelope, "cmdData")).is_object()) return "cmdData is not an object";
    if (TextAt(envelope, "gameId") != kGameId) return "Unknown game";

    const std::string signedText = TextAt(envelope, "cmd") + TextAt(envelope, "cmdData") + TextAt(envelope, "platform");
    return TextAt(envelope, "hash") == Sha256(signedText + kSigningConstant) ? "" : "Wrong hash";
}

Reply Backend::Command(const Request& request) {
    if (const std::string fault = FindFault(request); !fault.empty()) return Refusal(fault);
    const Json envelope = Json::parse(request.Body);
    const std::string command = envelope["cmd"];

    if (command == "Initialize") {
        // The size is read before the insertion, so the first device gets 1 and the second 2;
        // try_emplace leaves the id of a known device as it is.
        const int64_t id = _userIds.try_emplace(envelope["account"]["deviceUid"], _userIds.size() + 1).first->second;
        return Result({{"account", {{"userId", id}, {"deviceId", id}, {"playerSaveId", id}}}});
    }
    if (command == "Sync") {
        Json save = Json::parse(TextAt(envelope, "cmdData"));
        // Indexing adds a null for a missing stamp, so that case is refused here too.
        if (!save["stamp"].is_number_integer()) return Refusal("No stamp");
        save["stamp"] = save["stamp"].get<uint64_t>() + 1;
        return Result(save);
    }
    // There is no store behind the sandbox, so no receipt can be real.
    if (command == "InAppValidation") return Result({{"purchaseIsValid", false}});
    return Refusal("Unknown command");
}

}  // namespace Sandbox

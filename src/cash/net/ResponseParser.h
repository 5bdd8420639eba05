#pragma once

#include <map>

#include "cash/CallbackDef.h"

namespace NetWork {

/// Turns a reply's text into the record of its api. The game registers no parser, so every reply fails here.
class ResponseParser {
public:
    static std::map<std::string, CallbackDef::OnCallBackResp2>& responseParsers();

    /// Passes on what a parser throws.
    static std::unique_ptr<Response> ToObject(const std::string& api, const std::string& json);
    static std::unique_ptr<Response> ToObjectEx(const std::string& api, const std::string& json);

private:
    std::map<std::string, CallbackDef::OnCallBackResp2> _parsers;
};

}  // namespace NetWork

#pragma once

#include <functional>
#include <map>
#include <string>

namespace Sandbox {

/// A request as it arrived, with its query and form already decoded.
struct Request {
    std::string Method;
    std::string Path;
    std::map<std::string, std::string> Headers;
    std::map<std::string, std::string> Fields;
    std::map<std::string, std::string> Files;
    std::string Body;
    /// A fault that a test scripted was served in place of the service's answer.
    bool Faulted = false;

    /// Empty when the request has no such field.
    std::string Field(const std::string& key) const {
        const auto found = Fields.find(key);
        return found == Fields.end() ? std::string() : found->second;
    }
};

/// What a service answers.
struct Reply {
    int Status = 200;
    std::string Body;
    std::string ContentType = "application/json";
    std::string Location;
    std::map<std::string, std::string> Headers;

    static Reply Html(std::string page) { return {200, std::move(page), "text/html; charset=utf-8"}; }
    static Reply NotFound() { return {404, "Not found", "text/plain"}; }
    static Reply Redirect(int status, std::string location) { return {status, "", "text/plain", std::move(location)}; }
};

using Handler = std::function<Reply(const Request&)>;

}  // namespace Sandbox

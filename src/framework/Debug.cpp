/*
 * Passes log lines to `Logger` if the gate is open, after adding the name of the node concerned.
 * The gate is a shared service, so one call to `SetEnableDebug` governs all four kinds of line.
 */
#include "framework/Debug.h"

#include <stdexcept>

#include "engine/core/Logger.h"
#include "engine/scene/Node.h"

namespace {

struct Gate {
    bool Open = true;
};

std::string WithContext(std::string_view message, const Node* context) {
    return std::string(message) + (context ? " [" + context->Name + "]" : "");
}

}  // namespace

bool Debug::EnableDebug() {
    // With no `Gate` stored, logging counts as on.
    const Gate* gate = Services::Find<Gate>();
    return !gate || gate->Open;
}

void Debug::SetEnableDebug(bool enable) { Services::Get<Gate>().Open = enable; }

void Debug::Log(std::string_view message, const Node* context) {
    if (EnableDebug()) Logger::Info(WithContext(message, context));
}

void Debug::LogWarning(std::string_view message, const Node* context) {
    if (EnableDebug()) Logger::Warning(WithContext(message, context));
}

void Debug::LogError(std::string_view message, const Node* context) {
    if (EnableDebug()) Logger::Error(WithContext(message, context));
}

void Debug::LogException(const std::exception& error, const Node* context) {
    // A new error is built, as the text of the caught one can't be extended: "disk full" on a node
    // "Shop" becomes "disk full [Shop]".
    if (EnableDebug()) Logger::Exception(std::runtime_error(WithContext(error.what(), context)));
}

/*
 * Keeps the list of live services for the one running application and ends them from the newest to
 * the oldest.
 */
#include "engine/core/Services.h"

#include <stdexcept>
#include <string>

Services::Services() {
    if (_current) throw std::logic_error("Only one application can run at a time");
    _current = this;
}

Services::~Services() {
    // A destructor may still use, or even make, another service.
    while (!_entries.empty()) {
        Entry entry = std::move(_entries.back());
        _entries.pop_back();
        // The slot is cleared only after this, so code that the service's destructor calls still
        // finds the service instead of making a second one.
        entry.Service.reset();
        entry.Forget();
    }
    _current = nullptr;
}

void Services::Adopt(std::shared_ptr<void> service, void (*forget)()) {
    if (!_current) throw std::logic_error("A service was used with no application running");
    _current->_entries.push_back({std::move(service), forget});
}

void Services::ThrowMissing(const char* type) { throw std::logic_error(std::string("Service not installed: ") + type); }

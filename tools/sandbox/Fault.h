#pragma once

#include "sandbox/Exchange.h"

namespace Sandbox {

/// Something that goes wrong with one request.
struct Fault {
    enum class Kind {
        Answer,  // the service never sees the request, and `Substitute` is sent
        CutOff,  // the service handles the request, but the connection breaks inside the reply
        Hold,    // the service handles the request, but the reply waits for `Server::Release`
    };

    Kind Type = Kind::Answer;
    Reply Substitute;

    static Fault Answer(Reply reply) { return {Kind::Answer, std::move(reply)}; }
    static Fault Answer(int status, std::string body) { return Answer({status, std::move(body)}); }
    static Fault CutOff() { return {Kind::CutOff}; }
    static Fault Hold() { return {Kind::Hold}; }
};

}  // namespace Sandbox

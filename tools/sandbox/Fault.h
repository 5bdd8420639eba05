#pragma once

#include "sandbox/Exchange.h"

namespace Sandbox {

/// Something that goes wrong with one request.
struct Fault {
    enum class Kind {
        Answer,  // the service never sees the request, and `Substitute` is sent
        CutOff,  // the service handles the request, but the connection breaks inside the reply
        Hold,    // the service handles the request, but the reply waits for `Server::Release`
        Slow,    // the service handles the request, and the reply comes `Seconds` later
        Echo,    // the reply quotes every field of the request: the service's own reply with status 200, else a
                 // refusal with the status of `Substitute`
    };

    Kind Type = Kind::Answer;
    Reply Substitute;
    double Seconds = 0;

    static Fault Answer(Reply reply) { return {Kind::Answer, std::move(reply)}; }
    static Fault Answer(int status, std::string body) { return Answer({status, std::move(body)}); }
    static Fault CutOff() { return {Kind::CutOff}; }
    static Fault Hold() { return {Kind::Hold}; }
    static Fault Slow(double seconds) { return {Kind::Slow, {}, seconds}; }
    static Fault Echo(int status = 200) { return {Kind::Echo, {.Status = status}}; }
};

}  // namespace Sandbox

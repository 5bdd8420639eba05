/*
 * Finds a reply's header by a linear search in which the first of several equal names wins;
 * comparing the sizes first keeps `strncasecmp` within both names.
 */
#include "engine/net/WebRequest.h"

#include <strings.h>

std::string_view WebResponse::Header(std::string_view name) const {
    for (const WebHeader& header : Headers) {
        if (header.Name.size() == name.size() && strncasecmp(header.Name.data(), name.data(), name.size()) == 0) {
            return header.Value;
        }
    }
    return "";
}

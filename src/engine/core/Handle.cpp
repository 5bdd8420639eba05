/*
 * Builds the exception out of line, which spares the Handle template the string work.
 */
#include "engine/core/Handle.h"

#include <stdexcept>
#include <string>

void ThrowNullHandle(const char* type) { throw std::logic_error(std::string("Null or destroyed reference: ") + type); }

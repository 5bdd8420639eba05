/*
 * Points the shared web client at the folder on construction and clears that setting on
 * destruction.
 */
#include "engine/ScopedAuthorities.h"

#include "engine/net/WebClient.h"

ScopedAuthorities::ScopedAuthorities(std::string folder) { WebClient::Instance().SetAuthorities(std::move(folder)); }

ScopedAuthorities::~ScopedAuthorities() { WebClient::Instance().SetAuthorities({}); }

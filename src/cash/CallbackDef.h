/*
 * Names the function types that the payment layer passes around as callbacks, from one without
 * arguments to two that turn a reply's text into a Response owned by the receiver. The classes
 * they mention are only declared ahead, which spares an includer their full headers.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

class Node;

namespace NetWork {
struct Commodity;
struct Response;
}  // namespace NetWork

/// The payment layer's callback types.
namespace CallbackDef {

using OnCallBackParams0 = std::function<void()>;
using OnCallBackParams1 = std::function<void(int status)>;
using OnCallBackParams1_F = std::function<void(float status)>;
using OnCallBackParams2 = std::function<void(Node&)>;
using OnCallBack1String = std::function<void(const std::string&)>;
using OnCallBackParams1_Commodity = std::function<void(const NetWork::Commodity&)>;
using OnCallBackResp = std::function<std::unique_ptr<NetWork::Response>(const std::string& text)>;
using OnCallBackResp2 =
    std::function<std::unique_ptr<NetWork::Response>(const std::string& api, const std::string& text)>;
using OnCallBackParamResp = std::function<void(const NetWork::Response&)>;

}  // namespace CallbackDef

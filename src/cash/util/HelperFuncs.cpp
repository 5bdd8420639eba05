/*
 * Makes ids, file addresses and encoded texts for the payment layer. The functions keep no state
 * of their own and ask FunctionDefine, RandomCenter, Host and Resources for what they need.
 * ZipCompress deflates before it encodes in Base64, and ZipDecompress undoes the two steps in
 * reverse order.
 */
#include "cash/util/HelperFuncs.h"

#include "cash/FunctionDefine.h"
#include "cash/util/DebugLog.h"
#include "cash/util/RandomCenter.h"
#include "engine/compression/Compression.h"
#include "engine/core/Resources.h"
#include "engine/crypto/Crypto.h"
#include "engine/host/Host.h"
#include "engine/text/Format.h"
#include "engine/time/DateTime.h"

namespace HelperFuncs {

int GetUserId() { return FunctionDefine::Instance()->userId; }

std::string GenerateOrderId(int userId) {
    const DateTime today = DateTime::Today();
    // Two orders of one user in the same millisecond differ only here, so a clash is unlikely but
    // not ruled out.
    const int sixDigits = RandomCenter::Instance().GetIntRange(100'000, 999'999);
    return Format("{0}-{1}-{2}-{3}-{4}-{5}", today.Year(), today.Month(), today.Day(), GetTimeStamp(), sixDigits,
                  userId);
}

std::string CreateRandomIds(int count) { return RandomCenter::Instance().GetText(DistinctIdTable, count); }

void ShowNotification(std::string_view str) { DebugLog::Yellow(Format("ShowNotification = {0}", str)); }

std::string GetFileStreamingAssetsPath(std::string_view filename) {
    const std::string& folder = Resources::Folder();
    return Format("{0}{1}/{2}", folder.starts_with('/') ? "file://" : "file:///", folder, filename);
}

std::string FixLocalPhotoPath(std::string_view path) {
    // Only Android gets the scheme; elsewhere the path comes back as it was.
    return Format("{0}{1}", Host::Instance().Device().Platform == Platform::Android ? "file://" : "", path);
}

std::string StringToBase64String(std::string_view source) { return Crypto::ToBase64(source); }

std::string Base64StringToString(std::string_view str) { return Crypto::FromBase64(str); }

std::vector<int> Base64StringToInt32s(std::string_view str) {
    std::vector<int> values;
    // Unsigned, so that the byte 0xFF becomes 255 and not -1 where char is signed.
    for (const unsigned char byte : Crypto::FromBase64(str)) values.push_back(byte);
    return values;
}

// The try covers the whole body. An empty result stands for an empty input as well as for a
// failure, and only the log tells them apart.
std::string ZipCompress(std::string_view param) try {
    if (param.empty()) return "";
    const std::string stream = Compression::Deflate(param);
    DebugLog::Log(Format("ZipCompress compressedData.Length = {0}", stream.size()));
    return Crypto::ToBase64(stream);
} catch (const std::runtime_error& error) {
    DebugLog::LogError(Format("ZipCompress fail {0}", error.what()));
    return "";
}

std::string ZipDecompress(std::string_view param) try {
    return param.empty() ? "" : Compression::Inflate(Crypto::FromBase64(param));
} catch (const std::runtime_error& error) {
    DebugLog::LogError(Format("ZipDecompress fail {0}", error.what()));
    return "";
}

}  // namespace HelperFuncs

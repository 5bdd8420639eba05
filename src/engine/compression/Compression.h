#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

/// A stream that is damaged, cut short or unpacks to an absurd size.
class CompressionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Compression {

inline constexpr int kDefaultLevel = 6;
inline constexpr size_t kMaxUnpackedSize = size_t{64} << 20;

/// Levels run from 0 (stored) to 9 (smallest).
std::string Gzip(std::string_view data, int level = kDefaultLevel);
std::string Gunzip(std::string_view stream);
/// A zlib stream (RFC 1950).
std::string Deflate(std::string_view data, int level = kDefaultLevel);
std::string Inflate(std::string_view stream);
std::string Bunzip2(std::string_view stream);

}  // namespace Compression

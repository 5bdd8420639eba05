/*
 * Packs and unpacks whole buffers in memory with zlib and bzip2. Each function sets up a stream,
 * ties its cleanup to a unique_ptr so that it also runs when something throws, and has Pump call
 * the library until it reports the end. Gzip and zlib streams differ here only in the window
 * argument.
 */
#include "engine/compression/Compression.h"

#include <array>
#include <memory>

#define ZLIB_CONST
#include <bzlib.h>
#include <zlib.h>

namespace Compression {
namespace {

constexpr int kZlibWindow = MAX_WBITS;
// Adding 16 to the window bits has zlib write and expect a gzip header and trailer in place of its
// own.
constexpr int kGzipWindow = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;

/// Steps a zlib or bzip2 stream to its end. The two libraries name their fields alike.
template <class Stream>
std::string Pump(Stream& stream, std::string_view input, int running, int finished, auto step) {
    stream.next_in = reinterpret_cast<decltype(stream.next_in)>(const_cast<char*>(input.data()));
    stream.avail_in = static_cast<unsigned>(input.size());

    std::string output;
    std::array<char, 16384> chunk;
    while (true) {
        stream.next_out = reinterpret_cast<decltype(stream.next_out)>(chunk.data());
        stream.avail_out = chunk.size();
        const int status = step();
        output.append(chunk.data(), chunk.size() - stream.avail_out);

        // Checked after each chunk, so a small stream that unpacks to a huge one is stopped at
        // most 16 KiB past the limit. Packing is held to it too.
        if (output.size() > kMaxUnpackedSize) throw CompressionError("The compressed data is too large");
        if (status == finished) return output;
        // Room left over with no input to go on means that the stream was cut short, and bzlib
        // would go on returning BZ_OK. The test for the end comes first, because there the input
        // is normally used up as well.
        const bool starved = stream.avail_in == 0 && stream.avail_out > 0;
        if (status != running || starved) throw CompressionError("The compressed data is damaged or cut short");
    }
}

std::string Pack(std::string_view data, int level, int window) {
    z_stream stream{};
    if (deflateInit2(&stream, level, Z_DEFLATED, window, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw CompressionError("Unknown compression level");
    }
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> closer(&stream, deflateEnd);
    return Pump(stream, data, Z_OK, Z_STREAM_END, [&] { return deflate(&stream, Z_FINISH); });
}

std::string Unpack(std::string_view data, int window) {
    z_stream stream{};
    if (inflateInit2(&stream, window) != Z_OK) throw std::bad_alloc();
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> closer(&stream, inflateEnd);
    return Pump(stream, data, Z_OK, Z_STREAM_END, [&] { return inflate(&stream, Z_NO_FLUSH); });
}

}  // namespace

std::string Gzip(std::string_view data, int level) { return Pack(data, level, kGzipWindow); }
std::string Gunzip(std::string_view stream) { return Unpack(stream, kGzipWindow); }
std::string Deflate(std::string_view data, int level) { return Pack(data, level, kZlibWindow); }
std::string Inflate(std::string_view stream) { return Unpack(stream, kZlibWindow); }

std::string Bunzip2(std::string_view stream) {
    bz_stream state{};
    if (BZ2_bzDecompressInit(&state, 0, 0) != BZ_OK) throw std::bad_alloc();
    const std::unique_ptr<bz_stream, decltype(&BZ2_bzDecompressEnd)> closer(&state, BZ2_bzDecompressEnd);
    return Pump(state, stream, BZ_OK, BZ_STREAM_END, [&] { return BZ2_bzDecompress(&state); });
}

}  // namespace Compression

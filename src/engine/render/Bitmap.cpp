/*
 * Turns PNG and JPEG bytes into RGBA pixels and back into PNG, and touches up pixels in place.
 * Decode and DecodeSize pick the library by the first bytes, and failures in either library come
 * out as exceptions. The libpng path reads in two stages, between which the size is known and the
 * output format is chosen. The libjpeg path reports errors by a long jump, so JpegReader holds all
 * that must outlive such a jump.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include <fmt/core.h>
#include <jpeglib.h>
#include <png.h>

namespace {

constexpr ByteView kPngSignature = "\x89PNG";
constexpr ByteView kJpegSignature = "\xFF\xD8";

// Both sides must lie in the range: 4096 x 1 passes, 4097 x 1 and 0 x 5 do not.
void CheckSize(int width, int height) {
    if (std::min(width, height) < 1 || std::max(width, height) > Bitmap::kMaxSide) {
        throw std::runtime_error(fmt::format("a size of {} x {} is outside 1 to {}", width, height, Bitmap::kMaxSide));
    }
}

using PngReading = std::unique_ptr<png_image, decltype(&png_image_free)>;

PngReading BeginPng(png_image& png, ByteView bytes) {
    // Made before the reading begins, so that libpng's state is freed on the throw as well. It
    // points at the caller's png_image, which must therefore outlive it.
    PngReading cleanUp(&png, png_image_free);
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) throw std::runtime_error(png.message);
    return cleanUp;
}

glm::ivec2 PngSize(ByteView bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    const PngReading cleanUp = BeginPng(png, bytes);
    return {static_cast<int>(png.width), static_cast<int>(png.height)};
}

Bitmap DecodePng(ByteView bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    const PngReading cleanUp = BeginPng(png, bytes);

    png.format = PNG_FORMAT_RGBA;
    // The constructor checks the size before it allocates, so a header that claims a huge picture
    // costs no memory.
    Bitmap bitmap(static_cast<int>(png.width), static_cast<int>(png.height));
    // A row stride of 0 means rows without padding, which is how Bitmap stores them.
    if (!png_image_finish_read(&png, nullptr, bitmap.Pixels().data(), 0, nullptr))
        throw std::runtime_error(png.message);
    return bitmap;
}

/// Turns libjpeg's errors, which must not return, into exceptions.
class JpegReader {
public:
    JpegReader() {
        // jpeg_std_error fills the whole table, so the two handlers replaced below must be set
        // after it.
        _info.err = jpeg_std_error(&_errors);
        _info.client_data = this;
        _errors.error_exit = Abort;
        // A negative level is damaged data, which libjpeg would paint over in grey.
        _errors.emit_message = [](j_common_ptr info, int level) {
            if (level < 0) Abort(info);
        };
        jpeg_create_decompress(&_info);
    }
    ~JpegReader() { jpeg_destroy_decompress(&_info); }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;

    glm::ivec2 ReadSize(ByteView bytes) {
        // Abort jumps back to here, and the exception starts from this frame rather than passing
        // through libjpeg's C code. setjmp must come before the calls that may fail.
        if (setjmp(_onError)) throw std::runtime_error(_message.data());
        jpeg_mem_src(&_info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&_info, TRUE);
        return {static_cast<int>(_info.image_width), static_cast<int>(_info.image_height)};
    }

    Bitmap Read(ByteView bytes) {
        if (setjmp(_onError)) throw std::runtime_error(_message.data());
        jpeg_mem_src(&_info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&_info, TRUE);
        // A member, not a local: a long jump runs no destructors, so the pixels of a failed read
        // are left to the reader's own. This also rejects a bad size before decompression starts.
        _bitmap = Bitmap(static_cast<int>(_info.image_width), static_cast<int>(_info.image_height));
        // Reading the header sets default output parameters, so this must come after it and before
        // the start.
        _info.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&_info);
        while (_info.output_scanline < _info.output_height) {
            // Each row is written straight into the bitmap, whose pixels have the same four-byte
            // layout.
            JSAMPROW row = &_bitmap.At(0, static_cast<int>(_info.output_scanline)).R;
            jpeg_read_scanlines(&_info, &row, 1);
        }
        return std::move(_bitmap);
    }

private:
    [[noreturn]] static void Abort(j_common_ptr info) {
        // The message is stored in the reader because it is read only after the jump has left this
        // frame.
        auto& reader = *static_cast<JpegReader*>(info->client_data);
        info->err->format_message(info, reader._message.data());
        std::longjmp(reader._onError, 1);
    }

    jpeg_decompress_struct _info{};
    jpeg_error_mgr _errors{};
    std::jmp_buf _onError{};
    std::array<char, JMSG_LENGTH_MAX> _message{};
    Bitmap _bitmap;
};

}  // namespace

Bitmap::Bitmap(int width, int height, Color32 fill) : _width(width), _height(height) {
    CheckSize(width, height);
    _pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

Bitmap Bitmap::Decode(ByteView bytes) {
    if (bytes.starts_with(kPngSignature)) return DecodePng(bytes);
    if (bytes.starts_with(kJpegSignature)) return JpegReader().Read(bytes);
    throw std::runtime_error("neither a PNG nor a JPEG");
}

glm::ivec2 Bitmap::DecodeSize(ByteView bytes) {
    glm::ivec2 size;
    if (bytes.starts_with(kPngSignature)) {
        size = PngSize(bytes);
    } else if (bytes.starts_with(kJpegSignature)) {
        size = JpegReader().ReadSize(bytes);
    } else {
        throw std::runtime_error("neither a PNG nor a JPEG");
    }
    // Reading only the header builds no Bitmap, so its constructor's check has to be made here.
    CheckSize(size.x, size.y);
    return size;
}

Bytes Bitmap::EncodePng() const {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(_width),
                  .height = static_cast<png_uint_32>(_height),
                  .format = PNG_FORMAT_RGBA};
    // An upper bound for the allocation; the write replaces it with the true length, to which the
    // buffer is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    Bytes bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, _pixels.data(), 0, nullptr)) {
        throw std::runtime_error(fmt::format("Cannot encode a PNG: {}", png.message));
    }
    bytes.resize(size);
    return bytes;
}

void Bitmap::FlipVertically() {
    // Half the height is enough: with 5 rows, 0 and 1 trade places with 4 and 3, and row 2 stays.
    for (int y = 0; y < _height / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + _width, &At(0, _height - 1 - y));
}

void Bitmap::BleedEdges() {
    // The sides come last, so that they win over the corners.
    constexpr int kNeighbours[][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (At(x, y).A != 0) continue;
            for (const auto [dx, dy] : kNeighbours) {
                if (!Contains(x + dx, y + dy)) continue;
                const Color32 neighbour = At(x + dx, y + dy);
                // Alpha stays 0, so a filled pixel is never taken for a visible one later in the
                // pass, and colour spreads by one pixel only. The last visible neighbour wins:
                // with one to the left and one below, the one below decides.
                if (neighbour.A != 0) At(x, y) = {neighbour.R, neighbour.G, neighbour.B, 0};
            }
        }
    }
}

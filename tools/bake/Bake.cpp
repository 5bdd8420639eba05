/*
 * Reads one source into statements, lets its extension choose the baker, and writes what the baker
 * returns. The bakers hand back bytes, pixels or samples and leave the files to this code.
 * Failures leave as exceptions, so a normal return means that the output was written.
 */
#include "bake/Bake.h"

#include <fstream>
#include <sndfile.hh>

#include "bake/font/FontBaker.h"
#include "bake/image/SpriteBaker.h"
#include "bake/model/GlbWriter.h"
#include "bake/model/ModelBaker.h"
#include "bake/sound/SoundBaker.h"
#include "bake/sound/Synth.h"
#include "bake/source/SourceReader.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream stream(file, std::ios::binary);
    // The flush belongs to the test: it pushes buffered bytes out now, while a failure can still
    // be reported. The stream's destructor would drop the error.
    if (!(stream << bytes << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

void WriteWav(const fs::path& file, const std::vector<float>& samples) {
    SndfileHandle wav(file.c_str(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, kSampleRate);
    // The call returns how many samples were written, so a short count means failure.
    if (wav.write(samples.data(), std::ssize(samples)) != std::ssize(samples)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace

void Bake(const fs::path& source, const fs::path& output) {
    const Statements statements = ReadSource(source);
    // A bare name such as "icon.png" has an empty parent, which cannot be created. Making the path
    // absolute first gives it a real one.
    fs::create_directories(fs::absolute(output).parent_path());
    const fs::path kind = source.extension();
    if (kind == ".font") {
        WriteFile(output, BakeFont(statements));
    } else if (kind == ".image") {
        WriteFile(output, BakeImage(statements).EncodePng());
    } else if (kind == ".atlas") {
        const Atlas atlas = BakeAtlas(statements);
        WriteFile(output, atlas.Pixels.EncodePng());
        // Works on a copy of the path, since replace_extension changes its object: icons.png gets
        // icons.json beside it.
        WriteFile(fs::path(output).replace_extension(".json"), atlas.Index);
    } else if (kind == ".model") {
        WriteFile(output, EncodeGlb(BakeModel(statements)));
    } else if (kind == ".sound") {
        WriteWav(output, BakeSound(statements));
    } else {
        throw std::runtime_error("not a .font, .image, .atlas, .model or .sound");
    }
}

}  // namespace bake

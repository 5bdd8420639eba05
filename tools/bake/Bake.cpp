#include "bake/Bake.h"

#include <fstream>

#include "bake/font/FontBaker.h"
#include "bake/image/SpriteBaker.h"
#include "bake/model/GlbWriter.h"
#include "bake/model/ModelBaker.h"
#include "bake/source/SourceReader.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& file, const std::string& bytes) {
    fs::create_directories(fs::absolute(file).parent_path());
    std::ofstream stream(file, std::ios::binary);
    if (!(stream << bytes << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

void Bake(const fs::path& source, const fs::path& output) {
    const Statements statements = ReadSource(source);
    const fs::path kind = source.extension();
    if (kind == ".font") {
        WriteFile(output, BakeFont(statements));
    } else if (kind == ".image") {
        WriteFile(output, BakeImage(statements).EncodePng());
    } else if (kind == ".atlas") {
        const Atlas atlas = BakeAtlas(statements);
        WriteFile(output, atlas.Pixels.EncodePng());
        WriteFile(fs::path(output).replace_extension(".json"), atlas.Index);
    } else if (kind == ".model") {
        WriteFile(output, EncodeGlb(BakeModel(statements)));
    } else {
        throw std::runtime_error("not a .font, .image, .atlas, .model, .sound or .score");
    }
}

}  // namespace bake

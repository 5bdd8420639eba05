/*
 * Builds materials that choose between other materials by looking at a texel's voxel, side and
 * depth. FindPattern maps a verb to a maker, which reads its statement once and returns a closure
 * holding copies of the parsed values. The closure then runs for each texel and draws its
 * irregularities from Hash and Noise, so the same seed and voxel give the same colour again.
 */
#include "bake/model/Patterns.h"

#include <limits>

#include "bake/model/Noise.h"
#include "bake/model/Shading.h"

namespace bake {
namespace {

constexpr float kBrickHighlight = 0.35f;
constexpr float kStrataWavelength = 7;
constexpr float kDripWidth = 1.7f;

// Unlike plain %, this stays in [0, period) for negative values too: Wrap(-1, 4) is 3. Patterns
// therefore continue evenly across the origin.
int Wrap(int value, int period) { return (value % period + period) % period; }

// The first material is read unconditionally, so the list is never empty and Pick has something to
// choose from.
std::vector<Material> Choices(const Statement& statement, const MaterialLibrary& library, size_t first) {
    std::vector<Material> choices = {library.Solid(statement, first)};
    for (size_t index = first + 1; index < statement.Count(); ++index)
        choices.push_back(library.Solid(statement, index));
    return choices;
}

// Hash stays below 1, so the index stays below the size: with 4 choices, 0.99 becomes 3.96 and
// picks the last one, index 3.
const Material& Pick(const std::vector<Material>& choices, glm::ivec3 cell, uint32_t seed) {
    return choices[static_cast<size_t>(Hash(cell, seed) * static_cast<float>(choices.size()))];
}

// With y left out, a whole column of voxels shares one value, so an edge based on it shifts from
// column to column but not within one.
float ColumnNoise(glm::ivec3 voxel, float wavelength, uint32_t seed) {
    return Noise(glm::vec3(voxel.x, 0, voxel.z) / wavelength, seed);
}

// mottle NAME WIDTH HEIGHT BASE [OTHER SHARE]...
Material Mottle(const Statement& statement, const MaterialLibrary& library, uint32_t seed) {
    const glm::vec3 blob(statement.Amount(1), statement.Amount(2), statement.Amount(1));
    Material result = library.Solid(statement, 3);
    // Each round wraps the material made so far, so a later pair covers the earlier ones where its
    // noise falls below its share. Raising the seed gives each pair blobs of its own.
    for (size_t index = 4; index < statement.Count(); index += 2, ++seed) {
        result = [=, base = result, other = library.Solid(statement, index),
                  share = statement.Number(index + 1)](const Texel& texel) {
            return Noise(glm::vec3(texel.Voxel) / blob, seed) < share ? other(texel) : base(texel);
        };
    }
    return result;
}

// bricks NAME WIDTH HEIGHT MORTAR BRICK...
Material Bricks(const Statement& statement, const MaterialLibrary& library, uint32_t seed) {
    const int width = statement.Amount(1);
    const int height = statement.Amount(2);
    return [=, mortar = library.Solid(statement, 3), bricks = Choices(statement, library, 4)](const Texel& texel) {
        const int v = Dot(texel.Voxel, glm::abs(texel.Side.Down));
        // Subtracting the remainder first makes this a division that rounds down: with height 4, v
        // = -1 gives (-1 - 3) / 4 = -1, where -1 / 4 would give 0 and merge two courses.
        const int course = (v - Wrap(v, height)) / height;
        // Shifts each course by half a brick against the one below, so that the upright joints do
        // not line up.
        const int u = Dot(texel.Voxel, glm::abs(texel.Side.Right)) + course * width / 2;
        if (Wrap(u, width) == 0 || Wrap(v, height) == 0) return mortar(texel);
        // The brick's starting edge and its course identify it, so its texels agree on one
        // material. Normal.x lets sides that face along x draw differently from the rest.
        const Color color = Pick(bricks, {u - Wrap(u, width), course, texel.Side.Normal.x}, seed)(texel);
        return Wrap(v, height) == height - 1 ? Shade(color, kBrickHighlight) : color;
    };
}

// strata NAME WOBBLE [MATERIAL HEIGHT]...
Material Strata(const Statement& statement, const MaterialLibrary& library, uint32_t seed) {
    std::vector<Material> rows;
    // The second test sends a statement without layers through the body as well, so its missing
    // arguments are asked for instead of leaving Wrap a period of 0.
    for (size_t index = 2; index < statement.Count() || rows.empty(); index += 2) {
        // One entry per voxel of height: layers of 3 and 2 give five rows, the first layer lowest,
        // and the sequence repeats every five voxels.
        rows.insert(rows.end(), statement.Amount(index + 1), library.Solid(statement, index));
    }
    return [=, wobble = statement.Number(1)](const Texel& texel) {
        const int lift = static_cast<int>(wobble * ColumnNoise(texel.Voxel, kStrataWavelength, seed));
        return rows[Wrap(texel.Voxel.y + lift, static_cast<int>(rows.size()))](texel);
    };
}

// capped NAME CAP LIP BODY DEPTHS: the cap lies on every top and hangs raggedly over the sides.
Material Capped(const Statement& statement, const MaterialLibrary& library, uint32_t seed) {
    return [=, cap = library.Solid(statement, 1), lip = library.Solid(statement, 2), body = library.Solid(statement, 3),
            depths = statement.Range(4)](const Texel& texel) {
        // With a reach of 3, depths 0 and 1 on a side show the cap, depth 2 the lip, and anything
        // deeper the body.
        const auto reach = static_cast<int>(depths.From + depths.Length() * ColumnNoise(texel.Voxel, kDripWidth, seed));
        if (texel.Side.IsTop() || texel.Depth < reach - 1) return cap(texel);
        return texel.Depth < reach ? lip(texel) : body(texel);
    };
}

/// The nearest of a set of points, one scattered into each cell of a lattice.
glm::ivec3 NearestSite(glm::ivec3 voxel, float spacing, uint32_t seed) {
    const glm::vec3 at = (glm::vec3(voxel) + 0.5f) / spacing;
    // Picks the two cells per axis whose centres lie on either side of the point: at 2.3 this
    // gives 1, and the centres of cells 1 and 2 are 1.5 and 2.5.
    const glm::ivec3 first = glm::floor(at - 0.5f);
    glm::ivec3 nearest = first;
    float least = std::numeric_limits<float>::max();
    Box{first, first + 2}.ForEach([&](glm::ivec3 cell) {
        const glm::vec3 scatter(Hash(cell, seed), Hash(cell, seed + 1), Hash(cell, seed + 2));
        // Scatter moves a site between 0.15 and 0.85 of the way across its cell, which keeps sites
        // of neighbouring cells from meeting.
        const float distance = glm::distance(at, glm::vec3(cell) + glm::mix(glm::vec3(0.5f), scatter, 0.7f));
        if (distance < least) std::tie(least, nearest) = std::pair(distance, cell);
    });
    return nearest;
}

// cracks NAME SIZE SEAM STONE...
Material Cracks(const Statement& statement, const MaterialLibrary& library, uint32_t seed) {
    const auto site = [seed, size = static_cast<float>(statement.Amount(1))](glm::ivec3 voxel) {
        return NearestSite(voxel, size, seed);
    };
    return [=, seam = library.Solid(statement, 2), stones = Choices(statement, library, 3)](const Texel& texel) {
        const glm::ivec3 own = site(texel.Voxel);
        // Looking right and down but not left and up puts the seam on one side of a border, so it
        // is one voxel wide instead of two.
        if (own != site(texel.Voxel + texel.Side.Right) || own != site(texel.Voxel + texel.Side.Down))
            return seam(texel);
        const Color color = Pick(stones, own, seed)(texel);
        // A different stone above means that the voxel there is seam, so this is the stone's upper
        // edge.
        return own != site(texel.Voxel - texel.Side.Down) ? Shade(color, kBrickHighlight) : color;
    };
}

// graded NAME HEIGHTS LOW HIGH: a ragged change from one to the other.
Material Graded(const Statement& statement, const MaterialLibrary& library, uint32_t seed) {
    return [=, heights = statement.Range(1), low = library.Solid(statement, 2),
            high = library.Solid(statement, 3)](const Texel& texel) {
        const float edge = heights.From + heights.Length() * ColumnNoise(texel.Voxel, kDripWidth, seed);
        // A voxel is low when its upper face does not pass the edge: at 3.4, y = 2 is still low
        // and y = 3 is high.
        return static_cast<float>(texel.Voxel.y) + 1 <= edge ? low(texel) : high(texel);
    };
}

}  // namespace

PatternMaker FindPattern(const std::string& verb) {
    constexpr std::pair<std::string_view, PatternMaker> kPatterns[] = {
        {"mottle", Mottle}, {"bricks", Bricks}, {"strata", Strata},
        {"capped", Capped}, {"cracks", Cracks}, {"graded", Graded},
    };
    for (const auto& [name, maker] : kPatterns) {
        if (name == verb) return maker;
    }
    return nullptr;
}

}  // namespace bake

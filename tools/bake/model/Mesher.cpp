/*
 * Turns the pieces of a part into textured patches. For each side that can be seen, a piece's
 * voxels are taken layer by layer, the exposed cells are covered with rectangles, and each
 * rectangle gets one texel per voxel. Spikes become up to four leaning triangles, and plates a
 * single top face without texels. Patches are built in the piece's own space; Add drops the hidden
 * ones and moves the rest into the model's space.
 */
#include "bake/model/Mesher.h"

#include <algorithm>
#include <span>

namespace bake {
namespace {

// The directions toward the camera of the run and that of the home screen.
constexpr glm::vec3 kTowardCameras[] = {{0.612f, 0.5f, 0.612f}, {0.373f, 0.5f, 0.782f}};
// A normal's height must exceed this: upright walls at 0 stay and a level underside at -1 goes,
// but one tilted by 30 degrees, at about -0.866, is kept.
constexpr float kSteepestSeenFromAbove = -0.87f;

// This and the walls of a spike rely on the order of kFaces: four sides, then top, then bottom.
constexpr const Face& kTop = kFaces[4];

struct Rectangle {
    glm::ivec2 Corner;
    glm::ivec2 Size;
};

/// The cells of one layer of voxels whose side is exposed.
struct Mask {
    glm::ivec2 Size;
    std::vector<char> Cells;

    bool Holds(const Rectangle& area) const {
        if (area.Corner.x + area.Size.x > Size.x || area.Corner.y + area.Size.y > Size.y) return false;
        for (int y = 0; y < area.Size.y; ++y) {
            const char* row = &Cells[(area.Corner.y + y) * Size.x + area.Corner.x];
            if (std::find(row, row + area.Size.x, false) != row + area.Size.x) return false;
        }
        return true;
    }

    void Clear(const Rectangle& area) {
        for (int y = 0; y < area.Size.y; ++y) {
            std::fill_n(&Cells[(area.Corner.y + y) * Size.x + area.Corner.x], area.Size.x, false);
        }
    }
};

/// Grows rectangles greedily, each first along the given axis and then along the other.
std::vector<Rectangle> Cover(Mask mask, int firstAxis) {
    // The scan goes row by row, so the first cell still set is the top left of a new rectangle.
    // Growth runs one step too far and is taken back, and clearing the area keeps later rectangles
    // from overlapping it.
    std::vector<Rectangle> rectangles;
    for (int index = 0; index < std::ssize(mask.Cells); ++index) {
        if (!mask.Cells[index]) continue;
        Rectangle area{{index % mask.Size.x, index / mask.Size.x}, {1, 1}};
        for (const int axis : {firstAxis, 1 - firstAxis}) {
            while (mask.Holds(area)) ++area.Size[axis];
            --area.Size[axis];
        }
        mask.Clear(area);
        rectangles.push_back(area);
    }
    return rectangles;
}

std::vector<Rectangle> ExposedRectangles(const VoxelGrid& grid, const Face& face, int layer) {
    Mask mask{grid.Bounds().SizeFrom(face)};
    for (int y = 0; y < mask.Size.y; ++y) {
        glm::ivec3 voxel = grid.Bounds().VoxelFrom(face, {0, y, layer});
        for (int x = 0; x < mask.Size.x; ++x, voxel += face.Right) {
            // For the outermost layer the neighbour lies just outside the bounds, so At has to
            // answer there as well.
            mask.Cells.push_back(grid.At(voxel) && !grid.At(voxel + face.Normal));
        }
    }
    // Neither direction wins every time: for the rows 011 and 110, growing sideways first gives
    // two rectangles and downward first gives three. A tie goes to sideways.
    return std::min(Cover(mask, 0), Cover(mask, 1), [](const auto& a, const auto& b) { return a.size() < b.size(); });
}

/// A rectangle on that side of the voxels, from the given top left one.
Patch Quad(const Face& face, glm::ivec3 topLeft, glm::vec2 size, float overlap = 0) {
    // From the centre of the voxel, half a step outward, left and up reaches the patch's corner:
    // for the top of voxel (0, 0, 0) that is (1, 1, 0).
    const glm::vec3 origin = glm::vec3(topLeft) + 0.5f + 0.5f * glm::vec3(face.Normal - face.Right - face.Down);
    Patch patch;
    for (const glm::vec2 uv : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)}) {
        const glm::vec2 along = uv * (size + 2 * overlap) - overlap;
        patch.Corners.push_back({origin + glm::vec3(face.Right) * along.x + glm::vec3(face.Down) * along.y, uv});
    }
    return patch;
}

Patch SpikeSide(const Spike& spike, const Face& face) {
    const Box& box = spike.Bounds;
    const glm::ivec2 size = box.SizeFrom(face);
    Patch patch = Quad(face, box.VoxelFrom(face, {0, 0, 0}), size);
    const glm::vec3 middle = glm::vec3(box.Min + box.Max) / 2.0f;
    // One corner at the middle of the box's top replaces the upper two; going on to bottom right
    // and bottom left keeps the clockwise order.
    patch.Corners = {{{middle.x, box.Max.y, middle.z}, {0.5f, 0}}, patch.Corners[2], patch.Corners[3]};
    patch.Texels.emplace(size).ForEachPixel([&](glm::ivec2 at, Color& texel) {
        texel = (*spike.Paint)({box.VoxelFrom(face, {at, 0}), face, at.y});
    });
    return patch;
}

class PieceMesher {
public:
    PieceMesher(const Piece& piece, const Sculpture& sculpture, std::vector<Patch>& patches)
        : _piece(piece), _sculpture(sculpture), _patches(patches) {}

    void Run() {
        for (const Face& face : kFaces) {
            if (Shows(face.Normal)) AddVoxelFaces(face);
        }
        for (const Spike& spike : _piece.Spikes) {
            for (const Face& face : std::span(kFaces).first(4)) Add(SpikeSide(spike, face));
        }
        for (const Box& plate : _piece.Plates) {
            Add(Quad(kTop, plate.VoxelFrom(kTop, {0, 0, 0}), plate.SizeFrom(kTop)));
        }
    }

private:
    void AddVoxelFaces(const Face& face) {
        const VoxelGrid& grid = _piece.Voxels;
        for (int layer = 0; layer < grid.Bounds().SizeFrom(face).z; ++layer) {
            for (const Rectangle& area : ExposedRectangles(grid, face, layer)) {
                const auto voxel = [&](glm::ivec2 at) {
                    return grid.Bounds().VoxelFrom(face, {area.Corner + at, layer});
                };
                Patch patch = Quad(face, voxel({0, 0}), area.Size, _sculpture.Overlap);
                patch.Texels.emplace(area.Size).ForEachPixel(
                    [&](glm::ivec2 at, Color& texel) { texel = PaintTexel(grid, voxel(at), face, _sculpture.Light); });
                Add(std::move(patch));
            }
        }
    }

    void Add(Patch patch) {
        // The test has to come before the corners move, because Shows applies the transform to the
        // normal itself.
        if (!Shows(patch.Normal())) return;
        for (Patch::Corner& corner : patch.Corners) corner.Position = _piece.Transform * glm::vec4(corner.Position, 1);
        _patches.push_back(std::move(patch));
    }

    bool Shows(glm::vec3 pieceNormal) const {
        const glm::vec3 normal = glm::mat3(_piece.Transform) * pieceNormal;
        if (_sculpture.View == Seen::Everywhere) return true;
        if (_sculpture.View == Seen::FromAbove) return normal.y > kSteepestSeenFromAbove;
        return std::ranges::any_of(kTowardCameras, [&](glm::vec3 toward) { return glm::dot(normal, toward) > 0; });
    }

    const Piece& _piece;
    const Sculpture& _sculpture;
    std::vector<Patch>& _patches;
};

}  // namespace

// Clockwise corners give an outward normal in this left-handed space. The first three must not lie
// on one line, or there is no direction to normalise.
glm::vec3 Patch::Normal() const {
    const glm::vec3 origin = Corners[0].Position;
    return glm::normalize(glm::cross(Corners[1].Position - origin, Corners[2].Position - origin));
}

std::vector<Patch> MeshPart(const Part& part, const Sculpture& sculpture) {
    std::vector<Patch> patches;
    for (const Piece& piece : part.Pieces) PieceMesher(piece, sculpture, patches).Run();
    return patches;
}

}  // namespace bake

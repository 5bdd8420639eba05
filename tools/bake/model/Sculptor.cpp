/*
 * Runs a model's statements and fills a Sculpture with materials, parts, pieces and voxels. Run
 * offers each statement to four handlers in turn, and those that open a block run its children
 * through a copy of the Sculptor. The copy has its own placement, part and piece, so leaving the
 * block restores the old ones, while the sculpture itself is shared. Statements act at once, so a
 * material, a parent part or the voxels under a stamp must come before the step that uses them.
 */
#include "bake/model/Sculptor.h"

#include <algorithm>

#include <glm/gtx/euler_angles.hpp>
#include <glm/gtx/transform.hpp>

namespace bake {
namespace {

constexpr float kFarthestVoxel = 256;

glm::vec3 Vector(const Statement& step, size_t first) {
    return {step.Number(first), step.Number(first + 1), step.Number(first + 2)};
}

// Moves on the lattice take integers, because a fraction in _placement would put voxels between
// cells.
glm::vec3 WholeVector(const Statement& step, size_t first) {
    return {step.Integer(first), step.Integer(first + 1), step.Integer(first + 2)};
}

// Min is the first voxel and Max is one past the last, so a range from 0 to 4 covers voxels 0 to
// 3.
Box ParseBox(const Statement& step, size_t first) {
    Box box;
    for (int axis = 0; axis < 3; ++axis) {
        const Span span = step.Range(first + axis);
        for (const float edge : {span.From, span.To}) {
            if (edge != glm::floor(edge) || glm::abs(edge) > kFarthestVoxel) {
                step.Fail("'" + step.Word(first + axis) + "' must be whole voxels within 256 of the origin");
            }
        }
        box.Min[axis] = static_cast<int>(span.From);
        box.Max[axis] = static_cast<int>(span.To);
    }
    return box;
}

const Face& ParseFace(const Statement& step, size_t argument) {
    const auto found = std::ranges::find(kFaces, step.Word(argument), &Face::Name);
    if (found == kFaces.end()) step.Fail("a side is front, back, left, right, top or bottom");
    return *found;
}

Seen ParseSeen(const Statement& step) {
    if (step.Word(0) == "front") return Seen::FromFront;
    if (step.Word(0) != "above") step.Fail("a model is seen from 'front' or from 'above'");
    return Seen::FromAbove;
}

// The cosine of 90 degrees does not come out as exactly 0 in floats. Place absorbs the error by
// working from voxel centres.
glm::mat4 QuarterTurns(int count) { return glm::eulerAngleY(glm::radians(90.0f * static_cast<float>(count))); }

}  // namespace

// Steps outside any part block land in this first part, \"Model\". Parts and pieces are kept in
// deques, whose elements stay where they are when more are appended, so these pointers remain
// valid.
Sculptor::Sculptor(Sculpture& sculpture)
    : _sculpture(&sculpture),
      _part(&sculpture.Parts.emplace_back(Part{"Model"})),
      _piece(&_part->Pieces.emplace_back()) {}

void Sculptor::Run(const Statements& steps) {
    for (const Statement& step : steps) {
        // A handler returns false when the verb is not its own, and the first to return true ends
        // the search.
        if (!RunSetting(step) && !RunShape(step) && !RunMove(step) && !RunGroup(step)) step.FailUnknown();
    }
}

bool Sculptor::RunSetting(const Statement& step) {
    if (step.Verb == "seen") {
        _sculpture->View = ParseSeen(step);
    } else if (step.Verb == "welded") {
        _sculpture->Overlap = 0;
    } else if (step.Verb == "shading") {
        _sculpture->Light = {step.Number(0), step.Number(1), step.NumberOr(2, 0)};
    } else {
        // Any other verb is offered to the material library, before the shapes and moves get to
        // see it.
        return _sculpture->Materials.Define(step);
    }
    return true;
}

bool Sculptor::RunShape(const Statement& step) {
    VoxelGrid& voxels = _piece->Voxels;
    if (step.Verb == "box" || step.Verb == "paint") {
        const Material* material = _sculpture->Materials.ByName().At(step, 0);
        const bool adds = step.Verb == "box";
        Place(ParseBox(step, 1)).ForEach([&](glm::ivec3 voxel) {
            // A box fills air as well, while paint changes the material of voxels that already
            // exist.
            if (adds || voxels.At(voxel)) voxels.Set(voxel, material);
        });
    } else if (step.Verb == "ball") {
        FillRound(step, glm::vec3(1));
    } else if (step.Verb == "disc") {
        // The component along the face's normal becomes 0, so distance along that axis does not
        // count and the ball turns into a cylinder.
        FillRound(step, 1 - glm::abs(ParseFace(step, 4).Normal));
    } else if (step.Verb == "stamp" || step.Verb == "extrude") {
        Project(step);
    } else if (step.Verb == "spike") {
        _piece->Spikes.push_back({Place(ParseBox(step, 1)), &_sculpture->Materials.Solid(step, 0)});
    } else if (step.Verb == "plate") {
        _piece->Plates.push_back(Place(ParseBox(step, 0)));
    } else {
        return false;
    }
    return true;
}

bool Sculptor::RunMove(const Statement& step) {
    if (step.Verb == "at") {
        RunMoved(step.Children, glm::translate(WholeVector(step, 0)));
    } else if (step.Verb == "repeat") {
        for (int copy = 0; copy < step.Amount(0); ++copy) {
            // Copy 0 stays in place: three copies with a step of 4 stand at 0, 4 and 8.
            RunMoved(step.Children, glm::translate(WholeVector(step, 1) * static_cast<float>(copy)));
        }
    } else if (step.Verb == "flip" || step.Verb == "mirror") {
        // A mirror keeps the original beside its reflection; a flip leaves just the reflection.
        if (step.Verb == "mirror") Run(step.Children);
        const glm::ivec3 axis = step.Count() > 0 ? glm::abs(ParseFace(step, 0).Normal) : glm::ivec3(1, 0, 0);
        // For the x axis the scale is (-1, 1, 1), a reflection in the plane x = 0 of the current
        // block.
        RunMoved(step.Children, glm::scale(glm::vec3(1 - 2 * axis)));
    } else if (step.Verb == "turn") {
        RunMoved(step.Children, QuarterTurns(step.Integer(0)));
    } else if (step.Verb == "around") {
        for (int turns = 0; turns < 4; ++turns) RunMoved(step.Children, QuarterTurns(turns));
    } else {
        return false;
    }
    return true;
}

bool Sculptor::RunGroup(const Statement& step) {
    if (step.Verb == "tilt") {
        const glm::vec3 angles = glm::radians(Vector(step, 0));
        // The angles are given in x, y, z order, but the matrix rolls about z first, then x, then
        // y.
        RunAsPiece(step.Children, glm::eulerAngleYXZ(angles.y, angles.x, angles.z));
    } else if (step.Verb == "shift") {
        RunAsPiece(step.Children, glm::translate(Vector(step, 0)));
    } else if (step.Verb == "part") {
        RunAsPart(step);
    } else {
        return false;
    }
    return true;
}

void Sculptor::FillRound(const Statement& step, glm::vec3 roundAxes) {
    const Material* material = _sculpture->Materials.ByName().At(step, 0);
    const Box box = ParseBox(step, 1);
    const glm::vec3 radii = glm::vec3(box.Size()) / 2.0f;
    box.ForEach([&](glm::ivec3 voxel) {
        // Scales the box to run from -1 to 1 on each axis and measures at voxel centres. In a box
        // 4 wide the centres lie at ±0.25 and ±0.75, so a disc loses its corners: (0.75, 0.75) is
        // 1.06 long.
        const glm::vec3 offset = (glm::vec3(voxel - box.Min) + 0.5f - radii) / radii;
        if (glm::length(offset * roundAxes) <= 1) _piece->Voxels.Set(Place(voxel), material);
    });
}

// The picture is tiled over one side of the box. A stamp marks the first voxel behind each letter; an extrusion fills
// all.
void Sculptor::Project(const Statement& step) {
    const Face& face = ParseFace(step, 0);
    const Box box = ParseBox(step, 1);
    const std::vector<std::string>& rows = step.Picture();
    // Seen from the face, x runs across the picture, y down it and z into the box.
    const glm::ivec3 size = box.SizeFrom(face);
    if (std::ssize(rows[0]) > size.x || std::ssize(rows) > size.y) step.Fail("the picture is larger than its box");

    const bool stamps = step.Verb == "stamp";
    // Place moves positions, so the shift is cancelled by subtracting the placed origin. What
    // remains is the normal as turned or mirrored by the block, which is the one decals are stored
    // under.
    const glm::ivec3 normal = Place(face.Normal) - Place(glm::ivec3(0));
    Box{{}, {size.x, size.y, 1}}.ForEach([&](glm::ivec3 cell) {
        const char letter = rows[cell.y % rows.size()][cell.x % rows[0].size()];
        if (letter == '.') return;
        const Material* material = _sculpture->Materials.ByName().Find(step, {letter});
        // Walks from the face into the box; cell is this callback's own copy, so changing it does
        // not disturb the iteration.
        for (; cell.z < size.z; ++cell.z) {
            const glm::ivec3 voxel = Place(box.VoxelFrom(face, cell));
            if (!stamps) {
                _piece->Voxels.Set(voxel, material);
            } else if (_piece->Voxels.At(voxel)) {
                // Ends this column at its first solid voxel. A column of air gets no decal.
                return _piece->Voxels.SetDecal(voxel, normal, material);
            }
        }
    });
}

void Sculptor::RunMoved(const Statements& steps, const glm::mat4& move) const {
    Sculptor moved = *this;
    // Multiplying on the right applies the inner move first: a turn inside an \"at\" turns about
    // the block's origin and is then carried to its place.
    moved._placement = _placement * move;
    moved.Run(steps);
}

void Sculptor::RunAsPiece(const Statements& steps, const glm::mat4& move) const {
    Sculptor inner = *this;
    // Children still place their voxels with _placement, so the inverse cancels that and the
    // product comes to Transform * _placement * move. The tilt or shift thus happens about the
    // enclosing block's own origin.
    inner._piece = &_part->Pieces.emplace_back(Piece{_piece->Transform * _placement * move * glm::inverse(_placement)});
    inner.Run(steps);
}

// part NAME X Y Z [PARENT]
void Sculptor::RunAsPart(const Statement& step) const {
    std::deque<Part>& parts = _sculpture->Parts;
    Part part{step.Word(0), nullptr, _piece->Transform * _placement * glm::vec4(Vector(step, 1), 1)};
    // Names are unique, so a part cannot stand in a block that runs its children more than once.
    if (std::ranges::count(parts, part.Name, &Part::Name) > 0) step.Fail("there is already a part '" + part.Name + "'");
    if (step.Count() > 4) {
        const auto parent = std::ranges::find(parts, step.Word(4), &Part::Name);
        if (parent == parts.end()) step.Fail("there is no part '" + step.Word(4) + "' yet");
        // Points into the deque, where the parent keeps its address as further parts are added.
        part.Parent = &*parent;
    }
    Sculptor inner = *this;
    inner._part = &parts.emplace_back(std::move(part));
    // The part's voxels stay in the surrounding coordinates; the pivot is recorded but does not
    // move them.
    inner._piece = &inner._part->Pieces.emplace_back(Piece{_piece->Transform});
    inner.Run(step.Children);
}

glm::ivec3 Sculptor::Place(glm::ivec3 voxel) const {
    // Maps the voxel's centre and rounds down to the cell around it. Mirrored in x, voxel 2 has
    // its centre at -2.5 and becomes -3.
    return glm::floor(_placement * glm::vec4(glm::vec3(voxel) + 0.5f, 1));
}

Box Sculptor::Place(const Box& box) const {
    const glm::ivec3 first = Place(box.Min);
    // Goes by the last voxel inside, since a turn or mirror may swap the corners. Mirrored in x, 0
    // to 4 has its end voxels at -1 and -4, which gives -4 to 0.
    const glm::ivec3 last = Place(box.Max - 1);
    return {glm::min(first, last), glm::max(first, last) + 1};
}

}  // namespace bake

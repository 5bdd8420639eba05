#include "ui/widgets/meshes/Gradient.h"

#include <numeric>

namespace {

/// Shared, so that no gradient needs a list of its own.
struct GradientScratch {
    std::vector<UiVertex> Stream;
};

/// A quad's two triangles run bottom left, top left, top right, top right, bottom right, bottom left.
constexpr bool kIsLeftCorner[] = {true, true, false, false, false, true};

}  // namespace

bool Gradient::CompareCarefully(const Color& a, const Color& b) {
    constexpr float kTolerance = 0.003f;
    return glm::all(glm::lessThan(glm::abs(a - b), Color(kTolerance)));
}

void Gradient::ModifyMesh(UiMesh& mesh) {
    std::vector<UiVertex>& stream = Services::Get<GradientScratch>().Stream;
    stream.clear();
    for (const std::uint32_t index : mesh.Indices) {
        UiVertex vertex = mesh.Vertices[index];
        const bool isLeft = kIsLeftCorner[stream.size() % std::size(kIsLeftCorner)];
        vertex.Color = ToColor32(ToColor(vertex.Color) * (isLeft ? vertex1 : vertex2));
        stream.push_back(vertex);
    }
    mesh.Vertices = stream;
    std::iota(mesh.Indices.begin(), mesh.Indices.end(), 0);
}

#include "scenes/run/Blocks.h"

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Model.h"
#include "engine/scene/Templates.h"
#include "game/track/BlockScript.h"
#include "game/track/TrackGeometry.h"

namespace {

/// The track builder fits footprints in local units, of which 1.6 make a block.
constexpr float kFootprint = 1.6f;
constexpr float kBlockScale = kBlockLength / kFootprint;

Node& SolidTemplate(const std::string& model, float top) {
    return Templates::Make(model, [model, top](Node& block) {
        block.SetLocalScale(Vec3(kBlockScale));
        block.Add<BlockScript>();
        auto& box = block.Add<BoxCollider>();
        box.Size = {kFootprint, top / kBlockScale, kFootprint};
        box.Center.y = box.Size.y / 2;
        Model::AddTo(block.AddChild("Look"), model).SetLocalScale(Vec3(1 / kBlockScale));
    });
}

}  // namespace

Node& BlockTemplate(const std::string& model) { return SolidTemplate(model, kBlockHeight); }

Node& SpikesTemplate(const std::string& model, float top) { return SolidTemplate(model, top); }

Node& StairsTemplate(const std::string& model) {
    return Templates::Make(model, [model](Node& stairs) {
        Model::AddTo(stairs.AddChild("Look"), model);

        // The hero runs on a thin ramp from the upper edge to the lower.
        constexpr float kThickness = 0.2f;
        Node& ramp = stairs.AddChild("Ramp");
        const float slope = glm::degrees(std::atan2(kStairDrop, kBlockLength));
        ramp.SetLocalPose({0, kBlockHeight - kStairDrop / 2, 0}, Euler({0, 0, -slope}));
        ramp.Add<BlockScript>();
        auto& box = ramp.Add<BoxCollider>();
        box.Size = {3.85f, kThickness, 3.85f};
        box.Center.y = -kThickness / 2;
    });
}

/*
 * Makes the templates for the ground under the hero: blocks that can change their look, fixed
 * blocks and stairs. Each pairs a BlockScript and its collider with the models to show. Blocks
 * keep the collider on a scaled node and undo that scale for the looks, whereas stairs put it on a
 * tilted ramp and leave the looks level. AddGuise links the script to the alternative looks, so
 * the script has to be added first.
 */
#include "scenes/run/Blocks.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Model.h"
#include "engine/scene/Templates.h"
#include "game/look/BlockGuise.h"
#include "game/track/BlockScript.h"
#include "game/track/TrackGeometry.h"
#include "scenes/kit/Motions.h"
#include "scenes/run/Particles.h"

namespace {

/// The track builder fits footprints in local units, of which 1.6 make a block.
constexpr float kFootprint = 1.6f;
constexpr float kBlockScale = kBlockLength / kFootprint;

constexpr float kCreakSeconds = 0.5f;
constexpr float kWhirlSeconds = 2.5f;

/// Returns the node under which looks have their true size.
Node& AddSolid(Node& block, float top) {
    // The block's scale and its inverse on the looks cancel out for the models. The collider stays
    // under the scale, so its height is divided by it: at a scale of 2.5, a top of 2 gives a box
    // 0.8 high, centred at 0.4, with its foot at 0.
    block.SetLocalScale(Vec3(kBlockScale));
    block.Add<BlockScript>();
    auto& box = block.Add<BoxCollider>();
    box.Size = {kFootprint, top / kBlockScale, kFootprint};
    box.Center.y = box.Size.y / 2;

    Node& looks = block.AddChild("Looks");
    looks.SetLocalScale(Vec3(1 / kBlockScale));
    return looks;
}

Node& AddRottenLook(Node& parent, const std::string& model) {
    Node& look = parent.AddChild("Falling");
    Node& planks = Model::AddTo(look.AddChild("Planks"), model);
    // Starts and ends at the same angle, so the loop has no jerk.
    const Curve<Vec3> creak{{0, {-1.5f, 0, 0}},
                            {kCreakSeconds / 2, {1.5f, 0, 0}, Ease::InOutSine},
                            {kCreakSeconds, {-1.5f, 0, 0}, Ease::InOutSine}};
    look.Add<Animator>().AddState("Creak", Clip(kCreakSeconds).Looping().Rotate(planks, creak));
    Particles::Splinters(look);
    return look;
}

BlockGuise& AddGuise(Node& block, BlockScript& link, Node& looks, const std::string& plain,
                     const std::string& falling) {
    auto& guise = block.Add<BlockGuise>();
    guise.Link = link;
    guise.Plain = Model::AddTo(looks.AddChild("Plain"), plain);
    guise.Falling = AddRottenLook(looks, falling);
    return guise;
}

}  // namespace

Node& BlockTemplate(const std::string& model) {
    return Templates::Make(model, [model](Node& block) {
        Node& looks = AddSolid(block, kBlockHeight);
        AddGuise(block, block.Require<BlockScript>(), looks, model, "Models/Props/Planks").Moving =
            Model::AddTo(looks.AddChild("Moving"), "Models/Props/Platform");
    });
}

Node& FixedBlockTemplate(const std::string& model, float top) {
    return Templates::Make(model, [model, top](Node& block) {
        Node* whirl = Model::AddTo(AddSolid(block, top), model).FindChild("Whirl");
        if (!whirl) return;
        Kit::Spin(*whirl, kWhirlSeconds, kAxisY);
        Particles::Bubbles(*whirl);
    });
}

Node& StairsTemplate(const std::string& model) {
    return Templates::Make(model, [model](Node& stairs) {
        // The hero runs on a thin ramp from the upper edge to the lower.
        constexpr float kThickness = 0.2f;
        Node& ramp = stairs.AddChild("Ramp");
        const float slope = glm::degrees(std::atan2(kStairDrop, kBlockLength));
        // The ramp's middle lies half a drop below the block's top, and the negative turn about Z
        // lowers its +X end.
        ramp.SetLocalPose({0, kBlockHeight - kStairDrop / 2, 0}, Euler({0, 0, -slope}));
        ramp.Add<BlockScript>();
        auto& box = ramp.Add<BoxCollider>();
        box.Size = {3.85f, kThickness, 3.85f};
        // Sinks the box by half its thickness so that its upper face, not its middle, lies on the
        // slope.
        box.Center.y = -kThickness / 2;

        AddGuise(stairs, ramp.Require<BlockScript>(), stairs, model, "Models/Props/PlankStairs");
    });
}

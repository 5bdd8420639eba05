/*
 * Registers templates for the characters, their boulders and the fire on a burning body.
 * RegisterCast walks kCast and gives each entry a builder that puts together the animated hero,
 * its outline and its CharacterScript. A character and its boulder are joined only by the name
 * that BoulderName derives from the id.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/scene/Templates.h"
#include "game/look/CharacterScript.h"
#include "scenes/run/HeroAnimator.h"
#include "scenes/run/Look.h"
#include "scenes/run/Particles.h"
#include "scenes/run/Props.h"

namespace {

struct CastMember {
    const char* Id;
    float VoicePitch;
    bool HasOwnBoulder = false;
};

constexpr CastMember kCast[] = {
    {"Pimlo", 1},
    {"Bramble", 1.15f},
    {"Miso", 0.8f, true},
    {"Juniper", 1.08f},
    {"Otto", 0.92f},
    {"Fennel", 0.68f},
    {"Clover", 1.35f},
    {"Sprocket", 1.5f, true},
    {"Marlow", 0.74f, true},
    {"Nefra", 0.86f, true},
    {"Tundra", 0.58f, true},
    {"Cinder", 1.22f, true},
    {"Quenby", 1.62f, true},
    {"Rusko", 0.96f},
};

const Vec3 kTailFire{0, 0.9f, -1.1f};
constexpr float kTailFireSize = 1.25f;

std::string BoulderName(const std::string& id) { return "Boulder_" + id; }

void RegisterBoulder(const std::string& id) {
    Templates::Register(BoulderName(id), [id](Node& node) {
        AddOutline(Model::AddTo(node, "Models/Boulders/" + id));
        Particles::Rubble(node);
    });
}

void BuildCharacter(Node& node, const CastMember& member) {
    AddOutline(AddAnimatedHero(node, std::string("Models/Characters/") + member.Id));
    // A hero that falls must be seen falling, however deep the mist below the track.
    for (MeshRenderer* renderer : node.GetAllInChildren<MeshRenderer>()) {
        // Materials are shared pointers, so the change reaches whatever else uses the same
        // material.
        for (const MaterialPtr& material : renderer->Materials) material->Misted = false;
    }
    auto& character = node.Add<CharacterScript>();
    character.VoicePitch = member.VoicePitch;
    // Looked up by name, so the boulder must be registered before this runs. Bramble, for one, has
    // no boulder of its own, and nothing is registered here as "Boulder_Bramble".
    character.AlternateBoulderTemplate = Templates::Find(BoulderName(member.Id));
}

// The flame stands behind the hero, whose face must stay in view.
void BuildBodyFire(Node& node) {
    Node& tail = node.AddChild("TailFire");
    tail.SetLocalPosition(kTailFire);
    tail.SetLocalScale(Vec3(kTailFireSize));
    AddFire(tail);
    Particles::Blaze(node);
}

}  // namespace

void RegisterCast() {
    RegisterBoulder("Default");
    Templates::Register("BodyFire", BuildBodyFire);
    for (const CastMember& member : kCast) {
        if (member.HasOwnBoulder) RegisterBoulder(member.Id);
        // Holds a reference to the entry, which stays valid because kCast lasts as long as the
        // program.
        Templates::Register(member.Id, [&member](Node& node) { BuildCharacter(node, member); });
    }
}

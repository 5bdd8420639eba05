/*
 * Builds a joke subtitle from a random template and word lists, then fits it to the title's box.
 * SetFakeTitle first replaces phrases that are too tall at full width, and then narrows the box
 * step by step to balance two lines. The preferred height stands in for the number of lines, so it
 * has to be read again after each change of text or width.
 */
#include <span>

#include "engine/core/Random.h"
#include "engine/text/Strings.h"
#include "engine/ui/Text.h"
#include "ui/screens/HomeMenuController.h"

namespace {

constexpr const char* kTemplates[] = {
    "and the (adj) (object)",
    "and the (adj) (object) of (qualifier)",
    "and the (object) of (qualifier)",
    "and the (subject) of the (object) of (qualifier)",
    "and the (subject) of the (adj) (object)",
    "and the (subject) of the (adj) (object) of (qualifier)",
};
constexpr const char* kSubjects[] = {"Fate",    "Destiny",  "Curse",     "Fear",     "Shadow",   "Plague",
                                     "Raiders", "Escape",   "Descent",   "Treasure", "Return",   "Pursuit",
                                     "Legend",  "Prophecy", "Deception", "Abyss",    "Adventure"};
constexpr const char* kObjects[] = {"Book",    "Temple",    "Desert",   "Mountain", "Volcano", "Jungle",  "Spirit",
                                    "Pyramid", "Warrior",   "Scorpion", "Scarab",   "Skull",   "Ark",     "Armadillo",
                                    "Crypt",   "Castle",    "Dragon",   "Fortress", "Wizard",  "Idol",    "Scepter",
                                    "Sword",   "Ring",      "Sushi",    "Spear",    "Kings",   "Thieves", "Labrador",
                                    "Cavern",  "Tamagochi", "GameBoy",  "Tweet",    "Gate",    "Toaster", "Lobster"};
constexpr const char* kQualifiers[] = {"War",  "Doom",      "Hell",   "Glory",  "Jade", "Darkness", "Pixels",
                                       "Beer", "the Night", "Dreams", "Evil",   "Fire", "Ice",      "the Winds",
                                       "Fate", "Code",      "Shame",  "Wax",    "Goo",  "Poo",      "Fortune",
                                       "Love", "Danger",    "Fear",   "Destiny"};
constexpr const char* kAdjectives[] = {"Golden", "Dark",  "Holy",  "Forbidden", "Crystal", "Haunted", "Mighty",
                                       "Green",  "Red",   "Pixel", "Voxel",     "Magic",   "Lost",    "Shining",
                                       "Jelly",  "Ninja", "Vegan", "Lava",      "Flying",  "Zombie",  "Golden"};

// Pairs each blank, parentheses included, with its words; spans let lists of different lengths
// share one array. A blank used in a template but absent here would show up in the title as it is.
constexpr std::pair<const char*, std::span<const char* const>> kBlanks[] = {
    {"(subject)", kSubjects},
    {"(object)", kObjects},
    {"(qualifier)", kQualifiers},
    {"(adj)", kAdjectives},
};

constexpr float kFullHalfWidth = 470.5f;
constexpr float kLeastHalfWidth = 90;
constexpr float kNarrowingStep = 10;
constexpr float kOneLine = 89;
constexpr float kTwoLines = 178;
constexpr int kMostTries = 50;

void SetHalfWidth(Text& text, float halfWidth) {
    RectTransform& box = text.Transform();
    box.SetOffsets({-halfWidth, box.OffsetMin().y}, {halfWidth, box.OffsetMax().y});
}

}  // namespace

// Drawn with the look, so that a visit home never changes the next track.
std::string HomeMenuController::GenerateSubTitle() {
    Random& random = Random::Effects();
    std::string subtitle = random.Pick(kTemplates);
    // With "Golden" and "Sword" drawn, "and the (adj) (object)" becomes "and the Golden Sword". A
    // word is drawn for each blank even if the template lacks it, so every call makes five picks.
    for (const auto& [blank, words] : kBlanks) subtitle = Strings::ReplaceAll(subtitle, blank, random.Pick(words));
    return subtitle;
}

void HomeMenuController::SetFakeTitle(Text& text, const std::string& defaultText) {
    SetHalfWidth(text, kFullHalfWidth);
    text.Value = defaultText.empty() ? GenerateSubTitle() : defaultText;
    // Counting from 1 includes the text already set, so there are at most 49 redraws, and the last
    // one stays even if it is too tall. A default text that is too tall is replaced as well.
    for (int tries = 1; tries < kMostTries && text.PreferredHeight() > kTwoLines; ++tries)
        text.Value = GenerateSubTitle();
    if (text.PreferredHeight() < kOneLine) return;

    // The narrowest box that still holds it in two lines makes them about equally long.
    float halfWidth = kFullHalfWidth;
    // Narrows at least once, to 460.5, and stops when the text reaches the two-line limit or the
    // half width falls to 90 or below.
    do {
        halfWidth -= kNarrowingStep;
        SetHalfWidth(text, halfWidth);
    } while (halfWidth > kLeastHalfWidth && text.PreferredHeight() < kTwoLines);
    // Steps back to the width before the last one tried: if 300.5 is the first to reach the limit,
    // the box gets 310.5. A short text that never reaches it stops at 80.5 and gets 90.5.
    SetHalfWidth(text, halfWidth + kNarrowingStep);
}

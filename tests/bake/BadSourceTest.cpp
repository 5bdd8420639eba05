/*
 * Bakes one faulty source after another and checks that each is refused with a message that names
 * the file, the line and the fault. Every case writes its text into the test's folder, bakes that
 * file towards "out" and then makes sure that "out" was not created.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "bake/Bake.h"
#include "bake/BakeTest.h"

using BadSourceTest = BakeTest;

TEST_F(BadSourceTest, FailsWithItsFileAndLineAndWritesNothing) {
    struct Case {
        std::string File, Text, Expected;
    };
    Folder.Write("shared.inc", "\n\ncolor red ff00\n");
    const Case cases[] = {
        {"a.model", "color red ff0000\n\nbox blue 0 0 0", "a.model:3: there is no material 'blue'"},
        {"a.model", "color red ff0000\nbox red 0 0", "a.model:2: 'box' needs more than 3 arguments"},
        {"a.model", "color red ff0000\nbox red 0 3..1 0", "a.model:2: the range '3..1' is empty"},
        {"a.model", "color red ff0000\nbox red 0 0..9000 0", "a.model:2: '0..9000' must be whole voxels"},
        {"a.model", "at 1 2 3x: seen above", "a.model:1: '3x' is not a number"},
        {"a.model", "part Arm 0 0 0 Body", "a.model:1: there is no part 'Body' yet"},
        {"a.model", "stamp top 0 0 0\n|..", "a.model:1: the picture is larger than its box"},
        {"a.model", "include shared.inc", "shared.inc:3: 'ff00' is not a colour"},
        {"a.model", "include lost.inc", "a.model:1: there is no file"},
        {"a.model", "include a.model", "a.model:1: an include or a definition uses itself"},
        {"a.model", "define pair a b\n  at $a $b 0\npair 1", "a.model:3: 'pair' takes 2 arguments"},
        {"a.atlas", "sprite a 2 2\n  grid\n  |..\n  |.", "a.atlas:2: row 2 is not as long as the first"},
        {"a.atlas", "sprite a 2 2\nsprite a 2 2", "a.atlas:2: there is already a sprite 'a'"},
        {"a.atlas", "sprite a 4 4: border 2 1 2 1", "a.atlas:1: the border leaves nothing to stretch"},
        {"a.image", "sprite a 2 2: smudge", "a.image:1: 'smudge' means nothing here"},
        {"a.font", "font A 2 1\nglyphs 3 x\n|#", "a.font:2: 'x' does not fit the line"},
        {"a.sound", "voice a: wave kazoo", "a.sound:1: there is no wave 'kazoo'"},
        {"a.sound", "voice a\nbars a 1\n|C4 H4", "a.sound:2: 'H4' is not a number"},
    };
    for (const Case& test : cases) {
        // The expected text need only be part of the message, which may have more around it.
        EXPECT_THAT([&] { bake::Bake(Folder.Write(test.File, test.Text), Folder / "out"); },
                    testing::ThrowsMessage<bake::SourceError>(testing::HasSubstr(test.Expected)));
        // Nothing in the loop removes the folder, so after a failure here the later cases can fail
        // as well; the first one reported is the one to look at.
        EXPECT_FALSE(std::filesystem::exists(Folder / "out")) << test.Expected;
    }
}

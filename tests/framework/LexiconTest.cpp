/*
 * Checks LexIndex, a word index read from a compact binary trie. The fixture loads a small sample
 * lexicon whose words include AT, CAT, COT and CATNAPPER. The tests look words up, score them,
 * draw random words and letters, and combine words into a set of letters. Others build files of
 * their own with the SampleLexicon helpers, to reach unusual scores, compressed resources and
 * damaged data.
 */
#include <algorithm>
#include <set>

#include <bzlib.h>

#include "framework/lexicon/LexIndex.h"
#include "support/FrameworkTest.h"
#include "support/SampleLexicon.h"

namespace {

using namespace SampleLexicon;

class LexiconTest : public FrameworkTest {
protected:
    LexiconTest() { Lexicon.LoadFile(Data.Write("words.lex", File())); }

    Wordvane::LexIndex Lexicon;
};

TEST_F(LexiconTest, KnowsItsWordsAndNoOthers) {
    for (const char* word : {"at", "CAT", "CatNapper", "cot"}) EXPECT_TRUE(Lexicon.IsAWord(word)) << word;
    for (const char* word : {"", "a", "ca", "catnap", "catnappers", "cut", "cät"})
        EXPECT_FALSE(Lexicon.IsAWord(word)) << word;
    EXPECT_EQ(Lexicon.WordScore("catnapper"), 11);
    EXPECT_EQ(Lexicon.TrimForScore("CAT", 4), "CA");
    // A lookup just answers false for a character without a score, as with "cät" above, but
    // scoring throws.
    EXPECT_THROW(Lexicon.WordScore("a-b"), std::out_of_range);
}

TEST_F(LexiconTest, DrawsFollowTheScoresAndTheFrequencies) {
    std::set<std::string> words;
    std::string letters;
    for (int i = 0; i < 400; ++i) {
        words.insert(Lexicon.RandomWordFromScore(3, 11).value());
        letters += Lexicon.RandomLetter();
    }
    // AT is missing because its score lies below the lower bound of 3.
    EXPECT_EQ(words, (std::set<std::string>{"CAT", "CATNAPPER", "COT"}));
    // A should come up in three of four draws, 300 of 400. The standard deviation is about 8.7, so
    // a margin of 30 rarely fails by chance.
    EXPECT_NEAR(std::ranges::count(letters, 'A'), 300, 30);
    EXPECT_EQ(letters.find_first_not_of("AZ"), std::string::npos);
    // Above the highest score, below the lowest, in the gap under CATNAPPER's 11, and a reversed
    // range.
    for (const auto& [lower, higher] : {std::pair{12, 99}, {0, 1}, {6, 10}, {5, 2}}) {
        EXPECT_FALSE(Lexicon.RandomWordFromScore(lower, higher));
    }
}

TEST_F(LexiconTest, ADrawnWordIsTheWholeWordWhateverItsLettersAreWorth) {
    // Z adds nothing to the score, so a draw that stopped as soon as the score was reached would
    // return "A".
    const std::string azWithZeroForZ{Letter('A'), Children(1), Letter('A'), Letter('Z', kWord | kLast)};
    const std::string ninetyCs =
        std::string{Letter('A'), Children(1)} + std::string(89, Letter('C')) + Letter('C', kWord | kLast);
    const struct {
        std::string Trie;
        int Nodes, Score;
        // The score of ninety Cs stops at 255, and the draw must still find the word through that
        // capped value.
        std::string Word;
    } cases[] = {{azWithZeroForZ, 2, 1, "AZ"}, {ninetyCs, 19, 255, std::string(90, 'C')}};
    for (const auto& each : cases) {
        Lexicon.Load(File(each.Trie, each.Nodes, 1, 0));
        EXPECT_EQ(Lexicon.RandomWordFromScore(each.Score, each.Score), each.Word);
        EXPECT_TRUE(Lexicon.IsAWord(each.Word));
    }
}

TEST_F(LexiconTest, CombinesWordsWhileTheyStayBelowTheLetterCount) {
    // AT and CATNAPPER share one A and one T, so together they need 2 + 9 - 2 = 9 letters. That is
    // below 10 but not below 9, so the second call keeps AT alone.
    EXPECT_EQ(Lexicon.CombineWordsIntoLetters(10, 2, 11, 11, 2), "AATCNPPER");
    EXPECT_EQ(Lexicon.CombineWordsIntoLetters(9, 2, 11, 11, 2), "AT");
}

TEST_F(LexiconTest, LoadsACompressedResource) {
    std::string file = File(), packed(1000, '\0');
    // Holds the capacity on the way in and the packed length on the way out, hence the substr
    // below.
    auto size = static_cast<unsigned>(packed.size());
    ASSERT_EQ(BZ2_bzBuffToBuffCompress(packed.data(), &size, file.data(), file.size(), 1, 0, 0), BZ_OK);
    const TempFolder package;
    package.Write("words.bz2", packed.substr(0, size));
    UseResources(package);

    Wordvane::LexIndex loaded;
    loaded.LoadResource("words");
    EXPECT_TRUE(loaded.IsAWord("cot"));
}

TEST_F(LexiconTest, ADamagedFileThrowsAndLeavesTheIndexAsItWas) {
    std::string deep;
    // A chain of 100,000 nodes, which has to end in an exception and not in an exhausted stack.
    for (int i = 0; i < 100'000; ++i) deep += {Letter('A'), Children(1)};
    std::vector damaged{File(kTrie, 5, 4),
                        File(kTrie, 6, 3),
                        File(kTrie, -1, 1 << 30),
                        File({Children(0)}, 0, 0),
                        File(std::string(101, Letter('A')) + Children(0), 21, 0),
                        File(deep, 100'000, 0),
                        File({Letter('A'), Children(1), Letter('Z' + 1, kLast)}, 2, 0)};
    // Cuts the good file at every length from 0 to one byte short, so each field is missing or
    // incomplete at least once.
    for (size_t size = 0; size < File().size(); ++size) damaged.push_back(File().substr(0, size));

    for (const std::string& file : damaged) EXPECT_THROW(Lexicon.Load(file), Wordvane::LexiconError) << file.size();
    // The words of the fixture still answer, so a failed Load must not have replaced any part of
    // the index.
    EXPECT_TRUE(Lexicon.IsAWord("cat"));
}

}  // namespace

/*
 * Turns the bytes of a lexicon file into a LexIndex. A header with points, occurrences and counts
 * comes first, then the trie, depth first, as runs of letters. Each run is read whole, cut into
 * nodes of up to five letters, and followed by the runs of its children. The Parser fills an index
 * of its own and throws LexiconError on damage, so Load replaces the live index only after the
 * whole file has been read.
 */
#include <algorithm>
#include <numeric>

#include "engine/compression/Compression.h"
#include "engine/core/Resources.h"
#include "framework/files/Disk.h"
#include "framework/lexicon/LexIndex.h"

namespace Wordvane {
namespace {

constexpr int kMaxRunLength = 100;
/// Far beyond any word; it keeps a forged file from exhausting the stack.
constexpr int kMaxDepth = 256;

// A byte of the trie.
constexpr uint8_t kValueMask = 0x1F;
constexpr uint8_t kLastLetter = 0x20;
constexpr uint8_t kWordEnds = 0x40;
// The top two bits tell the kinds apart: 0x02 is a plain C, 0x42 a C that ends a word, 0xC2 one
// that is also listed in _words, and 0x83 closes a run with three children.
constexpr uint8_t kKindMask = 0xC0;
constexpr uint8_t kEndOfRun = 0x80;
constexpr uint8_t kListedWord = 0xC0;

void Require(bool condition, const char* problem) {
    if (!condition) throw LexiconError(std::string("The lexicon ") + problem);
}

/// A stretch of the trie without branches.
struct Run {
    std::array<char, kMaxRunLength> Letters;
    std::array<bool, kMaxRunLength> WordFlags;
    int Length = 0;
    int ChildCount = 0;
};

}  // namespace

class LexIndex::Parser {
public:
    explicit Parser(std::string_view bytes) : _rest(bytes) {}

    LexIndex Parse() {
        SkipText();
        for (int& points : _index._points) points = ReadInt();
        for (int& occurences : _index._occurences) occurences = ReadInt();
        _index._totalOccurences = std::accumulate(_index._occurences.begin(), _index._occurences.end(), int64_t{0});
        const int nodeCount = ReadInt();
        // Nothing here uses these two numbers, but they must still be read, or wordCount would
        // come from the wrong bytes.
        ReadInt();
        ReadInt();
        const int wordCount = ReadInt();

        ParseRun(0, LexNode::kNoParent, 0);
        Require(std::ssize(_index._nodes) == nodeCount && std::ssize(_index._words) == wordCount,
                "does not hold as many nodes and words as it says");
        // RandomWordFromScore does a binary search by score, so it needs this order; words of
        // equal score stay as they came.
        std::stable_sort(_index._words.begin(), _index._words.end());
        return std::move(_index);
    }

private:
    uint8_t ReadByte() {
        Require(!_rest.empty(), "is cut short");
        const auto byte = static_cast<uint8_t>(_rest.front());
        _rest.remove_prefix(1);
        return byte;
    }

    int ReadInt() {
        uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8) value |= uint32_t{ReadByte()} << shift;
        return static_cast<int>(value);
    }

    /// The length comes seven bits at a time, the top bit saying that more follow.
    void SkipText() {
        uint64_t length = 0;
        uint8_t byte = 0x80;
        for (int shift = 0; byte & 0x80; shift += 7) {
            // Allows five bytes at most, at shifts 0 to 28. The bytes 0x85 0x01 make 5 + 128 =
            // 133.
            Require(shift < 32, "has a damaged header");
            byte = ReadByte();
            length |= uint64_t{byte & 0x7Fu} << shift;
        }
        Require(length <= _rest.size(), "is cut short");
        _rest.remove_prefix(length);
    }

    /// Returns the run's first node.
    int ParseRun(uint32_t score, int parent, int depth) {
        Require(depth < kMaxDepth, "is nested too deeply");
        const int firstNode = NodeCount();
        // ReadRun raises this call's own copy of the score, so each child starts from the total up
        // to here, without the letters of its siblings.
        const Run run = ReadRun(score, parent == LexNode::kNoParent);
        AddNodes(run, parent);

        const int lastNode = NodeCount() - 1;
        // The slice is taken before the children are parsed, since they append slices of their own
        // to the same list and would break it up.
        const size_t slice = ReserveChildren(lastNode, run.ChildCount);
        for (int i = 0; i < run.ChildCount; ++i) {
            const int child = ParseRun(score, lastNode, depth + 1);
            _index._childrensList[slice + i] = child;
        }
        return firstNode;
    }

    /// Adds the run's letters to `score`, and lists the words that end in it.
    Run ReadRun(uint32_t& score, bool isRoot) {
        Run run;
        // A run ends either with a letter marked as its last, which means no children, or with a
        // closing byte that carries their count.
        for (uint8_t byte = 0; !(byte & kLastLetter); ++run.Length) {
            byte = ReadByte();
            const uint8_t value = byte & kValueMask;
            if ((byte & kKindMask) == kEndOfRun) {
                run.ChildCount = value;
                break;
            }
            Require(run.Length < kMaxRunLength, "has a run of more than 100 letters");
            // The root's letter is only a placeholder, but it must fit a node.
            Require(value < (isRoot && run.Length == 0 ? kValueMask : kAlphabetSize), "has a letter beyond Z");
            if (!isRoot) score += _index._points[value];
            run.Letters[run.Length] = static_cast<char>('A' + value);
            run.WordFlags[run.Length] = (byte & kWordEnds) != 0;
            if ((byte & kKindMask) == kListedWord) {
                LexWord& word = _index._words.emplace_back();
                // The run's nodes do not exist yet, so their numbers are worked out ahead: with 12
                // nodes so far, the letter at 7 lands in node 13 at place 2. AddNodes must cut the
                // run the same way, before other nodes are added.
                word.SetScoreAndIndex(score, NodeCount() + run.Length / LexNode::kMaxLetters);
                word.SetLetter(run.Length % LexNode::kMaxLetters);
            }
        }
        Require(run.Length > 0, "has an empty run");
        return run;
    }

    /// Cuts the run into a chain of nodes.
    void AddNodes(const Run& run, int parent) {
        for (int start = 0; start < run.Length; start += LexNode::kMaxLetters) {
            const int added = NodeCount();
            Require(static_cast<uint32_t>(added) <= LexNode::kIndexMask, "has too many nodes");
            LexNode& node = _index._nodes.emplace_back();
            node.parent = parent;
            node.EncodeLetters(std::min(LexNode::kMaxLetters, run.Length - start), start, run.Letters, run.WordFlags);
            // ParseRun links the first piece into the parent's slice; a later piece becomes the
            // only child of the one before it. Twelve letters make pieces of 5, 5 and 2.
            if (start > 0) {
                const size_t slot = ReserveChildren(parent, 1);
                _index._childrensList[slot] = added;
            }
            parent = added;
        }
    }

    // A count of 0 is fine: the node gets an empty slice at the end of the list.
    size_t ReserveChildren(int node, int count) {
        const size_t first = _index._childrensList.size();
        _index._childrensList.resize(first + count);
        _index._nodes[node].SetChildren(count, first);
        return first;
    }

    int NodeCount() const { return static_cast<int>(_index._nodes.size()); }

    std::string_view _rest;
    LexIndex _index;
};

void LexIndex::LoadResource(const std::string& resourceName) {
    constexpr std::string_view kExtensions[] = {".bz2"};
    const std::optional<std::string> packed = Resources::Locate(resourceName, kExtensions);
    Require(packed.has_value(), "resource is missing");
    Load(Compression::Bunzip2(Disk::Read(*packed)));
}

void LexIndex::LoadFile(const std::string& path) { Load(Disk::Read(path)); }

void LexIndex::Load(std::string_view bytes) { *this = Parser(bytes).Parse(); }

}  // namespace Wordvane

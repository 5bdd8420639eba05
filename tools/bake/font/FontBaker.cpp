/*
 * Collects glyphs from statements into one Font and prints it as BDF text. Statements run in
 * order, and a derived glyph copies or extends one that is already there, so its base has to come
 * first. Drawn and derived glyphs alike pass through AddGlyph, which checks that they fit the line
 * and are new.
 */
#include "bake/font/FontBaker.h"

#include <bit>
#include <charconv>
#include <map>

#include <fmt/core.h>

namespace bake {
namespace {

constexpr char kInk = '#';
constexpr int kLetterGap = 1;

// Rows are equally wide, and there must be at least one, as Width reads the first.
struct Glyph {
    std::vector<std::string> Rows;
    /// How far the first row stands above the baseline.
    int Top = 0;

    int Width() const { return static_cast<int>(Rows[0].size()); }
    int Height() const { return static_cast<int>(Rows.size()); }
    // With 9 rows and a top of 7 this is -2: two rows hang below the baseline.
    int Bottom() const { return Top - Height(); }
};

struct Font {
    std::string Name;
    int Ascent = 0;
    int Descent = 0;
    // Sorted by code, which is the order they are printed in. Adding an entry does not move the
    // others, so a base glyph can be passed by reference while its derivative is added.
    std::map<char32_t, Glyph> Glyphs;
};

/// One UTF-8 character, or "U+" and its number.
char32_t ParseCharacter(const Statement& statement, size_t argument) {
    const std::string& word = statement.Word(argument);
    const char* const end = word.data() + word.size();
    uint32_t code = 0;
    // The number must reach the end of the word. Something like "U+4G" falls through and fails
    // below as more than one character.
    if (word.starts_with("U+") && std::from_chars(word.data() + 2, end, code, 16).ptr == end) return code;

    const auto lead = static_cast<unsigned char>(word[0]);
    // The leading ones of the first byte give the length in bytes, and none means a single ASCII
    // byte. For "é", bytes C3 A9, there are two: the lead keeps its low bits, 3, and 3 << 6 | 0x29
    // makes E9.
    const int length = std::countl_one(lead);
    if (std::ssize(word) != std::max(length, 1)) statement.Fail("'" + word + "' is not one character");
    code = lead & (0x7Fu >> length);
    for (const char next : word.substr(1)) code = code << 6 | (next & 0x3F);
    return code;
}

void TrimBlankRows(Glyph& glyph) {
    // The last row is kept even when blank, so that a space still has a width.
    const auto blank = [&](const std::string& row) { return glyph.Height() > 1 && row.find(kInk) == row.npos; };
    // The top sinks with each row taken off above, which leaves the rest at its place over the
    // baseline. Rows removed from the bottom need no such change.
    for (; blank(glyph.Rows.front()); --glyph.Top) glyph.Rows.erase(glyph.Rows.begin());
    while (blank(glyph.Rows.back())) glyph.Rows.pop_back();
}

/// Cuts the statement's picture into the glyphs that stand side by side in it.
std::vector<Glyph> CutGlyphs(const Statement& statement, size_t count, int top) {
    std::vector<Glyph> glyphs(count, Glyph{{}, top});
    for (const std::string& row : statement.Picture()) {
        const std::vector<std::string> cells = SplitWords(row);
        if (cells.size() != count) statement.Fail(fmt::format("a row holds {} glyphs, not {}", cells.size(), count));
        for (size_t index = 0; index < count; ++index) {
            // The row goes in before the check because Width reads the first row. That row thus
            // sets the width the later ones must match.
            glyphs[index].Rows.push_back(cells[index]);
            if (std::ssize(cells[index]) != glyphs[index].Width()) statement.Fail("the glyphs are not in columns");
        }
    }
    for (Glyph& glyph : glyphs) TrimBlankRows(glyph);
    return glyphs;
}

/// Centres the accent above the letter, a row apart.
Glyph Accented(const Glyph& letter, const Glyph& accent) {
    const int width = std::max(letter.Width(), accent.Width());
    // A letter with its top at 7 and an accent of two rows give 7 + 1 + 2 = 10. The accent's own
    // top plays no part.
    Glyph result{{}, letter.Top + 1 + accent.Height()};
    const auto append = [&](const Glyph& glyph) {
        for (std::string row : glyph.Rows) {
            // An odd column goes to the left: a glyph 2 wide in a width of 5 gets 2 dots before it
            // and 1 after.
            row.insert(0, (width - glyph.Width() + 1) / 2, '.');
            row.resize(width, '.');
            result.Rows.push_back(row);
        }
    };
    append(accent);
    result.Rows.emplace_back(width, '.');
    append(letter);
    return result;
}

void AddGlyph(Font& font, const Statement& statement, size_t argument, const Glyph& glyph) {
    // Top may equal the ascent. With a descent of 2 the bottom may be -2 but not -3.
    if (glyph.Top > font.Ascent || glyph.Bottom() < -font.Descent) {
        statement.Fail("'" + statement.Word(argument) + "' does not fit the line");
    }
    // A character that is already present is not replaced: emplace reports it and the statement
    // fails.
    if (!font.Glyphs.emplace(ParseCharacter(statement, argument), glyph).second) {
        statement.Fail("'" + statement.Word(argument) + "' is drawn twice");
    }
}

// Argument 0 is the height of the top row and the characters follow it, hence the shift by one.
void AddDrawnGlyphs(Font& font, const Statement& statement) {
    const int top = statement.Integer(0);
    const std::vector<Glyph> glyphs = CutGlyphs(statement, statement.Count() - 1, top);
    for (size_t index = 0; index < glyphs.size(); ++index) AddGlyph(font, statement, index + 1, glyphs[index]);
}

/// Runs a list of pairs, each a new character and the one that it is made from.
void AddDerivedGlyphs(Font& font, const Statement& statement) {
    for (size_t index = 0; index < statement.Count(); index += 2) {
        // The lookup happens pair by pair, so a glyph made by one pair can be the base of the
        // next.
        const auto base = font.Glyphs.find(ParseCharacter(statement, index + 1));
        if (base == font.Glyphs.end()) statement.Fail("'" + statement.Word(index + 1) + "' is not drawn yet");
        const bool accented = statement.Verb == "accent";
        // For an accent the statement's picture is the mark itself, cut as a single glyph.
        AddGlyph(font, statement, index,
                 accented ? Accented(base->second, CutGlyphs(statement, 1, 0)[0]) : base->second);
    }
}

std::string HexRow(const std::string& row) {
    std::string hex;
    for (size_t start = 0; start < row.size(); start += 8) {
        unsigned byte = 0;
        // The leftmost pixel becomes the highest bit, and a row is filled up with zeros to whole
        // bytes: "#.#" becomes 10100000, written A0.
        for (size_t x = start; x < start + 8; ++x) byte = byte << 1 | (x < row.size() && row[x] == kInk);
        hex += fmt::format("{:02X}", byte);
    }
    return hex;
}

std::string WriteBdf(const Font& font) {
    const int size = font.Ascent + font.Descent;
    int widest = 0;
    std::string glyphs;
    for (const auto& [code, glyph] : font.Glyphs) {
        // The gap is part of the advance only, not of the bitmap: a glyph 5 wide moves the pen by
        // 6.
        const int advance = glyph.Width() + kLetterGap;
        widest = std::max(widest, advance);
        // SWIDTH is in thousandths of the font size, so an advance of 6 at size 12 gives 500.
        glyphs += fmt::format(
            "STARTCHAR uni{0:04X}\nENCODING {0}\nSWIDTH {1} 0\nDWIDTH {2} 0\nBBX {3} {4} 0 {5}\nBITMAP\n",
            static_cast<uint32_t>(code), advance * 1000 / size, advance, glyph.Width(), glyph.Height(), glyph.Bottom());
        for (const std::string& row : glyph.Rows) glyphs += HexRow(row) + "\n";
        glyphs += "ENDCHAR\n";
    }
    // Writing {1}0 appends a zero, which turns the size into tenths of a point: 12 becomes 120.
    // The glyph texts end in a line break, so ENDFONT can follow directly.
    return fmt::format(R"(STARTFONT 2.1
FONT -Pimlo-{0}-Bold-R-Normal--{1}-{1}0-72-72-P-60-ISO10646-1
SIZE {1} 72 72
FONTBOUNDINGBOX {2} {1} 0 -{4}
STARTPROPERTIES 11
FAMILY_NAME "{0}"
WEIGHT_NAME "Bold"
SPACING "P"
PIXEL_SIZE {1}
POINT_SIZE {1}0
RESOLUTION_X 72
RESOLUTION_Y 72
CHARSET_REGISTRY "ISO10646"
CHARSET_ENCODING "1"
FONT_ASCENT {3}
FONT_DESCENT {4}
ENDPROPERTIES
CHARS {5}
{6}ENDFONT
)",
                       font.Name, size, widest, font.Ascent, font.Descent, font.Glyphs.size(), glyphs);
}

}  // namespace

std::string BakeFont(const Statements& source) {
    Font font;
    for (const Statement& statement : source) {
        if (statement.Verb == "font") {
            // Assigns a whole new Font, so glyphs gathered before a second such statement are
            // dropped.
            font = {statement.Word(0), statement.Amount(1), statement.Amount(2)};
        } else if (font.Name.empty()) {
            // An empty name is the sign that no font statement has run yet.
            statement.Fail("a font starts with 'font NAME ASCENT DESCENT'");
        } else if (statement.Verb == "glyphs") {
            AddDrawnGlyphs(font, statement);
        } else if (statement.Verb == "accent" || statement.Verb == "same") {
            AddDerivedGlyphs(font, statement);
        } else {
            statement.FailUnknown();
        }
    }
    return WriteBdf(font);
}

}  // namespace bake

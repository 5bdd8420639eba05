/*
 * Reads a source file in two passes. Parse builds a raw tree from the indentation, then Expander
 * walks it in source order, splices in included files, stores definitions and replaces their calls
 * with filled-in copies of their bodies. One Expander serves a file and all it includes, so a
 * definition in an included file is known to the statements after the include, and must come
 * before its first use.
 */
#include "bake/source/SourceReader.h"

#include <algorithm>
#include <fstream>
#include <map>

#include <fmt/core.h>

namespace bake {
namespace {

namespace fs = std::filesystem;

// Counts includes, calls and plain nested blocks together, so a definition that calls itself ends
// in an error, not in a stack overflow.
constexpr int kDeepestNesting = 32;
constexpr std::string_view kContent = "...";

/// Appends the statements of one line. "outer 1: inner 2" is short for an indented line. Returns the innermost.
Statement* AppendLine(Statements& siblings, const std::string& text, const std::string& place) {
    // Where the next word goes: into this list as a new statement or, when null, into the current
    // statement's arguments. The text must hold at least one word, or null is returned.
    Statements* list = &siblings;
    Statement* statement = nullptr;
    for (std::string& word : SplitWords(text)) {
        const bool opensBlock = word.size() > 1 && word.ends_with(':');
        if (opensBlock) word.pop_back();
        if (list) {
            statement = &list->emplace_back(Statement{place, word});
        } else {
            statement->Arguments.push_back(word);
        }
        list = opensBlock ? &statement->Children : nullptr;
    }
    return statement;
}

Statements Parse(std::istream& input, const std::string& name) {
    struct Block {
        size_t Indent;
        Statement* Owner;
    };
    Statements top;
    std::vector<Block> open;
    std::string line;
    for (int number = 1; std::getline(input, line); ++number) {
        // Comments and trailing blanks go from picture rows too, so a row can't end in a blank
        // cell or contain "//".
        line.erase(std::min(line.find("//"), line.size()));
        line.erase(line.find_last_not_of(" \t\r\f\v") + 1);
        if (line.empty()) continue;
        // A tab counts as one character, like a space.
        const size_t indent = line.find_first_not_of(" \t");
        const std::string place = fmt::format("{}:{}", name, number);
        if (line[indent] == '|') {
            if (open.empty()) throw SourceError(place + ": a picture row belongs under a statement");
            // A row goes to the latest statement, whatever the row's own indentation.
            open.back().Owner->Rows.push_back(line.substr(indent + 1));
            continue;
        }
        while (!open.empty() && open.back().Indent >= indent) open.pop_back();
        // Blocks as deep as this line or deeper are closed by now. That also keeps the Owner
        // pointers valid: appending may move the siblings in the list, but none of them is still
        // open.
        open.push_back({indent, AppendLine(open.empty() ? top : open.back().Owner->Children, line, place)});
    }
    return top;
}

/// Replaces each "$parameter" of the definition with the call's argument.
std::string Substitute(std::string word, const Statement& definition, const Statement& call) {
    // Word 0 of the definition is its name, so parameter 1 matches the call's argument 0. With
    // "define step x", the call "step 3" turns "$x+-2" into "3+-2".
    for (size_t index = 1; index < definition.Count(); ++index) {
        const std::string marker = "$" + definition.Word(index);
        const std::string& argument = call.Word(index - 1);
        // The search goes on behind the inserted argument, so an argument that contains the marker
        // can't loop forever.
        for (size_t at = word.find(marker); at != std::string::npos; at = word.find(marker, at + argument.size())) {
            word.replace(at, marker.size(), argument);
        }
    }
    return word;
}

Statements Instantiate(const Statements& body, const Statement& definition, const Statement& call) {
    Statements result;
    for (Statement statement : body) {
        // As a verb, "..." is replaced by the call's child statements, which keep their own words:
        // parameters aren't filled in there.
        if (statement.Verb == kContent) {
            result.insert(result.end(), call.Children.begin(), call.Children.end());
            continue;
        }
        // As an argument, "..." hands the statement the call's picture rows. It takes the call's
        // place as well, so that an error in the picture points to where the picture is written.
        if (std::erase(statement.Arguments, kContent) > 0) {
            statement.Rows = call.Rows;
            statement.Place = call.Place;
        }
        for (std::string& word : statement.Arguments) word = Substitute(word, definition, call);
        statement.Children = Instantiate(statement.Children, definition, call);
        result.push_back(std::move(statement));
    }
    return result;
}

class Expander {
public:
    Statements Read(const fs::path& file, int depth) {
        std::ifstream input(file);
        if (!input) throw SourceError(fmt::format("{}: cannot be read", file.string()));
        return Expand(Parse(input, file.string()), file.parent_path(), depth);
    }

private:
    Statements Expand(const Statements& statements, const fs::path& folder, int depth) {
        Statements result;
        for (const Statement& statement : statements) {
            if (depth > kDeepestNesting) statement.Fail("an include or a definition uses itself");
            std::ranges::move(ExpandOne(statement, folder, depth + 1), std::back_inserter(result));
        }
        return result;
    }

    Statements ExpandOne(Statement statement, const fs::path& folder, int depth) {
        if (statement.Verb == "include") {
            // Relative to the file being read. An include inside a definition's body is therefore
            // looked up from the folder of the file that makes the call.
            const fs::path file = (folder / statement.Word(0)).lexically_normal();
            if (!fs::is_regular_file(file)) statement.Fail(fmt::format("there is no file {}", file.string()));
            return Read(file, depth);
        }
        if (statement.Verb == "define") {
            // The body is stored as written and expanded at each call, so it may use definitions
            // that come later, as long as they precede the call.
            _definitions[statement.Word(0)] = statement;
            return {};
        }
        if (const auto found = _definitions.find(statement.Verb); found != _definitions.end()) {
            const Statement& definition = found->second;
            if (statement.Count() != definition.Count() - 1) {
                statement.Fail(fmt::format("'{}' takes {} arguments", statement.Verb, definition.Count() - 1));
            }
            // The filled-in body is expanded again, which resolves calls and includes within it
            // and in the children that the call passed.
            return Expand(Instantiate(definition.Children, definition, statement), folder, depth);
        }
        statement.Children = Expand(statement.Children, folder, depth);
        return {statement};
    }

    std::map<std::string, Statement> _definitions;
};

}  // namespace

Statements ReadSource(const fs::path& file) { return Expander().Read(file, 0); }

}  // namespace bake

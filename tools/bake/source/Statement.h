#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// A fault in an art source. Its message starts with the file and the line.
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The stretch between two edges, written "From..To". A lone number is the one cell that starts there.
struct Span {
    float From = 0;
    float To = 0;

    float Length() const { return To - From; }
    float Middle() const { return (From + To) / 2; }
};

/// One line of a source, with the picture rows and the indented lines that follow it.
struct Statement {
    std::string Place;
    std::string Verb;
    std::vector<std::string> Arguments;
    std::vector<std::string> Rows;
    std::vector<Statement> Children;

    size_t Count() const { return Arguments.size(); }
    const std::string& Word(size_t index) const;
    float Number(size_t index) const;
    float NumberOr(size_t index, float absent) const;
    int Integer(size_t index) const;
    /// A size or a number of copies: from 1 to a bound that keeps a slip of the finger from eating the memory.
    int Amount(size_t index) const;
    Span Range(size_t index) const;

    /// The rows, checked to form a rectangle.
    const std::vector<std::string>& Picture() const;

    [[noreturn]] void Fail(std::string_view message) const;
    [[noreturn]] void FailUnknown() const;
};

using Statements = std::vector<Statement>;

std::vector<std::string> SplitWords(const std::string& text);

}  // namespace bake

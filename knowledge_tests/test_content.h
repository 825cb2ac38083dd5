#pragma once
// A test's questions as data: the text its picture shows, the options, the key, and the task
// in a form a program can solve, so that a test can work every key out again from the
// question's own numbers. The drawing of the question pictures reads the texts, the screens
// read the keys.
//
// Texts are in the pictures' markup, line by line as the pictures break them: "_" and the
// digits after it are the base of a number written as a subscript, "*...*" is italic,
// "`...`" the formula typeface.
#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "knowledge_tests/test_session.h"

namespace numsys {

enum class TaskKind {
    Convert,         // write the number `first` in base `base`
    Between,         // the number lying strictly between `first` and `second`, in base `base`
    CountOnes,       // how many ones the base-2 form of `first` has
    Evaluate,        // the value of `first` ("+" and "•", "•" first), in base `base`
    Encode,          // the letters `first` ("A, B, C") take consecutive base-2 codes from
                     // `second` on; the code of the word `third`, read in base `base`
    Decode,          // with the codes `first` ("a=100 b=01"), the word whose code is `second`;
                     // its letters all different when `distinct`
    Colour,          // the colour of the six-digit code `first`
    BasesEndingIn,   // every base in which `first` ends in the digit `second`
    BaseWriting,     // the base in which `first` is written as `second`
    NumbersEndingIn, // every number up to `first` whose base-`base` form ends in `second`
};

// Numbers are written as in the texts: "567_8", "A87_16", or decimal "263".
struct Task {
    TaskKind kind;
    std::u16string_view first, second = {}, third = {};
    int base = 10;
    bool distinct = false;
};

constexpr Task convert(std::u16string_view number, int base) { return {TaskKind::Convert, number, {}, {}, base}; }
constexpr Task between(std::u16string_view a, std::u16string_view b, int base) { return {TaskKind::Between, a, b, {}, base}; }
constexpr Task countOnes(std::u16string_view number) { return {TaskKind::CountOnes, number}; }
constexpr Task evaluate(std::u16string_view expression, int base) { return {TaskKind::Evaluate, expression, {}, {}, base}; }
constexpr Task encode(std::u16string_view letters, std::u16string_view firstCode, std::u16string_view word, int base)
{
    return {TaskKind::Encode, letters, firstCode, word, base};
}
constexpr Task decode(std::u16string_view codes, std::u16string_view bits, bool distinct)
{
    return {TaskKind::Decode, codes, bits, {}, 10, distinct};
}
constexpr Task colour(std::u16string_view code) { return {TaskKind::Colour, code}; }
constexpr Task basesEndingIn(std::u16string_view number, std::u16string_view digit) { return {TaskKind::BasesEndingIn, number, digit}; }
constexpr Task baseWriting(std::u16string_view number, std::u16string_view digits) { return {TaskKind::BaseWriting, number, digits}; }
constexpr Task numbersEndingIn(std::u16string_view bound, int base, std::u16string_view digits)
{
    return {TaskKind::NumbersEndingIn, bound, digits, {}, base};
}

// The lines of a question, up to four; the lines after the last are empty.
using QuestionLines = std::array<std::u16string_view, 4>;

// A multiple-choice question: the options as the picture writes them, option k standing
// above answer box k.
struct ChoiceQuestion {
    QuestionLines lines;
    std::array<std::u16string_view, kOptions> options;
    int key; // 1 to 4
    Task task;
};

// A question answered by typing: the answer exactly as it must be typed.
struct TypedQuestion {
    QuestionLines lines;
    std::u16string_view expected;
    Task task;
};

// The rules of a multiple-choice test whose questions stand five to a page, row by row.
constexpr TestRules choiceRules(std::span<const ChoiceQuestion> questions, bool instruction,
                                std::optional<Toggle> toggle = std::nullopt)
{
    TestRules rules{.answering = Answering::Choice,
                    .pages = int(questions.size() / kQuestionRows),
                    .instruction = instruction,
                    .toggle = toggle};
    for (size_t i = 0; i < questions.size(); ++i)
        rules.keys[i / kQuestionRows][i % kQuestionRows] = questions[i].key;
    return rules;
}

constexpr TestRules typedRules(std::span<const TypedQuestion> questions,
                               std::optional<Toggle> toggle = std::nullopt)
{
    TestRules rules{.answering = Answering::Typed,
                    .pages = int(questions.size() / kQuestionRows),
                    .toggle = toggle};
    for (size_t i = 0; i < questions.size(); ++i)
        rules.expected[i / kQuestionRows][i % kQuestionRows] = questions[i].expected;
    return rules;
}

} // namespace numsys

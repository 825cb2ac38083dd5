#pragma once
// One attempt at a test, as plain data and the rules that change it: the rows open or
// answered with their marks, the answered counter, the score, the page shown, continue and
// finish, and the toggle counter of a test's extra picture. A test screen only plays it: it
// hands over what its boxes hold before a press and shows what the press left.
//
// Counters and the score are texts, as their boxes hold them: read with the leading-number
// value and written in the number display format, since the learner may type into the score
// box at any time. Plain C++ on UTF-16 code units, so a screen can hand over a box's
// characters one to one.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "knowledge_tests/choice_test_layout.h"

namespace numsys {

inline constexpr int kMaxPages = 2;

// How a row takes its answer.
enum class Answering {
    // Four boxes, one under each option: exactly one filled box is an answer, and it is
    // right when it is the row's key box on the key page.
    Choice,
    // One box: any text but the empty one is an answer, right only as the very text expected
    // on the key page, which then shows beside it.
    Typed,
};

// A hidden counter that every press of a label or button counts up; the picture it switches
// shows while the count's remainder by 2 is the parity.
struct Toggle {
    std::u16string_view resetText; // what the test reset writes
    int shownParity;
};

// What tells one test from another, as the session runs it.
struct TestRules {
    Answering answering = Answering::Choice;
    int pages = kMaxPages; // a test of two pages offers continue, then finish
    // Choice: the key box (1 to 4) of rows 1 to 5, by key page.
    std::array<std::array<int, kQuestionRows>, kMaxPages> keys{};
    // Typed: the expected answer of rows 1 to 5, by key page.
    std::array<std::array<std::u16string_view, kQuestionRows>, kMaxPages> expected{};
    bool instruction = false; // shown by the test reset, hidden by any press of row 1
    std::optional<Toggle> toggle;
};

enum class Mark { Hidden, Answered, Right };

// The texts of a test's boxes. The learner types into the answer boxes, the score box and an
// expected answer once it shows, so a screen hands all of them over before every press.
struct BoxTexts {
    // Row by row: the four option boxes, or the one answer box of a typed test.
    std::array<std::vector<std::u16string>, kQuestionRows> answers;
    // Row by row, typed tests only: the expected answers of page 1 and page 2.
    std::array<std::vector<std::u16string>, kQuestionRows> expected;
    std::u16string answered; // the hidden answered counter
    std::u16string score;
    std::u16string toggles; // the hidden toggle counter, on a test with a toggle

    bool operator==(const BoxTexts &) const = default;
};

struct TestState {
    BoxTexts boxes;
    std::array<bool, kQuestionRows> open{};   // the row's ok label takes an answer
    std::array<Mark, kQuestionRows> marks{};
    std::array<std::vector<bool>, kQuestionRows> expectedShown; // typed: by page
    int page = 1; // whose question pictures show
    bool continueOffered = false;
    bool finishOffered = false;
    bool instructionShown = false;
    bool toggleShown = false;

    bool operator==(const TestState &) const = default;
};

enum class AnswerResult {
    Closed,       // the row's answer was accepted before: the press does nothing
    Refused,      // not an answer: nothing typed, or on a choice row not one box alone
    ScoreRefused, // right, but the score box holds no score that can be raised
    Wrong,
    Right,
};

// Told to the learner when a right answer cannot raise the score.
inline constexpr std::u16string_view kScoreLimitMessage =
    u"В поле счёта должно быть число, не превышающее по модулю примерно 1,8·10^308.";

// The text a right answer writes into the score box: the number it holds plus 1, in the
// number display format. Nothing when the box reads beyond an 8-byte value, or when that
// text would: the program must always be able to read back a score it wrote itself.
std::optional<std::u16string> nextScore(std::u16string_view scoreText);

class TestSession {
public:
    // A test as the screen opens it: reset, with continue offered on a test of two pages.
    explicit TestSession(const TestRules &rules);

    const TestRules &rules() const { return rules_; }
    const TestState &state() const { return state_; }
    // For the screen to bring up to date with what its boxes hold now.
    BoxTexts &boxes() { return state_.boxes; }

    // Empty answers, score and counter "0", every row open and unmarked, the expected
    // answers written and hidden, finish withdrawn, the instruction shown, the toggle
    // counter back to its start with its picture hidden, the first page. Continue stays as
    // it is: it is offered once per run of the program.
    void reset();
    // The ok label of row 1 to 5.
    AnswerResult answer(int row);
    // The second page, once: empty rows, the counter at 5, the score kept, finish offered.
    void continueTest();
    // A new attempt on the first page, finish still offered.
    void finish();
    void toggle();

private:
    void emptyAnswers();
    void openRows();
    void writeExpected();

    TestRules rules_;
    TestState state_;
};

} // namespace numsys

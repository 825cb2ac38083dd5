// An attempt at one of the five tests, played action by action on the widget-free session:
// after every action the whole state must be what the test's rules make of the state
// before it, worked out here from the rules, and the numbers the program writes must stay
// readable: the answered counter and the toggle counter always, the score whenever the
// program wrote it last, and such a score must never be one the next right answer refuses.
//
// Input: the first byte picks the test (its value modulo 5: 0 is "Тест N1" … 4 "Тест N5").
// Then actions until the input ends, each starting with an operation byte; its value
// modulo 10 picks the action, and a TEXT is the UTF-8 up to the next NUL byte or the end:
//   0 PLACE TEXT  the learner's text in an answer box: row PLACE % 5 + 1, box
//                 PLACE / 5 % 4 + 1 (the one box of a typed test's row)
//   1 TEXT        the learner's text in the score box
//   2 PLACE TEXT  the learner's text in an expected answer that shows: row PLACE % 5 + 1,
//                 page PLACE / 5 % 2 + 1; nothing when that one is hidden
//   3 N           the answered counter as the program writes it: "0" for N = 0, else N
//                 (one byte) in the number display format
//   4 N N N N     the toggle counter as the program writes it, N the four bytes' value
//                 (lowest first); the counters a learner can reach by pressing, and none
//                 that 15 digits cannot count on by one
//   5             the ok label of row (byte / 10) % 5 + 1
//   6 continue, 7 finish, 8 the return button (the test reset), 9 the toggle
// The hidden counters take only values the program itself writes: no box lets the learner
// type into them.
#include "tests/fuzz/fuzz.h"

#include "app/number_format.h"
#include "knowledge_tests/test1_content.h"
#include "knowledge_tests/test2_content.h"
#include "knowledge_tests/test3_content.h"
#include "knowledge_tests/test4_content.h"
#include "knowledge_tests/test5_content.h"
#include "knowledge_tests/test_session.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace numsys::fuzz {

namespace {

// What each test is, from its description: the questions, five to a page, with their keys
// or expected texts; whether it shows the instruction; where its toggle counter starts and
// at which parity its picture shows.
struct Test {
    std::u16string_view name;
    const TestRules &rules;
    std::span<const ChoiceQuestion> choice;
    std::span<const TypedQuestion> typed;
    bool instruction;
    bool toggle = false;
    std::u16string_view toggleStart = {};
    int shownParity = 0;

    size_t pages() const { return (choice.size() + typed.size()) / kQuestionRows; }
};

const Test tests[] = {
    {u"Тест N1", test1::kRules, test1::kQuestions, {}, true},
    {u"Тест N2", test2::kRules, test2::kQuestions, {}, false},
    {u"Тест N3", test3::kRules, test3::kQuestions, {}, true},
    {u"Тест N4", test4::kRules, {}, test4::kQuestions, false, true, u"1", 0},
    {u"Тест N5", test5::kRules, test5::kQuestions, {}, false, true, u"0", 1},
};

// The number display format, from printf: a blank before a value of 0 or more, no zero
// before the point, 15 significant digits.
std::u16string displayed(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15G", std::fabs(value));
    std::string digits = buffer;
    if (digits.starts_with("0."))
        digits.erase(0, 1);
    return widen((value < 0 ? "-" : " ") + digits);
}

// Whether a right answer must be refused with the score box holding this text: it reads
// beyond the 8-byte range, or its value + 1 would be written as a text that does.
bool scoreRefused(std::u16string_view score)
{
    const double value = leadingNumberValue(score);
    if (!std::isfinite(value))
        return true;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15G", value + 1);
    return !std::isfinite(std::strtod(buffer, nullptr));
}

const char *resultName(AnswerResult result)
{
    switch (result) {
    case AnswerResult::Closed: return "closed";
    case AnswerResult::Refused: return "refused";
    case AnswerResult::ScoreRefused: return "score refused";
    case AnswerResult::Wrong: return "wrong";
    case AnswerResult::Right: return "right";
    }
    return "?";
}

class Attempt {
public:
    explicit Attempt(const Test &test) : test_(test), session_(test.rules)
    {
        TestState expected = session_.state();
        resetState(expected);
        expected.continueOffered = test_.pages() > 1;
        log_ = u"open";
        compare(expected);
        checkReadable();
    }

    void play(Bytes data);

private:
    void typeAnswer(size_t row, size_t box, const std::u16string &text);
    void typeScore(const std::u16string &text);
    void typeExpected(size_t row, size_t page, const std::u16string &text);
    void setAnswered(unsigned n);
    void setToggles(std::uint32_t n);
    void press(size_t row);
    void continueTest();
    void finish();
    void reset();
    void toggle();

    void resetBoxes(TestState &state) const;
    void resetState(TestState &state) const;
    std::u16string_view expectedText(size_t page, size_t row) const;
    void compare(const TestState &expected) const;
    void checkReadable() const;
    [[noreturn]] void fail(const std::string &what) const;
    void note(std::u16string_view action) { log_ += u"; " + std::u16string(action); }

    const Test &test_;
    TestSession session_;
    std::u16string log_;           // the actions so far, for a failure's message
    bool scoreByProgram_ = true;   // the score box holds what the program wrote
    bool togglesByProgram_ = true; // the toggle counter has been counted on by presses only
};

void Attempt::fail(const std::string &what) const
{
    Checks({{"test", std::u16string(test_.name)}, {"actions", log_}}).fail(what);
}

std::u16string_view Attempt::expectedText(size_t page, size_t row) const
{
    return test_.typed[page * kQuestionRows + row].expected;
}

// What the test reset and the finish both leave: empty answers, each expected answer
// written back and hidden, every row open and unmarked, score and counter "0", page 1.
void Attempt::resetBoxes(TestState &state) const
{
    for (size_t r = 0; r < kQuestionRows; ++r) {
        for (std::u16string &a : state.boxes.answers[r])
            a.clear();
        for (size_t p = 0; p < state.boxes.expected[r].size(); ++p) {
            state.boxes.expected[r][p] = expectedText(p, r);
            state.expectedShown[r][p] = false;
        }
        state.open[r] = true;
        state.marks[r] = Mark::Hidden;
    }
    state.boxes.score = u"0";
    state.boxes.answered = u"0";
    state.page = 1;
}

// The test reset's state: continue alone is left as it was.
void Attempt::resetState(TestState &state) const
{
    resetBoxes(state);
    state.finishOffered = false;
    state.instructionShown = test_.instruction;
    if (test_.toggle)
        state.boxes.toggles = std::u16string(test_.toggleStart);
    state.toggleShown = false;
}

void Attempt::compare(const TestState &e) const
{
    const TestState &s = session_.state();
    auto sameText = [&](const std::u16string &actual, const std::u16string &expected,
                        auto &&name) {
        if (actual != expected)
            fail(name() + " holds " + quote(actual) + ", not " + quote(expected));
    };
    for (size_t r = 0; r < kQuestionRows; ++r) {
        const auto row = [r] { return " of row " + std::to_string(r + 1); };
        if (s.boxes.answers[r].size() != (test_.typed.empty() ? size_t(kOptions) : 1))
            fail("the answer boxes" + row() + " are not the test's");
        for (size_t k = 0; k < kOptions && k < s.boxes.answers[r].size(); ++k)
            sameText(s.boxes.answers[r][k], e.boxes.answers[r][k],
                     [&] { return "answer box " + std::to_string(k + 1) + row(); });
        if (s.boxes.expected[r].size() != (test_.typed.empty() ? 0 : test_.pages()))
            fail("the expected answers" + row() + " are not one per page");
        for (size_t p = 0; p < s.boxes.expected[r].size(); ++p) {
            const auto which = [&] {
                return "the expected answer" + row() + " on page " + std::to_string(p + 1);
            };
            sameText(s.boxes.expected[r][p], e.boxes.expected[r][p], which);
            if (s.expectedShown[r][p] != e.expectedShown[r][p])
                fail(which() + (e.expectedShown[r][p] ? " is hidden" : " shows"));
        }
        if (s.open[r] != e.open[r])
            fail("row " + std::to_string(r + 1) + (e.open[r] ? " is closed" : " is open"));
        if (s.marks[r] != e.marks[r])
            fail("the result mark" + row() + " is wrong");
    }
    sameText(s.boxes.answered, e.boxes.answered, [] { return std::string("the answered counter"); });
    sameText(s.boxes.score, e.boxes.score, [] { return std::string("the score box"); });
    sameText(s.boxes.toggles, e.boxes.toggles, [] { return std::string("the toggle counter"); });
    if (s.page != e.page)
        fail("page " + std::to_string(s.page) + " shows, not page " + std::to_string(e.page));
    if (s.continueOffered != e.continueOffered)
        fail(e.continueOffered ? "continue is no longer offered" : "continue is offered");
    if (s.finishOffered != e.finishOffered)
        fail(e.finishOffered ? "finish is not offered" : "finish is offered");
    if (s.instructionShown != e.instructionShown)
        fail(e.instructionShown ? "the instruction is hidden" : "the instruction shows");
    if (s.toggleShown != e.toggleShown)
        fail(e.toggleShown ? "the toggled picture is hidden" : "the toggled picture shows");
}

// The counters are read back at the next press, the score at the next right answer.
void Attempt::checkReadable() const
{
    const BoxTexts &boxes = session_.state().boxes;
    if (!readBack(boxes.answered, u'.'))
        fail("the answered counter does not read back as a number: " + quote(boxes.answered));
    if (test_.toggle && !readBack(boxes.toggles, u'.'))
        fail("the toggle counter does not read back as a number: " + quote(boxes.toggles));
    if (!scoreByProgram_)
        return;
    if (!readBack(boxes.score, u'.'))
        fail("the score written does not read back as a number: " + quote(boxes.score));
    if (scoreRefused(boxes.score))
        fail("the next right answer would refuse the score written: " + quote(boxes.score));
}

void Attempt::typeAnswer(size_t row, size_t box, const std::u16string &text)
{
    note(u"answer " + widen(std::to_string(row + 1) + "." + std::to_string(box + 1)) + u" \""
         + text + u"\"");
    std::vector<std::u16string> &boxes = session_.boxes().answers[row];
    boxes[box % boxes.size()] = text;
}

void Attempt::typeScore(const std::u16string &text)
{
    note(u"score \"" + text + u"\"");
    session_.boxes().score = text;
    scoreByProgram_ = false;
}

void Attempt::typeExpected(size_t row, size_t page, const std::u16string &text)
{
    if (test_.typed.empty() || page >= test_.pages() || !session_.state().expectedShown[row][page])
        return;
    note(u"expected " + widen(std::to_string(row + 1) + "." + std::to_string(page + 1)) + u" \""
         + text + u"\"");
    session_.boxes().expected[row][page] = text;
}

void Attempt::setAnswered(unsigned n)
{
    const std::u16string text = n == 0 ? u"0" : displayed(n);
    note(u"counter \"" + text + u"\"");
    session_.boxes().answered = text;
}

void Attempt::setToggles(std::uint32_t n)
{
    if (!test_.toggle)
        return;
    const std::u16string text = n == 0 ? u"0" : displayed(n);
    note(u"toggles \"" + text + u"\"");
    session_.boxes().toggles = text;
    togglesByProgram_ = false; // the picture did not follow: only the parity rule holds now
}

void Attempt::press(size_t r)
{
    note(u"ok " + widen(std::to_string(r + 1)));
    TestState e = session_.state(); // the state before, made into the one expected after
    AnswerResult outcome;
    if (!e.open[r]) {
        outcome = AnswerResult::Closed; // a disabled ok label takes no press
    } else {
        if (r == 0 && test_.instruction)
            e.instructionShown = false; // whatever the press decides
        const std::vector<std::u16string> &answers = e.boxes.answers[r];
        size_t filled = 0;
        size_t chosen = 0;
        for (size_t k = 0; k < answers.size(); ++k)
            if (!answers[k].empty()) {
                ++filled;
                chosen = k;
            }
        const double c = leadingNumberValue(e.boxes.answered) + 1;
        const size_t keyPage = c < 6 ? 0 : 1;
        const bool right = filled == 1 && keyPage < test_.pages()
                           && (test_.typed.empty()
                                   ? chosen + 1
                                         == size_t(test_.choice[keyPage * kQuestionRows + r].key)
                                   : answers[0] == e.boxes.expected[r][keyPage]);
        if (filled != 1) {
            // Not an answer; a choice row starts over empty.
            outcome = AnswerResult::Refused;
            for (std::u16string &a : e.boxes.answers[r])
                a.clear();
        } else if (right && scoreRefused(e.boxes.score)) {
            // The learner corrects the score box; the answer waits as typed.
            outcome = AnswerResult::ScoreRefused;
        } else {
            outcome = right ? AnswerResult::Right : AnswerResult::Wrong;
            e.open[r] = false;
            e.boxes.answered = displayed(c);
            e.marks[r] = right ? Mark::Right : Mark::Answered;
            if (right) {
                e.boxes.score = displayed(leadingNumberValue(e.boxes.score) + 1);
                if (!test_.typed.empty())
                    e.expectedShown[r][keyPage] = true;
            }
        }
    }
    const AnswerResult result = session_.answer(int(r) + 1);
    if (result != outcome)
        fail(std::string("the press is taken as ") + resultName(result) + ", not "
             + resultName(outcome));
    compare(e);
    if (outcome == AnswerResult::Right)
        scoreByProgram_ = true;
}

void Attempt::continueTest()
{
    note(u"continue");
    TestState e = session_.state();
    if (e.continueOffered) {
        for (size_t r = 0; r < kQuestionRows; ++r) {
            for (std::u16string &a : e.boxes.answers[r])
                a.clear();
            if (!test_.typed.empty())
                e.boxes.expected[r][0].clear(); // the second page does not need them
            for (size_t p = 0; p < e.expectedShown[r].size(); ++p)
                e.expectedShown[r][p] = false;
            e.open[r] = true;
            e.marks[r] = Mark::Hidden;
        }
        e.boxes.answered = u" 5";
        e.page = 2;
        e.continueOffered = false;
        e.finishOffered = true;
    }
    session_.continueTest();
    compare(e);
}

void Attempt::finish()
{
    note(u"finish");
    TestState e = session_.state();
    if (e.finishOffered) {
        resetBoxes(e);
        scoreByProgram_ = true;
    }
    session_.finish();
    compare(e);
}

void Attempt::reset()
{
    note(u"return");
    TestState e = session_.state();
    resetState(e);
    session_.reset();
    compare(e);
    scoreByProgram_ = true;
    togglesByProgram_ = true;
}

void Attempt::toggle()
{
    note(u"toggle");
    TestState e = session_.state();
    const bool shown = e.toggleShown;
    if (test_.toggle) {
        const double t = leadingNumberValue(e.boxes.toggles) + 1;
        e.boxes.toggles = displayed(t);
        e.toggleShown = std::fmod(t, 2.0) == test_.shownParity;
    }
    session_.toggle();
    if (test_.toggle && togglesByProgram_ && session_.state().toggleShown == shown)
        fail("the toggle does not switch its picture");
    compare(e);
}

void Attempt::play(Bytes data)
{
    size_t i = 0;
    auto byte = [&]() -> std::uint8_t { return i < data.size() ? data[i++] : 0; };
    auto text = [&] {
        const size_t start = i;
        while (i < data.size() && data[i] != 0)
            ++i;
        const std::u16string t = decodeUtf8(data.subspan(start, i - start));
        if (i < data.size())
            ++i; // the NUL
        return t;
    };
    while (i < data.size()) {
        const std::uint8_t op = byte();
        switch (op % 10) {
        case 0: {
            const std::uint8_t place = byte();
            typeAnswer(place % 5, place / 5 % 4, text());
            break;
        }
        case 1:
            typeScore(text());
            break;
        case 2: {
            const std::uint8_t place = byte();
            typeExpected(place % 5, place / 5 % 2, text());
            break;
        }
        case 3:
            setAnswered(byte());
            break;
        case 4: {
            std::uint32_t n = 0;
            for (int k = 0; k < 4; ++k)
                n |= std::uint32_t(byte()) << (8 * k);
            setToggles(n);
            break;
        }
        case 5:
            press(op / 10 % 5);
            break;
        case 6:
            continueTest();
            break;
        case 7:
            finish();
            break;
        case 8:
            reset();
            break;
        case 9:
            toggle();
            break;
        }
        checkReadable();
    }
}

} // namespace

void runOne(Bytes data)
{
    if (data.empty())
        return;
    Attempt attempt(tests[data[0] % 5]);
    attempt.play(data.subspan(1));
}

} // namespace numsys::fuzz

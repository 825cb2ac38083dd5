#include "knowledge_tests/test_session.h"

#include <algorithm>
#include <cmath>

#include "app/number_format.h"

namespace numsys {

std::optional<std::u16string> nextScore(std::u16string_view scoreText)
{
    const double score = leadingNumberValue(scoreText);
    if (!std::isfinite(score))
        return std::nullopt;
    // Fifteen digits round the largest values up past the range: 1.7976931348623157E308
    // would be written as 1.79769313486232E+308.
    std::u16string written = displayFormat(score + 1);
    if (!std::isfinite(leadingNumberValue(written)))
        return std::nullopt;
    return written;
}

TestSession::TestSession(const TestRules &rules) : rules_(rules)
{
    const bool typed = rules_.answering == Answering::Typed;
    for (size_t r = 0; r < kQuestionRows; ++r) {
        state_.boxes.answers[r].resize(typed ? 1 : kOptions);
        state_.boxes.expected[r].resize(typed ? size_t(rules_.pages) : 0);
        state_.expectedShown[r].resize(state_.boxes.expected[r].size());
    }
    state_.continueOffered = rules_.pages > 1;
    reset();
}

void TestSession::reset()
{
    emptyAnswers();
    writeExpected();
    state_.boxes.score = u"0";
    state_.boxes.answered = u"0";
    openRows();
    state_.finishOffered = false;
    state_.instructionShown = rules_.instruction;
    if (rules_.toggle)
        state_.boxes.toggles = rules_.toggle->resetText;
    state_.toggleShown = false;
    state_.page = 1;
}

AnswerResult TestSession::answer(int row)
{
    const size_t r = size_t(row - 1);
    if (!state_.open[r])
        return AnswerResult::Closed;
    // Whatever the press decides.
    if (row == 1 && rules_.instruction)
        state_.instructionShown = false;

    std::vector<std::u16string> &answers = state_.boxes.answers[r];
    const bool choice = rules_.answering == Answering::Choice;
    const auto filled = std::count_if(answers.begin(), answers.end(),
                                      [](const std::u16string &a) { return !a.empty(); });
    if (filled != 1) {
        // A choice row with none or several boxes filled starts over; an empty typed
        // answer is simply not taken.
        if (choice)
            for (std::u16string &a : answers)
                a.clear();
        return AnswerResult::Refused;
    }

    // The answered count picks the key page, whichever pictures show.
    const double answered = leadingNumberValue(state_.boxes.answered) + 1;
    const int keyPage = answered < 6 ? 1 : 2;
    const size_t p = size_t(keyPage - 1);
    bool right = false;
    if (keyPage <= rules_.pages)
        right = choice ? !answers[size_t(rules_.keys[p][r] - 1)].empty()
                       : answers[0] == state_.boxes.expected[r][p];
    std::optional<std::u16string> raised;
    if (right) {
        // Out of range, the press is refused before anything changed: the row stays open
        // with its answer, and the score box keeps what was typed, for the learner to correct.
        raised = nextScore(state_.boxes.score);
        if (!raised)
            return AnswerResult::ScoreRefused;
    }

    state_.open[r] = false;
    state_.boxes.answered = displayFormat(answered);
    state_.marks[r] = Mark::Answered;
    if (!raised)
        return AnswerResult::Wrong;
    state_.boxes.score = *raised;
    state_.marks[r] = Mark::Right;
    if (!choice)
        state_.expectedShown[r][p] = true;
    return AnswerResult::Right;
}

void TestSession::continueTest()
{
    if (!state_.continueOffered)
        return;
    emptyAnswers();
    // The second page no longer needs the first page's expected answers.
    for (size_t r = 0; r < kQuestionRows; ++r) {
        if (!state_.boxes.expected[r].empty())
            state_.boxes.expected[r][0].clear();
        std::fill(state_.expectedShown[r].begin(), state_.expectedShown[r].end(), false);
    }
    openRows();
    state_.boxes.answered = displayFormat(5.0);
    state_.page = 2;
    state_.continueOffered = false;
    state_.finishOffered = true;
}

void TestSession::finish()
{
    if (!state_.finishOffered)
        return;
    emptyAnswers();
    // A new attempt on the first page: without its expected answers written back no answer
    // could ever be right again, and a revealed one would stand there empty.
    writeExpected();
    openRows();
    state_.boxes.answered = u"0";
    state_.page = 1;
    state_.boxes.score = u"0";
}

void TestSession::toggle()
{
    if (!rules_.toggle)
        return;
    double read = leadingNumberValue(state_.boxes.toggles);
    // Only the program writes the hidden counter, so it never leaves the small whole
    // numbers; should it ever read beyond the double range, counting starts over.
    if (!std::isfinite(read))
        read = 0;
    const double t = read + 1;
    state_.boxes.toggles = displayFormat(t);
    state_.toggleShown = std::fmod(t, 2.0) == rules_.toggle->shownParity;
}

void TestSession::emptyAnswers()
{
    for (std::vector<std::u16string> &row : state_.boxes.answers)
        for (std::u16string &a : row)
            a.clear();
}

// Every row open and unmarked.
void TestSession::openRows()
{
    state_.open.fill(true);
    state_.marks.fill(Mark::Hidden);
}

// The expected answers of every row and page, each hidden until it is answered.
void TestSession::writeExpected()
{
    for (size_t r = 0; r < kQuestionRows; ++r)
        for (size_t p = 0; p < state_.boxes.expected[r].size(); ++p) {
            state_.boxes.expected[r][p] = rules_.expected[p][r];
            state_.expectedShown[r][p] = false;
        }
}

} // namespace numsys

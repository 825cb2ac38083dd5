// The question pictures of "Тест N2" and "Тест N3": the question on its lines, then the four
// options on one line, each option starting above the answer box that stands for it on its
// screen. "Тест N3" shows two of its pictures twice; each of them is drawn once.
#include "knowledge_tests/test2_content.h"
#include "knowledge_tests/test2_layout.h"
#include "knowledge_tests/test3_content.h"
#include "knowledge_tests/test3_layout.h"
#include "tools/drawings.h"
#include "tools/question_drawing.h"

namespace numsys::tools {

bool drawTest2Questions(const QDir &out)
{
    return drawQuestionPictures(test2::kPictures, &test2::kRows, questionTexts(test2::kQuestions),
                                QuestionStyle{}, out);
}

// The hidden element 0 of "Тест N2": question 6 again, on a smaller picture.
bool drawTest2HiddenPicture(const QDir &out)
{
    QuestionText question = questionTexts(test2::kQuestions)[5];
    question.width = 556;
    question.height = 74;
    const std::array<QuestionPicturePlace, 1> place{test2::kHiddenPicture};
    const std::array<QuestionText, 1> text{question};
    return drawQuestionPictures(place, &test2::kRows, text, QuestionStyle{}, out);
}

bool drawTest3Questions(const QDir &out)
{
    // Up to four lines of question above the options, in the same 80 pixels.
    return drawQuestionPictures(test3::kPictures, &test3::kRows, questionTexts(test3::kQuestions),
                                QuestionStyle{}, out);
}

namespace {
const DrawingRegistration test2{"test 2 questions", drawTest2Questions};
const DrawingRegistration test2Hidden{"test 2 hidden picture", drawTest2HiddenPicture};
const DrawingRegistration test3{"test 3 questions", drawTest3Questions};
} // namespace

} // namespace numsys::tools
